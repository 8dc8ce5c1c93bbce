// A query of the client's data modules: a dataset with its SQL lines and bound parameters over
// the firm connection. Opening replaces the rows; a failure throws core::DbError and leaves
// the query closed with the failed text, as the next user replaces it anyway.
#pragma once

#include "db/dataset.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace db { class Connection; }

namespace core {

class Query : public db::Dataset {
public:
    explicit Query(db::Connection& connection);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    static int liveCount(); // queries alive in the process, for the data units' tests

    QStringList SQL;      // one statement, one line per entry
    QVariantList params;  // bound to its '?' in order

    void setSql(const QString& line, const QVariantList& parameters = {});
    void open();          // runs SQL, moves to the first row
    void execSql();       // runs SQL that returns no rows
    void close();
    // Opens `sql` when the rows are first asked for (see db::Dataset::deferRows); a failure
    // then leaves the query closed and empty, with the message on the connection.
    void openLater(const QStringList& sql);
    bool active() const { return active_; }
    // Re-runs the query and moves back to the row of the same ID, or the first row when gone.
    void refreshKeepingId(const QString& keyField = QStringLiteral("ID"));

    db::Connection& connection() const { return *connection_; }

private:
    db::Connection* connection_;
    bool active_ = false;
};

// The query of one table of a record writer, with the table's name and key column.
class TableQuery : public Query {
public:
    TableQuery(db::Connection& connection, const QString& tableName, const QString& keyColumn = QStringLiteral("ID"))
        : Query(connection), table(tableName), key(keyColumn)
    {
    }
    const QString table;
    const QString key;
};

} // namespace core
