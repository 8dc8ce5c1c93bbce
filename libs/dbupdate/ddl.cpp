// Generates the schema statements from the schema records; engine differences (types, identity
// columns, keyword names) come from the platform dialect only.
#include "ddl.h"

#include "db/dialect.h"

namespace dbupdate {

QString columnName(const db::Dialect& dialect, const QString& name)
{
    return dialect.identifier(name); // the name itself unless an SQL keyword (faturatanim.INDEX)
}

QString defaultLiteral(const ColumnDef& column)
{
    const TypeKind kind = typeKind(column.type);
    if (kind == TypeKind::Text || kind == TypeKind::DateTime)
        return db::quote(column.defaultValue);
    return column.defaultValue; // checked to be a plain number when the definition was read
}

QString columnDefinition(const db::Dialect& dialect, const ColumnDef& column)
{
    if (column.identity)
        return dialect.identityColumn(columnName(dialect, column.name));
    QString sql = columnName(dialect, column.name) + u' ' + dialect.columnType(column.type);
    if (column.hasDefault)
        sql += QStringLiteral(" DEFAULT ") + defaultLiteral(column);
    return sql;
}

QString createTableSql(const db::Dialect& dialect, const TableDef& table)
{
    QStringList parts;
    bool keyed = false;
    for (const ColumnDef& column : table.columns) {
        parts << columnDefinition(dialect, column);
        if (!column.identity && column.name == table.key)
            parts.last() += QStringLiteral(" NOT NULL"); // a copied ID is always given
        if (column.identity && parts.last().contains(QLatin1String("PRIMARY KEY"), Qt::CaseInsensitive))
            keyed = true;
    }
    // A key that the identity column does not already carry (a copied ID, say).
    if (!table.key.isEmpty() && !keyed)
        parts << QStringLiteral("PRIMARY KEY (%1)").arg(columnName(dialect, table.key));
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(table.name, parts.join(QStringLiteral(", ")));
}

QString createIndexSql(const db::Dialect& dialect, const IndexDef& index)
{
    QStringList columns;
    for (const QString& c : index.columns)
        columns << columnName(dialect, c);
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
        .arg(index.name, index.table, columns.join(QStringLiteral(", ")));
}

QString addColumnSql(const db::Dialect& dialect, const QString& table, const ColumnDef& column)
{
    return QStringLiteral("ALTER TABLE %1 ADD %2").arg(table, columnDefinition(dialect, column));
}

QString fillNullsSql(const db::Dialect& dialect, const QString& table, const ColumnDef& column)
{
    const QString name = columnName(dialect, column.name);
    return QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %2 IS NULL").arg(table, name, defaultLiteral(column));
}

} // namespace dbupdate
