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

} // namespace db
