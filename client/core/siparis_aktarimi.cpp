// The converted mark of a stored order, read plain or locked inside a save.
#include "siparis_aktarimi.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "db/dialect.h"

namespace core {

QString siparisAktarildiMesaji()
{
    return QString::fromUtf8("Bu sipariş daha önce faturalaştırılmış veya irsaliyeleştirilmiş (Teslim Edildi), "
                             "ikinci kez aktarılamaz. Evrakı iptal edildiyse önce onay pozisyonunu değiştirin.");
}

QString siparisIptalEdildiMesaji()
{
    return QString::fromUtf8("Evrağın aktarıldığı sipariş bu arada iptal edilmiş, evrak kaydedilemez.");
}

// Callers must compare the result with 1 or test its sign: the -1 of a failed read would count as
// true in a plain condition.
int siparisAktarildi(db::Connection& c, qint64 siparisId, bool kilitle)
{
    if (siparisId <= 0)
        return 0;
    db::Dataset d;
    const QString kilit = kilitle ? c.dialect().forUpdate() : QString();
    // The dialect's lock clause is appended as the tail of the statement, so a further condition
    // has to go before it.
    if (!c.query(QStringLiteral("SELECT FATURALASTIRILDI,ONAY FROM siparis WHERE ID=?") + kilit, d, {siparisId}))
        return -1;
    // The empty check comes first, so the fields are not read when no row was found. Mark set with
    // ONAY 3 gives 1; mark set with ONAY 2 gives 0.
    return !d.isEmpty() && d.boolean(QStringLiteral("FATURALASTIRILDI")) && d.integer(QStringLiteral("ONAY")) == 3 ? 1 : 0;
}

} // namespace core
