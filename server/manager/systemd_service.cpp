// The ActiveState words map to the state codes: inactive and failed are stopped, activating
// and deactivating pending, active (and reloading) running; an unknown unit is -1, a failed call -2.
#include "systemd_service.h"

#include <QProcess>

namespace manager {
namespace {

// Controls a systemd unit by running systemctl and reading what it prints. show() asks for
// LoadState and ActiveState, which unitLoaded() and state() pick out of the output; start() and
// stop() share request(), which sorts a failure into denied, missing or refused. No state is kept
// between calls, so each question runs the command again through the runner given to the
// constructor.
QString property(const QString& output, const QString& name)
{
    for (const QString& line : output.split(u'\n')) {
        // The equals sign is part of the match, so a longer property name with the same beginning
        // is not taken; "ActiveState=active" gives "active".
        if (line.startsWith(name + u'='))
            return line.mid(name.size() + 1).trimmed();
    }
    return {};
}

// Looks for two English phrases in the error text, in any letter case; request() sorts other
// failures by the unit's state.
bool deniedText(const QString& text)
{
    return text.contains(QStringLiteral("Access denied"), Qt::CaseInsensitive)
           || text.contains(QStringLiteral("authentication required"), Qt::CaseInsensitive);
}

} // namespace

CommandOutput runSystemctl(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral("systemctl"), arguments);
    if (!p.waitForStarted(5000))
        return {-1, {}, p.errorString()};
    if (!p.waitForFinished(30000)) {
        // The short wait lets the killed process end before its QProcess is destroyed. The exit
        // code -1 then reports the timeout in the same way as a program that did not start.
        p.kill();
        p.waitForFinished(1000);
        return {-1, {}, QStringLiteral("systemctl yanıt vermedi")};
    }
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

int systemdState(const CommandOutput& show)
{
    if (show.exitCode != 0)
        return kControlFailed;
    const QString load = property(show.out, QStringLiteral("LoadState"));
    // The load state is judged first, because systemd also calls a unit it cannot find inactive,
    // which would otherwise read as stopped.
    if (load == QStringLiteral("not-found") || load.isEmpty())
        return kNoService;
    const QString active = property(show.out, QStringLiteral("ActiveState"));
    if (active == QStringLiteral("active") || active == QStringLiteral("reloading"))
        return kRunning;
    if (active == QStringLiteral("inactive") || active == QStringLiteral("failed"))
        return kStopped;
    if (active == QStringLiteral("activating"))
        return kStartPending;
    if (active == QStringLiteral("deactivating"))
        return kStopPending;
    // Any other ActiveState word, or none, counts as a failed call instead of being taken for one
    // of the known states.
    return kControlFailed;
}

SystemdService::SystemdService(const QString& serviceName, CommandRunner runner)
    : unit_(serviceName + QStringLiteral(".service")), run_(std::move(runner))
{
}

CommandOutput SystemdService::show()
{
    return run_({QStringLiteral("show"), QStringLiteral("-p"), QStringLiteral("LoadState,ActiveState"), unit_});
}

// Stricter than state(): only "loaded" counts here, while systemdState() goes on to the active
// state for a masked unit too.
bool SystemdService::unitLoaded()
{
    const CommandOutput out = show();
    return out.exitCode == 0 && property(out.out, QStringLiteral("LoadState")) == QStringLiteral("loaded");
}

int SystemdService::state()
{
    return systemdState(show());
}

Request SystemdService::request(const QString& verb, QString* error)
{
    // Without this option systemctl could wait for a password until the runner's time is up; with
    // it a denial comes back as error text.
    const CommandOutput out = run_({QStringLiteral("--no-ask-password"), verb, unit_});
    if (out.exitCode == 0)
        return Request::Sent;
    *error = out.err.trimmed();
    if (deniedText(out.err))
        return Request::NoAccess;
    // The state is asked only after a failure that was not a denial. A unit systemd does not know
    // gives NoService; any other state, even a failed query, gives Refused.
    return state() == kNoService ? Request::NoService : Request::Refused;
}

Request SystemdService::start(QString* error)
{
    return request(QStringLiteral("start"), error);
}

Request SystemdService::stop(QString* error)
{
    return request(QStringLiteral("stop"), error);
}

} // namespace manager
