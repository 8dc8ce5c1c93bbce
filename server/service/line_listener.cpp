// Connection threads are owned by the listener: a finished thread is deleted on the listener's
// thread, and shut() wakes the parked ones and ends and waits for all that are still running.
#include "line_listener.h"

#include "access_decision.h"
#include "connection_thread.h"

#include <QMutexLocker>
#include <QPointer>
#include <QTcpSocket>
#include <QWaitCondition>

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

// A parked thread's place, on that thread's stack while it waits; guarded by the listener's mutex.
struct LineListener::Parked {
    ConnectionThread* thread = nullptr;
    qintptr handle = -1; // the connection handed to it
    QWaitCondition wake;
};

LineListener::LineListener(SessionFactory factory, LineLimits limits, LimitRefusalLog refusalLog, QObject* parent)
    : QTcpServer(parent), factory_(std::move(factory)), limits_(limits), refusalLog_(std::move(refusalLog))
{
    clock_.start();
}

LineListener::~LineListener()
{
    shut();
}

void LineListener::setPeerFilter(PeerFilter filter, RefusalLog strangerLog)
{
    peerFilter_ = std::move(filter);
    strangerLog_ = std::move(strangerLog);
}

void LineListener::setQueueLog(RefusalLog queueLog)
{
    queueLog_ = std::move(queueLog);
}

void LineListener::queueOverflow(const QString& ip)
{
    logRefusal(ip, queueLog_, QStringLiteral("Q ") + ip);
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
        shutting_ = true;
        running = threads_;
        threads_.clear();
        serving_.clear();
        perAddress_.clear();
        for (Parked* p : parked_)
            p->wake.wakeOne();
    }
    for (ConnectionThread* t : running) {
        t->requestInterruption(); // ends a wait for the service's thread, see VeltServerService
        t->quit();                // ends the connection's event loop
    }
    for (ConnectionThread* t : running) {
        t->wait();
        delete t;
    }
    QMutexLocker lock(&mutex_);
    shutting_ = false; // the listener may be opened again
}

int LineListener::connectionCount() const
{
    QMutexLocker lock(&mutex_);
    return int(serving_.size());
}

std::optional<ConnectionLimit> LineListener::limitReachedLocked(const QString& ip) const
{
    if (limits_.maxConnections > 0 && serving_.size() >= limits_.maxConnections)
        return ConnectionLimit::Total;
    if (limits_.maxPerAddress > 0 && perAddress_.value(ip) >= limits_.maxPerAddress)
        return ConnectionLimit::PerAddress;
    return std::nullopt;
}

// One line per address and minute, however many peers it sends; old entries are dropped
// so that many addresses cannot grow the table.
void LineListener::logRefusal(const QString& ip, const RefusalLog& log, const QString& key)
{
    if (!log)
        return;
    const qint64 now = clock_.elapsed();
    {
        QMutexLocker lock(&mutex_);
        if (refusalLogged_.contains(key) && now - refusalLogged_.value(key) < kRefusalLogMs)
            return;
        if (refusalLogged_.size() > 4096)
            refusalLogged_.removeIf([&](const auto& entry) { return now - entry.value() >= kRefusalLogMs; });
        refusalLogged_.insert(key, now);
    }
    log(ip);
}

void LineListener::refuse(qintptr handle)
{
    QTcpSocket refused;
    refused.setSocketDescriptor(handle);
    refused.abort();
}

void LineListener::incomingConnection(qintptr handle)
{
    const QString ip = peerAddressOf(handle);
    if (peerFilter_ && !peerFilter_(ip)) {
        refuse(handle); // a stranger is never read from
        logRefusal(ip, strangerLog_, QStringLiteral("N ") + ip);
        return;
    }
    ConnectionThread* thread = nullptr;
    std::optional<ConnectionLimit> reached;
    {
        QMutexLocker lock(&mutex_);
        reached = limitReachedLocked(ip);
        if (!reached) {
            ++perAddress_[ip];
            if (!parked_.isEmpty()) {
                Parked* p = parked_.takeLast(); // the most recently parked: its stack is warm
                p->handle = handle;
                serving_.insert(p->thread, ip);
                p->wake.wakeOne();
                return;
            }
            thread = new ConnectionThread(handle, *this, factory_, limits_);
            threads_.append(thread);
            serving_.insert(thread, ip);
        }
    }
    if (!thread) {
        refuse(handle); // each peer costs a thread: beyond a limit it is closed at once
        if (refusalLog_)
            logRefusal(ip, [this, limit = *reached](const QString& peer) { refusalLog_(peer, limit); }, ip);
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

bool LineListener::connectionEnded(ConnectionThread* thread, qintptr* next)
{
    QMutexLocker lock(&mutex_);
    if (const auto it = serving_.find(thread); it != serving_.end()) {
        if (--perAddress_[it.value()] <= 0)
            perAddress_.remove(it.value());
        serving_.erase(it);
    }
    if (shutting_ || parked_.size() >= limits_.parkedThreads)
        return false;
    Parked parked;
    parked.thread = thread;
    parked_.append(&parked);
    while (parked.handle < 0 && !shutting_)
        parked.wake.wait(&mutex_);
    parked_.removeOne(&parked);
    *next = parked.handle;
    return parked.handle >= 0;
}

void LineListener::forget(ConnectionThread* thread)
{
    bool owned = false;
    {
        QMutexLocker lock(&mutex_);
        owned = threads_.removeOne(thread);
    }
    if (owned) {
        thread->wait();
        thread->deleteLater();
    }
}

} // namespace server
