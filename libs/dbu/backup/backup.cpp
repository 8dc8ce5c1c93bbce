// Backup and restore per engine: the connection text chooses SQLite files or a PostgreSQL
// server, the database name argument names the database on it.
#include "backup.h"

#include "backup_postgres.h"
#include "backup_sqlite.h"


namespace dbu {
namespace {

db::ConnectionText textFor(const QString& connectionText, const QString& database)
{
    db::ConnectionText t = db::ConnectionText::parse(connectionText);
    t.setValue(QStringLiteral("Initial Catalog"), database.trimmed());
    return t;
}

bool checkArguments(const db::ConnectionText& t, const QString& database, const QString& file, QString* error)
{
    if (database.trimmed().isEmpty())
        *error = QStringLiteral("Veritabanı adı belirtilmemiş");
    else if (file.trimmed().isEmpty())
        *error = QStringLiteral("Yedek dosyası belirtilmemiş");
    else if (t.engine() == db::Engine::None)
        *error = QStringLiteral("Bağlantı metninde geçerli bir Provider yok");
    else
        return true;
    return false;
}

// Whether the database is there. One that its user opens is; for the others the server's list
// tells, which a firm's own role cannot read (the maintenance database is closed to it).
bool databaseExists(const db::ConnectionText& t, QString* error)
{
    error->clear();
    if (t.engine() == db::Engine::Postgres) {
        db::Connection own;
        if (own.open(t.toString()))
            return true;
    }
    return db::Connection::databaseExists(t.toString(), error);
}

} // namespace

bool sql_yedekal(const QString& connectionText, const QString& database, const QString& file, QString* error,
                 std::chrono::milliseconds timeout)
{
    const db::ConnectionText t = textFor(connectionText, database);
    if (!checkArguments(t, database, file, error))
        return false;
    if (t.engine() == db::Engine::Postgres)
        return postgresBackup(t, database.trimmed(), file, timeout, error);
    const QString path = db::Connection::sqliteFilePath(t, error);
    return !path.isEmpty() && sqliteBackup(path, file, timeout, error);
}

bool sql_yedektenyukle(const QString& connectionText, const QString& file, const QString& database,
                       const QString& dataFile, QString* error, std::chrono::milliseconds timeout)
{
    const db::ConnectionText t = textFor(connectionText, database);
    if (!checkArguments(t, database, file, error))
        return false;
    const bool exists = databaseExists(t, error);
    if (!exists && !error->isEmpty())
        return false;
    if (!exists && dataFile.trimmed().isEmpty()) {
        *error = QStringLiteral("Veritabanı bulunamadı ve veri dosyası yolu verilmedi: %1").arg(database);
        return false;
    }
    if (t.engine() == db::Engine::Postgres)
        return postgresRestore(t, file, database.trimmed(), !exists, timeout, error);
    const QString path = db::Connection::sqliteFilePath(t, error);
    return !path.isEmpty() && sqliteRestore(file, path, timeout, error);
}

} // namespace dbu
