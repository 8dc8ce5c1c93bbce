// u_genel's line amounts: the discount cascade of a document line (three line discounts, then
// the document's two, each on what the previous left), VAT added or taken out, withholding;
// and the quantity summaries of a line table per package unit and per second unit.
#pragma once

class QListWidget;
namespace db { class Dataset; }

namespace core {

// Every amount the cascade gives for one line.
struct KalemTutarlari {
    double kalemIskonto1 = 0, kalemIskonto2 = 0, kalemIskonto3 = 0; // line discount amounts
    double iskonto1 = 0, iskonto2 = 0;                              // document discount amounts
    double net = 0, kdv = 0, brut = 0;                              // without VAT, VAT, with VAT
    double tevkifat = 0;                                            // withheld VAT
};

// Rates in percent, rounded to 6 decimals first; `kdvDahil` when the amount contains the VAT.
// Every field of `sonuc` is written.
void kalem_tutarhesapla(bool kdvDahil, double tutar, double kdvYuzde, double iskonto1, double iskonto2,
                        double kalemIskonto1, double kalemIskonto2, double kalemIskonto3, double tevkifatYuzde,
                        KalemTutarlari& sonuc);
// One amount of the same cascade: kind 0 gross, 1 net, 2 VAT (0 for any other kind).
double kalem_tutarver(int tur, bool kdvDahil, double tutar, double kdvYuzde, double iskonto1, double iskonto2,
                      double kalemIskonto1, double kalemIskonto2, double kalemIskonto3);

// The price printed with the reflected discounts: the value rounded to 6 decimals, then for
// each flag that is set, in this order, times (1 - rate / 100) with account discount 1,
// account discount 2, line discount 1, 2, 3; the result rounded to 6 decimals. The rates
// themselves are not rounded.
double iskontolu_fiyathesapla(bool cariIsk1Yansit, bool cariIsk2Yansit, double deger, double cariIsk1,
                              double cariIsk2, double kalemIsk1, double kalemIsk2, double kalemIsk3,
                              bool kalemIsk1Yansit, bool kalemIsk2Yansit, bool kalemIsk3Yansit);

// One list line per unit, in the order units first appear among the table's visible rows:
// the total quantity in its shortest form, a blank and the unit. Package units (BIRIMAMBALAJ,
// MIKTARAMBALAJ) list totals above 0 only; second units (BIRIM2, MIKTAR2) every total. The list
// shows when it holds a line, else hides. The table's current row is not moved.
void liste_ambalajtoplam(const db::Dataset& kalemler, QListWidget* liste);
void liste_birim2toplam(const db::Dataset& kalemler, QListWidget* liste);

} // namespace core
