// The thread of one accepted connection: owns its socket and its protocol session, runs an
// event loop until the peer leaves, the session closes, the peer idles or the listener ends it.
#pragma once

#include "line_listener.h"

#include <QThread>

namespace server {

class ConnectionThread : public QThread {
    Q_OBJECT
public:
    ConnectionThread(qintptr handle, SessionFactory factory, LineLimits limits,
                     QObject* parent = nullptr);

protected:
    void run() override;

private:
    qintptr handle_;
    SessionFactory factory_;
    LineLimits limits_;
};

} // namespace server
