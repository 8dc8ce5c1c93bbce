// The date of each line's own time stamp picks the file. The file stays open while lines go to
// the same path and that path still names it; a new day, or a file moved or deleted under the
// running service (log rotation), opens the path afresh.
#include "server_log.h"

#include "log_masking.h"
#include "text/cp1254.h"

#include <QDir>
#include <QFile>
#include <QMutexLocker>

#include <sys/stat.h>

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

bool ServerLog::openFor(const QString& path)
{
    if (file_.isOpen()) {
        struct stat named {}, open {};
        if (file_.fileName() == path && ::stat(QFile::encodeName(path).constData(), &named) == 0
            && ::fstat(file_.handle(), &open) == 0 && named.st_dev == open.st_dev && named.st_ino == open.st_ino)
            return true;
        file_.close();
    }
    file_.setFileName(path);
    return file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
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
        if (openFor(fileFor(now)))
            file_.write(text::toCp1254(line));
    } catch (...) {
        // Logging never fails the operation that logs.
    }
}

} // namespace server
