// The cascade is one routine for both entries, so a total and a single figure never differ;
// the summaries read the rows by index and leave the table's cursor (and its grid) alone.
#include "u_genel_kalem.h"

#include "bind_dbu.h"

#include "db/dataset.h"

#include <QListWidget>
#include <QStringList>
#include <QVector>

namespace core {
namespace {

// Works out the amounts of a document line and sums quantities per unit into a list box. cascade
// holds the arithmetic: kalem_tutarhesapla hands back its whole result, while kalem_tutarver runs
// it with withholding 0 and picks one figure. Both take the document discounts before the line
// discounts but pass them on with the line discounts first, the order in which cascade applies
// them. iskontolu_fiyathesapla stands apart, with account discounts first and a flag per rate.
// Nothing is kept between calls.
void cascade(bool kdvDahil, double tutar, double kdvYuzde, const double (&oranlar)[5], double tevkifatYuzde,
             KalemTutarlari& s)
{
    double* adimlar[5] = {&s.kalemIskonto1, &s.kalemIskonto2, &s.kalemIskonto3, &s.iskonto1, &s.iskonto2};
    double v = tutar;
    for (int i = 0; i < 5; ++i) {
        const double r = yuvarla(oranlar[i], -6);
        // Each discount is taken from what the previous one left: 100 with rates 10 and 5 gives
        // 10, then 4.5, and leaves 85.5. A rate of 0 records 0 and changes nothing.
        const double d = v - v * ((100 - r) / 100);
        *adimlar[i] = d;
        v -= d;
    }
    if (kdvDahil) {
        s.brut = v;
        // 120 with 20 percent VAT gives net 100 and VAT 20. The VAT is the difference, not a
        // second percentage, so net and VAT add up to the gross.
        s.net = v / (1 + kdvYuzde / 100);
        s.kdv = v - s.net;
    } else {
        s.net = v;
        s.brut = s.net + s.net * (kdvYuzde / 100);
        s.kdv = s.brut - s.net;
    }
    s.tevkifat = s.kdv * (tevkifatYuzde / 100);
}

// The general number form: no fixed decimals, a decimal comma as the users read it.
QString genelSayi(double v)
{
    // Fifteen significant digits hide the binary residue of summing, so 0.1 + 0.2 reads 0,3.
    return QString::number(v, 'g', 15).replace(u'.', u',');
}

void birimToplamlari(const db::Dataset& kalemler, const QString& birimAlani, const QString& miktarAlani,
                     bool yalnizPozitif, QListWidget* liste)
{
    liste->clear();
    QStringList birimler;
    QVector<double> toplamlar;
    const int b = kalemler.fieldIndex(birimAlani), m = kalemler.fieldIndex(miktarAlani);
    // A negative index for either column keeps the loop from running, and the list ends up empty
    // and hidden.
    for (int row = 0; b >= 0 && m >= 0 && row < kalemler.recordCount(); ++row) {
        const QString birim = db::Dataset::toText(kalemler.valueAt(row, b));
        const double miktar = db::Dataset::toNumber(kalemler.valueAt(row, m));
        // birimler and toplamlar grow together, so i means the same unit in both. The match is
        // exact: "kg" and "KG" get separate totals.
        const qsizetype i = birimler.indexOf(birim);
        if (i >= 0) {
            toplamlar[i] += miktar;
        } else {
            birimler << birim;
            toplamlar << miktar;
        }
    }
    for (qsizetype i = 0; i < birimler.size(); ++i)
        if (!yalnizPozitif || toplamlar[i] > 0)
            liste->addItem(genelSayi(toplamlar[i]) + u' ' + birimler[i]);
    liste->setVisible(liste->count() > 0);
}

} // namespace

void kalem_tutarhesapla(bool kdvDahil, double tutar, double kdvYuzde, double iskonto1, double iskonto2,
                        double kalemIskonto1, double kalemIskonto2, double kalemIskonto3, double tevkifatYuzde,
                        KalemTutarlari& sonuc)
{
    cascade(kdvDahil, tutar, kdvYuzde, {kalemIskonto1, kalemIskonto2, kalemIskonto3, iskonto1, iskonto2},
            tevkifatYuzde, sonuc);
}

double kalem_tutarver(int tur, bool kdvDahil, double tutar, double kdvYuzde, double iskonto1, double iskonto2,
                      double kalemIskonto1, double kalemIskonto2, double kalemIskonto3)
{
    KalemTutarlari s;
    cascade(kdvDahil, tutar, kdvYuzde, {kalemIskonto1, kalemIskonto2, kalemIskonto3, iskonto1, iskonto2}, 0, s);
    switch (tur) {
    case 0: return s.brut;
    case 1: return s.net;
    case 2: return s.kdv;
    default: return 0;
    }
}

double iskontolu_fiyathesapla(bool cariIsk1Yansit, bool cariIsk2Yansit, double deger, double cariIsk1,
                              double cariIsk2, double kalemIsk1, double kalemIsk2, double kalemIsk3,
                              bool kalemIsk1Yansit, bool kalemIsk2Yansit, bool kalemIsk3Yansit)
{
    // yansit and oran are read with one index, so their orders must stay the same.
    const bool yansit[5] = {cariIsk1Yansit, cariIsk2Yansit, kalemIsk1Yansit, kalemIsk2Yansit, kalemIsk3Yansit};
    const double oran[5] = {cariIsk1, cariIsk2, kalemIsk1, kalemIsk2, kalemIsk3};
    double fiyat = yuvarla(deger, -6);
    // 100 with two set flags of 10 and 20 percent becomes 90, then 72; the rate of a cleared flag
    // is ignored.
    for (int i = 0; i < 5; ++i)
        if (yansit[i])
            fiyat *= 1 - oran[i] / 100;
    return yuvarla(fiyat, -6);
}

void liste_ambalajtoplam(const db::Dataset& kalemler, QListWidget* liste)
{
    birimToplamlari(kalemler, QStringLiteral("BIRIMAMBALAJ"), QStringLiteral("MIKTARAMBALAJ"), true, liste);
}

void liste_birim2toplam(const db::Dataset& kalemler, QListWidget* liste)
{
    birimToplamlari(kalemler, QStringLiteral("BIRIM2"), QStringLiteral("MIKTAR2"), false, liste);
}

} // namespace core
