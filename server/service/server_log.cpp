// The date of each line's own time stamp picks the file. The file stays open while lines go to
// the same path and that path still names it; a new day, or a file moved or deleted under the
// running service (log rotation), opens the path afresh.
#include "server_log.h"

#include "log_masking.h"
#include "text/cp1254.h"

#include <QDir>
#include <QFile>
#include <QMutexLocker>

#include <cstdio>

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

void ServerLog::setEchoToStandardError(bool echo)
{
    QMutexLocker lock(&mutex_);
    echo_ = echo;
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

namespace {

// "yyyyMMddHHmmss" from the parts: the locale's date formatting would run under the lock for
// every line of every thread.
QByteArray timeStamp(const QDateTime& when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", d.year(), d.month(), d.day(), t.hour(),
                                t.minute(), t.second());
    return QByteArray(text, n);
}

} // namespace

void ServerLog::log(const QString& message, const QString& source, const QString& code)
{
    try {
        // Peers' texts reach every field: passwords and tokens never reach the file. Masked and
        // encoded before the lock, so that threads queue only for the time stamp and the write.
        QString fields = u'|' + maskSecrets(code) + u'|' + maskSecrets(source) + u'|' + maskSecrets(message);
        // A peer's text inside a message must not start a line of its own.
        fields.replace(u'\r', u' ').replace(u'\n', u' ');
        fields += QStringLiteral("\r\n");
        const QByteArray rest = text::toCp1254(fields);
        QMutexLocker lock(&mutex_);
        const QDateTime now = clock_();
        if (now.date() != day_) {
            day_ = now.date();
            dayPath_ = fileFor(now);
        }
        const QByteArray stamp = timeStamp(now);
        if (openFor(dayPath_))
            file_.write(stamp + rest);
        if (echo_) {
            const QByteArray line = stamp + QStringView(fields).chopped(2).toUtf8() + '\n';
            std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
        }
    } catch (...) {
        // Logging never fails the operation that logs.
    }
}

} // namespace server
