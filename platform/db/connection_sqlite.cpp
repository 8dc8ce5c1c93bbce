// The SQLite path of the connection: the file a connection text names, opening it in WAL mode
// with a busy time-out and the Turkish case functions, the rowid keys, creating and dropping files.
#include "db/connection_parts.h"

#include "db/sqlite_statement.h"
#include "db/sqlite_write_lock.h"
#include "text/turkish_case.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

namespace db {

namespace {

void sqliteCaseFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv, bool upper)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* raw = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const QString in = QString::fromUtf8(raw, sqlite3_value_bytes(argv[0]));
    const QByteArray out = (upper ? text::turkishUpper(in) : text::turkishLower(in)).toUtf8();
    sqlite3_result_text(ctx, out.constData(), int(out.size()), SQLITE_TRANSIENT);
}

void sqliteUpper(sqlite3_context* c, int n, sqlite3_value** v) { sqliteCaseFunction(c, n, v, true); }
void sqliteLower(sqlite3_context* c, int n, sqlite3_value** v) { sqliteCaseFunction(c, n, v, false); }

QString programFolder()
{
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}


// The engine keeps memory statistics under one process-wide mutex taken for every allocation,
// and the system's build allocates even small objects that way: many connections reading the
// firm schema at once then queue on that mutex. Switched off before the engine starts; when
// another part of the process started it first, the call fails and changes nothing.
void configureSqliteOnce()
{
    static const int configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    Q_UNUSED(configured);
}

// VELT_SQLITE_SYNCHRONOUS (OFF, NORMAL, FULL or EXTRA) overrides the engine's flush setting;
// the test runs set OFF, since a killed process loses nothing with it and only a power cut would.
// Anything else keeps the engine's own setting.
QString sqliteSynchronousSetting()
{
    static const QString setting = [] {
        const QString v = qEnvironmentVariable("VELT_SQLITE_SYNCHRONOUS").trimmed().toUpper();
        static const QStringList known{QStringLiteral("OFF"), QStringLiteral("NORMAL"),
                                       QStringLiteral("FULL"), QStringLiteral("EXTRA")};
        return known.contains(v) ? v : QString();
    }();
    return setting;
}


} // namespace

QString Connection::sqliteFilePath(const ConnectionText& text, QString* error)
{
    const QString server = text.server().trimmed();
    if (!server.startsWith(QStringLiteral("sqlite:"), Qt::CaseInsensitive)) {
        if (error)
            *error = QStringLiteral("SQLite sunucu değeri 'sqlite:<klasör>' biçiminde olmalı: %1").arg(server);
        return {};
    }
    QString folder = server.mid(7).trimmed();
    folder.replace(u'\\', u'/');
    if (folder.isEmpty())
        folder = QStringLiteral(".");
    if (QDir::isRelativePath(folder))
        folder = programFolder() + u'/' + folder;
    const QString name = text.database().trimmed();
    // The database name comes from outside (login replies, settings): it must name a file in
    // the folder, never a path elsewhere.
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.startsWith(u'.')) {
        if (error)
            *error = QStringLiteral("Geçersiz veritabanı adı: '%1'").arg(name);
        return {};
    }
    if (!QFileInfo(folder).isDir()) {
        if (error)
            *error = QStringLiteral("Veritabanı klasörü bulunamadı: %1").arg(QDir::cleanPath(folder));
        return {};
    }
    return QDir::cleanPath(folder + u'/' + name + QStringLiteral(".sqlite"));
}

bool Connection::openSqlite(const ConnectionText& text)
{
    configureSqliteOnce();
    QString error;
    const QString path = sqliteFilePath(text, &error);
    if (path.isEmpty())
        return fail(error);
    if (!QFileInfo::exists(path))
        return fail(QStringLiteral("Veritabanı bulunamadı: %1").arg(path));
    db_.setDatabaseName(path);
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kSqliteBusyMs.count()));
    writeLock_ = SqliteWriteLock::forFile(QFileInfo(path).canonicalFilePath());
    if (!db_.open())
        return fail(QStringLiteral("Bağlantı kurulamadı: %1").arg(errorText(db_.lastError())));
    registerSqliteFunctions();
    if (!cache_->sqlite)
        return fail(QStringLiteral("SQLite bağlantısına erişilemedi"));
    // WAL lets readers and one writer work at once across threads and processes; LIKE is
    // case-sensitive as on PostgreSQL, so both engines answer alike (TRUPPER for the rest).
    QStringList pragmas{QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("PRAGMA case_sensitive_like=ON")};
    if (const QString sync = sqliteSynchronousSetting(); !sync.isEmpty())
        pragmas << QStringLiteral("PRAGMA synchronous=") + sync;
    for (const QString& pragma : pragmas) {
        QSqlQuery q(db_);
        if (!q.exec(pragma))
            return fail(QStringLiteral("Bağlantı kurulamadı: %1").arg(errorText(q.lastError())));
    }
    return true;
}

void Connection::registerSqliteFunctions()
{
    const QVariant handle = db_.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return;
    sqlite3* h = *static_cast<sqlite3* const*>(handle.constData());
    if (!h)
        return;
    cache_->sqlite = std::make_unique<SqliteStatements>(h);
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function_v2(h, "TRUPPER", 1, flags, nullptr, sqliteUpper, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(h, "TRLOWER", 1, flags, nullptr, sqliteLower, nullptr, nullptr, nullptr);
}

bool Connection::keyIsRowid(const QString& table, const QString& keyColumn)
{
    if (engine_ != Engine::Sqlite)
        return false;
    // Asked for every row a writer inserts: the answer is kept until the schema changes.
    auto& last = cache_->lastRowidKey;
    if (!last.table.isNull() && last.table == table && last.key == keyColumn)
        return last.rowid;
    const QString known = (table + u'\n' + keyColumn).toLower();
    if (const auto it = cache_->rowidKeys.constFind(known); it != cache_->rowidKeys.cend()) {
        last = {table, keyColumn, *it};
        return *it;
    }
    const bool rowid =
        scalar(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info(?) WHERE pk = 1 AND upper(type) = 'INTEGER' AND "
                              "lower(name) = lower(?) AND (SELECT COUNT(*) FROM pragma_table_info(?) WHERE pk > 0) = 1"),
               {table, keyColumn, table})
            .toInt()
        == 1;
    if (cache_->rowidKeys.size() >= kMaxCachedStatements)
        cache_->rowidKeys.clear();
    cache_->rowidKeys.insert(known, rowid);
    last = {table, keyColumn, rowid};
    return rowid;
}

qint64 Connection::lastInsertRowid() const
{
    return engine_ == Engine::Sqlite && cache_->sqlite && isOpen() ? cache_->sqlite->lastInsertRowid() : -1;
}

namespace sqlite_path {

bool createFile(const ConnectionText& text, QString* error)
{
    const QString path = Connection::sqliteFilePath(text, error);
    if (path.isEmpty())
        return false;
    if (QFileInfo::exists(path)) {
        if (error)
            *error = QStringLiteral("Veritabanı zaten var: %1").arg(path);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("Veritabanı dosyası oluşturulamadı: %1 (%2)").arg(path, file.errorString());
        return false;
    }
    return true;
}

bool dropFiles(const ConnectionText& text, QString* error)
{
    const QString path = Connection::sqliteFilePath(text, error);
    if (path.isEmpty())
        return false;
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(path + QString::fromLatin1(suffix));
    return !QFileInfo::exists(path);
}

bool copyFile(const ConnectionText& source, const ConnectionText& target, QString* error)
{
    const QString from = Connection::sqliteFilePath(source, error);
    const QString to = from.isEmpty() ? QString() : Connection::sqliteFilePath(target, error);
    if (to.isEmpty())
        return false;
    if (QFileInfo::exists(to)) {
        if (error)
            *error = QStringLiteral("Veritabanı zaten var: %1").arg(to);
        return false;
    }
    if (QFile::copy(from, to))
        return true;
    if (error)
        *error = QStringLiteral("Veritabanı dosyası kopyalanamadı: %1").arg(to);
    return false;
}

} // namespace sqlite_path

} // namespace db
