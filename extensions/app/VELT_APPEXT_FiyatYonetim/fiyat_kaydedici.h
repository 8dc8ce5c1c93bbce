// FiyatKaydedici: writes the changed cells of price columns back to the firm database: the card's
// price column (kind 0), the price-list line (kind 1) or the account's special price (kind 2).
// One call is one transaction over all its columns: on a failure nothing of it stays, no stored
// value moves (the cells stay changed) and hata() holds the database's error, or names a changed
// column whose list, sub-list or account has been deleted since it was loaded, or the first
// changed cell's card deleted since then ("<code> stok kartı artık yok, değerleri kaydedilemedi").
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace fiyatyonetim {

class FiyatCalismaAlani;
struct FiyatKolonu;

class FiyatKaydedici {
public:
    explicit FiyatKaydedici(FiyatCalismaAlani& alan) : alan_(alan) {}

    // Saves the columns in the order given; keys beginning with "E" (stored values) are skipped.
    // After the commit every written cell's stored value takes its value.
    bool kaydet(const QStringList& anahtarlar);
    bool kolonKaydet(const QString& anahtar) { return kaydet({anahtar}); }
    const QString& hata() const { return hata_; }
    int yazilanSayisi() const { return yazilan_; }

private:
    bool kolonYaz(const FiyatKolonu& k, QList<int>* satirlar);
    bool hucreYaz(const FiyatKolonu& k, qint64 stokId, const QVariant& deger);
    bool kartFiyatiYaz(const FiyatKolonu& k, qint64 stokId, const QVariant& deger);
    bool listeKalemiYaz(const FiyatKolonu& k, qint64 stokId, const QVariant& deger);
    bool ozelFiyatYaz(const FiyatKolonu& k, qint64 stokId, const QVariant& deger);
    bool altListeOku(const FiyatKolonu& k);
    bool sahibiVar(const FiyatKolonu& k);
    bool kartlarVar(const QList<int>& satirlar);

    FiyatCalismaAlani& alan_;
    QString hata_;
    int yazilan_ = 0;
    // The sub-list being saved: its priority and dates (null when it has none).
    QVariant oncelik_, ilkTarih_, sonTarih_;
};

} // namespace fiyatyonetim
