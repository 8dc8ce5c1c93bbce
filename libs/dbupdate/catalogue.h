// The live catalogue of a firm database: which tables exist and which columns a table has, read
// from SQLite's pragma_table_info or PostgreSQL's information_schema, one query per table.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace dbupdate {

// The message of a run on a connection that is not open.
QString connectionClosedMessage();

struct LiveColumn {
    QString name;         // upper case
    QString type;         // the engine's type text, lower case: varchar(50), numeric(18,2), ...
    QString defaultValue; // the engine's default expression, empty when none
    bool identity = false;
};

class Catalogue {
public:
    explicit Catalogue(db::Connection& connection) : connection_(connection) {}

    // The columns of a table in their order; an empty list when the table is missing. False on a
    // database error, with the database's message in lastError().
    bool columns(const QString& table, QList<LiveColumn>* out);
    // The names of all tables, lower case, sorted.
    bool tables(QStringList* out);

    int queryCount() const { return queries_; }
    QString lastError() const { return error_; }

private:
    bool run(const QString& sql, const QString& table, QList<QStringList>* rows);

    db::Connection& connection_;
    int queries_ = 0;
    QString error_;
};

} // namespace dbupdate
