// One write lock per SQLite file for all connections of this process. SQLite lets one writer in
// at a time and makes the others poll with growing sleeps, so under many writer threads the
// file's lock often lies free while every waiter sleeps. Waiting here instead wakes the next
// writer the moment the previous one commits. Recursive per thread: a thread's second
// connection to the same file passes and meets SQLite's own lock, as without this lock. A
// transaction handed from thread to thread (units sharing one commit) takes its lock along.
#pragma once

#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace db {

class SqliteWriteLock {
public:
    // The lock of the file at `path` (a clean absolute path), made on first use, kept for the process.
    static SqliteWriteLock* forFile(const QString& path);

    // Waits at most `limit`; false when it could not be had (SQLite's busy time-out then decides).
    bool acquire(std::chrono::milliseconds limit);
    // On whichever thread the holder's transaction ended.
    void release();
    // The holder's transaction goes on on the calling thread, which holds the lock from now on.
    void moveToThisThread();

private:
    std::mutex mutex_;
    std::condition_variable freed_;
    std::thread::id owner_;
    int count_ = 0;
};

} // namespace db
