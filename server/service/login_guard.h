// Failed logins counted per user name and per peer address: after a few failures within a
// window, every further try of that name or from that address waits before it is checked.
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <functional>

namespace server {

class ServerLog;

struct LoginGuardRules {
    int freeFailures = 5;                // failures within the window that cost nothing
    qint64 windowMs = 15 * 60 * 1000;    // a failure counts this long
    int firstDelayMs = 1000;             // the wait after the free failures, doubling
    // Peers read each reply within 5000 ms (the login library, the server manager): a longer wait
    // would make them drop the connection, and the right password could no longer log in.
    int maxDelayMs = 3000;
};

// What a refusal logs: the message before " (Kullanıcı:<name>, IP:<address>)", code and source.
struct RefusalLine {
    QString message, source, code;
};

class LoginGuard {
public:
    using Sleep = std::function<void(const QString& user, const QString& address, int ms)>;

    LoginGuard(ServerLog& log, RefusalLine refusal, LoginGuardRules rules = {});

    // Waits, on the calling connection's thread only, as long as the failures of the name or
    // the address ask; the wait ends early when the thread is asked to end.
    void waitBeforeCheck(const QString& user, const QString& address);
    // A refused try: counted for both keys and logged with name and address (never the password).
    void refused(const QString& user, const QString& address);
    // A correct try clears the failures of its name; those of the address run out by themselves.
    void succeeded(const QString& user);

    int delayFor(const QString& user, const QString& address);
    // Tests record the waits instead of sleeping.
    void setSleep(Sleep sleep);

private:
    int failuresLocked(const QString& key, qint64 now);
    void countLocked(const QString& key, qint64 now);

    ServerLog& log_;
    RefusalLine refusal_;
    LoginGuardRules rules_;
    Sleep sleep_;
    QElapsedTimer clock_;
    QMutex mutex_;
    QHash<QString, QList<qint64>> failures_; // key -> times of its recent failures
};

} // namespace server
