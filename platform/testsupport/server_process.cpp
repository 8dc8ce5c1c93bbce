#include "server_process.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTest>

namespace testsupport {

namespace {

// Log event codes of the server (ASCII, so the log's code page does not matter).
constexpr const char* kAdminPortOpen = "|ST1|";
constexpr const char* kAdminPortRefused = "|SH1|";
constexpr const char* kClientPortOpen = "|SV0|";
constexpr const char* kClientPortRefused = "|SV1|";

// How often the server's daily logs under `folder` hold the event code.
int logCount(const QString& folder, const char* code)
{
    int n = 0;
    const QDir logDir(QDir(folder).filePath(QStringLiteral("LOG")));
    for (const QString& name : logDir.entryList({QStringLiteral("*.LOG")}, QDir::Files)) {
        QFile f(logDir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            n += int(f.readAll().count(code));
    }
    return n;
}

struct LogMarks {
    int adminOpen, adminRefused, clientOpen, clientRefused;
    static LogMarks read(const QString& folder)
    {
        return {logCount(folder, kAdminPortOpen), logCount(folder, kAdminPortRefused),
                logCount(folder, kClientPortOpen), logCount(folder, kClientPortRefused)};
    }
};

enum class Outcome { Up, Refused, Gone };

Outcome waitForPorts(QProcess& process, const QString& folder, const LogMarks& before)
{
    for (int i = 0; i < 300 && process.state() == QProcess::Running; ++i) {
        const LogMarks now = LogMarks::read(folder);
        if (now.adminRefused > before.adminRefused || now.clientRefused > before.clientRefused)
            return Outcome::Refused;
        if (now.adminOpen > before.adminOpen && now.clientOpen > before.clientOpen)
            return Outcome::Up;
        QTest::qWait(50);
    }
    // A server that could not bind a port logs it and ends.
    const LogMarks last = LogMarks::read(folder);
    if (last.adminRefused > before.adminRefused || last.clientRefused > before.clientRefused)
        return Outcome::Refused;
    return Outcome::Gone;
}

} // namespace

// The lowest port the system hands out to outgoing connections and to port 0.
static int ephemeralLow()
{
    QFile f(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    const int low = f.open(QIODevice::ReadOnly) ? f.readAll().simplified().split(' ').value(0).toInt() : 0;
    return low > 0 ? low : 32768;
}

// A port below the system's ephemeral range: no outgoing connection of a test running beside
// this one can take it as its local port before the server binds it. Falls back to one the
// system picks.
quint16 freePort()
{
    static const int low = ephemeralLow();
    if (low > 12000) {
        for (int attempt = 0; attempt < 50; ++attempt) {
            const quint16 port = quint16(10000 + QRandomGenerator::global()->bounded(low - 10000));
            QTcpServer probe;
            if (probe.listen(QHostAddress::Any, port))
                return port;
        }
    }
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

bool startServerProgram(QProcess& process, const QString& program, const QString& folder, ServerPorts& ports,
                        const QStringList& extraArguments)
{
    const bool fixedPorts = ports.admin != 0 && ports.client != 0;
    for (int attempt = 0; attempt < (fixedPorts ? 1 : 5); ++attempt) {
        if (!fixedPorts)
            ports = {freePort(), freePort()};
        const LogMarks before = LogMarks::read(folder);
        process.start(program, QStringList{QStringLiteral("--foreground"), QStringLiteral("--folder"), folder,
                                           QStringLiteral("--admin-port"), QString::number(ports.admin),
                                           QStringLiteral("--client-port"), QString::number(ports.client)}
                                   + extraArguments);
        if (!process.waitForStarted(5000))
            return false;
        const Outcome outcome = waitForPorts(process, folder, before);
        if (outcome == Outcome::Up)
            return true;
        process.kill();
        process.waitForFinished(5000);
        if (outcome == Outcome::Gone)
            return false;
    }
    return false;
}

} // namespace testsupport
