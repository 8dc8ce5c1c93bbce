// The update run over the schema records. The catalogue is read once per table and kept up to
// date as columns are added, so an up-to-date database costs one catalogue query per table.
#include "schema_update.h"

#include "catalogue.h"
#include "ddl.h"

#include "db/connection.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace dbupdate {

QString mobileSyncUrl(const QString& host)
{
    static const QRegularExpression plainHost(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$"));
    if (!plainHost.match(host).hasMatch())
        return {};
    return QStringLiteral("http://%1:5663/veltmobilsync/service.asmx").arg(host);
}

class SchemaUpdate::Run {
public:
    Run(SchemaUpdate& owner, db::Connection& connection, const UpdateOptions& options)
        : owner_(owner), connection_(connection), dialect_(connection.dialect()), catalogue_(connection),
          options_(options)
    {
        syncUrl_ = mobileSyncUrl(options.mobileSyncHost);
        if (syncUrl_.isEmpty())
            syncUrl_ = mobileSyncUrl(UpdateOptions().mobileSyncHost);
    }

    bool execute()
    {
        const bool completed = createTables() && addColumns() && closingSteps();
        owner_.catalogueQueries_ = catalogue_.queryCount();
        return completed;
    }

private:
    // The column names of a table as the database has them; read once per run. A table that
    // does not exist answers an empty set.
    QSet<QString>* knownColumns(const QString& table)
    {
        const QString key = table.toLower();
        auto it = columns_.find(key);
        if (it != columns_.end())
            return &it.value();
        QList<LiveColumn> live;
        if (!catalogue_.columns(table, &live))
            return nullptr;
        QSet<QString> names;
        for (const LiveColumn& c : live)
            names.insert(c.name);
        return &columns_.insert(key, names).value();
    }

    // A failure that ends the run: the catalogue cannot be read or a table cannot be created.
    bool endRun(const QString& message)
    {
        owner_.error_ = message;
        return false;
    }

    // Keeps a refused step. When the connection no longer answers at all (closed, or the server
    // gone) the run ends with the database's message instead of failing every later step.
    bool keepFailure(int number, const QString& table, const QString& column)
    {
        QString message = connection_.lastError();
        if (message.isEmpty())
            message = QStringLiteral("Veritabanı hatası");
        if (!connection_.isOpen())
            return endRun(connectionClosedMessage());
        if (!connection_.exec(QStringLiteral("SELECT 1")))
            return endRun(message);
        owner_.failures_.append(FailedStep{number, table, column, message});
        return true;
    }

    // Tables the update owns, created when missing. Not guarded: a failure ends the run.
    bool createTables()
    {
        for (const TableDef& table : owner_.def_.createdTables) {
            QSet<QString>* existing = knownColumns(table.name);
            if (!existing)
                return endRun(catalogue_.lastError());
            ++owner_.checked_;
            if (!existing->isEmpty())
                continue;
            if (!connection_.exec(createTableSql(dialect_, table)))
                return endRun(connection_.lastError());
            for (const ColumnDef& c : table.columns)
                existing->insert(c.name);
            ++owner_.changed_;
        }
        return true;
    }

    bool addColumns()
    {
        for (const AddColumnStep& step : owner_.def_.steps) {
            if (!addColumn(step))
                return false;
            if (options_.afterStep)
                options_.afterStep(step.number);
        }
        return true;
    }

    // One step: add the column when missing, then give NULLs the default. A database error of
    // the step is kept and the run goes on; only an unreadable catalogue ends it.
    bool addColumn(const AddColumnStep& step)
    {
        ++owner_.checked_;
        QSet<QString>* existing = knownColumns(step.table);
        if (!existing)
            return endRun(catalogue_.lastError());
        ColumnDef column = step.column;
        if (column.defaultValue == QLatin1String(kMobileSyncUrlToken))
            column.defaultValue = syncUrl_;
        if (!existing->contains(column.name)) {
            if (!connection_.exec(addColumnSql(dialect_, step.table, column)))
                return keepFailure(step.number, step.table, column.name);
            existing->insert(column.name);
            ++owner_.changed_;
        }
        if (column.hasDefault && mayHoldNulls(step.table, column.name)
            && !connection_.exec(fillNullsSql(dialect_, step.table, column)))
            return keepFailure(step.number, step.table, column.name);
        return true;
    }

    // Whether a defaulted column may hold NULLs. The first question about a table counts the NULLs
    // of all its defaulted columns in one scan, so an up-to-date table is read once, not once per
    // column; a column the count does not know (added later, or the count failed) is filled.
    bool mayHoldNulls(const QString& table, const QString& column)
    {
        const QString key = table.toLower();
        auto it = nullCounts_.find(key);
        if (it == nullCounts_.end())
            it = nullCounts_.insert(key, countNulls(table));
        const auto count = it->constFind(column);
        return count == it->constEnd() || count.value() > 0;
    }

    QHash<QString, qint64> countNulls(const QString& table)
    {
        const QSet<QString>* existing = knownColumns(table);
        QStringList names;
        QStringList counts;
        for (const AddColumnStep& s : owner_.def_.steps) {
            const QString& name = s.column.name;
            if (s.table == table && s.column.hasDefault && existing && existing->contains(name) && !names.contains(name)) {
                names << name;
                counts << QStringLiteral("COUNT(*) - COUNT(%1)").arg(columnName(dialect_, name));
            }
        }
        db::Dataset result;
        QHash<QString, qint64> nulls;
        if (names.isEmpty() || !connection_.query(QStringLiteral("SELECT %1 FROM %2").arg(counts.join(u','), table), result)
            || result.isEmpty())
            return nulls;
        result.first();
        for (int i = 0; i < names.size(); ++i)
            nulls.insert(names[i], db::Dataset::toInteger(result.value(i)));
        return nulls;
    }

    // The closing steps (drops, type changes, data repairs, the terminal's cash-desk column, the
    // promissory-note table, movements of vanished invoices) join here, after the add-column steps.
    bool closingSteps() { return true; }

    SchemaUpdate& owner_;
    db::Connection& connection_;
    const db::Dialect& dialect_;
    Catalogue catalogue_;
    const UpdateOptions& options_;
    QString syncUrl_;
    QHash<QString, QSet<QString>> columns_;
    QHash<QString, QHash<QString, qint64>> nullCounts_;
};

bool SchemaUpdate::run(db::Connection& connection, const UpdateOptions& options)
{
    return run(&connection, options);
}

bool SchemaUpdate::run(db::Connection* connection, const UpdateOptions& options)
{
    checked_ = 0;
    changed_ = 0;
    catalogueQueries_ = 0;
    failures_.clear();
    error_.clear();
    if (!def_.error.isEmpty()) {
        error_ = def_.error;
        return false;
    }
    if (!connection || !connection->isOpen()) {
        error_ = connectionClosedMessage();
        return false;
    }
    Run run(*this, *connection, options);
    return run.execute();
}

} // namespace dbupdate
