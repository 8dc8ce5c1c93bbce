/*
 * Closes a PostgreSQL database to PUBLIC, then grants access to the connection's user and an
 * optional role, with both names quoted as identifiers.
 */
#include "frame/veritabani_erisimi.h"

#include "db/connection.h"
#include "db/dialect.h"

namespace srvframe {

bool veritabaniniKapat(db::Connection& c, const QString& database, const QString& role, QString* error)
{
    const QString name = db::quoteIdentifier(database);
    QString to = QStringLiteral("CURRENT_USER");
    if (!role.isEmpty())
        to += QStringLiteral(", ") + db::quoteIdentifier(role);
    // A refused REVOKE skips the GRANT, so lastError() belongs to the statement that failed.
    if (c.exec(QStringLiteral("REVOKE CONNECT, TEMPORARY ON DATABASE %1 FROM PUBLIC").arg(name))
        && c.exec(QStringLiteral("GRANT CONNECT, TEMPORARY ON DATABASE %1 TO %2").arg(name, to)))
        return true;
    if (error)
        *error = c.lastError();
    return false;
}

} // namespace srvframe
