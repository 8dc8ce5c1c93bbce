// Connection threads are owned by the listener: a finished thread is deleted on the listener's
// thread, and shut() ends and waits for all that are still running.
#include "line_listener.h"

#include "access_decision.h"
#include "connection_thread.h"

#include <QMutexLocker>
#include <QPointer>
#include <QTcpSocket>

#include <sys/socket.h>

namespace server {
namespace {

constexpr qint64 kRefusalLogMs = 60000;

// The peer's address of an accepted socket, before any thread is spent on it.
QString peerAddressOf(qintptr handle)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (::getpeername(int(handle), reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return {};
    return peerIpText(QHostAddress(reinterpret_cast<const sockaddr*>(&address)));
}

} // namespace

LineListener::LineListener(SessionFactory factory, LineLimits limits, RefusalLog refusalLog, QObject* parent)
    : QTcpServer(parent), factory_(std::move(factory)), limits_(limits), refusalLog_(std::move(refusalLog))
{
    clock_.start();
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
        running = threads_.keys();
        threads_.clear();
        perAddress_.clear();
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

bool LineListener::admitLocked(const QString& ip) const
{
    if (limits_.maxConnections > 0 && threads_.size() >= limits_.maxConnections)
        return false;
    return limits_.maxPerAddress <= 0 || perAddress_.value(ip) < limits_.maxPerAddress;
}

// One line per address and minute, however many peers it sends; old entries are dropped
// so that many addresses cannot grow the table.
void LineListener::logRefusal(const QString& ip)
{
    if (!refusalLog_)
        return;
    const qint64 now = clock_.elapsed();
    {
        QMutexLocker lock(&mutex_);
        if (refusalLogged_.contains(ip) && now - refusalLogged_.value(ip) < kRefusalLogMs)
            return;
        if (refusalLogged_.size() > 4096)
            refusalLogged_.removeIf([&](const auto& entry) { return now - entry.value() >= kRefusalLogMs; });
        refusalLogged_.insert(ip, now);
    }
    refusalLog_(ip);
}

void LineListener::incomingConnection(qintptr handle)
{
    const QString ip = peerAddressOf(handle);
    auto* thread = new ConnectionThread(handle, factory_, limits_);
    bool admitted = false;
    {
        QMutexLocker lock(&mutex_);
        admitted = admitLocked(ip);
        if (admitted) {
            threads_.insert(thread, ip);
            ++perAddress_[ip];
        }
    }
    if (!admitted) {
        delete thread;
        QTcpSocket refused; // each peer costs a thread: beyond a limit it is closed at once
        refused.setSocketDescriptor(handle);
        refused.abort();
        logRefusal(ip);
        return;
    }
    connect(thread, &QThread::finished, this, [this, p = QPointer<ConnectionThread>(thread)] {
        if (p)
            forget(p);
    });
    if (limits_.threadStackBytes > 0)
        thread->setStackSize(limits_.threadStackBytes);
    thread->start();
}

void LineListener::forget(ConnectionThread* thread)
{
    bool owned = false;
    {
        QMutexLocker lock(&mutex_);
        const auto it = threads_.find(thread);
        owned = it != threads_.end();
        if (owned) {
            if (--perAddress_[it.value()] <= 0)
                perAddress_.remove(it.value());
            threads_.erase(it);
        }
    }
    if (owned) {
        thread->wait();
        thread->deleteLater();
    }
}

} // namespace server
