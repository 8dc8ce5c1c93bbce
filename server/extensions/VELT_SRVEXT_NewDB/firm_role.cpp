// The names go through the one identifier quoting routine and the password through the one
// literal quoting routine: CREATE ROLE and CREATE DATABASE take no bound parameters.
#include "firm_role.h"

#include "db/connection.h"
#include "db/connection_text.h"
#include "db/dialect.h"
#include "frame/veritabani_erisimi.h"

#include <QRandomGenerator>

namespace newdb {
namespace {

QString generatedPassword()
{
    static const QString letters = QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789");
    QString out;
    for (int i = 0; i < 24; ++i)
        out += letters.at(int(QRandomGenerator::system()->bounded(quint32(letters.size()))));
    return out;
}

bool openMaintenance(const QString& connectionText, db::Connection& c, QString* error)
{
    db::ConnectionText t = db::ConnectionText::parse(connectionText);
    t.setValue(QStringLiteral("Initial Catalog"), QStringLiteral("postgres"));
    if (c.open(t.toString()))
        return true;
    if (error)
        *error = c.lastError();
    return false;
}

// Every firm role is a member of one group without rights of its own, so that two lines of
// pg_hba.conf can keep each to the database of its own name (README).
bool joinFirmGroup(db::Connection& admin, const QString& roleName)
{
    const QString group = db::quoteIdentifier(QString::fromLatin1(kFirmGroup));
    if (admin.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_roles WHERE rolname = ?"), {QString::fromLatin1(kFirmGroup)})
                .toInt() == 0
        && !admin.exec(QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(group)))
        return false;
    return admin.exec(QStringLiteral("GRANT %1 TO %2").arg(group, roleName));
}

} // namespace

QString pgHbaSatirlari()
{
    // IPv4 and IPv6 both: a firm user coming over "::1" or an IPv6 address would otherwise pass
    // both lines and reach every database that grants PUBLIC CONNECT.
    const QString group = QLatin1String(kFirmGroup);
    return QStringLiteral("host sameuser +%1 0.0.0.0/0 scram-sha-256\nhost sameuser +%1 ::/0 scram-sha-256\n"
                          "host all +%1 0.0.0.0/0 reject\nhost all +%1 ::/0 reject")
        .arg(group);
}

bool superuserOn(const QString& connectionText)
{
    db::Connection c;
    return openMaintenance(connectionText, c, nullptr)
           && c.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_roles WHERE rolname = current_user AND rolsuper"))
                      .toInt() == 1;
}

QString roleConnectionText(const QString& connectionText, const FirmRole& role)
{
    db::ConnectionText t = db::ConnectionText::parse(connectionText);
    t.setValue(QStringLiteral("User ID"), role.name);
    t.setValue(QStringLiteral("Password"), role.password);
    return t.toString();
}

bool createOwnedDatabase(const QString& connectionText, FirmRole* role, QString* error)
{
    const QString database = db::ConnectionText::parse(connectionText).database();
    db::Connection admin;
    if (!openMaintenance(connectionText, admin, error))
        return false;
    *role = FirmRole{database, generatedPassword()};
    const QString roleName = db::quoteIdentifier(role->name);
    const QString dbName = db::quoteIdentifier(database);
    if (!admin.exec(QStringLiteral("CREATE ROLE %1 LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE PASSWORD %2")
                        .arg(roleName, db::quote(role->password)))) {
        *error = admin.lastError();
        return false;
    }
    // A database of that name that exists already is the server's refusal here, and stays
    // untouched: only the role just made goes again.
    if (!admin.exec(QStringLiteral("CREATE DATABASE %1 OWNER %2 ENCODING 'UTF8' TEMPLATE template0").arg(dbName, roleName))) {
        *error = admin.lastError();
        admin.exec(QStringLiteral("DROP ROLE %1").arg(roleName));
        return false;
    }
    // The firm's role reaches its own database only: not another firm's, nor the server's
    // maintenance database.
    if (admin.exec(QStringLiteral("REVOKE ALL ON DATABASE %1 FROM PUBLIC").arg(dbName))
        && srvframe::veritabaniniKapat(admin, database, role->name, error)
        && srvframe::veritabaniniKapat(admin, QStringLiteral("postgres"), QString(), error) && joinFirmGroup(admin, roleName))
        return true;
    if (error->isEmpty())
        *error = admin.lastError();
    admin.close();
    dropOwnedDatabase(connectionText);
    return false;
}

void dropOwnedDatabase(const QString& connectionText)
{
    const db::ConnectionText t = db::ConnectionText::parse(connectionText);
    const QString name = t.database();
    db::Connection::dropDatabase(connectionText);
    if (t.engine() != db::Engine::Postgres)
        return;
    db::Connection admin;
    if (openMaintenance(connectionText, admin, nullptr))
        admin.exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(db::quoteIdentifier(name)));
}

} // namespace newdb
