// Who may connect to a PostgreSQL database: PostgreSQL lets every role connect to a new database
// (the right of PUBLIC); a firm database is closed to all but its own role and the role that
// made it, so that one firm's role reaches no other firm's data.
#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace srvframe {

// Takes the right to connect (and to make temporary tables) on `database` from PUBLIC and gives
// it to the connection's own user and to `role` (when not empty). False with the server's
// message in *error when a statement was refused; the connection's user must own the database
// or be a superuser.
bool veritabaniniKapat(db::Connection& c, const QString& database, const QString& role, QString* error);

} // namespace srvframe
