// Four statements in order (card slot 1, card slot 2, extra barcode slot 1, slot 2) on the shared
// query genelsql. Each is the ordinary form (the whole text equals the barcode, an index lookup)
// then the scale form (the text's item-code stretch, cut in the database by the card's positions,
// equals the barcode), so only cards with a scale barcode are compared stretch by stretch. A card
// whose scale flag was never set (NULL) has an ordinary barcode. A negative stretch length
// counts 0 (PostgreSQL refuses a negative one for the whole statement, SQLite reads backwards);
// a stretch with a negative start is NULL, so it matches nothing and reads no quantity on either
// engine (SQLite would count it from the end of the barcode, PostgreSQL from before its start).
#include "u_genel_barkod.h"

#include "client_context.h"
#include "u_genel_ortak.h"

namespace core {
namespace {

// The stretch of the scanned text (the parameter) at the card's start and length columns
// `onEk` + BASLANGIC/BOY: NULL for a negative start, a negative length as 0.
QString parca(const QString& onEk)
{
    return QStringLiteral("CASE WHEN %1BASLANGIC>=0"
                          " THEN SUBSTR(?,%1BASLANGIC,CASE WHEN %1BOY<0 THEN 0 ELSE %1BOY END) END")
        .arg(onEk);
}

QString slotSql(int n, bool ekBarkod)
{
    const QString st = QStringLiteral("st.BARKOD%1").arg(n);
    const QString barkod = ekBarkod ? QStringLiteral("b.BARKOD%1").arg(n) : st;
    const QString secim =
        QStringLiteral("SELECT st.ID,"
                       " CASE WHEN COALESCE(%1TERAZIVAR,0)=0 THEN %1MIKTAR END AS MIKTARNUMERIC,"
                       " CASE WHEN COALESCE(%1TERAZIVAR,0)=1 THEN %4 END"
                       " AS MIKTARSTRING,"
                       " %1BIRIMID AS BIRIMNO, COALESCE(%1TERAZICARPAN,0) AS CARPAN,"
                       " COALESCE(%1TERAZIVAR,0) AS TERAZIVAR FROM stoktanim st%2 WHERE %3")
            .arg(st, ekBarkod ? QStringLiteral(", barkod b") : QString(),
                 ekBarkod ? QStringLiteral("b.STOKID=st.ID AND ") : QString(), parca(st + QStringLiteral("MIKTAR")));
    const QString dolu = QStringLiteral(" AND %1<>'' AND %1 IS NOT NULL").arg(barkod);
    return secim + QStringLiteral("%1=? AND COALESCE(%2TERAZIVAR,0)=0").arg(barkod, st) + dolu + QStringLiteral(" UNION ALL ")
        + secim + QStringLiteral("%1TERAZIVAR=1 AND %3=%2").arg(st, barkod, parca(st + QStringLiteral("KOD"))) + dolu
        + QStringLiteral(" LIMIT 1");
}

double miktarOf(const db::Dataset& r)
{
    if (r.integer(QStringLiteral("TERAZIVAR")) != 1)
        return r.number(QStringLiteral("MIKTARNUMERIC"));
    const qint64 carpan = qint64(r.number(QStringLiteral("CARPAN")));
    if (carpan == 0)
        return 0;
    bool ok = false;
    const qint64 rakamlar = r.text(QStringLiteral("MIKTARSTRING")).toLongLong(&ok);
    return ok ? double(rakamlar * carpan) / 1000 : 0.0;
}

} // namespace

qint64 barkod_coz(const QString& barkod, unsigned char& slot, double& miktar, qint64& birimNo)
{
    static const QString sorgular[4] = {slotSql(1, false), slotSql(2, false), slotSql(1, true), slotSql(2, true)};
    Query& q = genel::firma().genelsql;
    for (int i = 0; i < 4; ++i) {
        genel::ac(q, sorgular[i], {barkod, barkod, barkod, barkod});
        if (q.isEmpty())
            continue;
        miktar = miktarOf(q);
        birimNo = q.integer(QStringLiteral("BIRIMNO"));
        slot = (i % 2 == 0) ? 1 : 0;
        return q.integer(QStringLiteral("ID"));
    }
    slot = 1;
    ClientContext::current()->hataSesiCal();
    return 0;
}

} // namespace core
