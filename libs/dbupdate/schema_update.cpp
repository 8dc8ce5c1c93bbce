// The update run over the schema records. The catalogue is read once per table and kept up to
// date as columns are added, so an up-to-date database costs one catalogue query per table.
#include "schema_update.h"

#include "catalogue.h"
#include "database_access.h"
#include "closing_steps.h"
#include "column_type_change.h"
#include "ddl.h"
#include "lock_wait.h"
#include "one_time_repairs.h"
#include "repair_probe.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <QHash>
#include <QRegularExpression>

#include <exception>

namespace dbupdate {

QString mobileSyncUrl(const QString& host)
{
    static const QRegularExpression plainHost(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$"));
    if (!plainHost.match(host).hasMatch())
        return {};
    return QStringLiteral("http://%1:5663/veltmobilsync/service.asmx").arg(host);
}

QString notAFirmDatabaseMessage(const QString& table)
{
    return QStringLiteral("Veritabanı bir firma veritabanı değil (%1 tablosu yok); hiçbir değişiklik yapılmadı").arg(table);
}

using ColumnTypes = QHash<QString, QString>;

// A column without identity or default, as the closing steps add them.
static ColumnDef plainColumn(const QString& name, const QString& type)
{
    ColumnDef column;
    column.name = name;
    column.type = type;
    return column;
}

class SchemaUpdate::Run {
public:
    Run(SchemaUpdate& owner, db::Connection& connection, const UpdateOptions& options)
        : owner_(owner), connection_(connection), dialect_(connection.dialect()), catalogue_(connection),
          options_(options), probes_(connection)
    {
        syncUrl_ = mobileSyncUrl(options.mobileSyncHost);
        if (syncUrl_.isEmpty())
            syncUrl_ = mobileSyncUrl(UpdateOptions().mobileSyncHost);
    }

    bool execute()
    {
        const bool completed = isFirmDatabase() && createTables() && addColumns() && closingSteps();
        if (completed) {
            for (auto it = nullCounts_.cbegin(); it != nullCounts_.cend(); ++it)
                noteNullProbe(it.key());
            probes_.keepIndexes();
            closeDatabase();
        }
        owner_.catalogueQueries_ = catalogue_.queryCount();
        return completed;
    }

private:
    // The columns of a table as the database has them, name to type (the catalogue's form);
    // read once per run and kept up to date. A table that does not exist answers an empty hash.
    ColumnTypes* knownColumns(const QString& table)
    {
        const QString key = table.toLower();
        auto it = columns_.find(key);
        if (it != columns_.end())
            return &it.value();
        QList<LiveColumn> live;
        if (!catalogue_.columns(table, &live))
            return nullptr;
        ColumnTypes types;
        for (const LiveColumn& c : live)
            types.insert(c.name, c.type);
        return &columns_.insert(key, types).value();
    }

    QString liveType(const QString& originalType) const
    {
        return dialect_.columnType(originalType).toLower().remove(u' ');
    }

    // A failure that ends the run: the catalogue cannot be read or a table cannot be created.
    bool endRun(const QString& message)
    {
        owner_.error_ = message;
        return false;
    }

    // Keeps a refused step. When the connection no longer answers at all (closed, or the server
    // gone) the run ends with the database's message instead of failing every later step.
    bool keepFailure(int number, const QString& table, const QString& column, QString message = {})
    {
        if (message.isEmpty())
            message = connection_.lastError();
        if (message.isEmpty())
            message = QStringLiteral("Veritabanı hatası");
        if (!connection_.isOpen())
            return endRun(connectionClosedMessage());
        if (!connection_.exec(QStringLiteral("SELECT 1")))
            return endRun(message);
        owner_.failures_.append(FailedStep{number, table, column, message});
        return true;
    }

    // The message of a statement that failed on a table: on PostgreSQL a statement that ran
    // past the lock wait while other connections hold the table names it as in use; any other
    // failure keeps the database's message, even when clients hold the table too.
    QString failureOn(const QString& table)
    {
        const QString message = connection_.lastError();
        const bool lockWait = connection_.lastErrorWasLockTimeout();
        return lockWait && heldByOthers(connection_, table) ? tableInUseMessage(table) : message;
    }

    // A firm database made while every role could connect to it is closed to all but the firm's
    // own; one the card's user has no right to close stays in the run's failures.
    void closeDatabase()
    {
        const AccessClosing closing = closeToOtherRoles(connection_);
        owner_.closedToOthers_ = closing.outcome == AccessClosing::Closed;
        if (closing.outcome == AccessClosing::LeftOpen)
            owner_.failures_.append(FailedStep{0, QString(), QString(), closing.message});
    }

    // The run alters a firm database's own tables and never makes them. A database without them
    // (a card naming an empty or another database) is left as it is, before the first table is
    // created in it: the run would only end at the account-1 step with the engine's text.
    bool isFirmDatabase()
    {
        if (owner_.def_.baseTables.isEmpty())
            return true; // a definition without base tables (a test's) names none to look for
        for (const char* name : {"chtanim", "carihareket", "fatura", "ayar"}) {
            const QString table = QString::fromLatin1(name);
            const ColumnTypes* existing = knownColumns(table);
            if (!existing)
                return endRun(catalogue_.lastError());
            if (existing->isEmpty())
                return endRun(notAFirmDatabaseMessage(table));
        }
        return true;
    }

    // Tables the update owns, created when missing. Not guarded: a failure ends the run.
    bool createTables()
    {
        for (const TableDef& table : owner_.def_.createdTables) {
            ColumnTypes* existing = knownColumns(table.name);
            if (!existing)
                return endRun(catalogue_.lastError());
            ++owner_.checked_;
            if (!existing->isEmpty())
                continue;
            if (!connection_.exec(createTableSql(dialect_, table)))
                return endRun(connection_.lastError());
            for (const ColumnDef& c : table.columns)
                existing->insert(c.name, liveType(c.type));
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
        ColumnTypes* existing = knownColumns(step.table);
        if (!existing)
            return endRun(catalogue_.lastError());
        ColumnDef column = step.column;
        if (column.defaultValue == QLatin1String(kMobileSyncUrlToken))
            column.defaultValue = syncUrl_;
        if (!existing->contains(column.name)) {
            if (!connection_.exec(addColumnSql(dialect_, step.table, column)))
                return keepFailure(step.number, step.table, column.name, failureOn(step.table));
            existing->insert(column.name, liveType(column.type));
            ++owner_.changed_;
        }
        if (column.hasDefault && mayHoldNulls(step.table, column.name)
            && !connection_.exec(fillNullsSql(dialect_, step.table, column)))
            return keepFailure(step.number, step.table, column.name, failureOn(step.table));
        return true;
    }

    // Whether a defaulted column may hold NULLs. The first question about a table probes whether
    // any of its defaulted columns holds one (an index probe, see RepairProbes) and only then
    // counts the NULLs of each in one scan, so an up-to-date table is not read at all; a column
    // the count does not know (added later, or the count failed) is filled.
    bool mayHoldNulls(const QString& table, const QString& column)
    {
        const QString key = table.toLower();
        auto it = nullCounts_.find(key);
        if (it == nullCounts_.end())
            it = nullCounts_.insert(key, countNulls(table));
        const auto count = it->constFind(column);
        return count == it->constEnd() || count.value() > 0;
    }

    // The table's defaulted columns that it has now, in step order.
    QStringList defaultedColumns(const QString& table)
    {
        const ColumnTypes* existing = knownColumns(table);
        QStringList names;
        for (const AddColumnStep& s : owner_.def_.steps) {
            const QString& name = s.column.name;
            if (s.table == table && s.column.hasDefault && existing && existing->contains(name) && !names.contains(name))
                names << name;
        }
        return names;
    }

    QString nullTest(const QStringList& names) const
    {
        QStringList tests;
        for (const QString& name : names)
            tests << QStringLiteral("%1 IS NULL").arg(columnName(dialect_, name));
        return tests.join(QStringLiteral(" OR "));
    }

    // The next run asks about the columns the table has at the end of this one.
    void noteNullProbe(const QString& table)
    {
        const QStringList names = defaultedColumns(table);
        if (!names.isEmpty())
            probes_.note(QStringLiteral("nulls"), table, names.first(), nullTest(names));
    }

    QHash<QString, qint64> countNulls(const QString& table)
    {
        const QStringList names = defaultedColumns(table);
        QStringList counts;
        for (const QString& name : names)
            counts << QStringLiteral("COUNT(*) - COUNT(%1)").arg(columnName(dialect_, name));
        db::Dataset result;
        QHash<QString, qint64> nulls;
        if (!names.isEmpty() && !probes_.mayMatch(QStringLiteral("nulls"), table, names.first(), nullTest(names))) {
            for (const QString& name : std::as_const(names))
                nulls.insert(name, 0);
            return nulls;
        }
        if (names.isEmpty() || !connection_.query(QStringLiteral("SELECT %1 FROM %2").arg(counts.join(u','), table), result)
            || result.isEmpty())
            return nulls;
        result.first();
        for (int i = 0; i < names.size(); ++i)
            nulls.insert(names[i], db::Dataset::toInteger(result.value(i)));
        return nulls;
    }

    // The closing steps: old terminal columns dropped, column types brought to the current
    // ones, settings left empty repaired, the terminal's cash-desk column, account 1 as the cash
    // desk, the promissory-note table and the movements of vanished invoices. Steps that only
    // repair are guarded (a failure is kept and the run goes on); the cash-desk lookup and the
    // two once-only repairs end the run on a database error.
    bool closingSteps()
    {
        return dropColumn(QStringLiteral("terminal"), kDroppedTerminalColumns[0])
            && changeTypes(singleTypeChanges())
            && repair(stockBarcodeDefaults()) && repair(terminalReturnWarehouses())
            && repair(terminalSettingDefaults())
            && dropColumn(QStringLiteral("terminal"), kDroppedTerminalColumns[1])
            && repair(layoutDefaults()) && repair(accountVatIncludedDefault())
            && changeTypes(typeChangeBatch()) && changeTypes(copyTableWidenings())
            && cashDeskColumn() && accountOneIsCashDesk() && promissoryNoteTable()
            && movementsOfVanishedInvoices();
    }

    // Drops an old column when the table still has it.
    bool dropColumn(const QString& table, const QString& column)
    {
        ColumnTypes* existing = knownColumns(table);
        if (!existing)
            return keepFailure(0, table, column);
        if (!existing->contains(column))
            return true;
        if (!connection_.exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(table, columnName(dialect_, column))))
            return keepFailure(0, table, column, failureOn(table));
        existing->remove(column);
        return true;
    }

    bool changeTypes(const QList<TypeChange>& changes)
    {
        for (const TypeChange& change : changes)
            if (!changeType(change))
                return false;
        return true;
    }

    // Brings a column to its current type; a missing column, or one that has the type, needs
    // nothing. A change that stored values do not fit is reported as a failed step.
    bool changeType(const TypeChange& change)
    {
        ColumnTypes* existing = knownColumns(change.table);
        if (!existing)
            return keepFailure(0, change.table, change.column);
        const auto column = existing->find(change.column);
        const QString type = liveType(change.type);
        if (column == existing->end() || column.value() == type)
            return true;
        qint64 unfit = 0;
        QList<qint64> unfitIds;
        QString error;
        switch (changeColumnType(connection_, change, &unfit, &unfitIds, &error)) {
        case TypeChangeOutcome::Made:
            column.value() = type;
            return true;
        case TypeChangeOutcome::NotNeeded:
            return true;
        case TypeChangeOutcome::DoesNotFit:
            owner_.failures_.append(FailedStep{0, change.table, change.column,
                                               QStringLiteral("%1 değer %2 tipine sığmıyor%3; sütun %4 olarak kaldı")
                                                   .arg(unfit)
                                                   .arg(change.type, unfitRows(unfit, unfitIds), column.value())});
            return true;
        case TypeChangeOutcome::TableInUse:
            owner_.failures_.append(FailedStep{0, change.table, change.column, tableInUseMessage(change.table)});
            return true;
        case TypeChangeOutcome::Failed:
            break;
        }
        return keepFailure(0, change.table, change.column, error);
    }

    // " (ID 12, 45, ...)": the rows the administrator shortens before the next run; the dots
    // when more rows hold such a value than are named.
    static QString unfitRows(qint64 unfit, const QList<qint64>& ids)
    {
        if (ids.isEmpty())
            return {};
        QStringList names;
        for (const qint64 id : ids)
            names << QString::number(id);
        if (unfit > ids.size())
            names << QStringLiteral("...");
        return QStringLiteral(" (ID %1)").arg(names.join(QStringLiteral(", ")));
    }

    // One guarded block: the statements run in order until the first that fails.
    bool repair(const RepairBatch& batch)
    {
        if (!needsRepair(batch))
            return true;
        for (const QString& statement : batch.statements)
            if (!connection_.exec(statement))
                return keepFailure(0, batch.table, QString(), failureOn(batch.table));
        return true;
    }

    // False when no row meets the batch's probe, so that none of its statements would change a
    // row. A batch naming a missing column runs as it is, to report the column as it always did.
    bool needsRepair(const RepairBatch& batch)
    {
        const ColumnTypes* existing = knownColumns(batch.table);
        if (!existing || batch.probe.isEmpty())
            return true;
        for (const QString& column : batch.columns)
            if (!existing->contains(column))
                return true;
        return probes_.mayMatch(QStringLiteral("repair ") + batch.columns.first(), batch.table, batch.columns.first(),
                                batch.probe);
    }

    // The terminal's cash-desk column: added when missing, and then every terminal uses cash
    // desk 1. A terminal table that has the column keeps its values, so the column and its value
    // are one transaction: a run stopped between the two would leave terminals without a cash
    // desk that no later run sets.
    bool cashDeskColumn()
    {
        const QString table = QStringLiteral("terminal");
        ColumnTypes* existing = knownColumns(table);
        if (!existing)
            return endRun(catalogue_.lastError());
        const ColumnDef column = plainColumn(QStringLiteral("NAKITKASAID"), QStringLiteral("BigInt"));
        if (existing->contains(column.name))
            return true;
        ++owner_.checked_;
        db::Transaction transaction(connection_);
        if (!transaction.started() || !connection_.exec(addColumnSql(dialect_, table, column))
            || !connection_.exec(QStringLiteral("UPDATE terminal SET NAKITKASAID = 1")) || !transaction.commit()) {
            const QString message = connection_.lastError();
            transaction.rollback(); // before the failure is kept: it asks the connection again
            return keepFailure(0, table, column.name, message);
        }
        existing->insert(column.name, liveType(column.type));
        ++owner_.changed_;
        return true;
    }

    bool accountOneIsCashDesk()
    {
        OneTimeRepairs repairs(connection_);
        return repairs.accountOneIsCashDesk() || endRun(repairs.lastError());
    }

    // An empty promissory-note table of an older layout is made anew in the current one; a table
    // with rows keeps them and gets the current columns that it lacks. A missing table stays
    // missing (the count fails, which ends the step).
    bool promissoryNoteTable()
    {
        const QString table = QStringLiteral("senettanim");
        bool rows = false;
        if (!hasRows(table, &rows))
            return keepFailure(0, table, QString());
        const TableDef* current = owner_.def_.baseTable(table);
        if (!current)
            return true; // a definition without the table (a test's) has no layout to bring
        if (!rows) {
            if (hasLayout(table, *current))
                return true;
            if (!recreateEmpty(*current, &rows))
                return false;
            if (!rows)
                return true;
        }
        for (const char* name : {"TARIH", "KAYITNO", "DURUM", "CIROLU"}) {
            const ColumnDef* column = current->column(QString::fromLatin1(name));
            if (!addColumn(AddColumnStep{0, table, plainColumn(column->name, column->type)}))
                return false;
        }
        return true;
    }

    // Whether the table has rows at all, whatever their key holds (a row of an older table without
    // an ID is a note all the same): the first row, not a count over the whole table.
    bool hasRows(const QString& table, bool* rows)
    {
        db::Dataset result;
        if (!connection_.query(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 AS R FROM %1 LIMIT 1) s").arg(table), result))
            return false;
        result.first();
        *rows = !result.isEmpty() && db::Dataset::toInteger(result.value(0)) > 0;
        return true;
    }

    // Whether a table has exactly the given columns in order with their types.
    bool hasLayout(const QString& table, const TableDef& layout)
    {
        QList<LiveColumn> live;
        if (!catalogue_.columns(table, &live) || live.size() != layout.columns.size())
            return false;
        for (int i = 0; i < live.size(); ++i)
            if (live[i].name != layout.columns[i].name
                || (!layout.columns[i].identity && live[i].type != liveType(layout.columns[i].type)))
                return false;
        return true;
    }

    // Drops an empty table and creates it in its current layout, in one transaction. The table
    // is found empty again under its lock, so a row saved since the first look is not dropped
    // with it: `rows` then tells the caller to keep the table (SQLite's BEGIN IMMEDIATE already
    // holds the write lock).
    bool recreateEmpty(const TableDef& layout, bool* rows)
    {
        db::Transaction transaction(connection_);
        bool ok = transaction.started()
                  && (dialect_.engine() != db::Engine::Postgres
                      || connection_.exec(QStringLiteral("LOCK TABLE %1 IN ACCESS EXCLUSIVE MODE").arg(layout.name)))
                  && hasRows(layout.name, rows);
        if (ok && *rows) {
            transaction.rollback();
            return true;
        }
        ok = ok && connection_.exec(QStringLiteral("DROP TABLE %1").arg(layout.name))
             && connection_.exec(createTableSql(dialect_, layout)) && transaction.commit();
        if (!ok) {
            const QString message = connection_.lastError();
            transaction.rollback(); // before the failure is kept: it asks the connection again
            return keepFailure(0, layout.name, QString(), message);
        }
        columns_.remove(layout.name.toLower());
        return true;
    }

    // Removes invoice movements whose invoice is gone, keeping a copy of each; see OneTimeRepairs.
    bool movementsOfVanishedInvoices()
    {
        const ColumnTypes* movements = knownColumns(QStringLiteral("carihareket"));
        const ColumnTypes* copies = knownColumns(QStringLiteral("iptal_carihareket"));
        if (!movements || !copies)
            return endRun(catalogue_.lastError());
        // Without a copy table that can take the stamped copies nothing is removed.
        for (const char* needed : {"ID", "SKULLANICI", "STARIHSAAT"})
            if (!copies->contains(QLatin1String(needed))) {
                owner_.failures_.append(FailedStep{0, QStringLiteral("iptal_carihareket"), QString::fromLatin1(needed),
                                                   QStringLiteral("Kopya tablosu eksik; faturası silinmiş cari hareketler silinmedi")});
                return true;
            }
        QStringList both;
        for (auto it = movements->cbegin(); it != movements->cend(); ++it)
            if (copies->contains(it.key()) && it.key() != u"SKULLANICI" && it.key() != u"STARIHSAAT")
                both << it.key();
        both.sort();
        OneTimeRepairs repairs(connection_);
        if (!repairs.removeMovementsOfVanishedInvoices(both, movements->contains(QStringLiteral("FATURAID")),
                                                       &owner_.removed_))
            return endRun(repairs.lastError());
        return true;
    }

    SchemaUpdate& owner_;
    db::Connection& connection_;
    const db::Dialect& dialect_;
    Catalogue catalogue_;
    const UpdateOptions& options_;
    QString syncUrl_;
    QHash<QString, ColumnTypes> columns_;
    QHash<QString, QHash<QString, qint64>> nullCounts_;
    RepairProbes probes_;
};

bool SchemaUpdate::run(db::Connection& connection, const UpdateOptions& options)
{
    return run(&connection, options);
}

bool SchemaUpdate::run(db::Connection* connection, const UpdateOptions& options)
{
    checked_ = 0;
    changed_ = 0;
    removed_ = 0;
    closedToOthers_ = false;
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
    // A column type change or an index over a large table may take minutes: the update runs
    // unbounded, as an administrator's job that must finish. Only its waits for a table that
    // clients hold are bounded, so that a client's open transaction cannot hold it for ever.
    const db::CommandTimeoutScope unbounded(*connection, std::chrono::milliseconds(0));
    const LockWaitScope lockWait(*connection, options.lockWait);
    Run run(*this, *connection, options);
    // A run that an exception ends reports the exception's text, so the firm's row names why.
    try {
        return run.execute();
    } catch (const std::exception& e) {
        error_ = QString::fromLocal8Bit(e.what()).trimmed();
    } catch (...) {
    }
    if (error_.isEmpty())
        error_ = QStringLiteral("Beklenmeyen hata");
    return false;
}

} // namespace dbupdate
