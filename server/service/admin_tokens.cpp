// Tokens come from the system's random source; at most a few hundred live at once, the
// least recently used giving way first.
#include "admin_tokens.h"

#include <QMutexLocker>
#include <QRandomGenerator>

namespace server {
namespace {

// Keeps a map from token to time of last use, guarded by one mutex. Both issuing and checking
// first drop lapsed tokens, so no timer is needed, and a generation counter ties each login to the
// revocations around it.
constexpr int kMaxTokens = 256;

} // namespace

// Takes no lock itself: callers already hold mutex_, which is not recursive. With 60 minutes, 3600
// idle seconds still pass and 3601 do not.
void AdminTokens::dropLapsed(const QDateTime& now)
{
    for (auto it = lastUse_.begin(); it != lastUse_.end();)
        it = it.value().secsTo(now) > idleSeconds_ ? lastUse_.erase(it) : std::next(it);
}

quint64 AdminTokens::generation() const
{
    QMutexLocker lock(&mutex_);
    return generation_;
}

void AdminTokens::revokeAll()
{
    QMutexLocker lock(&mutex_);
    ++generation_;
    lastUse_.clear();
}

QString AdminTokens::issue(quint64 generation)
{
    QString token;
    for (int i = 0; i < 4; ++i)
        token += QStringLiteral("%1").arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QMutexLocker lock(&mutex_);
    // Compared under the same lock as the insert, so revokeAll() cannot slip in between.
    if (generation != generation_)
        return {};
    dropLapsed(now);
    if (lastUse_.size() >= kMaxTokens) {
        auto oldest = lastUse_.begin();
        for (auto it = lastUse_.begin(); it != lastUse_.end(); ++it)
            if (it.value() < oldest.value())
                oldest = it;
        lastUse_.erase(oldest);
    }
    lastUse_.insert(token, now);
    return token;
}

bool AdminTokens::valid(const QString& token)
{
    if (token.isEmpty())
        return false;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QMutexLocker lock(&mutex_);
    dropLapsed(now);
    auto it = lastUse_.find(token);
    if (it == lastUse_.end())
        return false;
    it.value() = now;
    return true;
}

} // namespace server
