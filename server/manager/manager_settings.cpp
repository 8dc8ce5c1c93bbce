// Reads the manager's ini file; a missing file or value keeps the default (the administration
// port: the one the service's own settings name), a port that is not a number from 1 to 65535
// keeps 5613.
#include "manager_settings.h"

#include "text/ini_text.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

namespace manager {
namespace {

// A path of the ini as an absolute path; backslashes of a Windows-style entry become "/".
QString pathOf(const QDir& dir, QString path)
{
    return QDir::cleanPath(dir.absoluteFilePath(path.replace(u'\\', u'/')));
}

// A port from 1 to 65535, or 0.
int portOf(const QVariant& value)
{
    bool ok = false;
    const int port = value.toInt(&ok);
    return ok && port >= 1 && port <= 65535 ? port : 0;
}

// A port the service itself opens (`kind` "admin" or "client"): its --<kind>-port argument,
// else [Network] AdminPort or ClientPort of the VELTServerSV.ini in its folder (its --folder
// argument, relative to the program's folder where the manager starts it, or that folder
// itself); 0 when neither says.
int servicePort(const QString& program, const QStringList& arguments, const QString& kind)
{
    const qsizetype portAt = arguments.indexOf(QStringLiteral("--%1-port").arg(kind));
    if (portAt >= 0)
        return portOf(arguments.value(portAt + 1));
    const QDir programDir = QFileInfo(program).dir();
    const qsizetype folderAt = arguments.indexOf(QStringLiteral("--folder"));
    const QString folder = folderAt >= 0 ? pathOf(programDir, arguments.value(folderAt + 1)) : programDir.path();
    const QSettings ini(QDir(folder).filePath(QStringLiteral("VELTServerSV.ini")), QSettings::IniFormat);
    const QString key = kind == QStringLiteral("admin") ? QStringLiteral("AdminPort") : QStringLiteral("ClientPort");
    return portOf(ini.value(QStringLiteral("Network/") + key));
}

} // namespace

ManagerSettings ManagerSettings::load(const QString& folder)
{
    ManagerSettings s;
    const QDir dir(folder);
    QSettings ini(dir.filePath(QStringLiteral("VELTServerServisYoneticisi.ini")), QSettings::IniFormat);
    const QString program = text::iniText(ini, QStringLiteral("Servis/Program"), QStringLiteral("../server/VELTServerSV"));
    s.serviceProgram = pathOf(dir, program);
    s.serviceArguments = QProcess::splitCommand(text::iniText(ini, QStringLiteral("Servis/Arguments")));
    const QString pid = text::iniText(ini, QStringLiteral("Servis/PidFile"));
    s.pidFile = pid.isEmpty() ? QFileInfo(s.serviceProgram).dir().filePath(QStringLiteral("VELTServerSV.pid"))
                              : pathOf(dir, pid);
    // The port set here wins; without one the manager reaches the port the service opens, so
    // a port moved in the service's settings needs no second entry here.
    const QVariant own = ini.value(QStringLiteral("Network/AdminPort"));
    const int port = own.isValid() ? portOf(own) : servicePort(s.serviceProgram, s.serviceArguments, QStringLiteral("admin"));
    if (port > 0)
        s.adminPort = quint16(port);
    if (const int client = servicePort(s.serviceProgram, s.serviceArguments, QStringLiteral("client")); client > 0)
        s.clientPort = quint16(client);
    return s;
}

} // namespace manager
