// The live database connection: opened from a connection text, it runs SQL with bound
// parameters, reads results into datasets, inserts rows returning the new ID and brackets
// transactions. Failures are reported by the return value and lastError(), never thrown.
// A connection belongs to the thread that opened it; other threads use a ConnectionProvider.
#pragma once

#include "db/connection_text.h"
#include "db/dataset.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <chrono>
#include <memory>

namespace db {

class SqliteWriteLock;

class Dialect;
class RowReader;
struct InsertShape;

class Connection {
public:
    static constexpr int kMaxCachedStatements = 256; // prepared statements kept per connection

    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the database the text names. A SQLite database must already exist (create it with
    // createDatabase); its folder is relative to the program's folder unless absolute.
    bool open(const QString& connectionText);
    void close();
    bool isOpen() const;

    // Creates the empty database the text names (SQLite: the file; PostgreSQL: CREATE DATABASE
    // through the server's maintenance database). False when it exists already or on failure; a
    // database this call made that then cannot be opened is dropped again.
    static bool createDatabase(const QString& connectionText, QString* error = nullptr);
    static bool dropDatabase(const QString& connectionText, QString* error = nullptr);
    // Creates the database `targetText` names as a copy of the one `sourceText` names, which no
    // connection may hold open (SQLite: a copy of the file; PostgreSQL: CREATE DATABASE from it as
    // template, on the same server). False when the target exists already or on failure.
    static bool copyDatabase(const QString& sourceText, const QString& targetText, QString* error = nullptr);
    static bool databaseExists(const QString& connectionText, QString* error = nullptr);
    // The file a SQLite connection text names (empty for PostgreSQL or a bad name).
    static QString sqliteFilePath(const ConnectionText& text, QString* error = nullptr);

    Engine engine() const { return engine_; }
    const Dialect& dialect() const;
    QString connectionText() const { return text_; }
    QString databaseName() const { return databaseName_; }
    QString lastError() const { return lastError_; }
    // Whether the last statement failed because it waited for a lock longer than the session's
    // lock_timeout (PostgreSQL; never on SQLite).
    bool lastErrorWasLockTimeout() const { return lockTimedOut_; }
    QSqlDatabase database() const { return db_; }

    // Runs one statement; parameters bind to '?' in order. Statements with parameters stay
    // prepared for reuse. False on error (see lastError()).
    bool exec(const QString& sql, const QVariantList& params = {});
    // Runs a script of statements separated by ';' (quotes and comments respected), stopping
    // at the first failure.
    bool execScript(const QString& script);
    int rowsAffected() const { return rowsAffected_; }

    // Reads the result into a dataset; an error gives false and leaves `out` empty.
    bool query(const QString& sql, Dataset& out, const QVariantList& params = {});
    Dataset query(const QString& sql, const QVariantList& params = {});
    // The rows of a query read a portion at a time (row_reader.h); null on error (lastError()).
    // A text of several statements is run whole at once, as query() runs it.
    std::unique_ptr<RowReader> openRows(const QString& sql);
    // The first column of the first row, or `fallback` when there is none or on error.
    QVariant scalar(const QString& sql, const QVariantList& params = {}, const QVariant& fallback = {});

    // INSERT INTO table (columns) VALUES (...), answering the new key: the given one when the
    // columns hold the key (the identity then moves past it, so later inserts do not collide),
    // 0 when keyColumn is empty or the row has no key value, -1 on error. Each value binds to
    // its column, unless `marks` is the VALUES text: then it holds a '?' for each value in
    // order beside expressions the engine runs (the server's time, a literal), and the key is
    // read back from the row. On SQLite a key that is the table's rowid is the connection's
    // last rowid, with no row to read. The statement is made once per shape and kept.
    qint64 insert(const QString& table, const QStringList& columns, const QVariantList& values,
                  const QString& keyColumn = QStringLiteral("ID"), const QString& marks = {});
    // Rows of the same columns, `values` holding one row's values after another, in as few
    // statements as the engines' limit of bound values allows (one round trip a portion instead
    // of one a row). The rows get their keys in order; none is read back. False on error (see
    // lastError()), when the count of values is not a whole number of rows among them.
    bool insertRows(const QString& table, const QStringList& columns, const QVariantList& values);
    // SQLite: the rowid of the row this connection inserted last (0 before any); -1 on other
    // engines or without an open connection.
    qint64 lastInsertRowid() const;
    // SQLite: whether the table's key column is its rowid (its one INTEGER PRIMARY KEY, as the
    // schema makes identity columns), so that a new key is the last rowid; false elsewhere. The
    // answer is kept until this connection changes the schema or closes.
    bool keyIsRowid(const QString& table, const QString& keyColumn);

    // Transactions nest: only the outermost commit commits; a rollback at any depth makes the
    // whole transaction roll back (a later outer commit then answers false). A statement that
    // fails inside a transaction dooms it on both engines, as PostgreSQL does by itself: the
    // commit then rolls back and answers false with that statement's error.
    bool begin();
    bool commit();
    bool rollback();
    bool inTransaction() const { return depth_ > 0; }
    // A nested unit inside the open transaction that is undone alone (an engine savepoint): a
    // statement failing in it, or a rollback nested in it, dooms the savepoint only. commit() or
    // rollback() at its depth ends it; a doomed one then goes back to where it began, and its
    // commit answers false with the failure, while the transaction around it goes on. False
    // without an open transaction or in a doomed one. When the engine has ended the whole
    // transaction by itself, the transaction around stays doomed.
    bool savepoint();
    // Whether the innermost open unit (the transaction, or the savepoint it is in) can only
    // roll back now.
    bool doomed() const { return depth_ > 0 && rollbackOnly_; }
    int transactionDepth() const { return depth_; }
    // The open transaction goes on on the calling thread (it was begun on another one, which no
    // longer uses this connection): the file's write lock of this process moves with it.
    void continueOnThisThread();

    bool tableExists(const QString& table);
    bool columnExists(const QString& table, const QString& column);

    // Command time-out: a statement that runs, or waits for a lock, longer than this fails with
    // timeoutMessage() (inside a transaction that dooms it, as any failure does). Zero means no
    // limit. The value belongs to the connection object and stays over close and open; a
    // CommandTimeoutScope gives the statements of a scope another one.
    static constexpr std::chrono::milliseconds kDefaultCommandTimeout{std::chrono::seconds(30)};
    void setCommandTimeout(std::chrono::milliseconds timeout);
    std::chrono::milliseconds commandTimeout() const { return commandTimeout_; }
    static QString timeoutMessage(std::chrono::milliseconds timeout);

private:
    struct StatementCache;
    bool fail(const QString& message);
    // `firstInteger`, when given, takes the first row's first value (0 without one) on PostgreSQL.
    bool run(const QString& sql, const QVariantList& params, Dataset* out, bool timed = true,
             qint64* firstInteger = nullptr);
    bool runOnEngine(const QString& sql, const QVariantList& params, Dataset* out, bool timed, QString* error,
                     qint64* firstInteger);
    void doom(const QString& reason);
    bool engineTransactionLost() const;
    bool endEngineTransaction();
    bool endSavepoint(bool keep);
    bool atSavepoint() const { return !savepoints_.isEmpty() && savepoints_.last() == depth_; }
    bool openSqlite(const ConnectionText& text);
    bool openPostgres(const ConnectionText& text);
    void registerSqliteFunctions();
    void ensurePostgresFunctions();
    void forgetStatements();
    void releaseWriteLock();
    const InsertShape& insertShape(const QString& table, const QStringList& columns, const QString& keyColumn,
                                   const QString& marks);
    qint64 readKey(const InsertShape& shape, const QVariantList& params, const QString& keyColumn);

    QSqlDatabase db_;
    QString name_;
    QString text_;
    QString databaseName_;
    QString lastError_;
    bool lockTimedOut_ = false;
    Engine engine_ = Engine::None;
    int rowsAffected_ = 0;
    int depth_ = 0;
    bool rollbackOnly_ = false;
    QString rollbackReason_; // the first failure that doomed the open transaction
    QList<int> savepoints_;  // the depths that are savepoints, innermost last
    std::unique_ptr<StatementCache> cache_;
    SqliteWriteLock* writeLock_ = nullptr; // SQLite only: the file's lock in this process
    bool holdsWriteLock_ = false;          // taken by the outermost begin
    std::chrono::milliseconds commandTimeout_ = kDefaultCommandTimeout;
};

// Gives the statements run on `connection` inside a scope their own command time-out, then
// restores the one before.
class CommandTimeoutScope {
public:
    CommandTimeoutScope(Connection& connection, std::chrono::milliseconds timeout);
    ~CommandTimeoutScope();
    CommandTimeoutScope(const CommandTimeoutScope&) = delete;
    CommandTimeoutScope& operator=(const CommandTimeoutScope&) = delete;

private:
    Connection& connection_;
    std::chrono::milliseconds before_;
};

// Begins a transaction on construction and rolls it back on destruction unless committed,
// so an early return or an exception leaves nothing of the unit behind.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool started() const { return started_; }
    bool commit();
    void rollback();

private:
    Connection& connection_;
    bool started_ = false;
    bool done_ = false;
};

} // namespace db
