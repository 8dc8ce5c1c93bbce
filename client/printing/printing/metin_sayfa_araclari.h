// What the three text-printer pages share: the character page `zrp` with its labels (head
// labels qzN in the header band, bottom labels in the footer, line labels bound to the fields
// of `rx`, the attribute columns, the weight total, the waybill-content box and the fixed "."
// on the footer's bottom row) and the operations that size, reset, fold and place them. It
// lives as long as the print form, so every print starts by resetting the labels.
#pragma once

#include "printing/karakter_sayfasi.h"

#include <QList>

#include <functional>

namespace core { class LayoutTable; }

namespace printing {

struct FaturaSatiri;

class MetinSayfaAraclari {
public:
    MetinSayfaAraclari();

    static constexpr int kVarsayilanGenislik = 78;
    static constexpr int kVarsayilanBoy = 66; // a layout without a page length: 11 inches at 6 rows an inch

    static const QList<int>& basElemanlari();     // 1-4, 6-11, 48, 49, 54, 58-62, 72-79
    static const QList<int>& altElemanlari();     // 5, 22-40, 44-47, 50-53, 56, 57, 63, 67-70, 80, 81
    static const QList<int>& satirElemanlari();   // 13-21, 41, 42, 55, 64-66, 82
    static const QList<int>& kendiSatirindakiler(); // the bottom elements placed on their own page row
    static bool altToplamMi(int n) { return n >= 44 && n <= 47; }

    KarakterEtiketi& qz(int n);
    KarakterEtiketi& qzm(int i); // attribute value column i = 1..7
    KarakterEtiketi& qzb(int i); // its unit column
    KarakterEtiketi& toplamGramaj();
    KarakterEtiketi& toplamGramajBirim();
    KarakterEtiketi& irsaliyeIcerik();

    // Every head and bottom label (box and weight total included): row 101, column 1, no
    // caption; the head labels back in the header band.
    void etiketleriSifirla();
    void sayfaBoyuAyarla(double boy); // truncated
    // Length, width, condensed font and folding from the layout, each with its default when
    // missing; answers the page length.
    double sayfaAyarla(const core::LayoutTable& duzen);
    // The twelve Turkish letters as ASCII when `turkceKarakterKullanma` is set.
    QString turkceKarakterCevir(const QString& metin) const;
    static QString soldanDoldur(int genislik, const QString& metin);
    // The smallest d in 0..6 with yuvarla(v, d) == v per value, the largest over all; -1 for a
    // value that needs more (when no other needs fewer) and for an empty list.
    static int ondalikBasamakBul(const QList<double>& degerler);
    // A quantity or rate as the pages print it: up to 15 digits, a decimal comma.
    static QString sayiMetni(double v);
    // The rows of one page into `zrp.rx`: with `nakli` first the carry row (price and quantity
    // 0, amount `nakliToplam`, only its name `nakliMetni`), then `satirlar` by `kayit`; each row
    // with FIYATS at the decimals the page's prices need (2 to 6), TUTARS and MIKTARS.
    // `dordeYuvarla` (the warehouse slip): the price and the amount are first rounded to 4
    // decimals, ties to even, so a price's fifth and sixth decimals print as 0.
    void satirlariYaz(bool nakli, double nakliToplam, const QString& nakliMetni, const QList<FaturaSatiri>& satirlar,
                      const std::function<KarakterKaydi(const FaturaSatiri&)>& kayit, bool dordeYuvarla = false);
    // The box shown with `metin` at IRSALIYEICERIK_X, _Y, _W, _H of `duzen`, or hidden.
    void irsaliyeIcerikHazirla(bool goster, const QString& metin = {}, const core::LayoutTable* duzen = nullptr);
    // false: the fourteen attribute columns and the weight total hidden; true: from M1..M7
    // (shown, column, width of the value and of the unit; M1's fields 7-12 for the weight
    // total and its unit), all hidden when a layout text is missing.
    void nitelikKolonlariniAyarla(bool goster, const core::LayoutTable* duzen = nullptr);
    // A label below the header band goes into the footer, `kaydirma` rows higher.
    void etiketiAltaTasi(KarakterEtiketi& etiket, int kaydirma);
    // After the lines are known: head labels below the header and the bottom labels with their
    // own page row move up by the header's height plus K, so each prints on its page row; a
    // bottom label whose row lies in the header prints in the header at that row.
    void altAlaniKonumla(int kalemSayisi);
    // A page holds the header band (`baslikAlani` rows) and the rows of its lines; a line below
    // the page's last row would be cut off the page, so such a layout prints nothing: false,
    // after the message that says why.
    bool satirAlaniSigar(int baslikAlani, int satirSayisi) const;

    KarakterSayfasi zrp;
    bool turkceKarakterKullanma = false;

private:
    QList<KarakterEtiketi*> sifirlananlar();
};

} // namespace printing
