// The failure lists are short (the wait stops doubling after a few more failures) and the
// number of keys is bounded, so a peer sending endless new names cannot grow the memory.
#include "login_guard.h"

#include "server_log.h"

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QThread>
#include <algorithm>

namespace server {
namespace {

constexpr int kMaxKeys = 10000;
// Must not fall below the failure count at which the wait peaks, 7 with the default rules, or the
// longest waits would never be reached.
constexpr int kMaxTimesPerKey = 32;

// The prefixes keep a user name spelled like an address from sharing that address's count, as both
// kinds of key live in one map.
QString userKey(const QString& user)
{
    return QStringLiteral("u:") + user;
}

QString addressKey(const QString& address)
{
    return QStringLiteral("a:") + address;
}

void sleepUnlessEnded(const QString&, const QString&, int ms)
{
    const QDeadlineTimer deadline(ms);
    // Sleeping in slices of at most 50 ms lets an interruption request be noticed soon; the lower
    // bound of 1 covers a deadline that expires just after the check.
    while (!deadline.hasExpired() && !QThread::currentThread()->isInterruptionRequested())
        QThread::msleep(quint64(std::clamp<qint64>(deadline.remainingTime(), 1, 50)));
}

} // namespace

LoginGuard::LoginGuard(ServerLog& log, RefusalLine refusal, LoginGuardRules rules)
    : log_(log), refusal_(std::move(refusal)), rules_(rules), sleep_(sleepUnlessEnded)
{
    clock_.start();
}

void LoginGuard::setSleep(Sleep sleep)
{
    QMutexLocker lock(&mutex_);
    sleep_ = std::move(sleep);
}

// The caller holds mutex_. Expired times are dropped here, and an emptied list goes with its key,
// so every stored list has a last() for countLocked.
int LoginGuard::failuresLocked(const QString& key, qint64 now)
{
    auto it = failures_.find(key);
    if (it == failures_.end())
        return 0;
    QList<qint64>& times = it.value();
    times.removeIf([&](qint64 t) { return now - t > rules_.windowMs; });
    if (times.isEmpty()) {
        failures_.erase(it);
        return 0;
    }
    return int(times.size());
}

void LoginGuard::countLocked(const QString& key, qint64 now)
{
    // Only a new key needs room: expired keys go first, and if none has expired, the one whose
    // latest failure is oldest.
    if (!failures_.contains(key) && failures_.size() >= kMaxKeys) {
        for (auto it = failures_.begin(); it != failures_.end();)
            it = now - it.value().last() > rules_.windowMs ? failures_.erase(it) : std::next(it);
        if (failures_.size() >= kMaxKeys) {
            auto oldest = failures_.begin();
            for (auto it = failures_.begin(); it != failures_.end(); ++it)
                if (it.value().last() < oldest.value().last())
                    oldest = it;
            failures_.erase(oldest);
        }
    }
    QList<qint64>& times = failures_[key];
    times << now;
    if (times.size() > kMaxTimesPerKey)
        times.removeFirst();
}

int LoginGuard::delayFor(const QString& user, const QString& address)
{
    QMutexLocker lock(&mutex_);
    const qint64 now = clock_.elapsed();
    // The larger count decides, not the sum, since one refusal is counted under both keys.
    const int failures = std::max(failuresLocked(userKey(user), now), failuresLocked(addressKey(address), now));
    if (failures < rules_.freeFailures)
        return 0;
    qint64 delay = rules_.firstDelayMs;
    // With the default rules 5 failures give 1000 ms, 6 give 2000, and 7 double to 4000, which is
    // cut to 3000.
    for (int i = rules_.freeFailures; i < failures && delay < rules_.maxDelayMs; ++i)
        delay *= 2;
    return int(std::min<qint64>(delay, rules_.maxDelayMs));
}

void LoginGuard::waitBeforeCheck(const QString& user, const QString& address)
{
    const int ms = delayFor(user, address);
    Sleep sleep;
    {
        QMutexLocker lock(&mutex_);
        // Copied so that the wait runs without the mutex; holding it would stall the logins of all
        // other connections.
        sleep = sleep_;
    }
    if (ms > 0)
        sleep(user, address, ms);
}

void LoginGuard::refused(const QString& user, const QString& address)
{
    {
        QMutexLocker lock(&mutex_);
        const qint64 now = clock_.elapsed();
        countLocked(userKey(user), now);
        countLocked(addressKey(address), now);
    }
    // Logged after the mutex is released; the name is cut to 64 characters here, while its key
    // keeps the full length.
    log_.log(refusal_.message + QStringLiteral(" (Kullanıcı:") + user.left(64) + QStringLiteral(", IP:") + address
                 + u')',
             refusal_.source, refusal_.code);
}

void LoginGuard::succeeded(const QString& user)
{
    QMutexLocker lock(&mutex_);
    failures_.remove(userKey(user));
}

} // namespace server
