// A probe is "SELECT column ... WHERE condition ORDER BY column LIMIT 1": with a partial index of
// the same condition keyed on that column both engines read the first index entry, or none.
#include "repair_probe.h"

#include "ddl.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <QCryptographicHash>

namespace dbupdate {

namespace {

const QString kPrefix = QStringLiteral("ix_onarim_");

} // namespace

// The index's name holds a digest of its condition, so a changed condition gets a new index.
QString RepairProbes::indexName(const QString& table, const QString& condition)
{
    const QByteArray digest = QCryptographicHash::hash(condition.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
    return kPrefix + table.toLower() + u'_' + QString::fromLatin1(digest);
}

void RepairProbes::note(const QString& purpose, const QString& table, const QString& column, const QString& condition)
{
    wanted_.insert(purpose + u'\n' + table.toLower(), Wanted{table, column, condition});
}

bool RepairProbes::mayMatch(const QString& purpose, const QString& table, const QString& column, const QString& condition)
{
    note(purpose, table, column, condition);
    const QString key = columnName(connection_.dialect(), column);
    db::Dataset rows;
    if (!connection_.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %1 LIMIT 1").arg(key, table, condition),
                           rows))
        return true;
    return !rows.isEmpty();
}

bool RepairProbes::existingIndexes(QStringList* names)
{
    const QString sql = connection_.engine() == db::Engine::Sqlite
        ? QStringLiteral("SELECT lower(name) FROM sqlite_master WHERE type = 'index' AND lower(name) LIKE ?")
        : QStringLiteral("SELECT lower(indexname) FROM pg_indexes WHERE schemaname = current_schema()"
                         " AND lower(indexname) LIKE ?");
    db::Dataset rows;
    if (!connection_.query(sql, rows, {kPrefix + u'%'}))
        return false;
    for (rows.first(); !rows.eof(); rows.next())
        names->append(db::Dataset::toText(rows.value(0)));
    return true;
}

void RepairProbes::keepIndexes()
{
    QStringList existing;
    if (!existingIndexes(&existing))
        return;
    QHash<QString, const Wanted*> names;
    for (const Wanted& w : std::as_const(wanted_))
        names.insert(indexName(w.table, w.condition), &w);
    for (const QString& name : std::as_const(existing))
        if (!names.contains(name))
            connection_.exec(QStringLiteral("DROP INDEX %1").arg(name));
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        if (!existing.contains(it.key()))
            connection_.exec(QStringLiteral("CREATE INDEX %1 ON %2 (%3) WHERE %4")
                                 .arg(it.key(), it.value()->table, columnName(connection_.dialect(), it.value()->column),
                                      it.value()->condition));
}

} // namespace dbupdate
