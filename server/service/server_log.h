// The service's daily log: LOG/VELTServerSVC_yyyymmdd.LOG beside the program, one line per
// event "time|code|source|message", appended under one lock from every thread. The day's file
// stays open between lines.
#pragma once

#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QString>
#include <functional>

namespace server {

class ServerLog {
public:
    explicit ServerLog(QString programFolder);
    // Tells the lines left out since the count was last told.
    ~ServerLog();

    // Appends one line to the file of the day the line is written, passwords and session
    // tokens masked (log_masking.h); errors are swallowed.
    void log(const QString& message, const QString& source, const QString& code);
    // The same for a line of the service's own life (start, stop, ports, settings), which is
    // written also after the day's file passed its size cap.
    void logKept(const QString& message, const QString& source, const QString& code);

    // Bytes a day's file may reach (0: no cap). Past them the file says so once; from then on
    // until the next day only the service's own lines are written, and the other lines are
    // counted and told at most once a minute.
    void setDayCap(qint64 bytes);

    // The path of the day's file for a moment (the folder's LOG subfolder).
    QString fileFor(const QDateTime& when) const;

    // Tests replace the clock to write lines on both sides of a midnight.
    void setClock(std::function<QDateTime()> clock);

    // In the foreground every line also goes to standard error (UTF-8), so that a service
    // manager's journal holds it.
    void setEchoToStandardError(bool echo);

private:
    void write(const QString& message, const QString& source, const QString& code, bool kept);
    bool openFor(const QString& path); // under the lock
    // fields: "|code|source|message" CR LF, and its encoding when already made.
    void appendLocked(const QDateTime& now, const QString& fields, const QByteArray& encoded = {});
    bool leftOutLocked(const QDateTime& now, bool kept);            // true: the line is not written
    void tellLeftOutLocked(const QDateTime& now);                   // the count owed, into the day's file

    QString logFolder_;
    std::function<QDateTime()> clock_;
    QMutex mutex_;
    QFile file_; // the file of the last line's day, unbuffered: each line is one write
    QDate day_;        // the last line's day
    QString dayPath_;  // and its file
    bool echo_ = false;
    qint64 dayCap_ = 0;
    qint64 dayBytes_ = -1;    // of the day's file; -1: not read yet
    bool capped_ = false;     // the day's file passed the cap
    qint64 leftOut_ = 0;      // lines not written since the last count was told
    QDateTime leftOutTold_;   // when it was last told
};

} // namespace server
