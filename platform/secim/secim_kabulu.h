// What accepting a grid picker without ticks returns, shared by VELT_SCM's picker and the
// client's own: free entry, an information list, or the current row. Each picker keeps its own
// empty answer and how it finds a row by value.
#pragma once

#include "secim/secim_tanimi.h"

#include <QString>

#include <functional>

namespace grid { class GridModel; }

namespace scm {

struct SecimSonucu {
    bool kabul = false;    // the window closes as accepted
    bool bosListe = false; // single choice without a current row: "Giriş Seçilmedi ya da Liste Boş"
    QString deger;
    QString metin;
};

// The SONUC and SONUCSTR fields of a source row; empty when the definition names none.
QString sonucDegeri(const SecimTanimi& tanim, const grid::GridModel& model, int satir);
QString sonucMetni(const SecimTanimi& tanim, const grid::GridModel& model, int satir);

// Accepting a single choice. Free entry: an empty box answers `bosGiris` (accepted); otherwise the
// typed text is the value and its readable text comes from the row whose SONUC it is
// (`sonucSatiri`, -1 when none), else the text itself. An information list (no SONUC) is accepted
// empty. Otherwise the current source row, which must be shown; without one `bosListe` is set.
SecimSonucu tekSecimKabulu(const SecimTanimi& tanim, const grid::GridModel& model, int seciliSatir,
                           const QString& aramaMetni, const SecimSonucu& bosGiris,
                           const std::function<int(const QString& deger)>& sonucSatiri);

} // namespace scm
