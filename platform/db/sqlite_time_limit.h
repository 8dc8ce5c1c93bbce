// The command time-out on a SQLite handle: a progress handler stops a statement that runs past
// its deadline, and a busy handler waits for the file's lock no longer than that deadline (nor
// longer than the busy limit, as the engine's own busy time-out did). Internal to the connection.
#pragma once

#include <chrono>

struct sqlite3;

namespace db {

class SqliteTimeLimit {
public:
    using Clock = std::chrono::steady_clock;

    explicit SqliteTimeLimit(sqlite3* handle); // installs both handlers on the handle
    ~SqliteTimeLimit();                         // and takes them off again
    SqliteTimeLimit(const SqliteTimeLimit&) = delete;
    SqliteTimeLimit& operator=(const SqliteTimeLimit&) = delete;

    // Starts a deadline `timeout` from now unless one runs already (a transaction's begin spans
    // its lock and its statement); true when this call started it. Zero starts none.
    bool arm(std::chrono::milliseconds timeout);
    void disarm() { armed_ = false; }
    // Whether the running deadline passed and stopped a statement or a wait since it started.
    bool expired() const { return expired_; }
    // What is left of the running deadline, capped by the busy limit (the busy limit without one).
    std::chrono::milliseconds lockWait() const;

private:
    static int onProgress(void* self);
    static int onBusy(void* self, int count);
    bool passed();

    sqlite3* handle_;
    Clock::time_point deadline_{};
    Clock::time_point waitingSince_{};
    bool armed_ = false;
    bool expired_ = false;
};

} // namespace db
