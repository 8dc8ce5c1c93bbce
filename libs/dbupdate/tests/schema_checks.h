// Test helpers that compare the live tables of a database with the schema definition.
#pragma once

#include "catalogue.h"
#include "schema_definition.h"

namespace db {
class Dialect;
}

namespace schemachecks {

// The engine's type for an original type, in the form the catalogue reports it.
QString expectedType(const db::Dialect& dialect, const QString& originalType);
// Empty when the live column has the name, type, identity and default the definition gives;
// otherwise what differs.
QString compareColumn(const db::Dialect& dialect, const dbupdate::LiveColumn& live, const dbupdate::ColumnDef& want);
// Empty when the live table has exactly the definition's columns in order.
QString compareTable(dbupdate::Catalogue& catalogue, const db::Dialect& dialect, const dbupdate::TableDef& want);

} // namespace schemachecks
