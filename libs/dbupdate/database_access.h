// Who may connect to a firm database on PostgreSQL. Every role may connect to a database that
// was never closed (the right of PUBLIC); a firm database is open to its own role only, the
// firm card's user that the update connects as. SQLite files have no roles: nothing to do.
#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace dbupdate {

struct AccessClosing {
    enum Outcome { NothingToDo, Closed, LeftOpen } outcome = NothingToDo;
    QString message; // why a database was left open (the server's message or the missing right)
};

// Takes the rights to connect and to make temporary tables from PUBLIC and gives them to the
// connection's own user, when PUBLIC holds them. A user that neither owns the database nor is
// a superuser cannot (PostgreSQL answers such a REVOKE with a warning only): the right is read
// again afterwards, and LeftOpen says so.
AccessClosing closeToOtherRoles(db::Connection& connection);

} // namespace dbupdate
