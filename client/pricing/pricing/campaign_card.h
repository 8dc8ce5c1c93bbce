// A campaign card (kampanyatanim) with its lines (kampanyatanimkalem): the header with its
// validity, account and warehouse scope and the kind settings, and the in-memory page tables
// rx1-rx7 of kinds 0-3. The only writer of both tables: a save writes the header and replaces
// the lines with those of the card's kind, a delete removes lines and header, each in one
// transaction (the core's card record); a failure leaves what was stored and hata() tells why.
#pragma once

#include "card_record.h"

#include "db/dataset.h"

#include <QDate>
#include <QString>

namespace pricing {

struct KampanyaBasligi {
    QString kod, isim, aciklama;
    bool aktif = true;
    int tip = 0;        // KAMPANYATIP 0-5
    int tarihSecim = 0; // 0 no time limit, 1 between the two days
    QDate ilk = QDate::currentDate(), son = QDate::currentDate();
    int chSecim = 0;    // 0 all accounts, 1 special codes, 2 one account group
    bool ozelKodSecili[5] = {};
    QString ozelKod[5];
    int veVeya = 0;
    qint64 chGrupId = 0;
    int depoSecim = 0;  // 0 all warehouses, 1 one warehouse, 2 one warehouse group
    qint64 depoId = 0, depoGrupId = 0;
    int k3StokSecim = 0, k3ToplamKriteri = 0;
    int k4StokSecim = 0, k4ToplamKriteri = 0, k4IskontoSekli = 0;
    qint64 kdmfKosul = 0, kdmfSonuc = 0, kdmfPromosyon = 0;
};

class CampaignCard : public core::CardRecord {
public:
    explicit CampaignCard(db::Connection& c);

    KampanyaBasligi baslik;

    // The page table rx1..rx7 (n 1-7).
    db::Dataset& tablo(int n) { return rx_[n - 1]; }
    // A new card: the header's defaults and every page table emptied.
    void sifirla();
    // The normalisation after a row of rx1, rx2 or rx3 was posted: quantities of rx1 rounded to
    // 3 decimals (blank 0); values of rx2/rx3 rounded to 3 decimals, negative ones emptied; rows
    // without a product removed. Re-entry is ignored.
    void satirlariDuzenle(int n);
    // Appends a product to the list rx4 or rx6; false (nothing added) when it is already there.
    bool listeyeEkle(int n, qint64 stokId, const QString& kod, const QString& isim);

    // A cell as the save reads it: a number or a number text (either decimal form); blank or
    // not a number gives `bos`.
    static double hucreSayisi(const QVariant& v, double bos);

protected:
    bool kontrol(QString& hata) override;
    void ekDegerler(QVariantMap& yazilacak, bool yeniKayit) override;
    bool detaylariYaz(qint64 kartId, QString& hata) override;
    bool detaylariYukle(qint64 kartId) override;
    void satirOkundu() override;

private:
    bool satirYaz(qint64 kartId, int tip, const QStringList& kolonlar, const QVariantList& degerler, QString& hata);

    db::Dataset rx_[7];
    bool duzenleniyor_ = false;
};

} // namespace pricing
