// Parameters go as text in the form the server reads for the type it inferred; results are read
// column by column after their type, as Qt SQL's PostgreSQL driver converts them (numbers as
// double, dates and times as Qt values in local time), so callers see the same values either way.
#include "db/pg_statement.h"

#include "db/connection.h"
#include "db/connection_parts.h"
#include "db/sql_script.h"

#include <QDateTime>
#include <QList>

#include <libpq-fe.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

namespace db {
namespace {

// The server's type numbers this reading tells apart (the catalog's fixed OIDs).
enum : Oid {
    kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26, kFloat4 = 700, kFloat8 = 701,
    kNumeric = 1700, kDate = 1082, kTime = 1083, kTimestamp = 1114, kTimestampTz = 1184, kTimeTz = 1266
};

// Bounds each column's remembered date-time texts: a list of distinct ones gains nothing.
constexpr qsizetype kMaxSeen = 4096;

QMetaType typeOf(Oid oid)
{
    switch (oid) {
    case kBool: return QMetaType(QMetaType::Bool);
    case kInt2:
    case kInt4: return QMetaType(QMetaType::Int);
    case kOid: return QMetaType(QMetaType::UInt);
    case kInt8: return QMetaType(QMetaType::LongLong);
    case kFloat4:
    case kFloat8:
    case kNumeric: return QMetaType(QMetaType::Double);
    case kDate: return QMetaType(QMetaType::QDate);
    case kTime:
    case kTimeTz: return QMetaType(QMetaType::QTime);
    case kTimestamp:
    case kTimestampTz: return QMetaType(QMetaType::QDateTime);
    case kBytea: return QMetaType(QMetaType::QByteArray);
    default: return QMetaType(QMetaType::QString);
    }
}

// The server's decimal text read by std::from_chars, correctly rounded as Qt's reading is, without
// its locale checks; a text that is no number reads as 0, as there.
template <class T>
T numberOf(const char* text, int length)
{
    T v{};
    if (std::from_chars(text, text + length, v).ec != std::errc())
        return T{};
    return v;
}

double doubleOf(const char* text, int length)
{
    // Only the special values start with neither a digit nor a minus and a digit.
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (length > 0 && (digit(text[0]) || (length > 1 && text[0] == '-' && digit(text[1]))))
        return numberOf<double>(text, length);
    const QByteArray t = QByteArray::fromRawData(text, length);
    if (t == "NaN")
        return std::numeric_limits<double>::quiet_NaN();
    if (t == "Infinity")
        return std::numeric_limits<double>::infinity();
    if (t == "-Infinity")
        return -std::numeric_limits<double>::infinity();
    return numberOf<double>(text, length);
}

// "yyyy-mm-dd hh:mm:ss" read digit by digit, the rest (fractions, offsets, eras) by Qt's parser
// as the driver reads it: an offset makes the value local time.
QDateTime dateTimeOf(const char* text, int length)
{
    const auto digits = [text](int at, int n) {
        int v = 0;
        for (int i = at; i < at + n; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return -1;
            v = v * 10 + (text[i] - '0');
        }
        return v;
    };
    if (length == 19 && text[4] == '-' && text[7] == '-' && text[10] == ' ' && text[13] == ':' && text[16] == ':') {
        const int y = digits(0, 4), mo = digits(5, 2), d = digits(8, 2), h = digits(11, 2), mi = digits(14, 2),
                  s = digits(17, 2);
        if (y >= 0 && mo >= 0 && d >= 0 && h >= 0 && mi >= 0 && s >= 0)
            return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
    }
    QString t = QString::fromLatin1(text, length);
    if (t.size() > 10 && t.at(10) == u' ')
        t[10] = u'T';
    if (t.size() >= 3 && (t.at(t.size() - 3) == u'+' || t.at(t.size() - 3) == u'-'))
        t += QStringLiteral(":00");
    return QDateTime::fromString(t, Qt::ISODate).toLocalTime();
}

QVariant valueOf(const PGresult* r, int row, int col, const QMetaType& type)
{
    const char* text = PQgetvalue(r, row, col);
    const int length = PQgetlength(r, row, col);
    switch (type.id()) {
    case QMetaType::Bool: return QVariant(text[0] == 't');
    case QMetaType::Int: return QVariant(numberOf<int>(text, length));
    case QMetaType::UInt: return QVariant(numberOf<uint>(text, length));
    case QMetaType::LongLong: return QVariant(numberOf<qlonglong>(text, length));
    case QMetaType::Double: return QVariant(doubleOf(text, length));
    case QMetaType::QDate: return QVariant(QDate::fromString(QString::fromLatin1(text, length), Qt::ISODate));
    case QMetaType::QTime: return QVariant(QTime::fromString(QString::fromLatin1(text, length), Qt::ISODate));
    case QMetaType::QDateTime: return QVariant(dateTimeOf(text, length));
    case QMetaType::QByteArray: {
        size_t n = 0;
        unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &n);
        QByteArray b(reinterpret_cast<const char*>(bytes), qsizetype(n));
        PQfreemem(bytes);
        return QVariant(b);
    }
    default: return QVariant(QString::fromUtf8(text, length));
    }
}

// The values of a result's rows. Converting a date-time looks up the local zone's rules, which
// costs more than the rest of a row, and lists repeat the same dates over many rows: each column
// keeps the values of the texts it has converted.
class RowValues {
public:
    explicit RowValues(const PGresult* r)
    {
        for (int c = 0; c < PQnfields(r); ++c) {
            fields_ << QString::fromUtf8(PQfname(r, c));
            types_ << typeOf(PQftype(r, c));
            nulls_ << QVariant(types_.last(), nullptr);
        }
        seen_.resize(types_.size());
    }
    const QStringList& fields() const { return fields_; }
    // Made at its full size and filled in place: appending cell by cell cost more than reading.
    Dataset::Row row(const PGresult* r, int row)
    {
        Dataset::Row values(types_.size());
        QVariant* out = values.data();
        for (int c = 0; c < types_.size(); ++c) {
            if (PQgetisnull(r, row, c)) {
                out[c] = nulls_.at(c); // a copy of the column's typed NULL costs less than making one
            } else if (types_.at(c).id() == QMetaType::QDateTime) {
                const QByteArray key = QByteArray::fromRawData(PQgetvalue(r, row, c), PQgetlength(r, row, c));
                auto& known = seen_[c];
                auto it = known.constFind(key);
                if (it == known.cend()) {
                    if (known.size() >= kMaxSeen)
                        known.clear();
                    it = known.insert(QByteArray(key.constData(), key.size()), valueOf(r, row, c, types_.at(c)));
                }
                out[c] = *it;
            } else {
                out[c] = valueOf(r, row, c, types_.at(c));
            }
        }
        return values;
    }

private:
    QStringList fields_;
    QList<QMetaType> types_;
    QList<QVariant> nulls_;
    QList<QHash<QByteArray, QVariant>> seen_;
};

Dataset datasetOf(const PGresult* r)
{
    RowValues values(r);
    const int rows = PQntuples(r);
    QVector<Dataset::Row> all;
    all.reserve(rows);
    for (int row = 0; row < rows; ++row)
        all.append(values.row(r, row));
    Dataset out(values.fields());
    out.setRows(std::move(all));
    return out;
}

// The first row's first value as Dataset::integer reads it, 0 without a row or for NULL.
qint64 firstIntegerOf(const PGresult* r)
{
    if (PQntuples(r) == 0 || PQnfields(r) == 0 || PQgetisnull(r, 0, 0))
        return 0;
    return Dataset::toInteger(valueOf(r, 0, 0, typeOf(PQftype(r, 0))));
}

// The server's code for a statement cancelled, here always by its statement_timeout (the
// connection sends no cancel requests of its own).
bool isTimeout(const PGresult* r)
{
    const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    return state && qstrcmp(state, "57014") == 0;
}

// The server's code for a statement that waited for a lock longer than its lock_timeout.
bool isLockTimeout(const PGresult* r)
{
    const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    return state && qstrcmp(state, "55P03") == 0;
}

QString messageOf(const PGresult* r, pg_conn* handle)
{
    QString m = QString::fromUtf8(r ? PQresultErrorMessage(r) : PQerrorMessage(handle)).trimmed();
    if (m.isEmpty())
        m = QString::fromUtf8(PQerrorMessage(handle)).trimmed();
    return m;
}

// A parameter's text as the server reads it, appended with its terminating zero to `out`. A
// fraction bound where the server expects an integer is rounded half away from zero, as a
// numeric value assigned to an integer is. Numbers are written by std::to_chars (the shortest
// exact form) straight into the buffer; a fraction the server reads as anything but a number
// keeps Qt's spelling, which is what such a column stores.
void appendTextOf(std::vector<char>& out, const QVariant& v, Oid type)
{
    const auto append = [&out](const char* text, size_t n) {
        out.insert(out.end(), text, text + n);
        out.push_back('\0');
    };
    const auto appendBytes = [&append](const QByteArray& b) { append(b.constData(), size_t(b.size())); };
    const auto appendNumber = [&append](auto n) {
        char buffer[32];
        append(buffer, size_t(std::to_chars(buffer, buffer + sizeof buffer, n).ptr - buffer));
    };
    switch (v.metaType().id()) {
    case QMetaType::Bool: return append(v.toBool() ? "1" : "0", 1);
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::LongLong: return appendNumber(v.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULongLong: return appendNumber(v.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (std::isnan(d))
            return append("NaN", 3);
        if (std::isinf(d))
            return d > 0 ? append("Infinity", 8) : append("-Infinity", 9);
        if ((type == kInt2 || type == kInt4 || type == kInt8) && d != std::trunc(d))
            return appendNumber(qlonglong(std::llround(d)));
        if (type == kNumeric || type == kFloat8 || type == kFloat4)
            return appendNumber(d);
        return appendBytes(QByteArray::number(d, 'g', QLocale::FloatingPointShortest));
    }
    case QMetaType::QByteArray: return appendBytes("\\x" + v.toByteArray().toHex());
    case QMetaType::QString: return appendBytes(static_cast<const QString*>(v.constData())->toUtf8());
    default: return appendBytes(v.toString().toUtf8());
    }
}

} // namespace

QString numberedPlaceholders(const QString& sql)
{
    QString out;
    out.reserve(sql.size() + 16);
    int number = 0;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql.at(i);
        if (c == u'\'' || c == u'"') {
            qsizetype end = i + 1;
            while (end < n && sql.at(end) != c)
                ++end; // a doubled quote closes and opens again: the same text results
            out += QStringView(sql).mid(i, end + 1 - i);
            i = end;
        } else if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
            const qsizetype end = sql.indexOf(u'\n', i);
            out += QStringView(sql).mid(i, end < 0 ? -1 : end - i);
            i = end < 0 ? n : end - 1;
        } else if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            out += QStringView(sql).mid(i, end < 0 ? -1 : end + 2 - i);
            i = end < 0 ? n : end + 1;
        } else if (c == u'?') {
            out += u'$' + QString::number(++number);
        } else {
            out += c;
        }
    }
    return out;
}

// Rows of one query in single-row mode. The first result (a row, or the end of an empty result)
// is taken at once, for the field names and the query's error.
class PgRowReader : public RowReader {
public:
    PgRowReader(PgStatements& owner, PGresult* first, std::chrono::milliseconds timeout)
        : owner_(&owner), values_(first), timeout_(timeout)
    {
        take(first);
    }
    ~PgRowReader() override
    {
        if (owner_) {
            discardRest();
            owner_->reading_ = nullptr;
        }
    }
    QStringList fields() const override { return values_.fields(); }
    bool atEnd() const override { return !owner_ && next_ >= rows_.size(); }
    bool read(int maxRows, QVector<Dataset::Row>* rows, QString* error) override
    {
        for (int n = 0; n < maxRows; ++n) {
            if (next_ >= rows_.size() && owner_)
                pull();
            if (next_ >= rows_.size())
                break;
            rows->append(std::move(rows_[next_++]));
        }
        if (next_ >= rows_.size() && next_ > 0) {
            rows_.clear();
            next_ = 0;
        }
        if (!error_.isEmpty()) {
            *error = error_;
            return false;
        }
        return true;
    }
    // Takes every row still on the wire, so that the connection is free for another statement.
    void finish()
    {
        while (owner_)
            pull();
    }

private:
    void pull() { take(PQgetResult(owner_->handle_)); }
    void take(PGresult* r)
    {
        if (!r) {
            end();
            return;
        }
        switch (PQresultStatus(r)) {
        case PGRES_SINGLE_TUPLE: rows_.append(values_.row(r, 0)); break;
        case PGRES_TUPLES_OK:
        case PGRES_COMMAND_OK: break; // the end of the rows; the null result follows
        default:
            error_ = isTimeout(r) ? Connection::timeoutMessage(timeout_) : messageOf(r, owner_->handle_);
            break;
        }
        PQclear(r);
    }
    void discardRest()
    {
        while (PGresult* r = PQgetResult(owner_->handle_))
            PQclear(r);
    }
    void end()
    {
        owner_->reading_ = nullptr;
        owner_ = nullptr;
    }

    PgStatements* owner_; // null once the server sent the last result
    RowValues values_;
    std::chrono::milliseconds timeout_;
    QVector<Dataset::Row> rows_;
    qsizetype next_ = 0;
    QString error_;
};

PgStatements::~PgStatements() { finishReading(); }

void PgStatements::finishReading()
{
    if (reading_)
        reading_->finish();
}

std::unique_ptr<RowReader> PgStatements::reader(const QString& sql, std::chrono::milliseconds timeout,
                                                QString* error)
{
    finishReading();
    if (!PQsendQuery(handle_, sql.toUtf8().constData()) || !PQsetSingleRowMode(handle_)) {
        *error = messageOf(nullptr, handle_);
        while (PGresult* r = PQgetResult(handle_))
            PQclear(r);
        return nullptr;
    }
    PGresult* first = PQgetResult(handle_);
    const ExecStatusType status = first ? PQresultStatus(first) : PGRES_FATAL_ERROR;
    if (status != PGRES_SINGLE_TUPLE && status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
        *error = isTimeout(first) ? Connection::timeoutMessage(timeout) : messageOf(first, handle_);
        PQclear(first);
        while (PGresult* r = PQgetResult(handle_))
            PQclear(r);
        return nullptr;
    }
    auto reader = std::make_unique<PgRowReader>(*this, first, timeout);
    if (!reader->atEnd())
        reading_ = reader.get();
    return reader;
}

const PgStatements::Prepared* PgStatements::prepared(const QString& sql, QString* error)
{
    if (const auto it = names_.constFind(sql); it != names_.cend())
        return &*it;
    if (splitSqlScript(sql).size() > 1) {
        *error = oneStatementMessage();
        return nullptr;
    }
    if (names_.size() >= Connection::kMaxCachedStatements)
        clear();
    const QByteArray name = "velt_" + QByteArray::number(++next_);
    PGresult* r = PQprepare(handle_, name.constData(), numberedPlaceholders(sql).toUtf8().constData(), 0, nullptr);
    bool ok = r && PQresultStatus(r) == PGRES_COMMAND_OK;
    if (!ok)
        *error = messageOf(r, handle_);
    PQclear(r);
    if (!ok)
        return nullptr;
    // The parameter types the server inferred, asked once: a fraction bound to an integer is
    // rounded as the server rounds a number assigned to one.
    Prepared p{name, {}};
    r = PQdescribePrepared(handle_, name.constData());
    ok = r && PQresultStatus(r) == PGRES_COMMAND_OK;
    if (ok)
        for (int i = 0; i < PQnparams(r); ++i)
            p.types.append(PQparamtype(r, i));
    else
        *error = messageOf(r, handle_);
    PQclear(r);
    return ok ? &*names_.insert(sql, p) : nullptr;
}

bool PgStatements::run(const QString& sql, const QVariantList& params, bool mayRetry, Dataset* out, int* rowsAffected,
                       QString* error, qint64* firstInteger)
{
    finishReading();
    timedOut_ = false;
    lockTimedOut_ = false;
    if (params.isEmpty())
        return finish(PQexec(handle_, sql.toUtf8().constData()), out, firstInteger, rowsAffected, error);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Prepared* p = prepared(sql, error);
        if (!p)
            return false;
        // Every value's text in one buffer kept from run to run, pointed at once all are written.
        const int count = int(params.size());
        paramText_.clear();
        paramAt_.assign(size_t(count), -1);
        for (int i = 0; i < count; ++i) {
            // Dates and booleans in the form both engines store, converted here value by value
            // rather than in a copy of the caller's list.
            QVariant normalized;
            const QVariant* v = &params.at(i);
            if (needsNormalizing(*v)) {
                normalized = normalizeParam(*v);
                v = &normalized;
            }
            if (v->isNull())
                continue;
            paramAt_[size_t(i)] = qsizetype(paramText_.size());
            appendTextOf(paramText_, *v, i < p->types.size() ? p->types.at(i) : 0);
        }
        paramValues_.assign(size_t(count), nullptr);
        for (size_t i = 0; i < size_t(count); ++i)
            if (paramAt_[i] >= 0)
                paramValues_[i] = paramText_.data() + paramAt_[i];
        PGresult* r = PQexecPrepared(handle_, p->name.constData(), count, paramValues_.data(), nullptr, nullptr, 0);
        if (r && PQresultStatus(r) == PGRES_FATAL_ERROR && attempt == 0 && mayRetry) {
            const QString message = messageOf(r, handle_);
            if (message.contains(QStringLiteral("cached plan must not change"))) {
                PQclear(r);
                clear();
                continue;
            }
        }
        return finish(r, out, firstInteger, rowsAffected, error);
    }
    return false;
}

bool PgStatements::finish(PGresult* r, Dataset* out, qint64* firstInteger, int* rowsAffected, QString* error)
{
    const ExecStatusType status = r ? PQresultStatus(r) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        *error = messageOf(r, handle_);
        timedOut_ = isTimeout(r);
        lockTimedOut_ = isLockTimeout(r);
        PQclear(r);
        return false;
    }
    if (out)
        *out = status == PGRES_TUPLES_OK ? datasetOf(r) : Dataset();
    if (firstInteger)
        *firstInteger = status == PGRES_TUPLES_OK ? firstIntegerOf(r) : 0;
    *rowsAffected = atoi(PQcmdTuples(r));
    PQclear(r);
    return true;
}

bool PgStatements::useTimeout(std::chrono::milliseconds timeout, QString* error)
{
    finishReading();
    if (timeout.count() == serverTimeout_ || PQtransactionStatus(handle_) == PQTRANS_INERROR)
        return true;
    PGresult* r = PQexec(handle_, QByteArray("SET statement_timeout = " + QByteArray::number(timeout.count())).constData());
    const bool ok = r && PQresultStatus(r) == PGRES_COMMAND_OK;
    if (ok)
        serverTimeout_ = timeout.count();
    else
        *error = messageOf(r, handle_);
    PQclear(r);
    return ok;
}

void PgStatements::clear()
{
    // A transaction that failed takes no command until its end: its statements stay on the
    // server, unnamed here, until the connection closes.
    finishReading();
    if (!names_.isEmpty() && PQstatus(handle_) == CONNECTION_OK && PQtransactionStatus(handle_) != PQTRANS_INERROR) {
        QByteArray sql;
        for (const Prepared& p : std::as_const(names_))
            sql += "DEALLOCATE " + p.name + ';';
        PQclear(PQexec(handle_, sql.constData()));
    }
    names_.clear();
}

} // namespace db
