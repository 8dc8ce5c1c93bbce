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

    // Appends one line to the file of the day the line is written, passwords and session
    // tokens masked (log_masking.h); errors are swallowed.
    void log(const QString& message, const QString& source, const QString& code);

    // The path of the day's file for a moment (the folder's LOG subfolder).
    QString fileFor(const QDateTime& when) const;

    // Tests replace the clock to write lines on both sides of a midnight.
    void setClock(std::function<QDateTime()> clock);

    // In the foreground every line also goes to standard error (UTF-8), so that a service
    // manager's journal holds it.
    void setEchoToStandardError(bool echo);

private:
    bool openFor(const QString& path); // under the lock

    QString logFolder_;
    std::function<QDateTime()> clock_;
    QMutex mutex_;
    QFile file_; // the file of the last line's day, unbuffered: each line is one write
    QDate day_;        // the last line's day
    QString dayPath_;  // and its file
    bool echo_ = false;
};

} // namespace server
