// One call that gives an open, empty database the current firm schema (base script, then the
// schema update), for tests of every module; and the base script alone, for the new-database
// extension.
#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace dbupdate {

// Runs the base script and the update on the connection. False when either fails or any update
// step failed, with the database's message (and the step) in *error.
bool createFirmSchema(db::Connection& connection, QString* error = nullptr);

// Runs the base script only (the base tables, their index and seed rows), as a new firm database
// gets it before its first update. False with the database's message; nothing of it stays then.
bool createBaseSchema(db::Connection& connection, QString* error = nullptr);

// A column of the firm schema: its type in the original form (nvarchar(50), bit, numeric(18,2),
// ...), its name as the schema writes it (upper case) and whether it is the identity column.
// False when the schema defines no such table or column (both compared without regard to case).
bool firmSchemaColumn(const QString& table, const QString& column, QString* type, QString* name = nullptr,
                      bool* identity = nullptr);

} // namespace dbupdate
