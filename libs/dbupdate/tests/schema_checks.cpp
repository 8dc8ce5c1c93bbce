// Comparison of live tables with their definitions, shared by the base-script and update tests.
#include "schema_checks.h"

#include "db/dialect.h"

namespace schemachecks {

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
    if (want.identity)
        return {};
    const QString type = live.type.toLower().remove(u' ');
    if (type != expectedType(dialect, want.type))
        return where + QStringLiteral("type %1, expected %2").arg(type, expectedType(dialect, want.type));
    if (want.hasDefault != !live.defaultValue.isEmpty())
        return where + QStringLiteral("default \"%1\"").arg(live.defaultValue);
    if (want.hasDefault && !live.defaultValue.contains(want.defaultValue))
        return where + QStringLiteral("default \"%1\", expected %2").arg(live.defaultValue, want.defaultValue);
    return {};
}

QString compareTable(dbupdate::Catalogue& catalogue, const db::Dialect& dialect, const dbupdate::TableDef& want)
{
    QList<dbupdate::LiveColumn> live;
    if (!catalogue.columns(want.name, &live))
        return want.name + QStringLiteral(": ") + catalogue.lastError();
    if (live.size() != want.columns.size())
        return QStringLiteral("%1: %2 columns, expected %3").arg(want.name).arg(live.size()).arg(want.columns.size());
    for (int i = 0; i < live.size(); ++i) {
        const QString difference = compareColumn(dialect, live[i], want.columns[i]);
        if (!difference.isEmpty())
            return want.name + u'.' + difference;
    }
    return {};
}

} // namespace schemachecks
