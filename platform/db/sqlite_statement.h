// SQLite statements run straight on the connection's sqlite3 handle: binding QVariants and
// reading rows without Qt SQL's per-call overhead. Internal to the connection.
#pragma once

#include "db/connection.h"
#include "db/dataset.h"
#include "db/row_reader.h"
#include "db/sqlite_binding.h"
#include "db/sqlite_time_limit.h"

#include <QHash>
#include <QString>
#include <QVariantList>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class SqliteStatements {
public:
    explicit SqliteStatements(sqlite3* handle) : handle_(handle), timeLimit_(handle) {}
    ~SqliteStatements() { clear(); }
    SqliteStatements(const SqliteStatements&) = delete;
    SqliteStatements& operator=(const SqliteStatements&) = delete;

    // Runs one statement with parameters (prepared once, cached for reuse; a text holding a
    // second statement is refused, as on PostgreSQL), or every statement of a text without
    // parameters, as PostgreSQL does. Fills `out` with the rows of the last
    // statement when given; on failure answers false with the engine's message in *error.
    bool run(const QString& sql, const QVariantList& params, Dataset* out, int* rowsAffected, QString* error);
    void clear(); // finalizes every cached statement
    qint64 lastInsertRowid() const;
    // Whether the engine holds a transaction open (it ends one by itself when a statement in it
    // is interrupted, for one).
    bool inTransaction() const;
    // A reader over one statement without parameters, prepared for it alone (not cached); null
    // with the engine's message in *error when it cannot be prepared or holds a second statement.
    // Each portion it reads is bounded by `timeout`.
    std::unique_ptr<RowReader> reader(const QString& sql, std::chrono::milliseconds timeout, QString* error);
    SqliteTimeLimit& timeLimit() { return timeLimit_; }

private:
    // A cached statement and the field names of its result, made once: building them for
    // every row an insert gives back would cost more than the insert.
    struct Prepared {
        sqlite3_stmt* st = nullptr;
        Dataset shape;      // the fields, no rows
        int reprepared = -1; // the engine's count of re-preparations when the shape was taken
    };

    sqlite3_stmt* prepare(const QByteArray& sql, const char** tail, QString* error);
    sqlite3_stmt* prepareOne(const QString& sql, QString* error);
    bool step(sqlite3_stmt* st, const QVariantList& params, Dataset* out, QString* error, Prepared* cached = nullptr);
    bool nothingAfter(const char* tail, const char* end);
    QString lastMessage() const;

    // The statements run last, found by the address of their text before the cache is searched:
    // a document writes the same long INSERT row after row, and hashing its text costs more
    // than binding it. Forgotten whenever the cache changes, as entries may move then.
    struct Recent {
        QString sql; // shared with the caller's text, so its address stays its own
        Prepared* prepared = nullptr;
    };
    Prepared* cached(const QString& sql, QString* error);
    Prepared* recentOf(const QString& sql);
    void remember(const QString& sql, Prepared* prepared);
    void forgetRecent();

    sqlite3* handle_;
    SqliteBinder binder_; // its texts stay bound until the statement next runs
    SqliteTimeLimit timeLimit_;
    QHash<QString, Prepared> cache_;
    Recent recent_[16]; // a record's statements, each found by a few pointer comparisons
    int nextRecent_ = 0;
};

} // namespace db
