// How many lines of one kind each key (a peer's address) may write to a log per window: the
// lines beyond are left out and counted, and the count goes with the next line let through or
// is taken when the key's peer goes. Shared by the threads of all connections; the table of keys
// stays bounded.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QString>

namespace logthrottle {

class LogThrottle {
public:
    explicit LogThrottle(int linesPerWindow = 5, qint64 windowMs = 60000);

    // Whether a line of `key` is written now; when it is, *leftOut receives how many lines of
    // the key were left out since the last one written.
    bool admit(const QString& key, qint64* leftOut);
    // When the key's peer has gone: true with *leftOut set when lines of the key were left out
    // since the last one written, once a window (a peer that comes and goes writes no more).
    bool takeLeftOut(const QString& key, qint64* leftOut);

private:
    struct Entry {
        qint64 windowStart = -1; // none yet
        int written = 0;
        qint64 leftOut = 0;
        bool countTaken = false; // takeLeftOut answered in this window
    };
    Entry& entry(const QString& key, qint64 now); // in its current window

    int linesPerWindow_;
    qint64 windowMs_;
    QMutex mutex_;
    QElapsedTimer clock_;
    QHash<QString, Entry> entries_;
};

} // namespace logthrottle
