// Binding as sqlite_binding.h says; reading: each column by its stored type.
#include "db/sqlite_statement.h"

#include "db/connection_parts.h"
#include "db/sql_script.h"

#include <QVarLengthArray>

#include <sqlite3.h>

#include <cstring>
#include <string>

namespace db {
namespace {

QVariant column(sqlite3_stmt* st, int i, int type)
{
    switch (type) {
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(st, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(st, i));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)), sqlite3_column_bytes(st, i)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i)));
    default: return QVariant();
    }
}

// Makes the rows of one read. A row is made at its full size and filled in place, NULL cells left
// as made: a list reads many cells, and appending them one by one cost more than reading them.
// A text equal to the one above it in its column shares that row's string instead of a copy of
// its own (lists are read sorted or clustered, so a date, a warehouse or an account repeats down
// many rows): one allocation fewer a repeated cell, for a compare with the bytes kept from the row
// above. Only the row made just before is looked at, and only while it stays as it was made.
class RowMaker {
public:
    explicit RowMaker(int columns) : columns_(columns), above_(columns) {}

    Dataset::Row next(sqlite3_stmt* st)
    {
        Dataset::Row row(columns_);
        QVariant* out = row.data();
        for (int i = 0; i < columns_; ++i) {
            const int type = sqlite3_column_type(st, i);
            if (type == SQLITE_TEXT)
                out[i] = text(st, i);
            else if (type != SQLITE_NULL)
                out[i] = column(st, i, type);
            above_[i].isText = type == SQLITE_TEXT;
        }
        last_ = row.constData();
        return row;
    }
    // The rows made so far may change from here on: the next row shares nothing with them.
    void forgetLast() { last_ = nullptr; }

private:
    QVariant text(sqlite3_stmt* st, int i)
    {
        const char* bytes = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
        const size_t size = size_t(sqlite3_column_bytes(st, i));
        std::string& above = above_[i].bytes;
        if (last_ && above_[i].isText && above.size() == size && std::memcmp(above.data(), bytes, size) == 0)
            return last_[i];
        above.assign(bytes, size);
        return QVariant(QString::fromUtf8(bytes, qsizetype(size)));
    }

    struct Above {
        std::string bytes;   // the UTF-8 bytes of the column's last text
        bool isText = false; // whether the cell above holds them
    };
    int columns_;
    const QVariant* last_ = nullptr; // the cells of the row made last, while it is unchanged
    QVarLengthArray<Above, 16> above_;
};

// Steps the statement a portion at a time; finalized when the reader ends.
class SqliteRowReader : public RowReader {
public:
    SqliteRowReader(sqlite3* handle, sqlite3_stmt* st, SqliteTimeLimit& limit, std::chrono::milliseconds timeout)
        : handle_(handle), st_(st), limit_(limit), timeout_(timeout), maker_(sqlite3_column_count(st))
    {
        for (int i = 0; i < sqlite3_column_count(st_); ++i)
            fields_ << QString::fromUtf8(sqlite3_column_name(st_, i));
    }
    ~SqliteRowReader() override { sqlite3_finalize(st_); }
    QStringList fields() const override { return fields_; }
    bool atEnd() const override { return done_; }
    bool read(int maxRows, QVector<Dataset::Row>* rows, QString* error) override
    {
        const bool timed = limit_.arm(timeout_);
        const bool ok = readPortion(maxRows, rows, error);
        if (timed)
            limit_.disarm();
        return ok;
    }

private:
    bool readPortion(int maxRows, QVector<Dataset::Row>* rows, QString* error)
    {
        maker_.forgetLast(); // the caller may have changed the rows of the portion before
        for (int n = 0; n < maxRows && !done_; ++n) {
            const int rc = sqlite3_step(st_);
            if (rc != SQLITE_ROW) {
                done_ = true;
                sqlite3_reset(st_); // ends the read at once, not when the reader goes
                if (rc != SQLITE_DONE) {
                    *error = limit_.expired() ? Connection::timeoutMessage(timeout_)
                                              : QString::fromUtf8(sqlite3_errmsg(handle_));
                    return false;
                }
                break;
            }
            rows->append(maker_.next(st_));
        }
        return true;
    }

    sqlite3* handle_;
    sqlite3_stmt* st_;
    SqliteTimeLimit& limit_;
    std::chrono::milliseconds timeout_;
    QStringList fields_;
    RowMaker maker_;
    bool done_ = false;
};

// Whether `sql` is `prefix` followed by digits alone: the connection's own savepoint names.
bool isNumbered(const QString& sql, QLatin1StringView prefix)
{
    if (!sql.startsWith(prefix) || sql.size() == prefix.size())
        return false;
    for (qsizetype i = prefix.size(); i < sql.size(); ++i)
        if (sql.at(i) < u'0' || sql.at(i) > u'9')
            return false;
    return true;
}

// The transaction brackets and the connection's savepoints run once or twice for every unit of
// work, with the file's write lock held: kept prepared like statements with parameters instead
// of parsed every time.
bool isTransactionBracket(const QString& sql)
{
    return sql == QLatin1String("BEGIN IMMEDIATE") || sql == QLatin1String("COMMIT") || sql == QLatin1String("ROLLBACK")
           || isNumbered(sql, QLatin1StringView("SAVEPOINT velt_sp"))
           || isNumbered(sql, QLatin1StringView("RELEASE SAVEPOINT velt_sp"))
           || isNumbered(sql, QLatin1StringView("ROLLBACK TO SAVEPOINT velt_sp"));
}

} // namespace

std::unique_ptr<RowReader> SqliteStatements::reader(const QString& sql, std::chrono::milliseconds timeout,
                                                    QString* error)
{
    sqlite3_stmt* st = prepareOne(sql, error);
    return st ? std::make_unique<SqliteRowReader>(handle_, st, timeLimit_, timeout) : nullptr;
}

// The statement of a text that holds exactly one; null with the message in *error.
sqlite3_stmt* SqliteStatements::prepareOne(const QString& sql, QString* error)
{
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    sqlite3_stmt* st = prepare(text, &tail, error);
    if (!st) {
        if (error->isEmpty())
            *error = QStringLiteral("Boş SQL ifadesi");
        return nullptr;
    }
    if (!nothingAfter(tail, text.constData() + text.size())) {
        sqlite3_finalize(st);
        *error = oneStatementMessage();
        return nullptr;
    }
    return st;
}

// Whether only white space, comments or empty statements follow `tail`.
bool SqliteStatements::nothingAfter(const char* tail, const char* end)
{
    while (tail && tail < end) {
        sqlite3_stmt* st = nullptr;
        const char* next = nullptr;
        const int rc = sqlite3_prepare_v2(handle_, tail, int(end - tail), &st, &next);
        sqlite3_finalize(st);
        if (rc != SQLITE_OK || st)
            return false;
        if (!next || next <= tail)
            break;
        tail = next;
    }
    return true;
}

QString SqliteStatements::lastMessage() const { return QString::fromUtf8(sqlite3_errmsg(handle_)); }

sqlite3_stmt* SqliteStatements::prepare(const QByteArray& sql, const char** tail, QString* error)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(handle_, sql.constData(), int(sql.size()), &st, tail) != SQLITE_OK) {
        *error = lastMessage();
        sqlite3_finalize(st);
        return nullptr;
    }
    return st; // null without an error: only white space or comments were left
}

// Binds, steps through the rows and reads them into `out` when given; leaves `st` to the caller.
// The fields of a cached statement come from its kept shape while the engine has not prepared
// it again (a schema change may change what "*" names).
bool SqliteStatements::step(sqlite3_stmt* st, const QVariantList& params, Dataset* out, QString* error,
                            Prepared* cached)
{
    if (sqlite3_bind_parameter_count(st) != params.size()) {
        *error = QStringLiteral("Parametre sayısı tutmuyor: %1 beklenen, %2 verilen")
                     .arg(sqlite3_bind_parameter_count(st)).arg(params.size());
        return false;
    }
    if (!binder_.bind(st, params)) {
        *error = lastMessage();
        return false;
    }
    const int columns = sqlite3_column_count(st);
    QVector<Dataset::Row> rows;
    RowMaker maker(out ? columns : 0);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (!out)
            continue;
        rows.append(maker.next(st));
    }
    if (rc != SQLITE_DONE) {
        *error = lastMessage();
        return false;
    }
    if (out) {
        const int reprepared = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_REPREPARE, 0);
        if (!cached || cached->reprepared != reprepared || cached->shape.fieldCount() != columns) {
            QStringList fields;
            for (int i = 0; i < columns; ++i)
                fields << QString::fromUtf8(sqlite3_column_name(st, i));
            if (!cached) {
                Dataset result(fields);
                result.setRows(std::move(rows));
                *out = std::move(result);
                return true;
            }
            cached->shape = Dataset(fields);
            cached->reprepared = reprepared;
        }
        Dataset result = cached->shape; // shares the field names and their index
        result.setRows(std::move(rows));
        *out = std::move(result);
    }
    return true;
}

SqliteStatements::Prepared* SqliteStatements::recentOf(const QString& sql)
{
    for (const Recent& r : recent_)
        if (r.prepared && r.sql.constData() == sql.constData() && r.sql.size() == sql.size())
            return r.prepared;
    return nullptr;
}

void SqliteStatements::remember(const QString& sql, Prepared* prepared)
{
    recent_[nextRecent_] = {sql, prepared};
    nextRecent_ = (nextRecent_ + 1) % int(std::size(recent_));
}

void SqliteStatements::forgetRecent()
{
    for (Recent& r : recent_)
        r = {};
}

// The cached statement of a text, prepared on its first run; null with the message in *error.
SqliteStatements::Prepared* SqliteStatements::cached(const QString& sql, QString* error)
{
    auto it = cache_.find(sql);
    if (it == cache_.end()) {
        sqlite3_stmt* st = prepareOne(sql, error);
        if (!st)
            return nullptr;
        if (cache_.size() >= Connection::kMaxCachedStatements)
            clear();
        forgetRecent();
        it = cache_.insert(sql, Prepared{st});
    }
    remember(sql, &*it);
    return &*it;
}

bool SqliteStatements::run(const QString& sql, const QVariantList& params, Dataset* out, int* rowsAffected,
                           QString* error)
{
    if (!params.isEmpty() || isTransactionBracket(sql)) {
        Prepared* p = recentOf(sql);
        if (!p)
            p = cached(sql, error);
        if (!p)
            return false;
        // The bindings stay until the next run binds every value anew (its count is checked
        // first): the engine reads them only when the statement steps.
        const bool ok = step(p->st, params, out, error, p);
        sqlite3_reset(p->st);
        if (ok)
            *rowsAffected = sqlite3_changes(handle_);
        return ok;
    }
    const QByteArray text = sql.toUtf8();
    const char* next = text.constData();
    const char* end = next + text.size();
    bool ran = false;
    while (next < end) {
        const char* tail = nullptr;
        sqlite3_stmt* st = prepare(QByteArray::fromRawData(next, end - next), &tail, error);
        if (!st) {
            if (!error->isEmpty())
                return false;
            break; // nothing but white space or comments left
        }
        const bool ok = step(st, {}, out, error);
        sqlite3_finalize(st);
        if (!ok)
            return false;
        ran = true;
        next = tail ? tail : end;
    }
    if (!ran) {
        *error = QStringLiteral("Boş SQL ifadesi");
        return false;
    }
    *rowsAffected = sqlite3_changes(handle_);
    return true;
}

qint64 SqliteStatements::lastInsertRowid() const
{
    return sqlite3_last_insert_rowid(handle_);
}

bool SqliteStatements::inTransaction() const { return sqlite3_get_autocommit(handle_) == 0; }

void SqliteStatements::clear()
{
    forgetRecent();
    for (const Prepared& p : std::as_const(cache_))
        sqlite3_finalize(p.st);
    cache_.clear();
}

} // namespace db
