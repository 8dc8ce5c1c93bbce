// The right is read from the database's ACL as PostgreSQL applies it (its default when none was
// ever set), so a REVOKE that changed nothing is seen as such.
#include "database_access.h"

#include "db/connection.h"
#include "db/dialect.h"

namespace dbupdate {
namespace {

// -1 when it cannot be read.
int publicMayConnect(db::Connection& c)
{
    const QVariant n = c.scalar(QStringLiteral(
        "SELECT COUNT(*) FROM pg_database d, aclexplode(COALESCE(d.datacl, acldefault('d', d.datdba))) a "
        "WHERE d.datname = current_database() AND a.grantee = 0 AND a.privilege_type = 'CONNECT'"));
    return n.isValid() ? n.toInt() : -1;
}

} // namespace

AccessClosing closeToOtherRoles(db::Connection& c)
{
    if (c.engine() != db::Engine::Postgres)
        return {};
    const int before = publicMayConnect(c);
    if (before == 0)
        return {};
    const QString name = db::quoteIdentifier(c.databaseName());
    const bool done = before > 0 && c.exec(QStringLiteral("REVOKE CONNECT, TEMPORARY ON DATABASE %1 FROM PUBLIC").arg(name))
                      && c.exec(QStringLiteral("GRANT CONNECT, TEMPORARY ON DATABASE %1 TO CURRENT_USER").arg(name));
    const QString refused = done ? QString() : c.lastError();
    if (done && publicMayConnect(c) == 0)
        return {AccessClosing::Closed, {}};
    const QString why = !refused.isEmpty() ? refused
                                           : QStringLiteral("kartın kullanıcısı veritabanının sahibi ya da yöneticisi değil");
    return {AccessClosing::LeftOpen,
            QStringLiteral("Veritabanı tüm kullanıcıların bağlantısına açık kaldı (%1); veritabanının sahibi: REVOKE "
                           "CONNECT, TEMPORARY ON DATABASE %2 FROM PUBLIC")
                .arg(why, name)};
}

} // namespace dbupdate
