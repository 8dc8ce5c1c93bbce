// Statements of the row writer. The SQL error window shows the statement as the lists spell
// it (the literals), while the statement that runs binds each value as a parameter.
#include "row_writer.h"

#include "command_timeouts.h"
#include "sqlhatafrm.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <QVariantList>

namespace dbu {
namespace {

const QString kId = QStringLiteral("ID");

QString keyOr(const QString& keyColumn)
{
    return keyColumn.trimmed().isEmpty() ? kId : keyColumn.trimmed();
}

// Whether the table has the key column; known answers are kept per thread, database and table,
// so a bulk write asks the catalog once.
bool hasKeyColumn(db::Connection& c, const QString& table, const QString& key)
{
    struct Known {
        QString connection, table, key;
    };
    thread_local QList<Known> known;
    thread_local Known last; // a bulk write asks for the same table row after row
    const QString connection = c.connectionText();
    if (!last.table.isEmpty() && last.table == table && last.key == key && last.connection == connection)
        return true;
    for (const Known& k : known)
        if (k.connection == connection && k.table.compare(table, Qt::CaseInsensitive) == 0
            && k.key.compare(key, Qt::CaseInsensitive) == 0) {
            last = {connection, table, key};
            return true;
        }
    if (!c.columnExists(table, key))
        return false;
    if (known.size() > 512)
        known.clear();
    known.append({connection, table, key});
    return true;
}

// Column names of the shapes written last on this thread, as the engine runs them: a bulk write
// or a document repeats the same columns row after row, and then the names are found by
// comparing the lists instead of being spelled anew for every row.
struct InsertNames {
    int engine = -1;
    QStringList columns; // as the list holds them
    QStringList names;
};

const QStringList& insertNames(const db::Dialect& dialect, const QStringList& columns)
{
    constexpr int kShapes = 8;
    thread_local InsertNames shapes[kShapes];
    thread_local int next = 0;
    const int engine = int(dialect.engine());
    for (const InsertNames& s : shapes)
        if (s.engine == engine && s.columns == columns)
            return s.names;
    QStringList names;
    names.reserve(columns.size());
    for (const QString& column : columns)
        names << dialect.identifier(bareEntry(column).trimmed());
    InsertNames& s = shapes[next];
    next = (next + 1) % kShapes;
    s = {engine, columns, names};
    return s.names;
}

QString whereLine(const QString& keyColumn, int key)
{
    return QStringLiteral("where ") + keyColumn + u'=' + QString::number(key);
}

} // namespace

int insertRow(db::Connection* c, const QString& table, const QString& keyColumn, const FieldLists& lists)
{
    const QString key = keyOr(keyColumn);
    const QStringList columns = spelledList(lists.columns);
    // The statement as the lists spell it, for the error window only.
    const auto fail = [&](const QString& message) {
        QStringList shown{QStringLiteral("INSERT INTO ") + table, QStringLiteral("(")};
        shown << columns << QStringLiteral(")") << QStringLiteral("VALUES(") << spelledList(lists.values)
              << QStringLiteral(")");
        shown << QStringLiteral("SELECT %1 from %2 where %1=SCOPE_IDENTITY()").arg(key, table);
        sqlhata_goster(shown, message, c);
        return 0;
    };
    if (!c || !c->isOpen())
        return fail(noConnectionMessage());
    if (columns.size() != (lists.values ? lists.values->size() : 0))
        return fail(QStringLiteral("Sütun ve değer sayıları tutmuyor"));
    const db::Dialect& dialect = c->dialect();
    const QString now = dialect.now();
    QVariantList params;
    const QString marks = valueMarks(lists.values, now, &params);
    const QString returned = hasKeyColumn(*c, table, key) ? dialect.identifier(key) : QString();
    const db::CommandTimeoutScope timeout(*c, kStatementTimeout);
    const qint64 id = c->insert(table, insertNames(dialect, columns), params, returned, marks);
    return id < 0 ? fail(c->lastError()) : int(id);
}

bool updateRow(db::Connection* c, const QString& table, int key, const QString& keyColumn, const FieldLists& lists)
{
    const QString keyName = keyOr(keyColumn);
    const QStringList assignments = spelledList(lists.assignments);
    QStringList shown{QStringLiteral("UPDATE ") + table, QStringLiteral("SET")};
    shown << assignments << whereLine(keyName, key);
    if (!openOrReport(c, shown))
        return false;
    const db::Dialect& dialect = c->dialect();
    const QString now = dialect.now();
    QStringList sets;
    QVariantList params;
    for (int i = 0; i < assignments.size(); ++i) {
        const QString bare = bareEntry(assignments.at(i));
        const qsizetype eq = bare.indexOf(u'=');
        const QString column = (eq < 0 ? bare : bare.left(eq)).trimmed();
        sets << dialect.identifier(column) + QStringLiteral(" = ")
                    + boundMark(lists.assignments, i, literalOf(assignments.at(i), true), now, &params);
    }
    params << key;
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(table, sets.join(QStringLiteral(", ")),
                                                                         dialect.identifier(keyName));
    const db::CommandTimeoutScope timeout(*c, kDefaultTimeout);
    if (c->exec(sql, params))
        return true;
    sqlhata_goster(shown, c->lastError(), c);
    return false;
}

bool deleteRow(db::Connection* c, const QString& table, int key, const QString& keyColumn)
{
    const QString keyName = keyOr(keyColumn);
    const QStringList shown{QStringLiteral("DELETE from ") + table, whereLine(keyName, key)};
    if (!openOrReport(c, shown))
        return false;
    const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, c->dialect().identifier(keyName));
    const db::CommandTimeoutScope timeout(*c, kDefaultTimeout);
    if (c->exec(sql, {key}))
        return true;
    sqlhata_goster(shown, c->lastError(), c);
    return false;
}

} // namespace dbu
