/*
 * Hands out one write lock per file path, shared by the whole process and re-entrant for the
 * thread that owns it.
 */
#include "sqlite_write_lock.h"

#include <QHash>

#include <memory>

namespace db {

SqliteWriteLock* SqliteWriteLock::forFile(const QString& path)
{
    static std::mutex guard;
    static QHash<QString, std::shared_ptr<SqliteWriteLock>> locks;
    const std::lock_guard<std::mutex> hold(guard);
    auto& lock = locks[path];
    if (!lock)
        lock = std::make_shared<SqliteWriteLock>();
    return lock.get();
}

bool SqliteWriteLock::acquire(std::chrono::milliseconds limit)
{
    const std::thread::id me = std::this_thread::get_id();
    std::unique_lock<std::mutex> hold(mutex_);
    // The owner passes without waiting, its count going from 1 to 2; another thread waits for 0 or
    // gives up at the limit.
    if (count_ > 0 && owner_ != me && !freed_.wait_for(hold, limit, [this] { return count_ == 0; }))
        return false;
    owner_ = me;
    ++count_;
    return true;
}

void SqliteWriteLock::release()
{
    {
        const std::lock_guard<std::mutex> hold(mutex_);
        if (--count_ > 0)
            return;
        owner_ = {};
    }
    freed_.notify_one();
}

void SqliteWriteLock::moveToThisThread()
{
    const std::lock_guard<std::mutex> hold(mutex_);
    // The count is kept, so the releases still due pass to this thread.
    if (count_ > 0)
        owner_ = std::this_thread::get_id();
}

} // namespace db
