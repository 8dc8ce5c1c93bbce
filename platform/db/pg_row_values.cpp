// Rows of Qt SQL's PostgreSQL driver, with date-times taken from the texts seen before in the
// result. The texts come from the driver's own result handle (PGresult*), one row per result when
// the query reads forward only, the whole result otherwise.
#include "db/pg_row_values.h"

#include <QMetaType>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#include <libpq-fe.h>

namespace db {

namespace {

// Bounds each column's remembered texts: a list of distinct date-times gains nothing from them.
constexpr qsizetype kMaxSeen = 4096;

const PGresult* resultOf(const QSqlQuery& query)
{
    const QSqlResult* r = query.result();
    if (!r)
        return nullptr;
    const QVariant h = r->handle();
    // Qt names the handle's type after the structure behind libpq's typedef.
    if (qstrcmp(h.typeName(), "pg_result*") != 0 && qstrcmp(h.typeName(), "PGresult*") != 0)
        return nullptr;
    return *static_cast<const PGresult* const*>(h.constData());
}

} // namespace

PgRowValues::PgRowValues(const QSqlQuery& query)
{
    const QSqlRecord rec = query.record();
    count_ = rec.count();
    for (int i = 0; i < count_; ++i)
        if (rec.field(i).metaType().id() == QMetaType::QDateTime)
            dateTimes_.append(DateTimeColumn{i, {}});
}

Dataset::Row PgRowValues::read(const QSqlQuery& query)
{
    Dataset::Row row;
    row.reserve(count_);
    const PGresult* result = dateTimes_.isEmpty() ? nullptr : resultOf(query);
    qsizetype next = 0; // the next date-time column
    for (int i = 0; i < count_; ++i) {
        DateTimeColumn* column = next < dateTimes_.size() && dateTimes_[next].index == i ? &dateTimes_[next++] : nullptr;
        row.append(column && result ? dateTime(query, result, *column) : query.value(i));
    }
    return row;
}

QVariant PgRowValues::dateTime(const QSqlQuery& query, const PGresult* result, DateTimeColumn& column)
{
    // The driver's own choice: one row per result when read forward only, else the position.
    const int row = query.isForwardOnly() ? 0 : query.at();
    if (row < 0 || row >= PQntuples(result) || column.index >= PQnfields(result)
        || PQgetisnull(result, row, column.index))
        return query.value(column.index);
    const QByteArray text = QByteArray::fromRawData(PQgetvalue(result, row, column.index),
                                                    PQgetlength(result, row, column.index));
    const auto it = column.seen.constFind(text);
    if (it != column.seen.cend())
        return *it;
    QVariant value = query.value(column.index);
    if (column.seen.size() >= kMaxSeen)
        column.seen.clear();
    column.seen.insert(QByteArray(text.constData(), text.size()), value);
    return value;
}

} // namespace db
