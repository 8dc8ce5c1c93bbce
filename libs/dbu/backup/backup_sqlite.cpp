// SQLite backup into a temporary file beside the target, renamed over it once complete, and
// restore by copying the backup's pages into the live database file.
#include "backup_sqlite.h"

#include "db/connection.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstdio>

namespace dbu {
namespace {

// A database another connection holds locked is waited for until the command's time-out, then
// the copy fails with the time-out message.
class Handle {
public:
    Handle(const QString& path, int flags, std::chrono::milliseconds timeout)
    {
        rc_ = sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, flags, nullptr);
        if (db_)
            sqlite3_busy_timeout(db_, int(timeout.count() > 0 ? std::min<qint64>(timeout.count(), INT_MAX) : INT_MAX));
    }
    ~Handle() { sqlite3_close_v2(db_); }
    bool ok() const { return rc_ == SQLITE_OK; }
    sqlite3* get() const { return db_; }
    QString message() const { return db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("bellek yetersiz"); }

private:
    sqlite3* db_ = nullptr;
    int rc_ = SQLITE_ERROR;
};

// Copies every page of `from` into `to`; on failure the message of the failing side. A side
// that stays locked past `timeout` ends the copy.
bool copyPages(const Handle& from, const Handle& to, std::chrono::milliseconds timeout, QString* error)
{
    const QDeadlineTimer deadline = timeout.count() > 0 ? QDeadlineTimer(timeout) : QDeadlineTimer(QDeadlineTimer::Forever);
    sqlite3_backup* b = sqlite3_backup_init(to.get(), "main", from.get(), "main");
    if (!b) {
        *error = to.message();
        return false;
    }
    int rc = SQLITE_OK;
    bool late = false;
    do {
        rc = sqlite3_backup_step(b, -1);
        late = (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && deadline.hasExpired();
        if ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && !late)
            sqlite3_sleep(50);
    } while (!late && (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED));
    sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE) {
        *error = late ? db::Connection::timeoutMessage(timeout) : QString::fromUtf8(sqlite3_errstr(rc));
        return false;
    }
    return true;
}

bool checkIntegrity(const Handle& db, QString* error)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db.get(), "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK) {
        *error = db.message();
        return false;
    }
    const bool ok = sqlite3_step(st) == SQLITE_ROW
                    && qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok") == 0;
    if (!ok)
        *error = QStringLiteral("Yedek dosyası bozuk: %1").arg(db.message());
    sqlite3_finalize(st);
    return ok;
}

// An empty file opens as an empty database and passes the check; restored, it would leave the
// database without a table. A backup holds at least the tables of the database it was taken of.
bool holdsTables(const Handle& db, const QString& backupFile, QString* error)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db.get(), "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'", -1, &st, nullptr) != SQLITE_OK) {
        *error = db.message();
        return false;
    }
    const bool tables = sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) > 0;
    sqlite3_finalize(st);
    if (!tables)
        *error = QStringLiteral("Yedek dosyası boş, tablo yok: %1").arg(backupFile);
    return tables;
}

// The backup file and the database file are one file: a backup into it would replace the live
// file under its open connections, and a restore from it copies nothing.
bool isDatabaseFile(const QString& databaseFile, const QString& backupFile, QString* error)
{
    const QString database = QFileInfo(databaseFile).canonicalFilePath();
    if (database.isEmpty() || database != QFileInfo(backupFile).canonicalFilePath())
        return false;
    *error = QStringLiteral("Yedek dosyası veritabanının kendi dosyası olamaz: %1").arg(backupFile);
    return true;
}

} // namespace

bool sqliteBackup(const QString& databaseFile, const QString& backupFile, std::chrono::milliseconds timeout,
                  QString* error)
{
    if (!QFileInfo::exists(databaseFile)) {
        *error = QStringLiteral("Veritabanı bulunamadı: %1").arg(databaseFile);
        return false;
    }
    if (isDatabaseFile(databaseFile, backupFile, error))
        return false;
    const QFileInfo target(backupFile);
    QTemporaryFile part(target.absolutePath() + u'/' + u'.' + target.fileName() + QStringLiteral(".XXXXXX"));
    if (!part.open()) {
        *error = QStringLiteral("Yedek dosyası yazılamıyor: %1 (%2)").arg(backupFile, part.errorString());
        return false;
    }
    part.close();
    {
        Handle from(databaseFile, SQLITE_OPEN_READONLY, timeout);
        Handle to(part.fileName(), SQLITE_OPEN_READWRITE, timeout);
        if (!from.ok() || !to.ok()) {
            *error = from.ok() ? to.message() : from.message();
            return false;
        }
        if (!copyPages(from, to, timeout, error))
            return false;
        // A backup is one self-contained file: no write-ahead log beside it.
        sqlite3_exec(to.get(), "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    }
    if (std::rename(QFile::encodeName(part.fileName()).constData(), QFile::encodeName(backupFile).constData()) != 0) {
        *error = QStringLiteral("Yedek dosyası yazılamıyor: %1").arg(backupFile);
        return false;
    }
    part.setAutoRemove(false);
    return true;
}

bool sqliteRestore(const QString& backupFile, const QString& databaseFile, std::chrono::milliseconds timeout,
                   QString* error)
{
    if (!QFileInfo(backupFile).isFile()) {
        *error = QStringLiteral("Yedek dosyası bulunamadı: %1").arg(backupFile);
        return false;
    }
    if (isDatabaseFile(databaseFile, backupFile, error))
        return false;
    Handle from(backupFile, SQLITE_OPEN_READONLY, timeout);
    if (!from.ok()) {
        *error = from.message();
        return false;
    }
    if (!checkIntegrity(from, error) || !holdsTables(from, backupFile, error))
        return false;
    const bool existed = QFileInfo::exists(databaseFile);
    bool ok = false;
    {
        Handle to(databaseFile, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, timeout);
        ok = to.ok() ? copyPages(from, to, timeout, error) : (*error = to.message(), false);
        if (ok && !existed)
            sqlite3_exec(to.get(), "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    }
    if (!ok && !existed)
        QFile::remove(databaseFile);
    return ok;
}

} // namespace dbu
