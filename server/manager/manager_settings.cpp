// Reads the manager's ini file; a missing file or value keeps the default, a port that is
// not a number from 1 to 65535 keeps 5613.
#include "manager_settings.h"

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

} // namespace

ManagerSettings ManagerSettings::load(const QString& folder)
{
    ManagerSettings s;
    const QDir dir(folder);
    QSettings ini(dir.filePath(QStringLiteral("VELTServerServisYoneticisi.ini")), QSettings::IniFormat);
    bool ok = false;
    const int port = ini.value(QStringLiteral("Network/AdminPort"), 5613).toInt(&ok);
    if (ok && port >= 1 && port <= 65535)
        s.adminPort = quint16(port);
    const QString program = ini.value(QStringLiteral("Servis/Program"),
                                      QStringLiteral("../server/VELTServerSV")).toString();
    s.serviceProgram = pathOf(dir, program);
    s.serviceArguments = QProcess::splitCommand(ini.value(QStringLiteral("Servis/Arguments")).toString());
    const QString pid = ini.value(QStringLiteral("Servis/PidFile")).toString();
    s.pidFile = pid.isEmpty() ? QFileInfo(s.serviceProgram).dir().filePath(QStringLiteral("VELTServerSV.pid"))
                              : pathOf(dir, pid);
    return s;
}

} // namespace manager
