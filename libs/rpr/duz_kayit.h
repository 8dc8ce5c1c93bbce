// The lines of a plain report saved as the user's own ("Raporlarıma Kaydet"), callable without a
// window: header keys, grouped subtotals, the subtotal flags and columns as the grid shows them,
// the raw query lines with the presets resolved as the run resolves them, the parameters with
// their current values (asked again or frozen), the ticked header lines and extra options.
#pragma once

#include "rapor_parametreleri.h"
#include "rapor_tanimi.h"

#include <QList>
#include <QStringList>

namespace rpr {

// A visible main-grid column as shown now.
struct DuzKolon {
    QString alan, baslik, bicim; // bicim: the display format (",0" ...)
    int genislik = 64;
    bool kalin = false;
    int renk = kBeyaz;
    bool altToplam = false;
};

struct DuzKayitKaynagi {
    const RaporTanimi* tanim = nullptr;      // as the window holds it (raw query lines kept)
    const RaporParametreleri* parametreler = nullptr;
    QList<DuzKolon> kolonlar;
    bool grupluAcik = false;
    QStringList grupAlanlari, toplananAlanlar;
};

struct DuzKayitSecimi {
    QString raporIsmi, altBilgi;
    QStringList yardim;
    QList<bool> sorulanlar, aciklamalar, ekSecenekler; // c1, c2, c3
    bool aramaPaneli = true, kontrast = true;            // CheckBox1, CheckBox2
};

// Raw query lines with the presets fixed: their blocks and line conditions applied, their
// markers dropped and their names replaced by their values as the run puts them in (a date
// criterion by the rules of tarih_degeri.h); other lines untouched.
QStringList onAyarlariCoz(const QStringList& ham, const RaporParametreleri& p);

QStringList duzRaporSatirlari(const DuzKayitKaynagi& k, const DuzKayitSecimi& s);

// The column's ALANTANIM line "   @FIELD,width,caption,Kalin|Normal,$colour,format,": the
// caption's comma as ";", the format as bicimKoduYaz writes it.
QString kolonSatiri(const DuzKolon& k);

} // namespace rpr
