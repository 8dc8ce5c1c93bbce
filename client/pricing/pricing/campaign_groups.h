// The numbered condition and result groups of a detailed free-goods campaign over one page
// table (rx9 or rx10): a group row (STOKID 0, MIKTAR the group's total) and its product rows
// per KOSULNO; and the product-conversion rules (rx11), kept in memory only.
#pragma once

#include <QString>
#include <QStringList>

namespace db { class Dataset; }

namespace pricing {

class CampaignGroups {
public:
    // The fields of rx9 / rx10: ID (internal row number), STOKID, STOKKOD, STOKISIM, BIRIM,
    // MIKTAR, KOSULNO, SIRA.
    static QStringList alanlar();

    // `onEk` is the list item's prefix ("Koşul " or "Sonuç ").
    CampaignGroups(db::Dataset& rx, const QString& onEk) : rx_(rx), onEk_(onEk) {}

    int grupSayisi() const { return grupSayisi_; }
    QStringList grupAdlari() const;    // "Koşul 1", "Koşul 2", ...
    // "Ekle": a new group with its group row of MIKTAR 0; its number.
    int grupEkle();
    // "Çıkar": the group with its rows removed, the later groups numbered one lower.
    bool grupCikar(int grup);
    // The group's total ("Toplam Miktar"): read from and written to the group row only.
    double toplamMiktar(int grup) const;
    void toplamMiktarYaz(int grup, double miktar);
    // A product row of the group with MIKTAR = the group's total; its internal row number.
    int urunEkle(int grup, qint64 stokId, const QString& kod, const QString& isim, const QString& birim);
    // Tkampanyatanimfrm.satirSil: the row with that internal number, searched among all rows.
    bool satirSil(int id);
    // Tkampanyatanimfrm.grupListeleriniKur: groups 1 up to the largest KOSULNO (empty ones kept).
    void listeyiKur();
    // The grid filter: the product rows of the group (0 lifts it).
    void suz(int grup);
    // The product rows of a group, in table order, as internal row numbers.
    QList<int> urunler(int grup) const;
    void temizle();

private:
    int satir(int id) const;
    int sonrakiId() const;
    db::Dataset& rx_;
    QString onEk_;
    int grupSayisi_ = 0;
};

// The product-conversion rules: which product may be converted into which.
class UrunDonusumleri {
public:
    static QStringList alanlar(); // ID, STOKID, STOKKOD, STOKISIM, STOKID2, STOKKOD2, STOKISIM2
    explicit UrunDonusumleri(db::Dataset& rx) : rx_(rx) {}
    int kuralEkle(qint64 stokId, const QString& kod, const QString& isim, qint64 stokId2, const QString& kod2,
                  const QString& isim2);
    // The current rule; false (nothing removed) on an empty table.
    bool kuralCikar();

private:
    db::Dataset& rx_;
};

} // namespace pricing
