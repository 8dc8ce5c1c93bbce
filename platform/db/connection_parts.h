// What the common connection and its two engine paths share: the kept statements and insert
// shapes, and the helpers both sides call. Internal to the connection.
#pragma once

#include "db/connection.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

class QDate;
class QSqlError;
class QTime;

namespace db {

class PgStatements;
class SqliteStatements;

// The statement text of an insert and where its key column sits, kept per table, column list,
// key and VALUES text, since a bulk write repeats the same shape for every row.
struct InsertShape {
    QString sql;
    qsizetype keyAt = -1; // the key column among the bound columns, -1 when not given
    QString sync;         // moves the identity past an explicit key (empty: not needed)
    // The statement answering the key the columns do not hold (empty: none asked): PostgreSQL's
    // insert RETURNING it, run instead of `sql`; on SQLite a select of the row by the last rowid,
    // run after it (RETURNING rows come through a temporary table, which costs more than the
    // insert itself).
    QString readBack;
    bool rowidKey = false; // SQLite: that key is the rowid, the connection's last one after the insert
};

// What an insert's shape is kept by, compared name by name: joining a row's fifty column names
// into one text for every row would cost more than finding its shape. The hash takes each
// name's length and its first and last character, which tells the shapes of a program apart;
// the comparison decides.
struct InsertKey {
    QString table, keyColumn;
    QStringList columns;
    QString marks;
    bool operator==(const InsertKey& o) const
    {
        return table == o.table && keyColumn == o.keyColumn && columns == o.columns && marks == o.marks;
    }
    // The same comparison, quick where the names are the same text objects, as a caller's
    // literals are from row to row.
    bool names(const QString& t, const QString& key, const QStringList& c, const QString& m) const
    {
        const auto same = [](const QString& a, const QString& b) {
            return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
        };
        if (c.size() != columns.size() || !same(t, table) || !same(key, keyColumn) || !same(m, marks))
            return false;
        if (c.constData() == columns.constData()) // the very list, shared: a writer passes its own again
            return true;
        for (qsizetype i = 0; i < c.size(); ++i)
            if (!same(c.at(i), columns.at(i)))
                return false;
        return true;
    }
};

inline size_t qHash(const InsertKey& k, size_t seed = 0)
{
    size_t h = qHashMulti(seed, k.table, k.keyColumn, k.columns.size(), k.marks.size());
    for (const QString& c : k.columns)
        h = h * 1000003u ^ (size_t(c.size()) << 32 | (c.isEmpty() ? 0u : uint(c.front().unicode()) << 16 | c.back().unicode()));
    return h;
}


struct Connection::StatementCache {
    StatementCache();
    ~StatementCache();
    std::unique_ptr<PgStatements> postgres;     // PostgreSQL, through libpq on Qt's connection
    std::unique_ptr<SqliteStatements> sqlite;   // SQLite, on the raw handle
    QHash<InsertKey, InsertShape> inserts;      // table, columns and key -> shape
    // The shapes asked last, looked at before the key is hashed: a record writes rows of a few
    // shapes one after another.
    struct RecentInsert {
        InsertKey key;
        InsertShape shape;
    };
    RecentInsert recentInserts[8];
    int nextRecentInsert = 0;
    QHash<QString, bool> rowidKeys;             // "table\nkey" in lower case -> the key is the rowid
    struct {
        QString table, key;
        bool rowid = false;
    } lastRowidKey;                             // the table asked last, as it was named
};

// How long a SQLite writer waits for the file's write lock before its statement fails.
constexpr std::chrono::milliseconds kSqliteBusyMs{30000};

QString errorText(const QSqlError& e);

// Values are stored in one form on both engines: dates as ISO text, booleans as 0/1
// (bound_values.cpp). needsNormalizing: whether normalizeParam changes the value.
QVariant normalizeParam(const QVariant& v);
bool needsNormalizing(const QVariant& v);
// "yyyy-MM-dd hh:mm:ss" (".zzz" when `msec` is not 0) written to `out`, which has kIsoRoom
// bytes; the length written, or -1 for a year outside 0..9999 (normalizeParam spells those).
constexpr int kIsoRoom = 24;
int writeIsoText(char* out, const QDate& d, const QTime& t, int msec);

namespace sqlite_path {
bool createFile(const ConnectionText& text, QString* error);
bool dropFiles(const ConnectionText& text, QString* error);
bool copyFile(const ConnectionText& source, const ConnectionText& target, QString* error);
} // namespace sqlite_path

namespace postgres_path {
bool databaseExists(const ConnectionText& text, QString* error);
bool createDatabase(const ConnectionText& text, QString* error, const QString& templateDatabase = QStringLiteral("template0"));
bool dropDatabase(const ConnectionText& text, QString* error);
} // namespace postgres_path

} // namespace db
