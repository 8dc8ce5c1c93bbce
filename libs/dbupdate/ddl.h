// SQL texts generated from the schema records for one engine: CREATE TABLE and CREATE INDEX of
// the base script, ADD COLUMN and the NULL filling of the update, and default literals.
#pragma once

#include "schema_definition.h"

namespace db {
class Dialect;
}

namespace dbupdate {

// A column name as SQL text: plain, or through the dialect when it is an SQL keyword.
QString columnName(const db::Dialect& dialect, const QString& name);
// The default as an SQL literal: texts and dates quoted, numbers bare.
QString defaultLiteral(const ColumnDef& column);
// "<name> <type>[ DEFAULT <literal>]", or the dialect's identity column.
QString columnDefinition(const db::Dialect& dialect, const ColumnDef& column);

QString createTableSql(const db::Dialect& dialect, const TableDef& table);
QString createIndexSql(const db::Dialect& dialect, const IndexDef& index);
QString addColumnSql(const db::Dialect& dialect, const QString& table, const ColumnDef& column);
// UPDATE that gives every row without a value the column's default.
QString fillNullsSql(const db::Dialect& dialect, const QString& table, const ColumnDef& column);

} // namespace dbupdate
