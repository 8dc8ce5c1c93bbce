// The directory's records on the host's connection: the persons (reh_isim) and each person's
// lines (reh_detay). Every write is one transaction; a failed statement shows the library's SQL
// error window and the call answers false (0 for a new person), leaving the tables as they were.
#pragma once

#include <QList>
#include <QString>

namespace db {
class Connection;
}

namespace rehber {

struct RehberKisi {
    qint64 id = 0;
    QString isim, aciklama;
};

struct RehberDetay {
    QString alan, deger;
    int tip = 99;
    bool operator==(const RehberDetay&) const = default;
};

class RehberKayitlari {
public:
    explicit RehberKayitlari(db::Connection& baglanti) : baglanti_(baglanti) {}

    // In key order; empty when the query fails.
    QList<RehberKisi> kisiler();
    // Whether the person is still stored (another user may have deleted it); true when the
    // read itself fails, so that the write that follows reports the database's error.
    bool kisiVar(qint64 id);
    // The person with the five empty lines "Telefon", "Gsm Tel.", "Fax", "E-Posta", "Web".
    qint64 kisiEkle(const QString& isim, const QString& aciklama);
    bool kisiDuzelt(qint64 id, const QString& isim, const QString& aciklama);
    bool kisiSil(qint64 id); // the person and its lines
    // Ordered by TIP; a stored 0 or null reads as 99.
    QList<RehberDetay> detayYukle(qint64 id);
    // The person's lines replaced by `satirlar` in their order, 0 written as 99.
    bool detayKaydet(qint64 id, const QList<RehberDetay>& satirlar);

private:
    bool detayEkle(qint64 id, const RehberDetay& satir, bool yeniKisi);
    bool detaylariSil(qint64 id);

    db::Connection& baglanti_;
};

} // namespace rehber
