// Comparison of live tables with their definitions, shared by the base-script and update tests.
#include "schema_checks.h"

#include "base_script.h"

#include "db/dialect.h"

#include <QTest>

namespace schemachecks {

// Checks run from whole table to single column: compareTable reads the live columns through the
// catalogue and hands each pair to compareColumn, which uses expectedType for the engine's
// spelling of a type. An empty string means no difference; otherwise the first difference found is
// returned as text and the rest stays unchecked. The other helpers prepare a database, run the
// update and derive what a run should count.
QString expectedType(const db::Dialect& dialect, const QString& originalType)
{
    return dialect.columnType(originalType).toLower().remove(u' ');
}

QString compareColumn(const db::Dialect& dialect, const dbupdate::LiveColumn& live, const dbupdate::ColumnDef& want)
{
    const QString where = want.name + QStringLiteral(": ");
    if (live.name != want.name)
        return where + QStringLiteral("found column %1").arg(live.name);
    if (live.identity != want.identity)
        return where + QStringLiteral("identity %1").arg(live.identity);
    // An identity column ends here, so neither its type nor its default is compared.
    if (want.identity)
        return {};
    const QString type = live.type.toLower().remove(u' ');
    if (type != expectedType(dialect, want.type))
        return where + QStringLiteral("type %1, expected %2").arg(type, expectedType(dialect, want.type));
    // Works both ways: a missing default fails, and so does one the definition does not have.
    if (want.hasDefault != !live.defaultValue.isEmpty())
        return where + QStringLiteral("default \"%1\"").arg(live.defaultValue);
    // Looks for the wanted text inside the reported default, since an engine may report it with
    // quotes or a cast around it.
    if (want.hasDefault && !live.defaultValue.contains(want.defaultValue))
        return where + QStringLiteral("default \"%1\", expected %2").arg(live.defaultValue, want.defaultValue);
    return {};
}

QString compareTable(dbupdate::Catalogue& catalogue, const db::Dialect& dialect, const dbupdate::TableDef& want)
{
    QList<dbupdate::LiveColumn> live;
    if (!catalogue.columns(want.name, &live))
        return want.name + QStringLiteral(": ") + catalogue.lastError();
    // Equal sizes are what keep want.columns[i] in range in the loop below.
    if (live.size() != want.columns.size())
        return QStringLiteral("%1: %2 columns, expected %3").arg(want.name).arg(live.size()).arg(want.columns.size());
    for (int i = 0; i < live.size(); ++i) {
        const QString difference = compareColumn(dialect, live[i], want.columns[i]);
        if (!difference.isEmpty())
            return want.name + u'.' + difference;
    }
    return {};
}

void makeBase(db::Connection& connection)
{
    QString error;
    QVERIFY2(dbupdate::runBaseScript(connection, nullptr, &error), qPrintable(error));
}

void verifyRun(dbupdate::SchemaUpdate& update, db::Connection& connection, const dbupdate::UpdateOptions& options)
{
    QVERIFY2(update.run(connection, options), qPrintable(update.error()));
    // Logged before the check, because a failing QVERIFY leaves the function at once.
    for (const dbupdate::FailedStep& f : update.failures())
        qWarning("step %d %s.%s: %s", f.number, qPrintable(f.table), qPrintable(f.column), qPrintable(f.message));
    QVERIFY(update.failures().isEmpty());
}

int fullRunChecks(const dbupdate::SchemaDefinition& def)
{
    return int(def.createdTables.size() + def.steps.size());
}

// The pointer points into def, so it holds only while def lives and its list is unchanged.
const dbupdate::TableDef* createdTable(const dbupdate::SchemaDefinition& def, const QString& name)
{
    for (const dbupdate::TableDef& t : def.createdTables)
        if (t.name == name)
            return &t;
    return nullptr;
}

} // namespace schemachecks
