// PriceControlTable: the rules and statements of the price control table, without a window.
// The load lists the active stock cards with one account's special sale price; writes go to the
// database at once, each logical change in one transaction, with every outside value bound. The
// card change right and the account change right are each asked once per table after their first
// approval. Failures answer false with hata(); a refused right or a silent refusal leaves hata()
// empty.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <array>
#include <memory>
#include <optional>

namespace db { class Connection; }
namespace core { class Query; }

namespace pricing {

class PriceControlTable {
public:
    // The grid's 13 columns in their order.
    enum Kolon { StokKod, StokIsim, FiyatAlis, Iskonto1, Iskonto2, Iskonto3, FiyatPerakende,
                 Fiyat1, Fiyat2, Fiyat3, Fiyat4, Fiyat5, SatisFiyat, KolonSayisi };
    static QString alan(int kolon);    // the query's field of a column
    static QString baslik(int kolon);  // the title; SATISFIYAT's is the account's, see satisBasligi()
    static bool degerKolonu(int kolon); // the ten card value columns (purchase to Fiyat5)
    // The column's name in the question of "Değeri Tüm Satırlara Yaz" (empty outside them).
    static QString degerKolonAdi(int kolon);

    struct Suzgec {
        bool acik = false;
        QString kod;
    };

    explicit PriceControlTable(db::Connection& c);
    ~PriceControlTable();
    PriceControlTable(const PriceControlTable&) = delete;
    PriceControlTable& operator=(const PriceControlTable&) = delete;

    QString hata() const { return hata_; }
    core::Query& sorgu() { return *sorgu_; }

    // The account: 0 forgets it; another ID reads its title and price criterion.
    bool cariAyarla(qint64 chId);
    qint64 cariId() const { return cariId_; }
    QString cariUnvan() const { return cariUnvan_; }
    int fiyatKriteri() const { return fiyatKriteri_; }
    QString satisBasligi() const;

    // The stock special-code filters 1 to 3 (index 0 to 2).
    std::array<Suzgec, 3> suzgecler;
    void suzgecleriKapat();

    // Reopens the query with the account and the filters; false with hata() when it failed.
    bool yukle();
    qint64 satirId(int satir) const;          // the card ID of a query row, 0 outside
    int satirBul(qint64 stokId) const;        // the query row of a card, -1 when not listed
    // The column of the price a sales document takes for the account on a query row, -1 without
    // an account: the special price when the pair has a row (one holding no price reads 0),
    // else the criterion's card price (0-4 Fiyat1-5, 5 retail, 6 purchase).
    int gecerliKolon(int satir) const;

    // Special price of the account for a card: open (a row with 0 and 0) or cancel (every row of
    // the pair). -1 on a failed read.
    qint64 ozelFiyatSatiri(qint64 stokId);
    bool ozelFiyatAc(qint64 stokId);
    bool ozelFiyatIptal(qint64 stokId);

    // The post of an edited row: changed card columns (field -> value) to stoktanim and, when
    // given, the special sale price to the pair's row, in one transaction. A price without the
    // pair's row is refused silently (false, empty hata()); a card deleted since the load is
    // refused with "<code> stok kartı artık yok, değerleri kaydedilemedi", a special price of an
    // account deleted since it was chosen (here and in ozelFiyatAc) with "<title> cari kartı artık
    // yok, değerleri kaydedilemedi".
    bool satirKaydet(qint64 stokId, const QVariantMap& kartDegerleri, const std::optional<QVariant>& satisFiyat);

    // The copy between price columns with the copy dialog's choices (column items 0-6, the
    // decimals index 0-2): one statement per given card, all in one transaction; or, with no
    // cards given, one update over the listed cards (the load's conditions, narrowed to
    // `gorunenler` when the grid hides some).
    struct KopyaSecimi {
        int kaynak = 0, hedef = 0, ondalikIndex = 0;
        double yuzde = 100;
    };
    static QString kopyaDeyimi(const KopyaSecimi& k);
    bool fiyatKopyala(const QList<qint64>& kartlar, const KopyaSecimi& k);
    bool fiyatKopyalaListelenen(const KopyaSecimi& k, const std::optional<QList<qint64>>& gorunenler = std::nullopt);

    // "Değeri Tüm Satırlara Yaz": the question for a value column, and the one update.
    static QString degerSorusu(int kolon, const QVariant& deger);
    bool degerYaz(int kolon, const QVariant& deger, const std::optional<QList<qint64>>& gorunenler = std::nullopt);

private:
    bool kartYetkisi();
    bool cariYetkisi();
    bool cariVar();
    bool basarisiz(const QString& mesaj);
    QString kartYokMesaji(qint64 stokId) const;
    // The load's conditions on stoktanim (prefix "s." in the load, none in an update).
    QString kosullar(const QString& onek, QVariantList& p, const std::optional<QList<qint64>>& gorunenler) const;

    db::Connection& c_;
    std::unique_ptr<core::Query> sorgu_;
    qint64 cariId_ = 0;
    QString cariUnvan_;
    int fiyatKriteri_ = 0;
    bool kartOnayi_ = false, cariOnayi_ = false;
    QString hata_;
};

} // namespace pricing
