// Bound inserts and updates of transaction legs; the time stamp is the database's own clock.
#include "cari_bacaklari.h"

#include "evrak_varsayilan.h"

#include "frame/kayit_hatasi.h"
#include "frame/metin_genisligi.h"
#include "frame/sayi_olcegi.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <QDateTime>
#include <QStringList>
#include <QVariantList>

namespace mobil {

QVariant gun_degeri(const QDate& gun) { return QDateTime(gun, QTime(0, 0)); }

// The names and values are gathered in two parallel lists, fitted to the table and inserted in one
// call. Callers can treat the answer as a usable key, because an ID of zero or below never
// returns.
qint64 sutunlari_ekle(db::Connection& c, const QString& tablo, const Sutunlar& sutunlar)
{
    QStringList adlar;
    QVariantList degerler;
    // Names are compared without regard to case, so SIRA and sira are one column. A skipped name
    // skips its value too, which keeps both lists matched by position.
    for (const auto& [sutun, deger] : sutunlar)
        if (!adlar.contains(sutun, Qt::CaseInsensitive)) {
            adlar << sutun;
            degerler << deger;
        }
    tcpext::sutunlaraUydur(tablo, adlar, degerler);
    const qint64 id = c.insert(tablo, adlar, degerler);
    // A negative ID carries the database's message. Zero raises as well, since later rows must be
    // linked by this ID.
    if (id <= 0)
        throw tcpext::KayitHatasi(id < 0 ? c.lastError() : QStringLiteral("Yeni kaydın kimliği alınamadı: ") + tablo);
    return id;
}

qint64 bacak_ekle(db::Connection& c, const Sutunlar& kendi, const Sutunlar& ortak)
{
    // The leg's own columns must come first in the sum, because sutunlari_ekle keeps the first
    // value of a repeated name.
    return sutunlari_ekle(c, QStringLiteral("carihareket"), kendi + ortak);
}

Sutunlar ikinci_bacak_baglari(qint64 birinciBacak)
{
    return {{QStringLiteral("SIRA"), 2}, {QStringLiteral("ISLEMID"), birinciBacak}, {QStringLiteral("KARSIID"), birinciBacak}};
}

void bacaklari_bagla(db::Connection& c, qint64 birinciBacak, qint64 ikinciBacak)
{
    // Runs after both inserts, since leg 1 cannot name leg 2 before that has an ID. Legs 10 and 11
    // give row 10 the ISLEMID 10 and the KARSIID 11.
    calistir(c, QStringLiteral("UPDATE carihareket SET ISLEMID=?,KARSIID=? WHERE ID=?"),
             {birinciBacak, ikinciBacak, birinciBacak});
}

void bacak_duzelt(db::Connection& c, qint64 id, const Sutunlar& sutunlar, const QString& kullanici)
{
    QStringList adlar, atamalar;
    QVariantList degerler;
    // Repeated names are not dropped here as they are on insert, so the caller names each column
    // once and gives at least one.
    for (const auto& [sutun, deger] : sutunlar) {
        adlar << sutun;
        atamalar << sutun + QStringLiteral("=?");
        degerler << deger;
    }
    tcpext::sutunlaraUydur(QStringLiteral("carihareket"), adlar, degerler);
    // Added last because their marks follow those of the columns; the time is an SQL expression
    // and has no mark.
    degerler << kullanici << id;
    calistir(c, QStringLiteral("UPDATE carihareket SET %1,DKULLANICI=?,DTARIHSAAT=%2 WHERE ID=?")
                    .arg(atamalar.join(u','), c.dialect().now()),
             degerler);
}

void bacaklari_damgala(db::Connection& c, qint64 islemId, const QString& kullanici)
{
    // Finds the legs by ISLEMID, so leg 1 is reached only once it is linked to itself.
    calistir(c, QStringLiteral("UPDATE carihareket SET KKULLANICI=?,KTARIHSAAT=%1 WHERE ISLEMID=?").arg(c.dialect().now()),
             {kullanici, islemId});
}

} // namespace mobil
