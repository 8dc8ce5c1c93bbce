// The grid picker's rules without its window: the statement's rows in a grid model, the search
// filter, preselected ticks, auto-pick, the initial row and what accepting or cancelling returns.
// The window (Tsecfrm) only binds its widgets to this class; tests drive it directly too.
#pragma once

#include "db/dataset.h"
#include "grid/grid_model.h"
#include "secim_tanimi.h"

namespace db { class Connection; }

namespace scm {

class SecimListesi {
public:
    explicit SecimListesi(SecimTanimi tanim);

    const SecimTanimi& tanim() const { return tanim_; }
    grid::GridModel& model() { return model_; }
    const db::Dataset& veri() const { return veri_; }

    // Runs the statement; false with the engine's message when it fails.
    bool ac(db::Connection& baglanti, QString* hata);
    // Rows for tests and in-memory lists.
    void veriAta(db::Dataset veri);

    // Ticks the rows whose SONUC value is one of the "|"-separated items (up to the first empty one).
    void tikle(const QString& degerler);
    // The search filter: every row when the text is empty or free entry is on.
    void aramaUygula(const QString& metin);
    // The one shown row for auto-pick, or -1 (source rows throughout).
    int tekSatir() const;
    // The row the list opens on: by initial key on SONUC, else by initial text on ARAMAALAN, else the first.
    int ilkSatir(const QString& ilkAnahtar, const QString& ilkMetin) const;
    int satirBul(const QString& alan, const QString& deger) const; // exact match, -1 when none

    // Window width: the shown columns' widths plus one each, plus 41.
    int pencereGenisligi() const;

    struct Sonuc {
        bool kabul = false;    // the window closes as accepted
        bool bosListe = false; // single choice without a current row: "Giriş Seçilmedi ya da Liste Boş"
        QString deger;
        QString metin;
    };
    Sonuc kabulEt(int seciliSatir, const QString& aramaMetni);
    Sonuc iptalEt() const;
    QString sonucDegeri(int satir) const;    // the SONUC field of a source row
    QString sonucMetni(int satir) const;     // the SONUCSTR field (empty when not named)

private:
    void kur();

    SecimTanimi tanim_;
    db::Dataset veri_;
    grid::GridModel model_;
};

} // namespace scm
