// The date of each line's own time stamp picks the file. The file stays open while lines go to
// the same path and that path still names it; a new day, or a file moved or deleted under the
// running service (log rotation), opens the path afresh.
#include "server_log.h"

#include "log_masking.h"
#include "dates/yerel_saat.h"
#include "text/cp1254.h"

#include <QDir>
#include <QFile>
#include <QMutexLocker>

#include <cstdio>

#include <sys/stat.h>

namespace server {

ServerLog::ServerLog(QString programFolder)
    : logFolder_(QDir(programFolder).filePath(QStringLiteral("LOG")))
    , clock_([] { return dates::yerelSaat(); }) // the lines show seconds
{
}

ServerLog::~ServerLog()
{
    try {
        QMutexLocker lock(&mutex_);
        if (leftOut_ > 0)
            tellLeftOutLocked(clock_());
    } catch (...) {
    }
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
    dayBytes_ = -1; // read again from the file opened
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

void ServerLog::setDayCap(qint64 bytes)
{
    QMutexLocker lock(&mutex_);
    dayCap_ = bytes;
}

void ServerLog::log(const QString& message, const QString& source, const QString& code)
{
    write(message, source, code, false);
}

void ServerLog::logKept(const QString& message, const QString& source, const QString& code)
{
    write(message, source, code, true);
}

void ServerLog::write(const QString& message, const QString& source, const QString& code, bool kept)
{
    try {
        // Peers' texts reach every field: passwords and tokens never reach the file. Masked
        // before the lock, so that threads queue only for the time stamp and the write.
        QString fields = u'|' + maskSecrets(code) + u'|' + maskSecrets(source) + u'|' + maskSecrets(message);
        // A peer's text inside a message must not start a line of its own.
        fields.replace(u'\r', u' ').replace(u'\n', u' ');
        fields += QStringLiteral("\r\n");
        const QByteArray encoded = text::toCp1254(fields);
        QMutexLocker lock(&mutex_);
        const QDateTime now = clock_();
        if (now.date() != day_) {
            tellLeftOutLocked(now); // the day that ends keeps its own count
            day_ = now.date();
            dayPath_ = fileFor(now);
            dayBytes_ = -1;
            capped_ = false;
            leftOut_ = 0;
        }
        if (leftOutLocked(now, kept))
            return;
        appendLocked(now, fields, encoded);
        if (!capped_ && dayCap_ > 0 && dayBytes_ >= dayCap_) {
            capped_ = true;
            leftOutTold_ = now;
            appendLocked(now, QStringLiteral("|LOG|Service|Günlük dosyası %1 bayt sınırını aştı; bugün yalnız servisin "
                                             "kendi satırları ve yazılmayan satırların sayısı yazılacak\r\n")
                                  .arg(dayCap_));
        }
    } catch (...) {
        // Logging never fails the operation that logs.
    }
}

// Past the day's cap a line that is not kept is counted; the count is told when a minute has
// passed since it was last told.
bool ServerLog::leftOutLocked(const QDateTime& now, bool kept)
{
    if (!capped_ || kept)
        return false;
    ++leftOut_;
    if (leftOutTold_.secsTo(now) >= 60)
        tellLeftOutLocked(now);
    return true;
}

// Also when the day ends and when the log ends, so that no count of the minute before is lost.
void ServerLog::tellLeftOutLocked(const QDateTime& now)
{
    if (leftOut_ == 0 || dayPath_.isEmpty())
        return;
    appendLocked(now, QStringLiteral("|LOG|Service|Günlük boyut sınırı aşıldı: %1 satır yazılmadı\r\n").arg(leftOut_));
    leftOut_ = 0;
    leftOutTold_ = now;
}

void ServerLog::appendLocked(const QDateTime& now, const QString& fields, const QByteArray& encoded)
{
    const QByteArray stamp = timeStamp(now);
    const QByteArray line = stamp + (encoded.isNull() ? text::toCp1254(fields) : encoded);
    if (openFor(dayPath_)) {
        if (dayBytes_ < 0)
            dayBytes_ = file_.size();
        if (file_.write(line) > 0)
            dayBytes_ += line.size();
    }
    if (echo_) {
        const QByteArray echoed = stamp + QStringView(fields).chopped(2).toUtf8() + '\n';
        std::fwrite(echoed.constData(), 1, size_t(echoed.size()), stderr);
    }
}

} // namespace server
