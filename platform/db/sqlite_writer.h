// One writer connection per SQLite file for the units of writes of a connection pool. SQLite
// lets one connection write at a time, and a connection drops its whole page cache when another
// one has committed since its last transaction: pooled connections taking turns at the file
// would each read again every page they write. Units that write through one connection, in
// turn, find those pages still cached; the reads before them stay on the pooled connections.
#pragma once

#include <QString>

#include <memory>

namespace db {

class Connection;
class SqliteWriter;

// Makes, or shares with the pools that keep one already, the writer of the SQLite file that
// `connectionText` names; it stays while a result lives. Null for other engines.
std::shared_ptr<SqliteWriter> keepSqliteWriter(const QString& connectionText);

// The connection one unit of writes runs on: the writer kept for the text `connection` was
// opened with, taken in turn; otherwise `connection` itself. Also `connection` itself when it is
// in a transaction already (the unit joins it), when the writer stays busy for the connection's
// whole command time-out or when it cannot be opened: SQLite's own write lock then takes the
// writers in turn, as without a writer.
class WriterLease {
public:
    explicit WriterLease(Connection& connection);
    // Rolls back what the unit left open on the writer, then lets the next unit in.
    ~WriterLease();
    WriterLease(const WriterLease&) = delete;
    WriterLease& operator=(const WriterLease&) = delete;

    Connection& connection() const { return *connection_; }

private:
    std::shared_ptr<SqliteWriter> writer_; // set while the writer is this unit's
    Connection* connection_;
};

} // namespace db
