// The ini file's sections: [Network] addresses, ports, backlogs, line limit and idle seconds,
// [Security] the initial administrator password and the session time; the scramble keys come from VELTScramble.ini.
#include "service_options.h"


#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace server {
namespace {

bool readPort(const QString& text, quint16* port)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < 1 || v > 65535)
        return false;
    *port = quint16(v);
    return true;
}

void readIni(const QString& path, ServiceOptions& o)
{
    QSettings ini(path, QSettings::IniFormat);
    const auto num = [&](const char* key, int fallback) { return ini.value(QLatin1String(key), fallback).toInt(); };
    const auto addr = [&](const char* key, const QHostAddress& fallback) {
        const QHostAddress a(ini.value(QLatin1String(key), fallback.toString()).toString());
        return a.isNull() ? fallback : a;
    };
    o.adminPort = quint16(num("Network/AdminPort", o.adminPort));
    o.clientPort = quint16(num("Network/ClientPort", o.clientPort));
    o.adminAddress = addr("Network/AdminAddress", o.adminAddress);
    o.clientAddress = addr("Network/ClientAddress", o.clientAddress);
    o.adminBacklog = num("Network/AdminBacklog", o.adminBacklog);
    o.clientBacklog = num("Network/ClientBacklog", o.clientBacklog);
    o.adminLimits.maxLineLength = num("Network/AdminMaxLineLength", int(o.adminLimits.maxLineLength));
    o.clientLimits.maxLineLength = num("Network/MaxLineLength", int(o.clientLimits.maxLineLength));
    o.adminLimits.idleTimeoutMs = num("Network/AdminIdleSeconds", o.adminLimits.idleTimeoutMs / 1000) * 1000;
    o.clientLimits.idleTimeoutMs = num("Network/ClientIdleSeconds", o.clientLimits.idleTimeoutMs / 1000) * 1000;
    o.clientLimits.firstLineTimeoutMs =
        num("Network/ClientFirstLineSeconds", o.clientLimits.firstLineTimeoutMs / 1000) * 1000;
    o.clientLimits.maxConnections = num("Network/ClientMaxConnections", o.clientLimits.maxConnections);
    o.tcpAddress = addr("Network/TcpAddress", o.tcpAddress);
    o.tcpBacklog = num("Network/TcpBacklog", o.tcpBacklog);
    o.tcpLimits.maxLineLength = num("Network/TcpMaxLineLength", int(o.tcpLimits.maxLineLength));
    o.tcpLimits.idleTimeoutMs = num("Network/TcpIdleSeconds", o.tcpLimits.idleTimeoutMs / 1000) * 1000;
    o.adminSessionMinutes = num("Security/AdminSessionMinutes", o.adminSessionMinutes);
    o.initialAdminPassword = ini.value(QStringLiteral("Security/InitialAdminPassword"),
                                       o.initialAdminPassword).toString();
}

} // namespace

QString ServiceOptions::iniPath(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("VELTServerSV.ini"));
}

bool ServiceOptions::load(const QStringList& arguments, const QString& programFolder,
                          ServiceOptions* out, QString* error)
{
    ServiceOptions o;
    o.folder = programFolder;
    const int folderAt = arguments.indexOf(QStringLiteral("--folder"));
    if (folderAt >= 0 && folderAt + 1 < arguments.size())
        o.folder = QFileInfo(arguments.at(folderAt + 1)).absoluteFilePath();
    readIni(iniPath(o.folder), o);
    o.keys = scramble::readKeys(QDir(o.folder).filePath(QLatin1String(scramble::kSettingsFileName)));
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        const QString value = arguments.value(i + 1);
        if (a == QLatin1String("--folder")) {
            ++i;
        } else if (a == QLatin1String("--admin-port") || a == QLatin1String("--client-port")) {
            if (!readPort(value, a == QLatin1String("--admin-port") ? &o.adminPort : &o.clientPort)) {
                *error = QStringLiteral("invalid port for %1: %2").arg(a, value);
                return false;
            }
            ++i;
        } else if (a != QLatin1String("--foreground")) {
            *error = QStringLiteral("unknown option: ") + a;
            return false;
        }
    }
    *out = o;
    return true;
}

} // namespace server
