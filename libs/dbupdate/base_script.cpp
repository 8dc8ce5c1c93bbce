// Runs the base script. Seed rows are guarded by their code (their first value), so a second
// run on the same database does not add a second main warehouse, cash account or bank list.
#include "base_script.h"

#include "catalogue.h"
#include "ddl.h"

#include "db/connection.h"
#include "db/dialect.h"

namespace dbupdate {

namespace {

// Carries out the base script for runBaseScript, which checks the definition and the connection,
// opens the transaction and then calls run(). Each step returns false at its first failed
// statement and leaves the message on the connection, where runBaseScript picks it up before
// rolling back. The counts in the shared result go up only after a statement has succeeded.
class BaseScript {
public:
    BaseScript(db::Connection& connection, const SchemaDefinition& def)
        : connection_(connection), dialect_(connection.dialect()), def_(def) {}

    bool run(BaseScriptResult* result)
    {
        for (const TableDef& table : def_.baseTables) {
            // createTable also returns true for a table that already exists, so the index
            // statements run for old and new tables alike.
            if (!createTable(table, result) || !createIndexesOf(table))
                return false;
        }
        for (const SeedRow& row : def_.seeds) {
            if (!addSeed(row, result))
                return false;
        }
        return true;
    }

private:
    bool createTable(const TableDef& table, BaseScriptResult* result)
    {
        // An existing table is left as it is and not counted; its columns are not compared with
        // the definition.
        if (connection_.tableExists(table.name))
            return true;
        if (!connection_.exec(createTableSql(dialect_, table)))
            return false;
        ++result->tablesCreated;
        return true;
    }

    bool createIndexesOf(const TableDef& table)
    {
        for (const IndexDef& index : def_.indexes) {
            if (index.table == table.name && !connection_.exec(createIndexSql(dialect_, index)))
                return false;
        }
        return true;
    }

    bool addSeed(const SeedRow& row, BaseScriptResult* result)
    {
        // Needs at least one column and one value in the seed row, as first() may not be called on
        // an empty list.
        const QString present = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(row.table, row.columns.first());
        const QVariant count = connection_.scalar(present, {row.values.first()}, -1);
        // COUNT(*) is never negative, so a value below zero can only be the -1 default and means
        // that no count was obtained.
        if (count.toLongLong() < 0)
            return false;
        if (count.toLongLong() > 0)
            return true;
        const TableDef* table = def_.baseTable(row.table);
        // The key name stays empty when the seed's table is not among the base tables or has no
        // key.
        const QString key = table && !table->key.isEmpty() ? table->key : QString();
        if (connection_.insert(row.table, row.columns, row.values, key) < 0)
            return false;
        ++result->seedRowsAdded;
        return true;
    }

    db::Connection& connection_;
    const db::Dialect& dialect_;
    const SchemaDefinition& def_;
};

} // namespace

bool runBaseScript(db::Connection& connection, BaseScriptResult* result, QString* error,
                   const SchemaDefinition& definition)
{
    BaseScriptResult local;
    BaseScriptResult& counts = result ? *result : local;
    // Clears what an earlier run left in a result the caller uses again.
    counts = {};
    auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    if (!definition.error.isEmpty())
        return fail(definition.error);
    if (!connection.isOpen())
        return fail(connectionClosedMessage());
    // Building a table's index on a large firm may take minutes: the script runs unbounded.
    const db::CommandTimeoutScope unbounded(connection, std::chrono::milliseconds(0));
    db::Transaction transaction(connection);
    if (!transaction.started())
        return fail(connection.lastError());
    BaseScript script(connection, definition);
    // The commit is tried only after every step succeeded, and a failed commit takes the same way
    // out as a failed step.
    if (!script.run(&counts) || !transaction.commit()) {
        // Read before the rollback, which may replace the connection's last message.
        const QString message = connection.lastError();
        transaction.rollback();
        // The rollback undoes the counted tables and rows, so the counts return to zero.
        counts = {};
        return fail(message);
    }
    return true;
}

} // namespace dbupdate
