// One column's type change: a count of the values the new type would cut, then on PostgreSQL
// ALTER COLUMN ... TYPE; SQLite stores any value in any column, so it has nothing to alter.
#include "column_type_change.h"

#include "ddl.h"
#include "lock_wait.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <QRegularExpression>

#include <optional>

namespace dbupdate {

namespace {

// The condition that a value does not fit the type; empty when the type has no such bound here.
QString unfitTest(const db::Dialect& dialect, const TypeChange& change)
{
    static const QRegularExpression text(QStringLiteral("^n?varchar\\((\\d+)\\)$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression number(QStringLiteral("^numeric\\((\\d+),(\\d+)\\)$"), QRegularExpression::CaseInsensitiveOption);
    const QString name = columnName(dialect, change.column);
    // Measured as text: an older column of another kind (a date, a number) becomes the text
    // that its values give, which PostgreSQL's cast would cut at the new width.
    if (const auto m = text.match(change.type); m.hasMatch())
        return QStringLiteral("LENGTH(CAST(%1 AS text)) > %2").arg(name, m.captured(1));
    if (const auto m = number.match(change.type); m.hasMatch()) {
        const int scale = m.captured(2).toInt();
        const int integerDigits = m.captured(1).toInt() - scale;
        const QString tooLarge = QStringLiteral("ABS(%1) >= 1%2").arg(name, QString(integerDigits, u'0'));
        if (dialect.engine() != db::Engine::Postgres)
            return tooLarge; // SQLite keeps the stored value whatever the declared scale
        // A price or rate with more decimals than the new scale would be rounded by the change.
        const QString exact = QStringLiteral("CAST(%1 AS numeric)").arg(name);
        return QStringLiteral("%1 OR %2 <> ROUND(%2, %3)").arg(tooLarge, exact).arg(scale);
    }
    // PostgreSQL's cast to int rounds a fraction: such a value (its text has a decimal digit
    // other than 0) does not fit. SQLite keeps the stored value.
    if (change.type.compare(QLatin1String("int"), Qt::CaseInsensitive) == 0 && dialect.engine() == db::Engine::Postgres)
        return QStringLiteral("CAST(%1 AS text) ~ '[.][0-9]*[1-9]'").arg(name);
    return {};
}

// A failed outcome with the statement's message, read before a rollback or a later query.
TypeChangeOutcome failed(db::Connection& connection, QString* error)
{
    *error = connection.lastError();
    return TypeChangeOutcome::Failed;
}

} // namespace

TypeChangeOutcome changeColumnType(db::Connection& connection, const TypeChange& change, qint64* unfit,
                                   QList<qint64>* unfitIds, QString* error)
{
    const db::Dialect& dialect = connection.dialect();
    *unfit = 0;
    unfitIds->clear();
    // SQLite alters nothing and only counts: no transaction, which there would take the write lock.
    std::optional<db::Transaction> transaction;
    if (dialect.engine() == db::Engine::Postgres) {
        transaction.emplace(connection);
        if (!transaction->started())
            return failed(connection, error);
        if (!connection.exec(QStringLiteral("LOCK TABLE %1 IN ACCESS EXCLUSIVE MODE").arg(change.table))) {
            failed(connection, error);
            transaction->rollback(); // before the question about the lock's holders
            return heldByOthers(connection, change.table) ? TypeChangeOutcome::TableInUse : TypeChangeOutcome::Failed;
        }
    }
    const QString test = unfitTest(dialect, change);
    if (!test.isEmpty()) {
        db::Dataset result;
        if (!connection.query(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(change.table, test), result))
            return failed(connection, error);
        result.first();
        *unfit = result.isEmpty() ? 0 : db::Dataset::toInteger(result.value(0));
        if (*unfit > 0) {
            db::Dataset rows;
            if (connection.query(QStringLiteral("SELECT ID FROM %1 WHERE %2 ORDER BY ID LIMIT %3").arg(change.table, test).arg(kUnfitIdsShown),
                                 rows))
                for (rows.first(); !rows.eof(); rows.next())
                    unfitIds->append(db::Dataset::toInteger(rows.value(0)));
            return TypeChangeOutcome::DoesNotFit;
        }
    }
    const QString sql = dialect.alterColumnTypeSql(change.table, change.column, dialect.columnType(change.type));
    if (sql.isEmpty())
        return TypeChangeOutcome::NotNeeded;
    if (!connection.exec(sql) || (transaction && !transaction->commit()))
        return failed(connection, error);
    return TypeChangeOutcome::Made;
}

} // namespace dbupdate
