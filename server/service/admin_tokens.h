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

    QString issue();                    // a new random token (32 hex digits)
    bool valid(const QString& token);   // true for a live token, whose time starts again

private:
    void dropLapsed(const QDateTime& now);

    qint64 idleSeconds_;
    QMutex mutex_;
    QHash<QString, QDateTime> lastUse_;
};

} // namespace server
