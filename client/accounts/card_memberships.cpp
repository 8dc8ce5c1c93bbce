// The account's group memberships in grupkalem.
#include "accounts/card_memberships.h"

#include "db_error.h"

#include "db/connection.h"
#include "db/dialect.h"

namespace accounts {

db::Dataset CardMemberships::gruplar(qint64 kartId) const
{
    db::Dataset d;
    if (!baglanti_.query(QStringLiteral("SELECT g.ID,g.KOD,g.ISIM from grup g,grupkalem gk where GRUPTIP=0 and "
                                        "g.ID=gk.GRUPID and gk.KARTID=? ORDER BY g.ID"),
                         d, {kartId}))
        throw core::DbError(baglanti_.lastError(), {});
    return d;
}

bool CardMemberships::grupta(qint64 kartId, qint64 grupId) const
{
    const QVariant n = baglanti_.scalar(QStringLiteral("SELECT COUNT(ID) from grupkalem where GRUPID=? and KARTID=?"),
                                        {grupId, kartId}, -1);
    if (n.toLongLong() < 0)
        throw core::DbError(baglanti_.lastError(), {});
    return n.toLongLong() > 0;
}

bool CardMemberships::ekle(qint64 kartId, qint64 grupId)
{
    db::Transaction islem(baglanti_);
    if (!islem.started())
        throw core::DbError(baglanti_.lastError(), {});
    // A group deleted since it was picked takes no member: the row would hang under no group.
    // The group's row stays locked until the commit, so another user's addition to the same
    // group waits here and then reads this one's position: two members never share a SIRA.
    db::Dataset grup;
    if (!baglanti_.query(QStringLiteral("SELECT ID from grup where ID=?") + baglanti_.dialect().forUpdate(), grup,
                         {grupId}))
        throw core::DbError(baglanti_.lastError(), {});
    if (grup.isEmpty())
        throw core::DbError(QStringLiteral("Kayıt bulunamadı!"), {});
    if (grupta(kartId, grupId))
        return false;
    db::Dataset m;
    if (!baglanti_.query(QStringLiteral("SELECT MAX(SIRA) as SIRA from grupkalem where GRUPID=?"), m, {grupId}))
        throw core::DbError(baglanti_.lastError(), {});
    const qint64 sira = m.integer(QStringLiteral("SIRA")) + 1; // NULL for an empty group: 1
    if (baglanti_.insert(QStringLiteral("grupkalem"), {QStringLiteral("KARTID"), QStringLiteral("GRUPID"), QStringLiteral("SIRA")},
                         {kartId, grupId, sira}) < 0 ||
        !islem.commit())
        throw core::DbError(baglanti_.lastError(), {});
    return true;
}

void CardMemberships::cikar(qint64 kartId, qint64 grupId)
{
    if (!baglanti_.exec(QStringLiteral("DELETE from grupkalem where KARTID=? and GRUPID=?"), {kartId, grupId}))
        throw core::DbError(baglanti_.lastError(), {});
}

} // namespace accounts
