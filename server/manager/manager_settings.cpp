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

struct ServicePorts {
    int admin = 0;
    int client = 0;
};

// The ports the service itself opens: its --admin-port and --client-port arguments, else
// [Network] AdminPort and ClientPort of the VELTServerSV.ini in its folder; 0 where neither says.
ServicePorts servicePorts(const QString& program, const QStringList& arguments)
{
    const QSettings ini(QDir(serviceFolder(program, arguments)).filePath(QStringLiteral("VELTServerSV.ini")),
                        QSettings::IniFormat);
    const auto port = [&](const QString& argument, const QString& key) {
        const qsizetype at = arguments.indexOf(argument);
        return portOf(at >= 0 ? QVariant(arguments.value(at + 1)) : ini.value(key));
    };
    return {port(QStringLiteral("--admin-port"), QStringLiteral("Network/AdminPort")),
            port(QStringLiteral("--client-port"), QStringLiteral("Network/ClientPort"))};
}

} // namespace

QString serviceFolder(const QString& program, const QStringList& arguments)
{
    const QDir programDir = QFileInfo(program).dir();
    const qsizetype folderAt = arguments.indexOf(QStringLiteral("--folder"));
    return folderAt >= 0 ? pathOf(programDir, arguments.value(folderAt + 1)) : programDir.path();
}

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
    const ServicePorts service = servicePorts(s.serviceProgram, s.serviceArguments);
    const int port = own.isValid() ? portOf(own) : service.admin;
    if (port > 0)
        s.adminPort = quint16(port);
    if (service.admin > 0)
        s.serviceAdminPort = quint16(service.admin);
    if (service.client > 0)
        s.clientPort = quint16(service.client);
    return s;
}

} // namespace manager
