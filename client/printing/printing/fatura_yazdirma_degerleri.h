// The values printed on an invoice or waybill: for one `fatura` ID and the chosen layout record,
// the head and bottom element texts (caption rules applied), the waybill-content box, the line
// records, the unit and package sub-totals and the weight total. The text-printer and the
// Windows-printer pages share it; `FaturaYolu` carries their few differences. A layout without
// a required column or a failing query throws the database layer's error (core::DbError or
// core::FieldNotFound) and gives no values.
#pragma once

#include <QList>
#include <QString>

#include <array>
#include <cmath>

namespace core { class LayoutTable; class Tdata; class Tdata2; struct KayitliSatir; }

namespace printing {

enum class FaturaYolu { Metin, Grafik };

// One printed line (the line record of the pages' work tables).
struct FaturaSatiri {
    QString KOD, ISIM, STOKACIKLAMA, BIRIM;
    double MIKTAR = 0, FIYAT = 0, TUTAR = 0, KDV = 0, I1 = 0, I2 = 0, I3 = 0;
    QString BIRIMAMBALAJ;
    double MIKTARAMBALAJ = 0;
    QString TEMELBIRIM;
    double TEMELMIKTAR = 0, TEMELFIYAT = 0;
    std::array<double, 7> M{};   // weight, gross weight, length, area, volume, liquid volume, extra
    std::array<QString, 7> B{};  // their units
    QString FIYATS, TUTARS, MIKTARS; // text path, per page
    // The stored amount before discounts: a merged invoice's group its entry prices by entry
    // quantities summed, another line the amount the window reads back from its saved amounts;
    // NaN where none is stored, and the amount is the quantity by the price.
    double FIYATxMIKTAR = std::nan("");
};

// One sub-total record: a unit text and its summed quantity.
struct BirimToplami {
    QString birim;
    double miktar = 0;
};

// The five reflect flags: account discount 1, 2 and line discount 1, 2, 3 into the prices.
struct YansitmaBayraklari {
    bool cari1 = false, cari2 = false, kalem1 = false, kalem2 = false, kalem3 = false;
};

class FaturaYazdirmaDegerleri {
public:
    static constexpr int kElemanSayisi = 82;

    FaturaYazdirmaDegerleri(core::Tdata& data, core::Tdata2& data2, FaturaYolu yol);

    // Gathers every value of document `faturaId` with the current record of `duzen`.
    void topla(qint64 faturaId, const core::LayoutTable& duzen);

    QString eleman(int n) const { return n >= 1 && n <= kElemanSayisi ? metinler_[n] : QString(); }
    bool gosterilir(int n) const { return n >= 1 && n <= kElemanSayisi && goster_[n]; }
    QString baslik(int n) const { return n >= 1 && n <= kElemanSayisi ? basliklar_[n] : QString(); } // the S text read
    bool irsaliyeIcerikGoster = false;
    QString irsaliyeIcerik;
    QList<FaturaSatiri> satirlar;
    QList<BirimToplami> birimToplamlari, ambalajToplamlari;
    QString agirlikToplami;        // text path: the M1 above 0 summed, "Gr" its unit
    double cariIskonto1 = 0, cariIskonto2 = 0; // the totals query's last row (52, 53)
    YansitmaBayraklari yansit;
    bool turkceKarakterKullanma = false; // TURKCEKARAKTER on the text path: fold the letters

    QString katla(const QString& metin) const; // the text path's Turkish-letter folding

private:
    void duzeniOku(const core::LayoutTable& duzen);
    void basDegerleri(qint64 faturaId, const core::LayoutTable& duzen);
    void toplamlar(qint64 faturaId);
    void bakiyeler();
    void cekSenet();
    void satirlariTopla(qint64 faturaId);
    void metinleriYaz();
    void ayarla(int n, const QString& deger);

    core::Tdata& data_;
    core::Tdata2& data2_;
    FaturaYolu yol_;
    std::array<QString, kElemanSayisi + 1> metinler_{};
    std::array<QString, kElemanSayisi + 1> basliklar_{};
    std::array<bool, kElemanSayisi + 1> goster_{};
    // Values of the pass before they become texts.
    std::array<double, kElemanSayisi + 1> toplam_{};
    double faturaToplam_ = 0;
    qint64 chId_ = 0;
    int islemTipi_ = 0;
    bool topluFatura_ = false, tevkifat_ = false, kdvDahil_ = false, tekCari_ = false;
    bool anaCariVar_ = false; // the account has a main account (ANACHID)
    QString programKod_;
    QString cariTuru_; // the account's CHMUSTERITIP, for its balance
};

// Amounts on printed documents: rounded to 2 decimals, dot grouping, decimal comma.
QString tutarMetni(double tutar);
// Purchase invoice, sales return and their waybills (ISLEMTIPI 1, 4, 5, 8) credit the account.
bool hesabiAlacaklandirir(int islemTipi);
// The SQL sign (1 or -1) of a stock row `s` of a document of the kind: stock rows are stored
// without one, a row moving against the document's goods (GC) counts negative.
QString stokYonu(int islemTipi);
// The amount of a merged invoice's group of stock rows (one product, price, VAT and line
// discounts): the rows' stored amounts, whose sums `kayitli` holds, read back as the document
// window reads a line (core::kayitliTutar) while they belong to the group's quantity `miktar`
// and quantity-price product `carpim`, signed as that product; else the product itself.
double birlesikGrupTutari(const core::KayitliSatir& kayitli, bool kdvDahil, double iskonto1, double iskonto2,
                          double miktar, double carpim);
// The text path's padding: the text right-aligned in width - 1 characters.
QString soldanDoldur(const QString& metin, int genislik);
// Step 9: the values of a line as it is printed, with the account rates of the totals query.
FaturaSatiri yazdirilanSatir(const FaturaSatiri& satir, const YansitmaBayraklari& yansit, double cariIskonto1,
                             double cariIskonto2, FaturaYolu yol);
// Step 10 (text path): the decimals of the prices over one page's rows, then FIYATS, TUTARS, MIKTARS.
int ondalikBasamakBul(const QList<FaturaSatiri>& sayfa);
void satirMetinleri(QList<FaturaSatiri>& sayfa);

} // namespace printing
