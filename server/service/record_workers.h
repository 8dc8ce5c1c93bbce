// The workers of a TCP server whose lines are records (its module handles a peer's whole lines
// even after the peer has gone) and whose database pool has a cap: as many threads as the cap,
// each leasing a pooled connection for a line, so that a session's line is taken up at once by a
// worker that has just finished one, where a connection given back would first wake a sleeping
// session that then waits for a CPU. A session waits for its line's result and writes
// the extension's lines itself, on its own connection's thread, in the order they were written.
#pragma once

#include "tcp/tcp_extension.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QWaitCondition>

#include <chrono>
#include <deque>
#include <functional>
#include <thread>
#include <vector>

namespace db {
class Connection;
class ConnectionProvider;
} // namespace db

namespace server {

// Runs `line` with a connection leased from `database` (null: the server names no firm, the
// extension gets none). Without `lease`, or with every connection in use for the whole wait,
// the line gets a closed connection, on which the extension answers its error.
QByteArray runLeased(VELT_TCPEXT_CommandFunction command, db::ConnectionProvider* database, bool lease,
                     const QByteArray& line, tcpext::Peer& peer);

// What the extension did to its peer while a worker ran its line, for the session to do again.
class HeldPeer final : public tcpext::Peer {
public:
    HeldPeer(const QByteArray& address, qsizetype lineLength) : address_(address), lineLength_(lineLength) {}
    // Kept; the peer is taken as there, since a record's line is handled whether it is or not.
    bool writeLine(const char* bytes) override;
    void disconnect() override;
    const char* address() const override { return address_.constData(); }
    bool isClosed() const override { return false; }
    long long lineLength() const override { return lineLength_; }
    void lineRefused() override { refused_ = true; }
    bool wasRefused() const override { return refused_; }
    // Writes the kept lines and the disconnect on `peer`, in their order, and tells its refusal.
    void replay(tcpext::Peer& peer) const;

private:
    const QByteArray& address_;
    qsizetype lineLength_;
    QList<QByteArray> lines_;
    QList<qsizetype> disconnects_; // the count of lines written before each disconnect
    bool refused_ = false;
};

class RecordWorkers {
public:
    // The command's result, or failed when it threw; `served` false when no worker took the line
    // within `wait` or the calling thread was asked to end first: the caller runs it itself.
    struct Outcome {
        bool served = false, failed = false;
        QByteArray result;
    };

    RecordWorkers(VELT_TCPEXT_CommandFunction command, db::ConnectionProvider& database, std::chrono::milliseconds wait);
    ~RecordWorkers(); // after every session has gone: the workers end
    RecordWorkers(const RecordWorkers&) = delete;
    RecordWorkers& operator=(const RecordWorkers&) = delete;

    Outcome run(const QByteArray& line, tcpext::Peer& peer);

private:
    struct Job;
    void work();
    void runJob(Job& job);

    VELT_TCPEXT_CommandFunction command_;
    db::ConnectionProvider& database_;
    std::chrono::milliseconds wait_;
    QMutex mutex_;
    QWaitCondition queued_;
    std::deque<Job*> queue_;
    std::vector<std::thread> threads_;
    int idle_ = 0; // workers waiting for a line
    bool ending_ = false;
};

} // namespace server
