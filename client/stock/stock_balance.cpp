// Balances of many cards in one warehouse, one grouped query per chunk of card IDs.
#include "stock/stock_balance.h"

#include "db/connection.h"

#include <QDateTime>

namespace stock {

namespace {
// Bound parameters per statement: well inside both engines' limits.
constexpr int kParcaBoyu = 500;
}

// Returns false on the first failed query. By then chunks already read hold their real sums and
// the later ones still stand at 0, so the map is only usable after true.
bool depoBakiyeleri(db::Connection& baglanti, qint64 depoId, const QList<qint64>& stokIdleri, qint64 haricFisNo,
                    QHash<qint64, double>& bakiyeler, QString* hata)
{
    // A card with no matching row gets no group row back. Writing 0 first gives every asked ID a
    // key.
    for (qint64 id : stokIdleri)
        bakiyeler.insert(id, 0.0);
    // With 1200 IDs the chunks hold 500, 500 and 200. An empty list runs no query and succeeds.
    for (int bas = 0; bas < stokIdleri.size(); bas += kParcaBoyu) {
        const QList<qint64> parca = stokIdleri.mid(bas, kParcaBoyu);
        QStringList yerler;
        // Values are bound by position, so they are added in the order of the question marks:
        // warehouse, the chunk's IDs, then the slip.
        QVariantList params{depoId};
        for (qint64 id : parca) {
            yerler << QStringLiteral("?");
            params << id;
        }
        QString sql = QStringLiteral("SELECT STOKID, SUM(COALESCE(GIRENMIKTAR,0)-COALESCE(CIKANMIKTAR,0)) AS BAKIYE "
                                     "FROM stokhareket WHERE DEPOID=? AND STOKID IN (%1)")
                          .arg(yerler.join(u','));
        if (haricFisNo > 0) {
            // NULL<>? is not true in SQL, so without COALESCE the rows that carry no slip number
            // would drop out of the sum as well.
            sql += QStringLiteral(" AND COALESCE(DFISNO,0)<>?");
            params << haricFisNo;
        }
        sql += QStringLiteral(" GROUP BY STOKID");
        db::Dataset sonuc;
        if (!baglanti.query(sql, sonuc, params)) {
            if (hata)
                *hata = baglanti.lastError();
            return false;
        }
        for (sonuc.first(); !sonuc.eof(); sonuc.next())
            bakiyeler.insert(sonuc.integer(QStringLiteral("STOKID")), sonuc.number(QStringLiteral("BAKIYE")));
    }
    return true;
}

// Unlike depoBakiyeleri, this adds only cards that have rows, and it does not clear the map: a
// missing key means no movement up to that day.
bool depoBakiyeleriTarihe(db::Connection& baglanti, qint64 depoId, const QDate& tarih, bool fiiliSevk,
                          QHash<qint64, double>& bakiyeler, QString* hata)
{
    // "On or before the day": before the start of the next day, whatever the row's time.
    const QString sql = QStringLiteral("SELECT STOKID, SUM(COALESCE(GIRENMIKTAR,0)-COALESCE(CIKANMIKTAR,0)) AS BAKIYE "
                                       "FROM stokhareket WHERE DEPOID=? AND %1<? GROUP BY STOKID")
                            .arg(fiiliSevk ? QStringLiteral("FTARIH") : QStringLiteral("TARIH"));
    db::Dataset sonuc;
    if (!baglanti.query(sql, sonuc, {depoId, QDateTime(tarih.addDays(1), QTime(0, 0))})) {
        if (hata)
            *hata = baglanti.lastError();
        return false;
    }
    for (sonuc.first(); !sonuc.eof(); sonuc.next())
        bakiyeler.insert(sonuc.integer(QStringLiteral("STOKID")), sonuc.number(QStringLiteral("BAKIYE")));
    return true;
}

// A failed query gives 0 too, with no error text. A caller that must tell the two apart calls
// depoBakiyeleri.
double depoBakiyesi(db::Connection& baglanti, qint64 stokId, qint64 depoId, qint64 haricFisNo)
{
    QHash<qint64, double> b;
    if (!depoBakiyeleri(baglanti, depoId, {stokId}, haricFisNo, b))
        return 0;
    return b.value(stokId);
}

} // namespace stock
