// A TCP listener that serves every connection on a thread of its own, frames lines up to LF,
// cuts off over-long lines, drops idle peers and limits the connections of each address.
#pragma once

#include "line_session.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QMutex>
#include <QTcpServer>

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
};

// Told of a peer turned away by a limit, at most once per address and minute.
using RefusalLog = std::function<void(const QString& ip)>;

class LineListener : public QTcpServer {
    Q_OBJECT
public:
    LineListener(SessionFactory factory, LineLimits limits, RefusalLog refusalLog = {},
                 QObject* parent = nullptr);
    ~LineListener() override;

    // Binds and listens; false with errorString() on failure.
    bool open(const QHostAddress& address, quint16 port, int backlog);
    // Stops listening and ends every connection thread, waiting for each.
    void shut();

    int connectionCount() const;

protected:
    void incomingConnection(qintptr handle) override;

private:
    void forget(ConnectionThread* thread);
    bool admitLocked(const QString& ip) const;
    void logRefusal(const QString& ip);

    SessionFactory factory_;
    LineLimits limits_;
    RefusalLog refusalLog_;
    mutable QMutex mutex_;
    QHash<ConnectionThread*, QString> threads_; // with each peer's address
    QHash<QString, int> perAddress_;
    QElapsedTimer clock_;
    QHash<QString, qint64> refusalLogged_; // address -> when its last refusal was logged
};

} // namespace server
