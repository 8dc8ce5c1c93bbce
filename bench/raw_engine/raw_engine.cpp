// sqlite3 and libpq behind one small interface: statements prepared once per text, values bound
// as the system's connection binds them, every cell read.
#include "raw_engine.h"

#include "db/connection.h"
#include "db/connection_text.h"

#include <QDateTime>
#include <QHash>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <cstdio>
#include <vector>

namespace benchraw {

namespace {

// A value as text, in the form the system's connection binds it.
QByteArray textOf(const QVariant& v)
{
    // Dates get a midnight time, so 16 December 2026 becomes "2026-12-16 00:00:00"; date-times
    // lose their milliseconds.
    switch (v.metaType().id()) {
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toUtf8();
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toUtf8();
    case QMetaType::Bool: return v.toBool() ? "1" : "0";
    default: return v.toString().toUtf8();
    }
}

// Owns the handle and one prepared statement per SQL text. run, rows and insert all go through
// step, which takes its statement, already bound, from statement().
class SqliteEngine final : public RawEngine {
public:
    explicit SqliteEngine(sqlite3* h) : h_(h) {}
    ~SqliteEngine() override
    {
        // Statements go first: sqlite3_close refuses to close a handle that still has unfinalized
        // ones.
        for (sqlite3_stmt* s : std::as_const(statements_))
            sqlite3_finalize(s);
        sqlite3_close(h_);
    }

    int run(const QString& sql, const QVariantList& values) override
    {
        // The cells are fetched and dropped, so that reading them is part of the cost; whatever is
        // not text is read as a double.
        return step(sql, values, [](sqlite3_stmt* s, int columns) {
            for (int k = 0; k < columns; ++k)
                if (sqlite3_column_type(s, k) == SQLITE_TEXT)
                    (void)sqlite3_column_text(s, k);
                else
                    (void)sqlite3_column_double(s, k);
        });
    }

    QList<QByteArrayList> rows(const QString& sql, const QVariantList& values) override
    {
        QList<QByteArrayList> out;
        const int n = step(sql, values, [&out](sqlite3_stmt* s, int columns) {
            QByteArrayList row;
            for (int k = 0; k < columns; ++k)
                row << (sqlite3_column_type(s, k) == SQLITE_NULL
                            ? QByteArray()
                            : QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(s, k)), sqlite3_column_bytes(s, k)));
            out << row;
        });
        // An error halfway discards the rows already gathered, so a caller never gets a partial
        // result.
        return n < 0 ? QList<QByteArrayList>() : out;
    }

    qint64 insert(const QString& sql, const QVariantList& values) override
    {
        // The rowid belongs to the handle, not the statement, so it is read right after the insert
        // has run.
        return run(sql, values) < 0 ? -1 : sqlite3_last_insert_rowid(h_);
    }
    bool returnsKeys() const override { return false; }

private:
    // Steps the statement through its rows, handing each to `row`; the rows, or -1 on error.
    template <typename Row>
    int step(const QString& sql, const QVariantList& values, Row row)
    {
        sqlite3_stmt* s = statement(sql, values);
        if (!s)
            return -1;
        int rows = 0, rc = SQLITE_ROW;
        const int columns = sqlite3_column_count(s);
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            row(s, columns);
            ++rows;
        }
        // Reset comes before the result check so that a failed statement is also ready for its
        // next run; the handle still holds the step's error message.
        sqlite3_reset(s);
        if (rc != SQLITE_DONE) {
            error_ = QString::fromUtf8(sqlite3_errmsg(h_));
            return -1;
        }
        // A statement that yields no rows, such as a plain INSERT, answers 0, so callers test for
        // a negative number to detect failure.
        return rows;
    }

    sqlite3_stmt* statement(const QString& sql, const QVariantList& values)
    {
        // A reference into the hash: a new text starts as null and sqlite3_prepare_v3 fills the
        // entry in place. On failure the entry is removed, so the next call prepares again.
        sqlite3_stmt*& s = statements_[sql];
        if (!s && sqlite3_prepare_v3(h_, sql.toUtf8().constData(), -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) {
            error_ = QString::fromUtf8(sqlite3_errmsg(h_));
            statements_.remove(sql);
            return nullptr;
        }
        // SQLite numbers its marks from 1. Pass a value for every mark: a reset keeps old
        // bindings, so a skipped mark would reuse the value of the previous run.
        for (int i = 0; i < values.size(); ++i) {
            const QVariant& v = values.at(i);
            // A null of any type goes to the first case, so a null integer is bound as NULL and
            // not as 0.
            switch (v.isNull() ? QMetaType::UnknownType : v.metaType().id()) {
            case QMetaType::UnknownType: sqlite3_bind_null(s, i + 1); break;
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::ULongLong:
            case QMetaType::Bool: sqlite3_bind_int64(s, i + 1, v.toLongLong()); break;
            case QMetaType::Double: sqlite3_bind_double(s, i + 1, v.toDouble()); break;
            default: {
                const QByteArray t = textOf(v);
                // SQLITE_TRANSIENT makes SQLite copy the bytes, since t is gone before the
                // statement is stepped.
                sqlite3_bind_text(s, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            }
            }
        }
        return s;
    }

    sqlite3* h_;
    QHash<QString, sqlite3_stmt*> statements_;
};

// Owns the connection and keeps the server-side name of each prepared text. execute does the work;
// each caller reads the result and must clear it.
class PostgresEngine final : public RawEngine {
public:
    explicit PostgresEngine(PGconn* c) : c_(c) {}
    ~PostgresEngine() override { PQfinish(c_); }

    int run(const QString& sql, const QVariantList& values) override
    {
        PGresult* r = execute(sql, values);
        if (!r)
            return -1;
        // The whole result is already in client memory here, so the loop measures access to the
        // cells and not further network reads.
        const int rows = PQntuples(r), columns = PQnfields(r);
        for (int i = 0; i < rows; ++i)
            for (int k = 0; k < columns; ++k)
                (void)PQgetvalue(r, i, k);
        PQclear(r);
        return rows;
    }

    QList<QByteArrayList> rows(const QString& sql, const QVariantList& values) override
    {
        QList<QByteArrayList> out;
        PGresult* r = execute(sql, values);
        if (!r)
            return out;
        for (int i = 0; i < PQntuples(r); ++i) {
            QByteArrayList row;
            // PQgetvalue gives an empty string for NULL too, so PQgetisnull has to tell the two
            // apart.
            for (int k = 0; k < PQnfields(r); ++k)
                row << (PQgetisnull(r, i, k) ? QByteArray() : QByteArray(PQgetvalue(r, i, k), PQgetlength(r, i, k)));
            out << row;
        }
        PQclear(r);
        return out;
    }

    qint64 insert(const QString& sql, const QVariantList& values) override
    {
        PGresult* r = execute(sql, values);
        if (!r)
            return -1;
        // The key arrives as text: a returned "42" becomes 42. A statement that returns no row
        // gives 0, which is not the error value.
        const qint64 key = PQntuples(r) > 0 ? QByteArray(PQgetvalue(r, 0, 0)).toLongLong() : 0;
        PQclear(r);
        return key;
    }
    bool returnsKeys() const override { return true; }

private:
    PGresult* execute(const QString& sql, const QVariantList& values)
    {
        QByteArray& name = names_[sql];
        if (name.isEmpty()) {
            // The new entry is already counted, so names run raw1, raw2 and so on. A failed
            // prepare removes its entry, and the next text can take that name because the server
            // never stored it.
            name = "raw" + QByteArray::number(names_.size());
            PGresult* p = PQprepare(c_, name.constData(), numberedMarks(sql).toUtf8().constData(), 0, nullptr);
            const bool ok = PQresultStatus(p) == PGRES_COMMAND_OK;
            PQclear(p);
            if (!ok) {
                error_ = QString::fromUtf8(PQerrorMessage(c_));
                names_.remove(sql);
                return nullptr;
            }
        }
        // texts owns the bytes that params points to, so it must live until PQexecPrepared
        // returns. A null pointer stands for SQL NULL, while an empty text keeps a valid pointer.
        std::vector<QByteArray> texts;
        std::vector<const char*> params;
        texts.reserve(values.size());
        for (const QVariant& v : values) {
            texts.push_back(v.isNull() ? QByteArray() : textOf(v));
            params.push_back(v.isNull() ? nullptr : texts.back().constData());
        }
        PGresult* r = PQexecPrepared(c_, name.constData(), int(params.size()), params.data(), nullptr, nullptr, 0);
        const ExecStatusType st = PQresultStatus(r);
        // Rows, including those from RETURNING, come with PGRES_TUPLES_OK and other commands with
        // PGRES_COMMAND_OK; anything else is cleared here, so callers only ever clear a good
        // result.
        if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
            error_ = QString::fromUtf8(PQresultErrorMessage(r));
            PQclear(r);
            return nullptr;
        }
        return r;
    }

    PGconn* c_;
    QHash<QString, QByteArray> names_;
};

} // namespace

PGconn* connectPostgres(const db::ConnectionText& text)
{
    QString host = text.server(), port = QStringLiteral("5432");
    // "db1:5433" splits into host db1 and port 5433; without a colon the port stays 5432.
    if (const qsizetype colon = host.lastIndexOf(u':'); colon > 0) {
        port = host.mid(colon + 1);
        host = host.left(colon);
    }
    const char* keys[] = {"host", "port", "dbname", "user", "password", nullptr};
    // These arrays keep the converted texts alive while vals points into them; their order must
    // follow keys.
    const QByteArray v[] = {host.toUtf8(), port.toUtf8(), text.database().toUtf8(), text.user().toUtf8(),
                            text.password().toUtf8()};
    const char* vals[] = {v[0].constData(), v[1].constData(), v[2].constData(), v[3].constData(), v[4].constData(), nullptr};
    PGconn* c = PQconnectdbParams(keys, vals, 0);
    if (PQstatus(c) == CONNECTION_OK)
        return c;
    // The message belongs to the connection, so it is printed before PQfinish, which is needed
    // even after a failed connect.
    std::fprintf(stderr, "libpq: %s\n", PQerrorMessage(c));
    PQfinish(c);
    return nullptr;
}

QString numberedMarks(const QString& sql)
{
    QString out;
    out.reserve(sql.size() + 16);
    int n = 0;
    bool quoted = false;
    for (const QChar ch : sql) {
        // A doubled quote inside a literal flips the state twice and leaves it unchanged: in "a=?
        // AND b='it''s ?' AND c=?" only the outer marks become $1 and $2.
        if (ch == u'\'')
            quoted = !quoted;
        if (ch == u'?' && !quoted)
            out += u'$' + QString::number(++n);
        else
            out += ch;
    }
    return out;
}

std::unique_ptr<RawEngine> RawEngine::open(const QString& connectionText, QString* error)
{
    const db::ConnectionText text = db::ConnectionText::parse(connectionText);
    if (text.engine() == db::Engine::Sqlite) {
        sqlite3* h = nullptr;
        const QByteArray path = db::Connection::sqliteFilePath(text, error).toUtf8();
        // Without SQLITE_OPEN_CREATE a missing file is an error instead of a new empty database.
        if (sqlite3_open_v2(path.constData(), &h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            if (error)
                *error = QString::fromUtf8(sqlite3_errmsg(h));
            // SQLite normally hands back a handle even when opening fails, so it is closed, but
            // only after its message has been read.
            sqlite3_close(h);
            return nullptr;
        }
        sqlite3_busy_timeout(h, 5000);
        // The flush setting the system's connections take from the same variable.
        const QByteArray sync = qgetenv("VELT_SQLITE_SYNCHRONOUS").trimmed().toUpper();
        if (sync == "OFF" || sync == "NORMAL" || sync == "FULL" || sync == "EXTRA")
            sqlite3_exec(h, ("PRAGMA synchronous=" + sync).constData(), nullptr, nullptr, nullptr);
        return std::make_unique<SqliteEngine>(h);
    }
    PGconn* c = connectPostgres(text);
    if (!c) {
        // The caller gets only this short text; connectPostgres has already printed libpq's own
        // message.
        if (error)
            *error = QStringLiteral("libpq: no connection");
        return nullptr;
    }
    return std::make_unique<PostgresEngine>(c);
}

} // namespace benchraw
