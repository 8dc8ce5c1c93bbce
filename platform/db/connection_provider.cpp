// Per-thread connections: each thread keeps its slots in a thread-local table that closes them
// when the thread ends; the provider keeps the same slots and closes what is left when it goes.
#include "db/connection_provider.h"

#include "db/connection.h"
#include "db/sqlite_writer.h"

#include <QHash>
#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <thread>

namespace db {

struct ConnectionProvider::Slot {
    QMutex mutex;
    std::unique_ptr<Connection> connection;
    bool providerGone = false;

    void close()
    {
        QMutexLocker lock(&mutex);
        connection.reset();
    }
    bool gone()
    {
        QMutexLocker lock(&mutex);
        return providerGone;
    }
};

namespace {

// This thread's slots by provider; a slot whose provider is gone is replaced on the next call,
// since a new provider may take the old one's address.
struct ThreadSlots {
    QHash<const ConnectionProvider*, std::shared_ptr<ConnectionProvider::Slot>> byProvider;
    ~ThreadSlots()
    {
        for (const auto& slot : std::as_const(byProvider))
            slot->close();
    }
};

ThreadSlots& threadSlots()
{
    thread_local ThreadSlots perThread;
    return perThread;
}

} // namespace

ConnectionProvider::ConnectionProvider(const QString& connectionText) : text_(connectionText) {}

ConnectionProvider::ConnectionProvider(const QString& connectionText, int maxConnections, std::chrono::milliseconds wait)
    : text_(connectionText), max_(std::max(0, maxConnections)), wait_(wait)
{
    if (max_ > 0)
        writer_ = keepSqliteWriter(text_);
}

ConnectionProvider::~ConnectionProvider()
{
    QMutexLocker lock(&mutex_);
    free_.clear();
    pool_.clear();
    for (const auto& slot : slots_) {
        QMutexLocker slotLock(&slot->mutex);
        slot->providerGone = true;
        slot->connection.reset();
    }
}

Connection& ConnectionProvider::connection()
{
    auto& mine = threadSlots().byProvider;
    std::shared_ptr<Slot> slot = mine.value(this);
    if (!slot || slot->gone()) {
        // Slots of providers that are gone hold no connection any more; let them go.
        mine.removeIf([](const auto& entry) { return entry.value()->gone(); });
        slot = std::make_shared<Slot>();
        slot->connection = std::make_unique<Connection>();
        mine.insert(this, slot);
        QMutexLocker lock(&mutex_);
        // Likewise the slots of threads that have ended (only the provider still holds them).
        std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) { return s.use_count() == 1; });
        slots_.push_back(slot);
    }
    Connection& c = *slot->connection;
    if (!c.isOpen())
        c.open(text_);
    return c;
}

// A pooled connection moves between threads only with its lease, so one thread at a time uses
// it; its statements run on the engines' own handles, which take any thread.
ConnectionProvider::Lease ConnectionProvider::lease()
{
    Lease l;
    if (max_ == 0) {
        l.connection_ = &connection();
        return l;
    }
    {
        QMutexLocker lock(&mutex_);
        // The wait ends early when this thread is asked to end (a service that stops).
        const QDeadlineTimer deadline(wait_);
        while (free_.empty() && int(pool_.size()) >= max_) {
            if (deadline.hasExpired() || QThread::currentThread()->isInterruptionRequested())
                return l;
            freed_.wait(&mutex_, QDeadlineTimer(std::min<qint64>(deadline.remainingTime(), 50)));
        }
        if (!free_.empty()) {
            l.connection_ = free_.back();
            free_.pop_back();
        } else {
            pool_.push_back(std::make_unique<Connection>());
            l.connection_ = pool_.back().get();
        }
        l.pool_ = this;
    }
    if (!l.connection_->isOpen())
        l.connection_->open(text_); // outside the lock: opening may take the server's time-out
    return l;
}

// The connections count against the cap while they open, and become free when all have tried.
int ConnectionProvider::openPool(int count)
{
    std::vector<Connection*> made;
    {
        QMutexLocker lock(&mutex_);
        while (int(pool_.size()) < max_ && int(made.size()) < count) {
            pool_.push_back(std::make_unique<Connection>());
            made.push_back(pool_.back().get());
        }
    }
    constexpr size_t kOpeners = 8; // a server's start-up work, not a flood of threads
    std::vector<std::thread> openers;
    for (size_t first = 0; first < std::min(kOpeners, made.size()); ++first)
        openers.emplace_back([&made, first, this] {
            for (size_t i = first; i < made.size(); i += kOpeners)
                made[i]->open(text_);
        });
    for (std::thread& t : openers)
        t.join();
    QMutexLocker lock(&mutex_);
    free_.insert(free_.end(), made.begin(), made.end());
    freed_.wakeAll();
    return int(std::count_if(made.begin(), made.end(), [](const Connection* c) { return c->isOpen(); }));
}

void ConnectionProvider::giveBack(Connection* connection)
{
    if (connection->inTransaction()) // a unit left open by a failure: nothing of it stays
        while (connection->inTransaction() && connection->rollback()) {
        }
    {
        QMutexLocker lock(&mutex_);
        free_.push_back(connection);
    }
    // Told after the lock is let go: a waiter woken inside it would at once wait again, for
    // the lock, and the connection would stay idle for a second wake-up.
    freed_.wakeOne();
}

int ConnectionProvider::pooledConnections()
{
    QMutexLocker lock(&mutex_);
    return int(pool_.size());
}

ConnectionProvider::Lease::Lease(Lease&& other) noexcept
    : pool_(std::exchange(other.pool_, nullptr)), connection_(std::exchange(other.connection_, nullptr))
{
}

ConnectionProvider::Lease& ConnectionProvider::Lease::operator=(Lease&& other) noexcept
{
    if (this != &other) {
        if (pool_)
            pool_->giveBack(connection_);
        pool_ = std::exchange(other.pool_, nullptr);
        connection_ = std::exchange(other.connection_, nullptr);
    }
    return *this;
}

ConnectionProvider::Lease::~Lease()
{
    if (pool_)
        pool_->giveBack(connection_);
}

} // namespace db
