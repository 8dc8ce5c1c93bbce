// A campaign card (kampanyatanim) with its lines (kampanyatanimkalem): the header with its
// validity, account and warehouse scope and the kind settings, and the in-memory page tables
// rx1-rx7 of kinds 0-3. The only writer of both tables: a save writes the header and replaces
// the lines with those of the card's kind, a delete removes lines and header, each in one
// transaction (the core's card record); a failure leaves what was stored and hata() tells why.
#pragma once

#include "card_record.h"
#include "pricing/campaign_groups.h"

#include "db/dataset.h"

#include <QDate>
#include <QString>

#include <utility>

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

// Kind 5: the stock special code the condition is bound to and what the campaign gives.
struct OzelKodKosulu {
    int stokOzelKodNo = 0;   // position 0-4 of "Bağlı Stok Özel Kod" (lists 1, 2, 3, 13, 14)
    QString ozelKod;         // "Özel Kod Değeri"
    double miktar = 0;       // "Toplam Miktar"
    bool malFazlasi = false; // "Mal Fazlası Uygula" (rx_stosonuc), else "Koşul Ürünlerine Kalem İskonto Uygula"
    double iskonto[3] = {0, 0, 0};
};

class CampaignCard : public core::CardRecord {
    // Kind 4 and 5 page tables, declared before the group models over them.
    db::Dataset rx9_{CampaignGroups::alanlar()}, rx10_{CampaignGroups::alanlar()};
    db::Dataset rx11_{UrunDonusumleri::alanlar()};
    db::Dataset rxStoSonuc_;

public:
    explicit CampaignCard(db::Connection& c);

    KampanyaBasligi baslik;
    OzelKodKosulu ozelKodKosulu;

    // The page table rx1..rx7 (n 1-7).
    db::Dataset& tablo(int n) { return rx_[n - 1]; }
    // A new card: the header's defaults and every page table emptied; the conversion rules stay.
    void sifirla();
    // The normalisation after a row of rx1, rx2 or rx3 was posted: quantities of rx1 rounded to
    // 3 decimals (blank 0); values of rx2/rx3 rounded to 3 decimals, negative ones emptied; rows
    // without a product removed. Re-entry is ignored. The band tables rx5 and rx7: amounts and
    // rates kept to their columns' decimals.
    void satirlariDuzenle(int n);
    // Before the lines are written, as leaving a grid would: rows of rx1-rx3 and rx_stosonuc
    // without a product and band rows of rx5/rx7 left wholly blank are dropped, so a row added
    // with the arrow key and never filled is not stored.
    void bosSatirlariAt();
    // Appends a product to the list rx4 or rx6; false (nothing added) when it is already there.
    bool listeyeEkle(int n, qint64 stokId, const QString& kod, const QString& isim);

    // A cell as the save reads it: a number or a number text (either decimal form); blank or
    // not a number gives `bos`.
    static double hucreSayisi(const QVariant& v, double bos);

    // Kind 4: the condition (rx9) and result (rx10) tables with their groups, the conversion
    // rules (rx11, never stored); kind 5: the campaign products (rx_stosonuc).
    db::Dataset& rx9() { return rx9_; }
    db::Dataset& rx10() { return rx10_; }
    db::Dataset& rx11() { return rx11_; }
    db::Dataset& rxStoSonuc() { return rxStoSonuc_; }
    CampaignGroups kosullar{rx9_, QString::fromUtf8("Koşul ")};
    CampaignGroups sonuclar{rx10_, QString::fromUtf8("Sonuç ")};
    UrunDonusumleri donusumler{rx11_};
    // The normalisation of rx_stosonuc after a post, as the campaign-product rows of kinds 0 and 1.
    void stoSonucDuzenle();

protected:
    bool kontrol(QString& hata) override;
    void ekDegerler(QVariantMap& yazilacak, bool yeniKayit) override;
    bool detaylariYaz(qint64 kartId, QString& hata) override;
    bool detaylariYukle(qint64 kartId) override;
    void satirOkundu() override;

private:
    // The stored card as text: its row, or the content of its lines in ID order (their IDs left
    // out, a save renumbers them); null when the read fails.
    QString kayitIzi(qint64 kartId, bool kalemler) const;
    // Whether another user saved the card (its row with `baslikla`, and its lines) since it was
    // read here; sets `hata` when so.
    bool baskasiDegistirdi(bool baslikla, QString& hata) const;
    bool satirYaz(qint64 kartId, int tip, const QStringList& kolonlar, const QVariantList& degerler, QString& hata);

    void urunleriDuzenle(db::Dataset& t, bool kosul);
    static QString bantSinirHatasi(const db::Dataset& t);
    QList<const db::Dataset*> yazilanTablolar() const;
    QString silinmisUrunHatasi();
    // Whether the group (`grup`) or warehouse (`depotanim`) of a scope ID is gone; false for 0.
    bool kapsamSilinmis(const QString& tablo, qint64 kimlik) const;
    QString silinmisKapsamHatasi() const;
    static bool bosBant(const db::Dataset& t, const db::Dataset::Row& r);
    static void bantlariDuzenle(db::Dataset& t, const QList<std::pair<const char*, const char*>>& sayilar);
    bool grupYaz(qint64 kartId, int tip, db::Dataset& rx, QString& hata);
    void grupOku(db::Dataset& rx, const db::Dataset& k);

    db::Dataset rx_[7];
    bool duzenleniyor_ = false;
    QString baslikIzi_, kalemIzi_; // the card as it was read or last saved here

};

} // namespace pricing
