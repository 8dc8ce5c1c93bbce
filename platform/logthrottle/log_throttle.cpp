#include "logthrottle/log_throttle.h"

#include <QMutexLocker>

namespace logthrottle {
namespace {

constexpr qsizetype kMaxKeys = 4096;

} // namespace

LogThrottle::LogThrottle(int linesPerWindow, qint64 windowMs) : linesPerWindow_(linesPerWindow), windowMs_(windowMs)
{
    clock_.start();
}

LogThrottle::Entry& LogThrottle::entry(const QString& key, qint64 now)
{
    if (!entries_.contains(key) && entries_.size() >= kMaxKeys) {
        // Keys whose window has run out and that owe no count go first; a table still full
        // starts afresh (the counts of the dropped keys are lost, never the memory).
        entries_.removeIf([&](const auto& e) { return now - e.value().windowStart >= windowMs_ && e.value().leftOut == 0; });
        if (entries_.size() >= kMaxKeys)
            entries_.clear();
    }
    Entry& e = entries_[key];
    if (e.windowStart < 0 || now - e.windowStart >= windowMs_) {
        e.windowStart = now;
        e.written = 0;
        e.countTaken = false;
    }
    return e;
}

bool LogThrottle::admit(const QString& key, qint64* leftOut)
{
    QMutexLocker lock(&mutex_);
    Entry& e = entry(key, clock_.elapsed());
    if (e.written >= linesPerWindow_) {
        ++e.leftOut;
        return false;
    }
    ++e.written;
    *leftOut = e.leftOut;
    e.leftOut = 0;
    return true;
}

bool LogThrottle::takeLeftOut(const QString& key, qint64* leftOut)
{
    QMutexLocker lock(&mutex_);
    const auto it = entries_.constFind(key);
    if (it == entries_.cend() || it->leftOut == 0)
        return false;
    Entry& e = entry(key, clock_.elapsed());
    if (e.countTaken)
        return false;
    e.countTaken = true;
    *leftOut = e.leftOut;
    e.leftOut = 0;
    return true;
}

} // namespace logthrottle
