// A line listener on a thread of its own, for ports that are opened and closed from any
// thread (the TCP servers of the extensions, started by reloads and by commands).
#pragma once

#include "line_listener.h"

#include <QThread>

namespace server {

class ListenerThread {
public:
    ListenerThread(SessionFactory factory, LineLimits limits, LimitRefusalLog refusalLog = {});
    ~ListenerThread(); // shuts the listener and ends its thread

    void setPeerFilter(PeerFilter filter, RefusalLog strangerLog); // before open()
    void setQueueLog(RefusalLog queueLog);                         // before open()
    bool open(const QHostAddress& address, quint16 port, int backlog, QString* error);
    void shut(); // stops listening and ends every connection, waiting for each
    bool isListening() const;

private:
    template <typename F>
    void onListenerThread(F&& f) const;

    QThread thread_;
    QObject* context_ = nullptr;       // lives on thread_: the calls run through it
    LineListener* listener_ = nullptr; // lives on thread_
};

} // namespace server
