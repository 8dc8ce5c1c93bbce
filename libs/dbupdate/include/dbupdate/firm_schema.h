// One call that gives an open, empty database the current firm schema (base script, then the
// schema update), for the new-database extension and for tests of every module.
#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace dbupdate {

// Runs the base script and the update on the connection. False when either fails or any update
// step failed, with the database's message (and the step) in *error.
bool createFirmSchema(db::Connection& connection, QString* error = nullptr);

} // namespace dbupdate
