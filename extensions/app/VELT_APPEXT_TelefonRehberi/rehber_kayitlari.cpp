// Rows are written through the library's field list on this connection (values bound, its SQL
// error window on failure) inside one db::Transaction, so a failure in the middle of a save
// leaves the person's old lines; the keys in the DELETE texts are numbers read from the table.
#include "rehber_kayitlari.h"

#include "rehber_turleri.h"

#include "frame/kutuphane_sarmalayicilari.h"

#include "db/connection.h"
#include "db/dataset.h"

namespace rehber {

namespace k = appframe::kutuphaneler;

// Reads run as queries on the connection, while an insert or update follows a fixed order in the
// library: dbu_hazirla, then the fields, then ekle3 or duzelt3 to send them. The public writers
// open the transaction and commit as their last step; detayEkle and detaylariSil open none and
// count on the caller's. Kinds pass through okunanTip on reading and yazilanTip on writing.
QList<RehberKisi> RehberKayitlari::kisiler()
{
    QList<RehberKisi> l;
    db::Dataset q;
    if (!baglanti_.query(QStringLiteral("select * from reh_isim ORDER BY ID"), q))
        return l;
    for (q.first(); !q.eof(); q.next())
        l.append({q.value(QStringLiteral("ID")).toLongLong(), q.text(QStringLiteral("ISIM")), q.text(QStringLiteral("ACIKLAMA"))});
    return l;
}

bool RehberKayitlari::kisiVar(qint64 id)
{
    db::Dataset q;
    if (!baglanti_.query(QStringLiteral("SELECT ID from reh_isim where ID=?"), q, {id}))
        return true;
    return !q.eof();
}

bool RehberKayitlari::detayEkle(qint64 id, const RehberDetay& satir, bool yeniKisi)
{
    k::dbu_hazirla();
    k::EkleAlanN(QStringLiteral("ISIMID"), int(id));
    k::EkleAlanA(QStringLiteral("ALAN"), satir.alan);
    k::EkleAlanA(QStringLiteral("DEGER"), satir.deger);
    // Only the starting lines of a new person set these two columns; lines written by detayKaydet
    // leave them out, so they are null in a table created by RehberTablolari.
    if (yeniKisi) {
        k::EkleAlanN(QStringLiteral("GRUPID"), 0);
        k::EkleAlanN(QStringLiteral("CHID"), 0);
    }
    k::EkleAlanN(QStringLiteral("TIP"), yazilanTip(satir.tip));
    return k::ekle3(QStringLiteral("reh_detay"), &baglanti_) > 0;
}

bool RehberKayitlari::detaylariSil(qint64 id)
{
    return k::sqlkisakodcalistir2({QStringLiteral("DELETE from reh_detay where ISIMID=") + QString::number(id)}, &baglanti_);
}

// The person goes first because its lines need the key that ekle3 returns. If a line fails, the
// early return skips the commit, so no person is kept with only some of the five lines.
qint64 RehberKayitlari::kisiEkle(const QString& isim, const QString& aciklama)
{
    static const QList<RehberDetay> ilkSatirlar{{QStringLiteral("Telefon"), {}, 1}, {QStringLiteral("Gsm Tel."), {}, 2},
                                                {QStringLiteral("Fax"), {}, 3}, {QStringLiteral("E-Posta"), {}, 11},
                                                {QStringLiteral("Web"), {}, 12}};
    db::Transaction t(baglanti_);
    k::dbu_hazirla();
    k::EkleAlanA(QStringLiteral("ISIM"), isim);
    k::EkleAlanA(QStringLiteral("ACIKLAMA"), aciklama);
    const qint64 id = k::ekle3(QStringLiteral("reh_isim"), &baglanti_);
    if (id <= 0)
        return 0;
    for (const RehberDetay& s : ilkSatirlar)
        if (!detayEkle(id, s, true))
            return 0;
    return t.commit() ? id : 0;
}

bool RehberKayitlari::kisiDuzelt(qint64 id, const QString& isim, const QString& aciklama)
{
    db::Transaction t(baglanti_);
    k::dbu_hazirla();
    k::DuzeltAlanA(QStringLiteral("ISIM"), isim);
    k::DuzeltAlanA(QStringLiteral("ACIKLAMA"), aciklama);
    return k::duzelt3(QStringLiteral("reh_isim"), id, &baglanti_) && t.commit();
}

bool RehberKayitlari::kisiSil(qint64 id)
{
    db::Transaction t(baglanti_);
    // The chain stops at the first failure, so the commit is reached only when both the person and
    // its lines were deleted.
    return k::sqlkisakodcalistir2({QStringLiteral("DELETE from reh_isim where ID=") + QString::number(id)}, &baglanti_)
           && detaylariSil(id) && t.commit();
}

QList<RehberDetay> RehberKayitlari::detayYukle(qint64 id)
{
    QList<RehberDetay> l;
    db::Dataset q;
    // Lines of one kind in the order they were stored: by kind alone an engine may return them in any.
    if (!baglanti_.query(QStringLiteral("SELECT * from reh_detay where ISIMID=? ORDER BY TIP ASC, ID ASC"), q, {id}))
        return l;
    // The query sorts by the stored number: a line stored as 0 comes before kind 1 although it
    // reads as 99, and once saved as 99 it sorts after 12.
    for (q.first(); !q.eof(); q.next())
        l.append({q.text(QStringLiteral("ALAN")), q.text(QStringLiteral("DEGER")), okunanTip(q.value(QStringLiteral("TIP")))});
    return l;
}

bool RehberKayitlari::detayKaydet(qint64 id, const QList<RehberDetay>& satirlar)
{
    db::Transaction t(baglanti_);
    // Deleting first lets the list be inserted afresh in its order; an empty list just removes
    // every line and commits.
    if (!detaylariSil(id))
        return false;
    for (const RehberDetay& s : satirlar)
        if (!detayEkle(id, s, false))
            return false;
    return t.commit();
}

} // namespace rehber
