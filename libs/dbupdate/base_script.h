// The base script of a new firm database: creates the missing base tables in order with the
// index, then adds the seed rows that are not there yet, all in one transaction.
#pragma once

#include "schema_definition.h"

namespace db {
class Connection;
}

namespace dbupdate {

struct BaseScriptResult {
    int tablesCreated = 0;
    int seedRowsAdded = 0;
};

// False on the first database error, with its message in *error; nothing of the run stays then.
bool runBaseScript(db::Connection& connection, BaseScriptResult* result = nullptr, QString* error = nullptr,
                   const SchemaDefinition& definition = firmSchema());

} // namespace dbupdate
