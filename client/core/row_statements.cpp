// Building and running the record writers' INSERT, UPDATE, DELETE and re-selection.
#include "row_statements.h"

#include "db_error.h"

#include "db/connection.h"
#include "db/dialect.h"

namespace core {
namespace {

QStringList listOf(const QStringList* list)
{
    return list ? *list : QStringList();
}

// Whether two column lists are the same; entries that share their text (the field lists make
// each later column's entry once) compare without reading it.
bool sameColumns(const QStringList& a, const QStringList& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QString& x = a.at(i);
        const QString& y = b.at(i);
        if (x.constData() != y.constData() && x != y)
            return false;
    }
    return true;
}

// The column names of an INSERT as the engine runs it; the last list is kept (per thread), since
// a document writes row after row with the same columns.
const QStringList& insertNames(const db::Dialect& dialect, const QStringList& columns)
{
    struct Last {
        db::Engine engine = db::Engine::None;
        QStringList columns, names;
    };
    thread_local Last last;
    if (dialect.engine() == last.engine && sameColumns(columns, last.columns))
        return last.names;
    QStringList names;
    for (const QString& column : columns)
        names << dialect.identifier(dbu::bareEntry(column).trimmed());
    last = {dialect.engine(), columns, names};
    return last.names;
}

QString whereLine(const QString& key, qint64 id)
{
    return QStringLiteral("where %1=%2").arg(key).arg(id);
}

} // namespace

QString floatLiteral(double value)
{
    return dbu::numberLiteral(value);
}

qint64 insertRow(db::Connection& c, const QString& table, const QString& key, const dbu::FieldLists& lists)
{
    const QStringList columns = listOf(lists.columns), values = listOf(lists.values);
    // The batch as the lists spell it, for the error window; built only on a failure.
    const auto shown = [&] {
        QStringList lines{QStringLiteral("INSERT INTO ") + table, QStringLiteral("(")};
        lines << columns << QStringLiteral(")") << QStringLiteral("VALUES(") << values << QStringLiteral(")")
              << QStringLiteral("SELECT * from %1 where %2=SCOPE_IDENTITY()").arg(table, key);
        return lines;
    };
    if (columns.size() != values.size())
        throw DbError(QStringLiteral("Sütun ve değer sayıları tutmuyor"), shown());
    const db::Dialect& dialect = c.dialect();
    const QString now = dialect.now();
    QVariantList params;
    const QString marks = dbu::valueMarks(lists.values, now, &params);
    const qint64 id = c.insert(table, insertNames(dialect, columns), params, key, marks);
    if (id < 0)
        throw DbError(c.lastError(), shown());
    return id;
}

void updateRow(db::Connection& c, const QString& table, const QString& key, qint64 id, const dbu::FieldLists& lists,
               db::Dataset* row)
{
    const QStringList assignments = listOf(lists.assignments);
    QStringList shown{QStringLiteral("UPDATE ") + table, QStringLiteral("SET")};
    shown << assignments << whereLine(key, id);
    const db::Dialect& dialect = c.dialect();
    const QString now = dialect.now();
    QStringList sets;
    QVariantList params;
    for (int i = 0; i < assignments.size(); ++i) {
        const QString bare = dbu::bareEntry(assignments.at(i));
        const qsizetype eq = bare.indexOf(u'=');
        const QString column = (eq < 0 ? bare : bare.left(eq)).trimmed();
        sets << dialect.identifier(column) + QStringLiteral(" = ")
                    + dbu::boundMark(lists.assignments, i, dbu::literalOf(assignments.at(i), true), now, &params);
    }
    params << id;
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(table, sets.join(QStringLiteral(", ")), key);
    if (!c.exec(sql, params))
        throw DbError(c.lastError(), shown);
    if (row)
        openRow(c, table, key, id, *row);
}

void deleteRow(db::Connection& c, const QString& table, const QString& key, qint64 id)
{
    if (!c.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, key), {id}))
        throw DbError(c.lastError(), {QStringLiteral("DELETE from ") + table, whereLine(key, id)});
}

bool openRow(db::Connection& c, const QString& table, const QString& key, qint64 id, db::Dataset& row)
{
    if (!c.query(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table, key), row, {id}))
        throw DbError(c.lastError(), {QStringLiteral("select * from %1 where %2=%3").arg(table, key).arg(id)});
    row.first();
    return !row.isEmpty();
}

} // namespace core
