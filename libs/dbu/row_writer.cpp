// Statements of the row writer. The SQL error window shows the statement as the lists spell
// it (the literals), while the statement that runs binds each value as a parameter.
#include "row_writer.h"

#include "sqlhatafrm.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <QHash>
#include <QVariantList>

namespace dbu {
namespace {

const QString kId = QStringLiteral("ID");

QString keyOr(const QString& keyColumn)
{
    return keyColumn.trimmed().isEmpty() ? kId : keyColumn.trimmed();
}

QStringList listOrEmpty(const QStringList* list)
{
    return list ? *list : QStringList();
}

// Whether the table has the key column; known answers are kept per thread, database and table,
// so a bulk write asks the catalog once.
bool hasKeyColumn(db::Connection& c, const QString& table, const QString& key)
{
    struct Known {
        QString connection, table, key;
    };
    thread_local QList<Known> known;
    const QString connection = c.connectionText();
    for (const Known& k : known)
        if (k.connection == connection && k.table.compare(table, Qt::CaseInsensitive) == 0
            && k.key.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    if (!c.columnExists(table, key))
        return false;
    if (known.size() > 512)
        known.clear();
    known.append({connection, table, key});
    return true;
}

// The column names as the engine needs them, joined; kept per thread and column list, since a
// bulk write repeats the same list for every row.
QString columnNames(const db::Dialect& dialect, const QStringList& columns)
{
    thread_local QHash<QString, QString> cache[3];
    QHash<QString, QString>& names = cache[int(dialect.engine())];
    const QString key = columns.join(u'\n');
    auto it = names.constFind(key);
    if (it != names.cend())
        return *it;
    QStringList out;
    for (const QString& column : columns)
        out << dialect.identifier(bareEntry(column).trimmed());
    if (names.size() > 512)
        names.clear();
    return names.insert(key, out.join(u',')).value();
}

// Appends "?" (with its parameter) or the expression for one value.
QString placeholder(const FieldValue& v, const db::Dialect& dialect, QVariantList* params)
{
    if (v.raw)
        return expressionFor(v.literal, dialect.now());
    params->append(v.bound);
    return QStringLiteral("?");
}

QString whereLine(const QString& keyColumn, int key)
{
    return QStringLiteral("where ") + keyColumn + u'=' + QString::number(key);
}

} // namespace

int insertRow(db::Connection* c, const QString& table, const QString& keyColumn, const FieldLists& lists)
{
    const QString key = keyOr(keyColumn);
    const QStringList columns = listOrEmpty(lists.columns), values = listOrEmpty(lists.values);
    // The statement as the lists spell it, for the error window only.
    const auto fail = [&](const QString& message) {
        QStringList shown{QStringLiteral("INSERT INTO ") + table, QStringLiteral("(")};
        shown << columns << QStringLiteral(")") << QStringLiteral("VALUES(") << values << QStringLiteral(")");
        shown << QStringLiteral("SELECT %1 from %2 where %1=SCOPE_IDENTITY()").arg(key, table);
        sqlhata_goster(shown, message, c);
        return 0;
    };
    if (!c || !c->isOpen())
        return fail(noConnectionMessage());
    if (columns.size() != values.size())
        return fail(QStringLiteral("Sütun ve değer sayıları tutmuyor"));
    const db::Dialect& dialect = c->dialect();
    QStringList marks;
    QVariantList params;
    for (int i = 0; i < columns.size(); ++i)
        marks << placeholder(valueEntryValue(lists.values, i), dialect, &params);
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table, columnNames(dialect, columns), marks.join(u','));
    const QString returned = hasKeyColumn(*c, table, key) ? dialect.identifier(key) : QString();
    const qint64 id = c->insertSql(sql, params, returned);
    return id < 0 ? fail(c->lastError()) : int(id);
}

bool updateRow(db::Connection* c, const QString& table, int key, const QString& keyColumn, const FieldLists& lists)
{
    const QString keyName = keyOr(keyColumn);
    const QStringList assignments = listOrEmpty(lists.assignments);
    QStringList shown{QStringLiteral("UPDATE ") + table, QStringLiteral("SET")};
    shown << assignments << whereLine(keyName, key);
    if (!openOrReport(c, shown))
        return false;
    const db::Dialect& dialect = c->dialect();
    QStringList sets;
    QVariantList params;
    for (int i = 0; i < assignments.size(); ++i) {
        const QString bare = bareEntry(assignments.at(i));
        const qsizetype eq = bare.indexOf(u'=');
        const QString column = (eq < 0 ? bare : bare.left(eq)).trimmed();
        const QString literal = eq < 0 ? QString() : bare.mid(eq + 1);
        sets << dialect.identifier(column) + QStringLiteral(" = ")
                    + placeholder(entryValue(lists.assignments, i, literal), dialect, &params);
    }
    params << key;
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(table, sets.join(QStringLiteral(", ")),
                                                                         dialect.identifier(keyName));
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
    if (c->exec(sql, {key}))
        return true;
    sqlhata_goster(shown, c->lastError(), c);
    return false;
}

} // namespace dbu
