// SpecialPrices: the rules of the table fiyat, the special purchase and sale prices of an
// account for a stock card, for every writer of the pricing area. A pair (CHID, STOKID) is the
// row of its lowest ID (readers and writers agree on it, since nothing keeps one row per pair);
// a present row is the special price, NULL reading as 0. Writes ask the change right of the
// account card first and run in one transaction; false with hata() on failure (empty hata()
// after a refused right). Prices are bound doubles, unrounded.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace db { class Connection; }

namespace pricing {

// One account's row of a stock card's special prices.
struct CariOzelFiyati {
    qint64 chId = 0;
    QString chKod, chUnvan;
    double alis = 0, satis = 0;
};

// One stock card's row of an account's special sale prices; an empty price is not kept.
struct KartOzelFiyati {
    qint64 kartId = 0;
    QString kod, isim;
    std::optional<double> fiyat;
};

class SpecialPrices {
public:
    explicit SpecialPrices(db::Connection& c) : c_(c) {}

    QString hata() const { return hata_; }
    // Whether a list row is written by cariKaydet: a card with a price of 0 or more.
    static bool tutulur(const KartOzelFiyati& k) { return k.kartId > 0 && k.fiyat && *k.fiyat >= 0; }

    // The pair's row: its lowest ID, 0 when there is none, -1 on a failed statement.
    qint64 ciftSatiri(qint64 chId, qint64 stokId);
    // Every account with a special price for the stock, by CHKOD.
    QList<CariOzelFiyati> stokFiyatlari(qint64 stokId);
    // Every stock card (passive ones too) with a special price of the account, by STOKKOD.
    QList<KartOzelFiyati> cariFiyatlari(qint64 chId);

    // The writers below fail, writing nothing, when the account or a card to be priced was
    // deleted by another user meanwhile: "<kod> stok kartı artık yok, değerleri kaydedilemedi"
    // ("Stok kartı ..." without a code), "Cari kart artık yok, değerleri kaydedilemedi".
    // Inserts the pair with both prices, or updates both prices of the pair's row.
    bool sakla(qint64 chId, qint64 stokId, double alis, double satis);
    // Deletes every row of the pair.
    bool sil(qint64 chId, qint64 stokId);
    // The account's list written whole: rows with a price of 0 or more are kept (SATISFIYAT by
    // pair, a stored ALISFIYAT stays), the account's other pairs go. Account 0 writes nothing:
    // an empty list succeeds, prices to keep fail with "Cari kart seçili değil".
    // Given the list as it was loaded, only the changes from it are written: a loaded card no
    // longer kept goes, a kept card whose price differs or that was not loaded is written; the
    // pairs the list never held and the unchanged ones stay as stored (another user's writes).
    bool cariKaydet(qint64 chId, const QList<KartOzelFiyati>& liste, const QList<KartOzelFiyati>* yuklenen = nullptr);

private:
    bool kartlarVar(qint64 chId, const QList<KartOzelFiyati>& kartlar);
    bool yazabilir();
    bool basarisiz();
    bool basarisiz(const QString& hata);

    db::Connection& c_;
    QString hata_;
};

} // namespace pricing
