// A list print's values, from the eleven inputs and the caller's lines.
#include "printing/liste_degerleri.h"

#include "bind_dbu.h"
#include "layout_table.h"
#include "opener_table.h"

#include "db/dataset.h"

namespace printing {

// Builds the content of a list print: eleven head texts from the caller's inputs, then one line
// for each dataset row. duzeniOku runs first on the result, and the texts and lines are then added
// to that same object. Without a dataset the result holds the head alone.
SatirListesi ListeDegerleri::topla(const core::ListeYazdirDegerleri& v, const db::Dataset* satirlar,
                                   const core::LayoutTable& duzen, FaturaYolu yol)
{
    SatirListesi l;
    l.duzeniOku(duzen, yol);
    const QString tarih = v.tarih1.isValid() ? v.tarih1.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    // The position decides the element: entry n - 1 prints as element n. The date therefore fills
    // 7 and 10, while 6 and 8 stay empty; an invalid date or time gives an empty text.
    const QString degerler[] = {v.aciklama, v.adres, v.vergiDairesi, v.vergiNo, v.baslik, QString(), tarih, QString(),
                                v.evrakNo, tarih, v.saat.isValid() ? v.saat.toString(QStringLiteral("hh:mm:ss")) : QString()};
    for (int n = 1; n <= 11; ++n)
        l.basMetni(duzen, n, l.katlanmis(degerler[n - 1]));
    if (!satirlar)
        return l;
    const char* const alanlar[] = {"STOKKOD", "STOKISIM", "BIRIM2", "MIKTAR2", "FIYAT2", "MIKTAR2AMBALAJ", "BIRIM2AMBALAJ"};
    int kolon[7];
    // Columns are looked up once, before the rows, so a missing one throws before a line is added.
    for (int i = 0; i < 7; ++i)
        if ((kolon[i] = satirlar->fieldIndex(QLatin1String(alanlar[i]))) < 0)
            throw core::FieldNotFound(QLatin1String(alanlar[i]));
    for (int row = 0; row < satirlar->recordCount(); ++row) {
        const auto deger = [&](int i) { return satirlar->valueAt(row, kolon[i]); };
        FaturaSatiri r;
        r.KOD = l.katlanmis(db::Dataset::toText(deger(0)));
        r.ISIM = l.katlanmis(db::Dataset::toText(deger(1)));
        r.BIRIM = l.katlanmis(db::Dataset::toText(deger(2)));
        r.MIKTAR = db::Dataset::toNumber(deger(3));
        r.FIYAT = db::Dataset::toNumber(deger(4));
        r.MIKTARAMBALAJ = db::Dataset::toNumber(deger(5));
        r.BIRIMAMBALAJ = db::Dataset::toText(deger(6));
        const QString ambalaj = l.katlanmis(r.BIRIMAMBALAJ);
        l.satirEkle(r, &ambalaj);
    }
    return l;
}

} // namespace printing
