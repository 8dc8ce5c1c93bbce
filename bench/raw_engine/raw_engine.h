// The benchmarks' raw side: a statement run straight on the engine's C API (sqlite3 or libpq) on
// the database a connection text names, prepared once per text and kept, every cell of every row
// read. A benchmark runs the same statement here and through the system to compare the two.
#pragma once

#include <QByteArrayList>
#include <QList>
#include <QString>
#include <QVariantList>

#include <memory>

typedef struct pg_conn PGconn;

namespace db { class ConnectionText; }

namespace benchraw {

class RawEngine {
public:
    // The engine's own handle on the database `connectionText` names; null (with `error`) when
    // it cannot be opened.
    static std::unique_ptr<RawEngine> open(const QString& connectionText, QString* error = nullptr);
    virtual ~RawEngine() = default;

    // Runs one statement with its values bound to the '?' marks in order (null, integers,
    // doubles, texts, dates as ISO text); reads every cell of its rows. The number of rows, or
    // -1 on error (error()).
    virtual int run(const QString& sql, const QVariantList& values = {}) = 0;
    // The same, keeping the cells as the engine's text (a NULL as a null array); empty on error.
    virtual QList<QByteArrayList> rows(const QString& sql, const QVariantList& values = {}) = 0;
    // Runs an INSERT and answers the new row's key: the last rowid on SQLite, the first cell of
    // the row that `sql` (then ending in RETURNING ID) gives on PostgreSQL; -1 on error.
    virtual qint64 insert(const QString& sql, const QVariantList& values) = 0;
    // Whether the engine reports its statements' keys through RETURNING.
    virtual bool returnsKeys() const = 0;

    QString error() const { return error_; }

protected:
    QString error_;
};

// A libpq connection to the PostgreSQL database `text` names (host[:port] in Data Source); null,
// with libpq's message on standard error, when it cannot be made.
PGconn* connectPostgres(const db::ConnectionText& text);

// A statement's text with its '?' marks outside quotes numbered $1, $2, ... (libpq's marks).
QString numberedMarks(const QString& sql);

} // namespace benchraw
