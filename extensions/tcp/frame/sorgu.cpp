// The statement runner of the record handlers: the only helper that catches database errors.
#include "frame/sorgu.h"

#include "frame/eklenti_log.h"

#include "db/connection.h"

namespace tcpext {

bool sorgu_calistir(db::Connection& connection, const QString& sql, const QVariantList& params)
{
    if (connection.exec(sql, params))
        return true;
    eklenti_log(QStringLiteral("Sorgu Hatası:") + connection.lastError());
    eklenti_log(QStringLiteral("Sorgu:") + sql);
    return false;
}

} // namespace tcpext
