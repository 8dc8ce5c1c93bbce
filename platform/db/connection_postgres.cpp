// The PostgreSQL path of the connection: opening it through Qt SQL's driver, whose libpq
// connection then runs the statements and reads (pg_statement), the Turkish case functions, and
// creating and dropping databases through the maintenance database.
#include "db/connection_parts.h"

#include "db/dialect.h"
#include "db/pg_statement.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <libpq-fe.h>

namespace db {

namespace {

// A PostgreSQL server value "host" or "host:port" (an IPv6 address in brackets may have a port).
void splitHostPort(const QString& server, QString* host, int* port)
{
    *host = server.trimmed();
    *port = -1;
    const qsizetype colon = host->lastIndexOf(u':');
    const bool bracketed = host->startsWith(u'[');
    if (colon > 0 && (bracketed ? host->at(colon - 1) == u']' : host->count(u':') == 1)) {
        bool ok = false;
        const int p = host->mid(colon + 1).toInt(&ok);
        if (ok) {
            *port = p;
            *host = host->left(colon);
        }
    }
    if (host->startsWith(u'[') && host->endsWith(u']'))
        *host = host->mid(1, host->size() - 2);
}

pg_conn* handleOf(const QSqlDatabase& db)
{
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || (qstrcmp(h.typeName(), "PGconn*") != 0 && qstrcmp(h.typeName(), "pg_conn*") != 0))
        return nullptr;
    return *static_cast<pg_conn* const*>(h.constData());
}

// A connection to the PostgreSQL server's maintenance database, for CREATE/DROP DATABASE.
bool openMaintenance(const ConnectionText& text, Connection& admin, QString* error)
{
    ConnectionText t = text;
    t.setValue(QStringLiteral("Initial Catalog"), QStringLiteral("postgres"));
    if (admin.open(t.toString()))
        return true;
    if (error)
        *error = admin.lastError();
    return false;
}

} // namespace

bool Connection::openPostgres(const ConnectionText& text)
{
    QString host;
    int port = -1;
    splitHostPort(text.server(), &host, &port);
    if (host.isEmpty())
        return fail(QStringLiteral("Veritabanı sunucusu belirtilmemiş"));
    db_.setHostName(host);
    if (port > 0)
        db_.setPort(port);
    db_.setDatabaseName(text.database());
    db_.setUserName(text.user());
    db_.setPassword(text.password());
    // The quoting routine doubles quotes only: a backslash must stay an ordinary character in
    // string literals, whatever the server or the database is set to.
    db_.setConnectOptions(QStringLiteral("connect_timeout=10;options='-c standard_conforming_strings=on'"));
    if (!db_.open())
        return fail(QStringLiteral("Bağlantı kurulamadı: %1").arg(errorText(db_.lastError())));
    QSqlQuery q(db_);
    q.exec(QStringLiteral("SET datestyle = ISO, YMD"));
    // The programs' reads are short and interactive: compiling a plan costs them far more than it
    // saves (a month of the financial journal took 1.7 s of compiling for 30 ms of work).
    q.exec(QStringLiteral("SET jit = off"));
    if (!q.exec(QStringLiteral("SHOW standard_conforming_strings")) || !q.next()
        || q.value(0).toString() != QStringLiteral("on")) {
        db_.close();
        return fail(QStringLiteral("Bağlantı kurulamadı: standard_conforming_strings açılamadı"));
    }
    ensurePostgresFunctions();
    pg_conn* handle = handleOf(db_);
    if (!handle) {
        db_.close();
        return fail(QStringLiteral("PostgreSQL bağlantısına erişilemedi"));
    }
    cache_->postgres = std::make_unique<PgStatements>(handle);
    return true;
}

void Connection::ensurePostgresFunctions()
{
    QSqlQuery q(db_);
    // Functions of an older form (which left "ç" as it was on a database of the C locale) are
    // made again.
    if (q.exec(QStringLiteral("SELECT COUNT(*) FROM pg_proc WHERE proname IN ('trupper', 'trlower') "
                              "AND prosrc LIKE '%ğ%'"))
        && q.next() && q.value(0).toInt() >= 2)
        return;
    // Turkish rules whatever the database's locale: translate() maps the Turkish letters
    // (dotted and dotless i included), upper()/lower() the rest, through ICU's Turkish
    // collation when the server has it.
    QString collate;
    if (q.exec(QStringLiteral("SELECT COUNT(*) FROM pg_collation WHERE collname = 'tr-TR-x-icu'"))
        && q.next() && q.value(0).toInt() > 0)
        collate = QStringLiteral(" COLLATE \"tr-TR-x-icu\"");
    q.exec(QStringLiteral("CREATE OR REPLACE FUNCTION trupper(text) RETURNS text LANGUAGE sql "
                          "IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT upper(translate($1, 'iıçğöşüâîû', "
                          "'İIÇĞÖŞÜÂÎÛ')%1) $$")
               .arg(collate));
    q.exec(QStringLiteral("CREATE OR REPLACE FUNCTION trlower(text) RETURNS text LANGUAGE sql "
                          "IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT lower(translate($1, 'IİÇĞÖŞÜÂÎÛ', "
                          "'ıiçğöşüâîû')%1) $$")
               .arg(collate));
}

namespace postgres_path {

bool databaseExists(const ConnectionText& text, QString* error)
{
    Connection admin;
    if (!openMaintenance(text, admin, error))
        return false;
    return admin.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = ?"), {text.database()}, 0).toInt() > 0;
}

bool createDatabase(const ConnectionText& text, QString* error, const QString& templateDatabase)
{
    Connection admin;
    if (!openMaintenance(text, admin, error))
        return false;
    if (admin.exec(QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE %2")
                       .arg(quoteIdentifier(text.database()), quoteIdentifier(templateDatabase))))
        return true;
    if (error)
        *error = admin.lastError();
    return false;
}

bool dropDatabase(const ConnectionText& text, QString* error)
{
    Connection admin;
    if (!openMaintenance(text, admin, error))
        return false;
    if (admin.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(quoteIdentifier(text.database()))))
        return true;
    if (error)
        *error = admin.lastError();
    return false;
}

} // namespace postgres_path

} // namespace db
