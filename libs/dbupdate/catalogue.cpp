// Catalogue reads of both engines. PostgreSQL folds the unquoted names of the schema to lower
// case, so tables are looked up in lower case and column names are handed back in upper case.
#include "catalogue.h"

#include "db/connection.h"

namespace dbupdate {

namespace {

// Reads table names and column descriptions from the live database and brings the answers of both
// engines to one form. columns() and tables() pick the SQL by engine, run() executes it and
// returns each row as a list of texts, and sqliteColumn or postgresColumn turns such a list into a
// LiveColumn. The converters find the texts by position, so the order of the selected columns and
// the indexes used there must change together.
const char* const kSqliteColumns =
    "SELECT name, lower(type), dflt_value, pk FROM pragma_table_info(?) ORDER BY cid";

// Identity columns count as such whether made by IDENTITY or by a serial default.
const char* const kPostgresColumns =
    "SELECT column_name, data_type, character_maximum_length, numeric_precision, numeric_scale,"
    " column_default, is_identity FROM information_schema.columns"
    " WHERE table_schema = current_schema() AND table_name = ? ORDER BY ordinal_position";

// The name test keeps out SQLite's own tables such as sqlite_sequence, and with them any other
// table whose name begins with sqlite.
const char* const kSqliteTables =
    "SELECT lower(name) FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY 1";
const char* const kPostgresTables =
    "SELECT lower(table_name) FROM information_schema.tables"
    " WHERE table_schema = current_schema() AND table_type = 'BASE TABLE' ORDER BY 1";

// Rebuilds the short type text from separate catalogue fields: "character varying" with length 50
// becomes varchar(50), "numeric" with 18 and 2 becomes numeric(18,2). Timestamps with and without
// time zone both become timestamp.
QString postgresType(const QStringList& row)
{
    const QString type = row.value(1);
    if (type == u"character varying")
        return QStringLiteral("varchar(%1)").arg(row.value(2));
    if (type == u"numeric")
        return QStringLiteral("numeric(%1,%2)").arg(row.value(3), row.value(4));
    if (type.startsWith(u"timestamp"))
        return QStringLiteral("timestamp");
    return type;
}

LiveColumn sqliteColumn(const QStringList& row)
{
    LiveColumn c;
    c.name = row.value(0).toUpper();
    // Spaces are removed so that "numeric(18, 2)" and "numeric(18,2)" read the same.
    c.type = row.value(1).simplified().remove(u' ');
    c.defaultValue = row.value(2);
    // pk is 0 for a column outside the primary key and otherwise its position in the key.
    c.identity = row.value(3) != u"0" && c.type.startsWith(u"integer");
    return c;
}

LiveColumn postgresColumn(const QStringList& row)
{
    LiveColumn c;
    c.name = row.value(0).toUpper();
    c.type = postgresType(row);
    c.defaultValue = row.value(5);
    c.identity = row.value(6) == u"YES" || c.defaultValue.startsWith(u"nextval(");
    // The nextval expression is already expressed by the identity flag, so it is not reported as a
    // default as well.
    if (c.identity)
        c.defaultValue.clear();
    return c;
}

} // namespace

QString connectionClosedMessage()
{
    return QStringLiteral("Veritabanı bağlantısı açık değil");
}

bool Catalogue::run(const QString& sql, const QString& table, QList<QStringList>* rows)
{
    // Counted before the connection is tested, so a failed attempt counts too.
    ++queries_;
    db::Dataset result;
    // A null name marks a query without a question mark, as tables() sends it; an empty but
    // non-null name would still be bound.
    const QVariantList params = table.isNull() ? QVariantList() : QVariantList{table};
    if (!connection_.isOpen() || !connection_.query(sql, result, params)) {
        error_ = connection_.lastError();
        if (error_.isEmpty())
            error_ = connectionClosedMessage();
        return false;
    }
    // Cleared only after the query succeeded, so a failure leaves the caller's list untouched.
    rows->clear();
    for (result.first(); !result.eof(); result.next()) {
        QStringList row;
        for (int i = 0; i < result.fieldCount(); ++i)
            row << db::Dataset::toText(result.value(i));
        rows->append(row);
    }
    return true;
}

bool Catalogue::columns(const QString& table, QList<LiveColumn>* out)
{
    const bool sqlite = connection_.engine() == db::Engine::Sqlite;
    QList<QStringList> rows;
    if (!run(QString::fromLatin1(sqlite ? kSqliteColumns : kPostgresColumns),
             sqlite ? table : table.toLower(), &rows))
        return false;
    out->clear();
    for (const QStringList& row : rows)
        out->append(sqlite ? sqliteColumn(row) : postgresColumn(row));
    return true;
}

bool Catalogue::tables(QStringList* out)
{
    const bool sqlite = connection_.engine() == db::Engine::Sqlite;
    QList<QStringList> rows;
    if (!run(QString::fromLatin1(sqlite ? kSqliteTables : kPostgresTables), QString(), &rows))
        return false;
    out->clear();
    for (const QStringList& row : rows)
        out->append(row.value(0));
    return true;
}

} // namespace dbupdate
