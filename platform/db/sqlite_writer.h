// One writer connection per SQLite file for the units of writes of a connection pool. SQLite
// lets one connection write at a time, and a connection drops its whole page cache when another
// one has committed since its last transaction: pooled connections taking turns at the file
// would each read again every page they write. Units that write through one connection, in
// turn, find those pages still cached; the reads before them stay on the pooled connections.
#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace db {

class Connection;
class SqliteWriter;
struct CommitGroup;

// Makes, or shares with the pools that keep one already, the writer of the SQLite file that
// `connectionText` names; it stays while a result lives. Null for other engines.
std::shared_ptr<SqliteWriter> keepSqliteWriter(const QString& connectionText);

// How many units wait for the turn at the writer kept for `connectionText`, jobs queued for its
// thread included (0 without one).
int unitsWaitingForWriter(const QString& connectionText);

// How long a commit group takes further units queued for the turn (10 ms, for every writer).
// A test that queues units on purpose on a loaded machine gives it longer, so the group it
// builds is not ended between two of its units by the machine's slowness.
void setCommitGroupAge(std::chrono::milliseconds age);

// The connection one unit of writes runs on: the writer kept for the text `connection` was
// opened with, taken in turn; otherwise `connection` itself. Also `connection` itself when it is
// in a transaction already (the unit joins it), when the writer stays busy for the connection's
// whole command time-out or when it cannot be opened: SQLite's own write lock then takes the
// writers in turn, as without a writer. A transaction that units shared and left open is
// committed first, so the unit gets the writer out of any transaction.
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

// A unit of writes in a transaction of its own on the connection a WriterLease would give, where
// on a writer the units queued behind it share one commit: each runs inside a savepoint of the
// writer's open transaction (a failure takes back that unit only), and the last one of the group
// commits for all. A group ends when no unit is queued for the writer (a lone unit commits at
// once), or at a few units or milliseconds. Elsewhere the unit is a plain transaction (nested in
// one the connection is in already).
class WriterUnit {
public:
    explicit WriterUnit(Connection& connection);
    // Takes back what the unit wrote unless it committed.
    ~WriterUnit();
    WriterUnit(const WriterUnit&) = delete;
    WriterUnit& operator=(const WriterUnit&) = delete;

    bool started() const { return started_; }
    Connection& connection() const { return *connection_; }
    // Why the start or the commit failed.
    QString lastError() const { return error_; }
    // Takes back the unit's writes; the unit goes on reading until commit().
    void rollback();
    // Keeps the unit's writes and answers true once the transaction holding them has committed
    // (after rollback(): once what the unit read is committed), false with lastError() when the
    // unit failed or that commit did (nothing of the unit stays). The connection is no longer the
    // unit's afterwards.
    bool commit();

private:
    void takeBack();
    bool leave(bool awaitCommit);
    bool awaitGroup();

    std::shared_ptr<SqliteWriter> writer_; // set while the unit is on the writer
    std::shared_ptr<CommitGroup> group_;
    Connection* connection_;
    int depth_ = 0; // the unit's own level on its connection
    bool started_ = false;
    bool open_ = false; // its writes neither kept nor taken back yet
    bool left_ = false; // off the writer's turn
    QString error_;
};

// What a job did with its writes: kept, or taken back (what it read is still answered only once
// the transaction it read in has committed).
enum class JobWrites { Keep, TakeBack };
using WriterJob = std::function<JobWrites(Connection&)>;

// Runs `job` as one unit of writes, as WriterUnit does, and answers true once the transaction
// holding it has committed, false with `*error` when the job's writes or that commit failed
// (nothing of the job stays). An exception from the job takes its writes back and comes out
// here. Where `connection` would get the SQLite writer, the job runs on the writer's own thread,
// which runs the queued jobs in turn, each in its savepoint, and commits once for a group of them
// (at most a few jobs or milliseconds, at once when none is queued): the writes of many sessions
// then run on one thread, its caches warm. The calling thread waits meanwhile; a job still queued
// after the connection's command time-out runs on `connection` itself. Elsewhere the job runs on
// `connection` in a transaction of its own (nested in one the connection is in already).
bool runWriterJob(Connection& connection, const WriterJob& job, QString* error);

} // namespace db
