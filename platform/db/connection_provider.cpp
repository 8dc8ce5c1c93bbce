// Per-thread connections: each thread keeps its slots in a thread-local table that closes them
// when the thread ends; the provider keeps the same slots and closes what is left when it goes.
#include "db/connection_provider.h"

#include "db/connection.h"

#include <QHash>
#include <QMutexLocker>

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

ConnectionProvider::~ConnectionProvider()
{
    QMutexLocker lock(&mutex_);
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

} // namespace db
