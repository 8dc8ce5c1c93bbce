// The session tokens of the administration port: ADMINLOGIN issues one, every protected command
// carries it; a token lapses after a time without use and with the service's end.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QString>

namespace server {

class AdminTokens {
public:
    explicit AdminTokens(int idleMinutes = 60) : idleSeconds_(qint64(idleMinutes) * 60) {}

    // Taken before a login checks its password: a token is issued only when no revokeAll()
    // came in between, so a login on a password just changed gets none.
    quint64 generation() const;
    QString issue(quint64 generation); // a new random token (32 hex digits); empty after a revokeAll()
    bool valid(const QString& token);  // true for a live token, whose time starts again
    void revokeAll();                  // every session ends (the administrator's password changed)

private:
    void dropLapsed(const QDateTime& now);

    qint64 idleSeconds_;
    quint64 generation_ = 0;
    mutable QMutex mutex_;
    QHash<QString, QDateTime> lastUse_;
};

} // namespace server
