// The thread of an accepted connection: owns its socket and its protocol session, runs an event
// loop until the peer leaves, the session closes, the peer idles or the listener ends it; then,
// when the listener parks it, serves the next connection handed to it the same way.
#pragma once

#include "line_listener.h"

#include <QThread>

namespace server {

class ConnectionThread : public QThread {
    Q_OBJECT
public:
    ConnectionThread(qintptr handle, LineListener& listener, SessionFactory factory, LineLimits limits,
                     QObject* parent = nullptr);

protected:
    void run() override;

private:
    void serve(qintptr handle);

    qintptr handle_;
    LineListener& listener_;
    SessionFactory factory_;
    LineLimits limits_;
};

} // namespace server
