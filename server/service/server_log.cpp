// Each line opens, appends and closes the day's file, so the date of the line's own time stamp
// picks the file and no handle stays open across midnight.
#include "server_log.h"

#include "log_masking.h"
#include "text/cp1254.h"

#include <QDir>
#include <QFile>
#include <QMutexLocker>

namespace server {

ServerLog::ServerLog(QString programFolder)
    : logFolder_(QDir(programFolder).filePath(QStringLiteral("LOG")))
    , clock_([] { return QDateTime::currentDateTime(); })
{
}

QString ServerLog::fileFor(const QDateTime& when) const
{
    return QDir(logFolder_).filePath(QStringLiteral("VELTServerSVC_%1.LOG")
                                         .arg(when.toString(QStringLiteral("yyyyMMdd"))));
}

void ServerLog::setClock(std::function<QDateTime()> clock)
{
    QMutexLocker lock(&mutex_);
    clock_ = std::move(clock);
}

void ServerLog::log(const QString& message, const QString& source, const QString& code)
{
    try {
        QMutexLocker lock(&mutex_);
        const QDateTime now = clock_();
        // Peers' texts reach every field: passwords and tokens never reach the file.
        QString line = now.toString(QStringLiteral("yyyyMMddHHmmss")) + u'|'
                       + maskSecrets(code) + u'|' + maskSecrets(source) + u'|' + maskSecrets(message);
        // A peer's text inside a message must not start a line of its own.
        line.replace(u'\r', u' ').replace(u'\n', u' ');
        line += QStringLiteral("\r\n");
        QFile file(fileFor(now));
        if (file.open(QIODevice::WriteOnly | QIODevice::Append))
            file.write(text::toCp1254(line));
    } catch (...) {
        // Logging never fails the operation that logs.
    }
}

} // namespace server
