// Hands each thread its own connection for one connection text: Qt connections belong to the
// thread that opened them. A thread's connection opens on first use and closes when the thread
// ends or when the provider is destroyed, whichever comes first.
// With a cap, threads instead lease one of at most that many connections for a unit of work
// (lease()), waiting a bounded time for a free one: a server with fewer free slots than threads
// then serves them in turn instead of refusing some. A pool on a SQLite file also keeps the
// file's one writer connection (sqlite_writer.h), beside its cap, for the units of writes.
#pragma once

#include <QMutex>
#include <QString>
#include <QWaitCondition>

#include <chrono>
#include <memory>
#include <vector>

namespace db {

class Connection;
class SqliteWriter;

class ConnectionProvider {
public:
    explicit ConnectionProvider(const QString& connectionText);
    // At most `maxConnections` connections (0: one per thread, as above), a lease waiting at
    // most `wait` for one.
    ConnectionProvider(const QString& connectionText, int maxConnections, std::chrono::milliseconds wait);
    // Closes the connections of the threads still alive; none of them may be using its
    // connection any more (an extension's threads are done with it when its stop returns).
    ~ConnectionProvider();
    ConnectionProvider(const ConnectionProvider&) = delete;
    ConnectionProvider& operator=(const ConnectionProvider&) = delete;

    // This thread's connection; check isOpen() and lastError() when opening may have failed
    // (the next call tries to open again).
    Connection& connection();
    QString connectionText() const { return text_; }

    // A connection for one unit of work on this thread, given back when the lease ends. Without
    // a cap it is this thread's connection. With one it is a free pooled connection (opened when
    // needed; check isOpen()), or none when every one stayed in use for the whole wait.
    class Lease {
    public:
        Lease() = default;
        Lease(Lease&& other) noexcept;
        Lease& operator=(Lease&& other) noexcept;
        ~Lease();
        Connection* connection() const { return connection_; }

    private:
        friend class ConnectionProvider;
        ConnectionProvider* pool_ = nullptr; // set when the connection goes back to the pool
        Connection* connection_ = nullptr;
    };
    Lease lease();

    // Makes and opens up to `count` more pooled connections, as far as the cap allows, a few side
    // by side, so that the first units of work do not each wait for a connection's start; one that
    // fails to open is opened again by the lease that takes it. Answers how many of them opened
    // (0 without a cap).
    int openPool(int count);

    int maxConnections() const { return max_; }
    // The connections the pool holds (made, open or not), never more than the cap.
    int pooledConnections();

    struct Slot; // one thread's connection, shared by that thread and the provider

private:
    void giveBack(Connection* connection);

    QString text_;
    QMutex mutex_;
    std::vector<std::shared_ptr<Slot>> slots_;
    int max_ = 0;
    std::chrono::milliseconds wait_{0};
    QWaitCondition freed_;
    std::vector<std::unique_ptr<Connection>> pool_; // every pooled connection
    std::vector<Connection*> free_;                 // those not leased
    std::shared_ptr<SqliteWriter> writer_;          // a pool on a SQLite file: its writer
};

} // namespace db
