// The listener is created here and moved to its thread before it listens; every call into it
// runs on that thread and is waited for (the thread does nothing else, so it cannot block).
#include "listener_thread.h"

namespace server {

ListenerThread::ListenerThread(SessionFactory factory, LineLimits limits, LimitRefusalLog refusalLog)
{
    thread_.setObjectName(QStringLiteral("TcpServerListener"));
    listener_ = new LineListener(std::move(factory), limits, std::move(refusalLog));
    listener_->moveToThread(&thread_);
    context_ = new QObject;
    context_->moveToThread(&thread_);
    thread_.start();
}

ListenerThread::~ListenerThread()
{
    onListenerThread([this] { delete listener_; });
    thread_.quit();
    thread_.wait();
    delete context_;
}

template <typename F>
void ListenerThread::onListenerThread(F&& f) const
{
    QMetaObject::invokeMethod(context_, std::forward<F>(f), Qt::BlockingQueuedConnection);
}

void ListenerThread::setPeerFilter(PeerFilter filter, RefusalLog strangerLog)
{
    onListenerThread([&] { listener_->setPeerFilter(std::move(filter), std::move(strangerLog)); });
}

void ListenerThread::setQueueLog(RefusalLog queueLog)
{
    onListenerThread([&] { listener_->setQueueLog(std::move(queueLog)); });
}

bool ListenerThread::open(const QHostAddress& address, quint16 port, int backlog, QString* error)
{
    bool ok = false;
    onListenerThread([&] {
        ok = listener_->open(address, port, backlog);
        if (!ok && error)
            *error = listener_->errorString();
    });
    return ok;
}

void ListenerThread::shut()
{
    onListenerThread([this] { listener_->shut(); });
}

bool ListenerThread::isListening() const
{
    bool listening = false;
    onListenerThread([&] { listening = listener_->isListening(); });
    return listening;
}

} // namespace server
