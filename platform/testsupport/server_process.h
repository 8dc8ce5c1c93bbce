// Test support: the server program started as a child process on fresh loopback ports.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

// A port that was free a moment ago, below the range the system gives outgoing connections.
quint16 freePort();

struct ServerPorts {
    quint16 admin = 0;
    quint16 client = 0;
};

// Starts `program` in the foreground over the server folder `folder` and waits until the
// server's own log says it holds both its administration and client ports. With `ports` zero
// it picks fresh ones: a port probed free can be taken by a test running beside this one before
// the server binds it, and a probe connecting there would reach that test's server, so the log
// decides and a refused port is tried again with others; `ports` receives the ports in use.
// Ports given (a restart) are used once as they are. False when the server did not come up.
bool startServerProgram(QProcess& process, const QString& program, const QString& folder, ServerPorts& ports,
                        const QStringList& extraArguments = {});

} // namespace testsupport
