// The lock read of a stored transaction: any leg with KILITLI 1.
#include "finance/transaction_lock.h"

#include "db/connection.h"

namespace finance {

QString kilitMesaji() { return QStringLiteral("Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş"); }

bool islemKilitli(db::Connection& baglanti, qint64 islemId)
{
    return baglanti.scalar(QStringLiteral("SELECT COUNT(*) FROM carihareket WHERE ISLEMID=? AND KILITLI=1"), {islemId})
               .toLongLong() > 0;
}

} // namespace finance
