// PostgreSQL statements run straight through libpq on the connection Qt SQL opened: prepared
// once per connection (PQprepare) and run with text parameters (PQexecPrepared), so no value is
// spelt into an EXECUTE text and read back. Values come back as Qt SQL's driver gives them.
// Internal to the connection.
#pragma once

#include "db/dataset.h"
#include "db/row_reader.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>

#include <chrono>
#include <memory>
#include <vector>

struct pg_conn;   // libpq's PGconn
struct pg_result; // libpq's PGresult

namespace db {

class PgRowReader;

class PgStatements {
public:
    explicit PgStatements(pg_conn* handle) : handle_(handle) {}
    ~PgStatements(); // the server frees the statements with the connection
    PgStatements(const PgStatements&) = delete;
    PgStatements& operator=(const PgStatements&) = delete;

    // Runs one statement with parameters ('?' marks, prepared once and kept; dates and booleans
    // sent in the form both engines store, see normalizeParam), or a text without
    // parameters as given (several statements allowed, the rows of the last one read). Fills
    // `out` when given; on failure answers false with the server's message in *error. A plan
    // made stale by a schema change is prepared again once when `mayRetry` (outside a
    // transaction, where the failure dooms nothing). `firstInteger`, when given, takes the first
    // row's first value as an integer (0 without one) where a caller needs no more, such as the
    // key an insert returns: no dataset is made for it.
    bool run(const QString& sql, const QVariantList& params, bool mayRetry, Dataset* out, int* rowsAffected,
             QString* error, qint64* firstInteger = nullptr);
    // Frees every kept statement on the server (when it can take a command) and forgets them.
    void clear();
    // A reader over one statement without parameters, its rows coming one at a time; null with
    // the server's message in *error. A statement run while it still reads first takes the rest
    // of its rows into the reader, so neither cuts the other short. A server time-out shows as
    // the time-out message of `timeout`.
    std::unique_ptr<RowReader> reader(const QString& sql, std::chrono::milliseconds timeout, QString* error);

    // Sets the server's statement_timeout for the statements that follow, unless it holds that
    // value already; skipped in a failed transaction, which takes no command but its end. False
    // with the server's message.
    bool useTimeout(std::chrono::milliseconds timeout, QString* error);
    // The value set is no longer known (a rolled-back transaction takes its SET back).
    void forgetTimeout() { serverTimeout_ = -1; }
    // Whether the last statement run failed on the server's statement time-out.
    bool timedOut() const { return timedOut_; }
    // Whether the last statement run failed on the session's lock_timeout.
    bool lockTimedOut() const { return lockTimedOut_; }

private:
    friend class PgRowReader;
    struct Prepared {
        QByteArray name;       // the statement's name on the server
        QList<unsigned> types; // the parameters' types the server inferred (Oid)
    };
    const Prepared* prepared(const QString& sql, QString* error);
    bool finish(pg_result* result, Dataset* out, qint64* firstInteger, int* rowsAffected, QString* error);

    void finishReading(); // the reader still reading takes the rest of its rows

    pg_conn* handle_;
    PgRowReader* reading_ = nullptr;
    QHash<QString, Prepared> names_; // statement text -> its statement on the server
    std::vector<char> paramText_;        // the run's parameter texts, each ending in a zero
    std::vector<qsizetype> paramAt_;     // where each begins in paramText_, -1 for NULL
    std::vector<const char*> paramValues_;
    quint64 next_ = 0;
    qint64 serverTimeout_ = -1; // statement_timeout in ms the session holds, -1 when not known
    bool timedOut_ = false;
    bool lockTimedOut_ = false;
};

// The statement text with each '?' outside quotes and comments replaced by $1, $2, ...
QString numberedPlaceholders(const QString& sql);

} // namespace db
