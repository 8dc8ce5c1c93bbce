// The leg's kind, its paper's later movements and the card deletion, all bound statements.
#include "hareket_degisebilir.h"

#include "evrak_varsayilan.h"

#include "frame/kayit_hatasi.h"

#include "db/connection.h"

namespace mobil {

namespace {

struct Evrak {
    QString baglantiSutunu; // CEKID or SENETID
    QString kartTablosu;    // cektanim or senettanim
};

const Evrak* evrakTuru(const QString& tip)
{
    static const Evrak cek{QStringLiteral("CEKID"), QStringLiteral("cektanim")};
    static const Evrak senet{QStringLiteral("SENETID"), QStringLiteral("senettanim")};
    if (tip == QLatin1String("M1"))
        return &cek;
    return tip == QLatin1String("Z1") ? &senet : nullptr;
}

} // namespace

bool hareket_degisebilir(db::Connection& c, qint64 hareketId, const QString& kod)
{
    db::Dataset row;
    if (!c.query(QStringLiteral("SELECT TIP, COALESCE(ISLEMID,0) AS ISLEMID, COALESCE(CEKID,0) AS CEKID, "
                                "COALESCE(SENETID,0) AS SENETID FROM carihareket WHERE ID=?"),
                 row, {hareketId}))
        throw tcpext::KayitHatasi(c.lastError());
    if (row.isEmpty())
        return true;
    row.first();
    const QString tip = row.text(QStringLiteral("TIP"));
    const Evrak* evrak = tip == kod ? nullptr : evrakTuru(tip);
    if (!evrak)
        return true;
    const qint64 kartId = row.integer(evrak->baglantiSutunu);
    if (kartId == 0)
        return true;
    // The entry's own legs carry the card too; only a later movement of the paper counts.
    const qint64 islemId = row.integer(QStringLiteral("ISLEMID"));
    const QVariant sonraki = c.scalar(QStringLiteral("SELECT COUNT(*) FROM carihareket WHERE ID>? AND %1=? "
                                                     "AND COALESCE(ISLEMID,0)<>?")
                                          .arg(evrak->baglantiSutunu),
                                      {hareketId, kartId, islemId ? islemId : hareketId});
    if (!sonraki.isValid())
        throw tcpext::KayitHatasi(c.lastError());
    if (sonraki.toLongLong() > 0)
        return false;
    calistir(c, QStringLiteral("DELETE FROM %1 WHERE ID=?").arg(evrak->kartTablosu), {kartId});
    return true;
}

} // namespace mobil
