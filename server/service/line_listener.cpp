// Connection threads are owned by the listener: a finished thread is deleted on the listener's
// thread, and shut() ends and waits for all that are still running.
#include "line_listener.h"

#include "connection_thread.h"

#include <QMutexLocker>
#include <QPointer>
#include <QTcpSocket>

namespace server {

LineListener::LineListener(SessionFactory factory, LineLimits limits, QObject* parent)
    : QTcpServer(parent), factory_(std::move(factory)), limits_(limits)
{
}

LineListener::~LineListener()
{
    shut();
}

bool LineListener::open(const QHostAddress& address, quint16 port, int backlog)
{
    if (isListening())
        return true;
    setListenBacklogSize(backlog);
    return listen(address, port);
}

void LineListener::shut()
{
    close();
    QList<ConnectionThread*> running;
    {
        QMutexLocker lock(&mutex_);
        running = threads_.values();
        threads_.clear();
    }
    for (ConnectionThread* t : running) {
        t->requestInterruption(); // ends a wait for the service's thread, see VeltServerService
        t->quit();
    }
    for (ConnectionThread* t : running) {
        t->wait();
        delete t;
    }
}

int LineListener::connectionCount() const
{
    QMutexLocker lock(&mutex_);
    return int(threads_.size());
}

void LineListener::incomingConnection(qintptr handle)
{
    if (limits_.maxConnections > 0 && connectionCount() >= limits_.maxConnections) {
        QTcpSocket refused; // each peer costs a thread: beyond the limit it is closed at once
        refused.setSocketDescriptor(handle);
        refused.abort();
        return;
    }
    auto* thread = new ConnectionThread(handle, factory_, limits_);
    connect(thread, &QThread::finished, this, [this, p = QPointer<ConnectionThread>(thread)] {
        if (p)
            forget(p);
    });
    {
        QMutexLocker lock(&mutex_);
        threads_.insert(thread);
    }
    thread->start();
}

void LineListener::forget(ConnectionThread* thread)
{
    bool owned = false;
    {
        QMutexLocker lock(&mutex_);
        owned = threads_.remove(thread);
    }
    if (owned) {
        thread->wait();
        thread->deleteLater();
    }
}

} // namespace server
