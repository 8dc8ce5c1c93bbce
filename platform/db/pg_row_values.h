// The values of a PostgreSQL query's current row, as Qt SQL converts them, with one saving: a
// date-time text already converted in the same result is not converted again. Internal to the
// connection.
#pragma once

#include "db/dataset.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QVariant>

class QSqlQuery;
struct pg_result; // libpq's PGresult

namespace db {

class PgRowValues {
public:
    // Takes the field types of the executed query's result.
    explicit PgRowValues(const QSqlQuery& query);
    // The values of the row the query stands on.
    Dataset::Row read(const QSqlQuery& query);

private:
    // Converting a date-time looks up the local zone's rules (on glibc that reads the zone
    // file's status each time), which costs more than the rest of a row; lists repeat the same
    // dates over many rows. The text's value is Qt's own, from its first conversion.
    struct DateTimeColumn {
        int index;
        QHash<QByteArray, QVariant> seen;
    };

    QVariant dateTime(const QSqlQuery& query, const pg_result* result, DateTimeColumn& column);

    int count_ = 0;
    QList<DateTimeColumn> dateTimes_;
};

} // namespace db
