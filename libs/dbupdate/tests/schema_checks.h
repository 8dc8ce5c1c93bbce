// Test helpers that compare the live tables of a database with the schema definition, and the
// steps that the update tests share: a base-only database, a run that must go through.
#pragma once

#include "catalogue.h"
#include "schema_definition.h"
#include "schema_update.h"

#include "testsupport/test_database.h"

// Opens a base-only database of the run's engine as `var` (skipping or failing the case as
// VELT_OPEN_TEST_DATABASE does) and names its connection `c`: the set-up most update cases share.
#define VELT_OPEN_BASE_DATABASE(var, c)                                                           \
    VELT_OPEN_TEST_DATABASE(var);                                                                 \
    db::Connection& c = var->connection();                                                        \
    schemachecks::makeBase(c)

namespace db {
class Connection;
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

// Runs the base script; a failure fails the test.
void makeBase(db::Connection& connection);
// Runs the update; a run that ends early or has failed steps fails the test (the steps are logged).
void verifyRun(dbupdate::SchemaUpdate& update, db::Connection& connection, const dbupdate::UpdateOptions& options = {});
// The checks of a run on a current database: every table creator and every numbered step.
int fullRunChecks(const dbupdate::SchemaDefinition& def);
// A table the update creates, by name; nullptr when it creates none of that name.
const dbupdate::TableDef* createdTable(const dbupdate::SchemaDefinition& def, const QString& name);

} // namespace schemachecks
