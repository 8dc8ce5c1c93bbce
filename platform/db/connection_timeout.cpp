// The connection's command time-out: its value, the scope that lends another one, and the
// message a statement that ran past it fails with.
#include "db/connection.h"

#include <algorithm>

namespace db {

void Connection::setCommandTimeout(std::chrono::milliseconds timeout)
{
    commandTimeout_ = std::max(timeout, std::chrono::milliseconds(0));
}

// The seconds as a clerk reads them: "360", "0,25".
QString Connection::timeoutMessage(std::chrono::milliseconds timeout)
{
    QString seconds = QString::number(double(timeout.count()) / 1000.0, 'f', 3);
    while (seconds.endsWith(u'0'))
        seconds.chop(1);
    if (seconds.endsWith(u'.'))
        seconds.chop(1);
    seconds.replace(u'.', u',');
    return QStringLiteral("Sorgu zaman aşımına uğradı: komut %1 saniyede tamamlanamadı").arg(seconds);
}

CommandTimeoutScope::CommandTimeoutScope(Connection& connection, std::chrono::milliseconds timeout)
    : connection_(connection), before_(connection.commandTimeout())
{
    connection_.setCommandTimeout(timeout);
}

CommandTimeoutScope::~CommandTimeoutScope() { connection_.setCommandTimeout(before_); }

} // namespace db
