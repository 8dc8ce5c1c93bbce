// How long the update's statements wait for a table's lock on PostgreSQL, and whether other
// connections hold a table: a client's open transaction must not make the update wait for ever.
#pragma once

#include <QString>

#include <chrono>

namespace db {
class Connection;
}

namespace dbupdate {

// Gives the PostgreSQL session its lock wait for a scope (a statement waiting longer for a lock
// fails), then restores the one it had. Does nothing on SQLite, whose busy wait is bounded.
class LockWaitScope {
public:
    LockWaitScope(db::Connection& connection, std::chrono::milliseconds wait);
    ~LockWaitScope();
    LockWaitScope(const LockWaitScope&) = delete;
    LockWaitScope& operator=(const LockWaitScope&) = delete;

private:
    db::Connection& connection_;
    QString before_; // empty when nothing was set
};

// PostgreSQL: whether a connection other than this one holds a lock on the table.
bool heldByOthers(db::Connection& connection, const QString& table);

// The message of a step that could not have its table's lock while clients use the table.
QString tableInUseMessage(const QString& table);

} // namespace dbupdate
