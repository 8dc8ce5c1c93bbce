// The handlers are called by the engine on the connection's own thread, while a statement steps.
#include "db/sqlite_time_limit.h"

#include "db/connection_parts.h"

#include <sqlite3.h>

#include <algorithm>
#include <iterator>

namespace db {
namespace {

// Virtual machine steps between two looks at the clock: a look costs far less than the steps.
constexpr int kProgressSteps = 1000;

// The sleeps of the engine's own busy time-out, in milliseconds, the last one repeated.
constexpr int kBusySleeps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};

} // namespace

SqliteTimeLimit::SqliteTimeLimit(sqlite3* handle) : handle_(handle)
{
    sqlite3_progress_handler(handle_, kProgressSteps, &SqliteTimeLimit::onProgress, this);
    sqlite3_busy_handler(handle_, &SqliteTimeLimit::onBusy, this);
}

SqliteTimeLimit::~SqliteTimeLimit()
{
    sqlite3_progress_handler(handle_, 0, nullptr, nullptr);
    sqlite3_busy_timeout(handle_, int(kSqliteBusyMs.count()));
}

bool SqliteTimeLimit::arm(std::chrono::milliseconds timeout)
{
    if (armed_)
        return false;
    expired_ = false;
    if (timeout.count() <= 0)
        return false;
    deadline_ = Clock::now() + timeout;
    armed_ = true;
    return true;
}

bool SqliteTimeLimit::passed()
{
    if (armed_ && Clock::now() >= deadline_)
        expired_ = true;
    return expired_ && armed_;
}

std::chrono::milliseconds SqliteTimeLimit::lockWait() const
{
    if (!armed_)
        return kSqliteBusyMs;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now());
    return std::clamp(left, std::chrono::milliseconds(0), kSqliteBusyMs);
}

int SqliteTimeLimit::onProgress(void* self)
{
    auto* limit = static_cast<SqliteTimeLimit*>(self);
    return limit->armed_ && limit->passed() ? 1 : 0; // non-zero interrupts the statement
}

// Answers 0 to give up (the statement then fails busy), else sleeps and asks to try again.
int SqliteTimeLimit::onBusy(void* self, int count)
{
    auto* limit = static_cast<SqliteTimeLimit*>(self);
    const Clock::time_point now = Clock::now();
    if (count == 0)
        limit->waitingSince_ = now;
    if (limit->passed())
        return 0;
    auto left = kSqliteBusyMs - std::chrono::duration_cast<std::chrono::milliseconds>(now - limit->waitingSince_);
    if (limit->armed_)
        left = std::min(left, std::chrono::duration_cast<std::chrono::milliseconds>(limit->deadline_ - now) + std::chrono::milliseconds(1));
    if (left.count() <= 0)
        return 0;
    const int sleep = kBusySleeps[std::min<size_t>(size_t(count), std::size(kBusySleeps) - 1)];
    sqlite3_sleep(int(std::min<qint64>(sleep, left.count())));
    return 1;
}

} // namespace db
