// The line entry of a document without a window: the line editor's values (LineEditorState)
// and their commit into the line table rx (LineAdd): an income/expense line, a deposit line, a
// stock line joined to its equal line or a new one; the units of a stock card and their
// conversion to the base unit; the line numbers and the extra-description column. Refusals and
// questions go through the common dialogs; a refused commit changes nothing and names the
// editor field to correct.
#pragma once

#include "kampanya_isareti.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace db { class Connection; class Dataset; }

namespace invoices {

// A unit 2..4 of a stock card.
struct BirimKaydi {
    bool kullaniliyor = false;
    QString ad;
    double carpan = 0, bolen = 0;
};

struct LineEditorState {
    // The stock area (r1..r10).
    qint64 stokId = 0;
    QString stokKod, stokIsim;
    QStringList birimAdlari;                 // r3: the base unit first, then units 2..4 in use
    std::array<BirimKaydi, 3> birimler{};    // units 2, 3, 4 of the card
    int birimIndeksi = 0;                    // r3's index
    double kdv = 0, d1 = 0, d2 = 0, d3 = 0;  // r4..r7
    double miktar = 0, fiyat = 0, tutar = 0; // r8, r9, r10
    bool tersYon = false;                    // rdep "Evrak Ters Yönünde"
    bool depozitoModu = false, barkodModu = false;
    qint64 kalemDepo = 0;                    // 0: the document's warehouse
    QString ambalajBirim;
    double ambalajMiktar = 0;
    double tevkifat = 0;
    QString seriNo, ekAciklama, renk, beden, desen;
    QDate sonKullanma;
    // The income/expense area (g1..g10).
    qint64 gelirGiderId = 0;
    QString gKod, gIsim, gBirim;
    double gKdv = 0, g5 = 0, g6 = 0, g7 = 0, gMiktar = 0, gFiyat = 0, gTutar = 0;
    QString kalemOzelKod;
    // The stored row of the line taken back into the editor (0: a new line): the line added
    // from the editor keeps it, so its save carries over what other writers keep on that row.
    qint64 kayitId = 0;
    // A campaign's free-goods line taken back: committed for the same card it stays the campaign's.
    core::KampanyaIsareti kampanya;

    QString birimMetni() const { return birimAdlari.value(birimIndeksi); }
};

// The conversion of an entered quantity and price to the card's base unit.
struct BazMiktar {
    double miktar = 0, fiyat = 0;
    QString birim;
};

class LineAdd {
public:
    explicit LineAdd(db::Dataset& rx);

    // The result of a commit: added, or refused with the field to focus ("r1", "r8", "r9",
    // "g1", "g9"; empty when the price check refused by itself).
    struct Sonuc {
        bool eklendi = false;
        QString odak;
    };
    // `gelirGider`: the income/expense area is in use. `fiyatKontrol`: the line price bounds
    // (asked for F2 and I2 only).
    Sonuc kalemEkle(const LineEditorState& e, bool gelirGider, const QString& evrakTipi,
                    const std::function<bool()>& fiyatKontrol = {});
    void depozitoKalemEkle(const LineEditorState& e);

    // False with "Belirtilen miktar geçersiz" shown when the chosen unit has neither a divisor
    // nor a multiplier above 0.
    static bool bazaCevir(const LineEditorState& e, double miktar, double fiyat, BazMiktar& sonuc);
    // The card's units into `e` (names in r3's order, records 2..4); false when the card is missing.
    static bool birimleriYukle(db::Connection& c, qint64 stokId, LineEditorState& e);
    static int enBuyukKalemNo(const db::Dataset& rx);
    // Some line has an extra description: the "Ek Açıklama" column is shown.
    static bool ekAciklamaSutunu(const db::Dataset& rx);
    // Two amounts equal as decimal texts of up to 15 significant digits.
    static bool ayniSayi(double a, double b);
    // The purchase flag of the earlier-price picker: the credit-side kinds; with `iadeIstisnasi`
    // (F2 in the price) F4/I4 always list sales and F3/I3 always purchases.
    static bool oncekiFiyatAlisMi(const QString& evrakTipi, bool iadeIstisnasi);

private:
    int esitKalem(const LineEditorState& e) const;
    bool kalemeEkle(int satir, const LineEditorState& e);
    bool yeniKalem(const LineEditorState& e);

    db::Dataset& rx_;
};

} // namespace invoices
