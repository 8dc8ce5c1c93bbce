// A disk that fills up, for the tests of files that must survive a failed write: while a
// FileSizeLimit lives, this process can write no file past `bytes` (a write beyond fails with
// "file too large" as it would with "no space left"), and the limit is lifted when it goes.
#pragma once

#include <csignal>

#include <sys/resource.h>

namespace testsupport {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit limited = before_;
        limited.rlim_cur = bytes;
        handler_ = std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the process
        active_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() { lift(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool active() const { return active_; }
    void lift()
    {
        if (!active_)
            return;
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
        active_ = false;
    }

private:
    rlimit before_{};
    void (*handler_)(int) = SIG_DFL;
    bool active_ = false;
};

} // namespace testsupport
