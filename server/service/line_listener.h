// A TCP listener that serves every connection on a thread of its own, frames lines up to LF,
// cuts off over-long lines, drops idle peers and limits the connections of each address. A
// thread whose connection ended may wait, parked, for the next one instead of ending.
#pragma once

#include "line_session.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QTcpServer>
#include <optional>

namespace server {

class ConnectionThread;

struct LineLimits {
    qsizetype maxLineLength = 16384; // bytes of one received line, CR LF excluded
    int idleTimeoutMs = 120000;      // a peer that sends no whole line for this long is dropped
    int firstLineTimeoutMs = 0;      // from the connection to its first whole line (0: the idle time-out)
    int maxConnections = 0;          // peers served at once; more are turned away (0: no limit)
    int maxPerAddress = 0;           // of those, from one address (loopback too; 0: no limit)
    // Stack of each connection's thread (0: the system's, 8 MiB). A small stack is taken from the
    // C library's cache of freed thread stacks instead of being mapped and unmapped anew for each
    // short connection, which costs more than a login's password check.
    uint threadStackBytes = 0;
    // Threads kept parked after their connection ended, each taking the next connection whole
    // (0: a thread ends with its connection). Starting and ending a thread costs more than a
    // short login; only ports whose sessions keep nothing per thread may reuse threads.
    int parkedThreads = 0;
    // Whole lines one connection may have waiting for their turn; beyond them the peer is
    // closed (0: no limit). A peer's waiting lines are dropped when it leaves.
    int maxQueuedLines = 1000;
};

// Told of a peer turned away by a limit, at most once per address and minute.
using RefusalLog = std::function<void(const QString& ip)>;
// Which connection limit turned a peer away.
enum class ConnectionLimit { Total, PerAddress };
// Told of a peer turned away by a connection limit, at most once per address and minute.
using LimitRefusalLog = std::function<void(const QString& ip, ConnectionLimit limit)>;
// Whether a peer's address may be served at all.
using PeerFilter = std::function<bool(const QString& ip)>;

class LineListener : public QTcpServer {
    Q_OBJECT
public:
    LineListener(SessionFactory factory, LineLimits limits, LimitRefusalLog refusalLog = {},
                 QObject* parent = nullptr);
    ~LineListener() override;

    // Peers the filter refuses are closed at once, before any thread is spent on them, and told
    // to `strangerLog` at most once per address and minute. Set before open().
    void setPeerFilter(PeerFilter filter, RefusalLog strangerLog);
    // Told of a peer closed for queueing more lines than the limit, at most once per address
    // and minute. Set before open().
    void setQueueLog(RefusalLog queueLog);
    // Binds and listens; false with errorString() on failure.
    bool open(const QHostAddress& address, quint16 port, int backlog);
    // Stops listening and ends every connection thread, waiting for each.
    void shut();

    int connectionCount() const;

protected:
    void incomingConnection(qintptr handle) override;

private:
    friend class ConnectionThread;
    struct Parked;

    // Called by a thread whose connection ended: false when it is to end, true with *next set
    // when it was parked and handed another connection.
    bool connectionEnded(ConnectionThread* thread, qintptr* next);
    void forget(ConnectionThread* thread);
    void queueOverflow(const QString& ip);
    // The limit a new peer from `ip` would pass, or none.
    std::optional<ConnectionLimit> limitReachedLocked(const QString& ip) const;
    void logRefusal(const QString& ip, const RefusalLog& log, const QString& key);
    static void refuse(qintptr handle);

    SessionFactory factory_;
    LineLimits limits_;
    LimitRefusalLog refusalLog_;
    PeerFilter peerFilter_;
    RefusalLog strangerLog_;
    RefusalLog queueLog_;
    mutable QMutex mutex_;
    QList<ConnectionThread*> threads_;         // every live thread, owned
    QHash<ConnectionThread*, QString> serving_; // threads serving a connection, with its peer's address
    QList<Parked*> parked_;                     // threads waiting for a connection
    bool shutting_ = false;
    QHash<QString, int> perAddress_;
    QElapsedTimer clock_;
    QHash<QString, qint64> refusalLogged_; // kind and address -> when its last refusal was logged
};

} // namespace server
