// A TCP listener that serves every connection on a thread of its own, frames lines up to LF,
// cuts off over-long lines and drops idle peers.
#pragma once

#include "line_session.h"

#include <QHostAddress>
#include <QMutex>
#include <QSet>
#include <QTcpServer>

namespace server {

class ConnectionThread;

struct LineLimits {
    qsizetype maxLineLength = 16384; // bytes of one received line, CR LF excluded
    int idleTimeoutMs = 120000;      // a peer that sends nothing for this long is dropped
    int firstLineTimeoutMs = 0;      // until its first whole line (0: the idle time-out)
    int maxConnections = 0;          // peers served at once; more are turned away (0: no limit)
};

class LineListener : public QTcpServer {
    Q_OBJECT
public:
    LineListener(SessionFactory factory, LineLimits limits, QObject* parent = nullptr);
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

    SessionFactory factory_;
    LineLimits limits_;
    mutable QMutex mutex_;
    QSet<ConnectionThread*> threads_;
};

} // namespace server
