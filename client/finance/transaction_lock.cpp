// The lock read of a stored transaction: any leg with KILITLI 1.
#include "finance/transaction_lock.h"

#include "db/connection.h"
#include "db/dialect.h"

namespace finance {

QString kilitMesaji() { return QStringLiteral("Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş"); }

// The legs are read locked: a lock another user set and has not committed yet is waited for and
// seen, and one set after this read waits for the caller's commit instead of being written over
// by the caller's rewrite of the legs (PostgreSQL; SQLite's transaction holds the write lock).
bool islemKilitli(db::Connection& baglanti, qint64 islemId)
{
    const db::Dataset d = baglanti.query(QStringLiteral("SELECT KILITLI FROM carihareket WHERE ISLEMID=?") +
                                             baglanti.dialect().forUpdate(),
                                         {islemId});
    for (const db::Dataset::Row& r : d.allRows())
        if (db::Dataset::toInteger(r.value(0)) == 1)
            return true;
    return false;
}

} // namespace finance
