// What the service control needs of a back end: the state code, and the start and stop
// requests with their outcome. Back ends: systemd's unit, or the service as our own process.
#pragma once

#include <QString>

namespace manager {

// Service state codes: 1 stopped, 2 start pending, 3 stop pending, 4 running, 5-7 the
// continue/pause states; negative when the service or its control cannot be reached.
inline constexpr int kStopped = 1;
inline constexpr int kStartPending = 2;
inline constexpr int kStopPending = 3;
inline constexpr int kRunning = 4;
inline constexpr int kNoService = -1;
inline constexpr int kControlFailed = -2;

inline bool isPending(int state) { return state == 2 || state == 3 || state == 5 || state == 6; }

enum class Request {
    Sent,        // the request was accepted
    AlreadyDone, // the service already runs (start) or does not run (stop)
    NoAccess,    // the service control itself refused us
    NoService,   // no such service (the system's text in *error)
    Refused,     // the request was refused (the system's text in *error)
};

class ServiceBackend {
public:
    virtual ~ServiceBackend() = default;
    virtual int state() = 0;
    virtual Request start(QString* error) = 0;
    virtual Request stop(QString* error) = 0;
};

} // namespace manager
