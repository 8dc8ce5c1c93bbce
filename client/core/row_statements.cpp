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

QString placeholder(const dbu::FieldValue& v, const db::Dialect& dialect, QVariantList* params)
{
    if (v.raw)
        return dbu::expressionFor(v.literal, dialect.now());
    params->append(v.bound);
    return QStringLiteral("?");
}

// The column names as the engine needs them, joined; the last list is kept, since a document
// writes row after row with the same columns.
QString columnNames(const db::Dialect& dialect, const QStringList& columns)
{
    static QStringList lastColumns;
    static QString lastNames;
    static db::Engine lastEngine = db::Engine::None;
    if (dialect.engine() == lastEngine && columns == lastColumns)
        return lastNames;
    QStringList names;
    for (const QString& column : columns)
        names << dialect.identifier(dbu::bareEntry(column).trimmed());
    lastColumns = columns;
    lastEngine = dialect.engine();
    lastNames = names.join(u',');
    return lastNames;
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

qint64 insertRow(db::Connection& c, const QString& table, const QString& key, const dbu::FieldLists& lists,
                 db::Dataset* row)
{
    const QStringList columns = listOf(lists.columns), values = listOf(lists.values);
    QStringList shown{QStringLiteral("INSERT INTO ") + table, QStringLiteral("(")};
    shown << columns << QStringLiteral(")") << QStringLiteral("VALUES(") << values << QStringLiteral(")")
          << QStringLiteral("SELECT * from %1 where %2=SCOPE_IDENTITY()").arg(table, key);
    if (columns.size() != values.size())
        throw DbError(QStringLiteral("Sütun ve değer sayıları tutmuyor"), shown);
    const db::Dialect& dialect = c.dialect();
    QString marks;
    QVariantList params;
    params.reserve(values.size());
    for (int i = 0; i < columns.size(); ++i) {
        if (i)
            marks += u',';
        marks += placeholder(dbu::entryValue(lists.values, i, dbu::bareEntry(values.at(i))), dialect, &params);
    }
    // An empty list gives "()" as the lists spell it, which the engine refuses.
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columnNames(dialect, columns), marks);
    if (!row) {
        const qint64 id = c.insertSql(sql, params, key);
        if (id < 0)
            throw DbError(c.lastError(), shown);
        return id;
    }
    // The new row comes back with the insert, as the batch's re-selection gave it.
    if (!c.query(dialect.insertReturning(sql, QStringLiteral("*")), *row, params))
        throw DbError(c.lastError(), shown);
    row->first();
    return row->integer(key);
}

void updateRow(db::Connection& c, const QString& table, const QString& key, qint64 id, const dbu::FieldLists& lists,
               db::Dataset* row)
{
    const QStringList assignments = listOf(lists.assignments);
    QStringList shown{QStringLiteral("UPDATE ") + table, QStringLiteral("SET")};
    shown << assignments << whereLine(key, id);
    const db::Dialect& dialect = c.dialect();
    QStringList sets;
    QVariantList params;
    for (int i = 0; i < assignments.size(); ++i) {
        const QString bare = dbu::bareEntry(assignments.at(i));
        const qsizetype eq = bare.indexOf(u'=');
        const QString column = (eq < 0 ? bare : bare.left(eq)).trimmed();
        const QString literal = eq < 0 ? QString() : bare.mid(eq + 1);
        sets << dialect.identifier(column) + QStringLiteral(" = ")
                    + placeholder(dbu::entryValue(lists.assignments, i, literal), dialect, &params);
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
