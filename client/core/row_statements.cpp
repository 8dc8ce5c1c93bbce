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

// The INSERT of a table, column list and placeholders as the engine runs it, with the
// returning clause when one is asked; the last one is kept (per thread), since a document
// writes row after row with the same columns.
QString insertText(const db::Dialect& dialect, const QString& table, const QStringList& columns, const QString& marks,
                   const QString& returning)
{
    struct Last {
        db::Engine engine = db::Engine::None;
        QString table, marks, returning, sql;
        QStringList columns;
    };
    thread_local Last last;
    if (dialect.engine() == last.engine && table == last.table && marks == last.marks && returning == last.returning
        && sameColumns(columns, last.columns))
        return last.sql;
    QStringList names;
    for (const QString& column : columns)
        names << dialect.identifier(dbu::bareEntry(column).trimmed());
    // An empty list gives "()" as the lists spell it, which the engine refuses.
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(u','), marks);
    last = {dialect.engine(), table, marks, returning,
            returning.isEmpty() ? sql : dialect.insertReturning(sql, returning), columns};
    return last.sql;
}

// The row the connection's last insert wrote. The offset parameter (0) keeps the statement
// prepared, as statements without parameters are prepared anew at every run.
QString lastRowText(const QString& table)
{
    thread_local QString lastTable, sql;
    if (table != lastTable) {
        sql = QStringLiteral("SELECT * FROM %1 WHERE rowid = last_insert_rowid() + ?").arg(table);
        lastTable = table;
    }
    return sql;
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
    QString marks;
    marks.reserve(2 * columns.size());
    QVariantList params;
    params.reserve(values.size());
    for (int i = 0; i < columns.size(); ++i) {
        if (i)
            marks += u',';
        marks += placeholder(dbu::valueEntryValue(lists.values, i), dialect, &params);
    }
    if (!row) {
        const qint64 id = c.insertSql(insertText(dialect, table, columns, marks, QString()), params, key);
        if (id < 0)
            throw DbError(c.lastError(), shown());
        return id;
    }
    if (dialect.engine() == db::Engine::Sqlite) {
        // SQLite hands RETURNING rows over through a temporary table, which costs more than the
        // insert itself: the row is selected again by the rowid the insert gave it, as the batch
        // re-selected it.
        if (!c.exec(insertText(dialect, table, columns, marks, QString()), params)
            || !c.query(lastRowText(table), *row, {0}))
            throw DbError(c.lastError(), shown());
        row->first();
        return row->integer(key);
    }
    // The new row comes back with the insert, as the batch's re-selection gave it.
    static const QString everyColumn = QStringLiteral("*");
    if (!c.query(insertText(dialect, table, columns, marks, everyColumn), *row, params))
        throw DbError(c.lastError(), shown());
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
