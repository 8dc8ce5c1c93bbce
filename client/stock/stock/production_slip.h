// A production slip without a window: its header (a depolararasihareket row of kind 3 with the
// source and the process warehouse) and its two line tables, the inputs going from the source
// into the process warehouse and the outputs coming back, each line written as an out row and
// an in row of stokhareket ("U1"/10 for inputs, "U2"/11 for outputs). The store saves a slip
// (its old rows deleted, the header, the rows), loads and deletes it, each in one transaction:
// a failure leaves what was stored, and hata() tells why.
#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace db { class Connection; }

namespace stock {

struct StokBirimleri;

// The two sides of a production slip.
enum ImalatTarafi : int { ImalatGiris = 0, ImalatCikis = 1 };

// One line of a side (the window's line tables).
struct ImalatKalemi {
    qint64 id = 0;            // line number inside the window
    qint64 stokId = 0;
    QString stokKod, stokIsim;
    QString birim;            // the entered unit
    double miktar = 0;        // entered quantity
    double fiyat = 0;         // price per entered unit
    double tutar = 0;         // line amount
    double miktarAmbalaj = 0; // package count, 0 for none
    QString birimAmbalaj;     // package unit
    double temelMiktar = 0;   // quantity in the base unit
    double temelFiyat = 0;    // price per base unit
    QString temelBirim;       // the card's base unit
};

// The base price of an amount: amount / base quantity, 0 when the base quantity is 0 (a unit
// whose multiplier and divisor are both 0).
double temelFiyatHesapla(double tutar, double temelMiktar);

// An entered line: q of unit `birimIndeksi` (0 base, 1..3 units 2..4 of the card) with its price
// and amount; its base quantity and base price follow from the card's units.
ImalatKalemi girisKalemi(const StokBirimleri& birimler, int birimIndeksi, double q, double fiyat, double tutar);

// The package of a scanned line (the package-count rule of the warehouse slips), with one
// difference of production: a second-barcode match whose threshold is 0 gives no package count.
struct Ambalaj;
Ambalaj imalatBarkodAmbalaji(const QVariantMap& kart, bool ilkBarkod, double miktar);

class ProductionSlip {
public:
    // The first failing check of a save.
    enum class Eksik { Yok, KaynakDepo, IslemDepo, GirisYokCikisVar, GirisYok };

    qint64 fisNo = 0;          // 0 while never saved
    QDate tarih;
    QString evrakNo, aciklama;
    qint64 kaynakDepo = 0;     // KAYNAKDEPOID
    qint64 islemDepo = 0;      // HEDEFDEPOID, the process warehouse
    QList<ImalatKalemi> kalemler[2];

    // Adds an entered line to a side or merges it into the line of the same card, unit and
    // package unit (quantities and package counts added, the entered price and the new base
    // price taken, amount = quantity × price on 2 decimals). Answers the line's index.
    int kalemEkle(int taraf, const ImalatKalemi& kalem);
    // Adds a recipe line (base unit, q at price p) or merges it into the line of the same card,
    // unit and price. Answers the line's index.
    int receteKalemiEkle(int taraf, const ImalatKalemi& kalem);
    void kalemSil(int taraf, int indeks);

    double miktarToplami(int taraf) const; // on 3 decimals
    double tutarToplami(int taraf) const;
    double fire() const { return miktarToplami(ImalatGiris) - miktarToplami(ImalatCikis); } // "Basit imalat Firesi"
    double tutarFarki() const { return tutarToplami(ImalatCikis) - tutarToplami(ImalatGiris); } // "İmalat Tutar Farkı"

    // Costing by the cards' purchase prices: FIYAT = TEMELFIYAT = the card's price, TUTAR =
    // MIKTAR × it on 2 decimals, inputs then outputs (a card missing from the map counts 0).
    void maliyetlendir(const QHash<qint64, double>& alisFiyatlari);

    Eksik kontrol() const;
    static QString kontrolMesaji(Eksik eksik);

    void temizle(); // every value, the number and both tables

private:
    int yeniKalem(int taraf, const ImalatKalemi& kalem);
};

class ProductionSlipStore {
public:
    explicit ProductionSlipStore(db::Connection& baglanti);
    virtual ~ProductionSlipStore();
    ProductionSlipStore(const ProductionSlipStore&) = delete;
    ProductionSlipStore& operator=(const ProductionSlipStore&) = delete;

    db::Connection& baglanti() const { return baglanti_; }

    // One transaction (a ProductionSlipDocument of the core's document base): a numbered slip's
    // header updated (it must still exist) and its rows cleaned, or a new header inserted with
    // ISLEMTIPI 3 (its FISNO then the slip's number); then per input its out/in pair, then per
    // output its out/in pair. False with hata(): nothing stays.
    bool kaydet(ProductionSlip& fis);
    // Reads the header and both sides (the "Çıkış" rows of 10 and 11, in row ID order).
    bool yukle(qint64 fisNo, ProductionSlip& fis);
    // One transaction: the slip's stokhareket rows and its header (which must exist).
    bool sil(qint64 fisNo);
    // FIYATALIS of every card on the slip (NULL as 0).
    bool alisFiyatlari(const ProductionSlip& fis, QHash<qint64, double>& fiyatlar);

    // The two stokhareket rows of a line, in write order (DFISNO set).
    static QList<QVariantMap> kalemSatirlari(const ProductionSlip& fis, qint64 fisNo, int taraf, const ImalatKalemi& k);

    QString hata() const { return hata_; }

protected:
    // Writes one stokhareket row inside the open transaction; false with `hata`.
    virtual bool satirEkle(const QVariantMap& satir, QString& hata);

private:
    friend class ProductionSlipDocument; // writes its rows through satirEkle
    bool fail(const QString& neden);

    db::Connection& baglanti_;
    QString hata_;
};

} // namespace stock
