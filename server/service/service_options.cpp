// The ini file's sections: [Network] addresses, ports, backlogs, line limits, idle seconds and
// connection limits, [Security] the initial administrator password and the session time; the
// scramble keys come from VELTScramble.ini. Values are checked as the command line's are.
#include "service_options.h"

#include "text/ini_text.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <limits>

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

// Reads the ini's values; one that is not valid keeps its default and leaves a warning.
class IniReader {
public:
    IniReader(const QString& path, QStringList& warnings) : ini_(path, QSettings::IniFormat), warnings_(warnings) {}

    int number(const char* key, int fallback, int min, int max)
    {
        const QString k = QLatin1String(key);
        if (!ini_.contains(k))
            return fallback;
        const QString text = ini_.value(k).toString().trimmed();
        bool ok = false;
        const qint64 v = text.toLongLong(&ok);
        if (ok && v >= min && v <= max)
            return int(v);
        refuse(k, text, QString::number(fallback));
        return fallback;
    }
    quint16 port(const char* key, quint16 fallback) { return quint16(number(key, fallback, 1, 65535)); }
    // Seconds (or minutes) above 0, kept in milliseconds by the caller.
    int milliseconds(const char* key, int fallbackMs)
    {
        return number(key, fallbackMs / 1000, 1, std::numeric_limits<int>::max() / 1000) * 1000;
    }
    QHostAddress address(const char* key, const QHostAddress& fallback)
    {
        const QString k = QLatin1String(key);
        if (!ini_.contains(k))
            return fallback;
        const QString text = ini_.value(k).toString().trimmed();
        const QHostAddress a(text);
        if (!a.isNull())
            return a;
        refuse(k, text, fallback.toString());
        return fallback;
    }
    QString text(const char* key, const QString& fallback)
    {
        return text::iniText(ini_, QLatin1String(key), fallback);
    }

private:
    void refuse(const QString& key, const QString& value, const QString& kept)
    {
        warnings_ << QStringLiteral("VELTServerSV.ini %1=%2 geçersiz, %3 kullanılıyor").arg(key, value, kept);
    }

    QSettings ini_;
    QStringList& warnings_;
};

const char* const kMaxConnections = "MaxConnections";
const char* const kMaxPerAddress = "MaxPerAddress";
const char* const kMaxQueuedLines = "MaxQueuedLines";

QString remedy(const QString& limitText, int value, const QString& settingPrefix, const char* setting)
{
    return QStringLiteral(" : %1 (%2); gerekirse VELTServerSV.ini [Network] %3%4 değerini yükseltin")
        .arg(limitText)
        .arg(value)
        .arg(settingPrefix, QLatin1String(setting));
}

void readLimits(IniReader& ini, const QString& prefix, LineLimits& limits)
{
    const auto key = [&](const char* name) { return (QStringLiteral("Network/") + prefix + QLatin1String(name)).toLatin1(); };
    limits.idleTimeoutMs = ini.milliseconds(key("IdleSeconds").constData(), limits.idleTimeoutMs);
    limits.maxConnections = ini.number(key(kMaxConnections).constData(), limits.maxConnections, 1, 100000);
    limits.maxPerAddress = ini.number(key(kMaxPerAddress).constData(), limits.maxPerAddress, 1, 100000);
    limits.maxQueuedLines = ini.number(key(kMaxQueuedLines).constData(), limits.maxQueuedLines, 1, 10000000);
}

void readIni(const QString& path, ServiceOptions& o)
{
    IniReader ini(path, o.iniWarnings);
    constexpr int kMaxBacklog = 65535;
    constexpr int kMaxLine = 256 * 1024 * 1024;
    o.adminPort = ini.port("Network/AdminPort", o.adminPort);
    o.clientPort = ini.port("Network/ClientPort", o.clientPort);
    o.adminAddress = ini.address("Network/AdminAddress", o.adminAddress);
    o.clientAddress = ini.address("Network/ClientAddress", o.clientAddress);
    o.adminBacklog = ini.number("Network/AdminBacklog", o.adminBacklog, 1, kMaxBacklog);
    o.clientBacklog = ini.number("Network/ClientBacklog", o.clientBacklog, 1, kMaxBacklog);
    o.adminLimits.maxLineLength = ini.number("Network/AdminMaxLineLength", int(o.adminLimits.maxLineLength), 1, kMaxLine);
    o.clientLimits.maxLineLength = ini.number("Network/MaxLineLength", int(o.clientLimits.maxLineLength), 1, kMaxLine);
    readLimits(ini, QStringLiteral("Admin"), o.adminLimits);
    readLimits(ini, QStringLiteral("Client"), o.clientLimits);
    o.clientLimits.firstLineTimeoutMs = ini.milliseconds("Network/ClientFirstLineSeconds", o.clientLimits.firstLineTimeoutMs);
    o.tcpAddress = ini.address("Network/TcpAddress", o.tcpAddress);
    o.tcpBacklog = ini.number("Network/TcpBacklog", o.tcpBacklog, 1, kMaxBacklog);
    o.tcpLimits.maxLineLength = ini.number("Network/TcpMaxLineLength", int(o.tcpLimits.maxLineLength), 1, kMaxLine);
    readLimits(ini, QStringLiteral("Tcp"), o.tcpLimits);
    o.tcpDatabaseConnections = ini.number("Database/TcpConnections", o.tcpDatabaseConnections, 0, 10000);
    o.tcpDatabaseWaitMs = ini.milliseconds("Database/TcpWaitSeconds", o.tcpDatabaseWaitMs);
    o.logDayCapBytes = qint64(ini.number("Log/MaxDayMegabytes", int(o.logDayCapBytes >> 20), 0, 1000000)) << 20;
    o.adminSessionMinutes = ini.number("Security/AdminSessionMinutes", o.adminSessionMinutes, 1, 100000);
    o.initialAdminPassword = ini.text("Security/InitialAdminPassword", o.initialAdminPassword);
}

} // namespace

QString connectionLimitRemedy(ConnectionLimit limit, const LineLimits& limits, const QString& settingPrefix)
{
    if (limit == ConnectionLimit::Total)
        return remedy(QStringLiteral("aynı anda hizmet verilen bağlantı sınırı dolu"), limits.maxConnections,
                      settingPrefix, kMaxConnections);
    return remedy(QStringLiteral("bir adresten aynı anda bağlantı sınırı dolu"), limits.maxPerAddress, settingPrefix,
                  kMaxPerAddress);
}

QString queuedLinesRemedy(const LineLimits& limits, const QString& settingPrefix)
{
    return remedy(QStringLiteral("bir bağlantının bekleyen satır sınırı aşıldı"), limits.maxQueuedLines, settingPrefix,
                  kMaxQueuedLines);
}

QString ServiceOptions::iniPath(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("VELTServerSV.ini"));
}

QString ServiceOptions::usage()
{
    return QStringLiteral(
        "Usage: VELTServerSV [options]\n"
        "  --foreground          run attached to the terminal or service manager; log lines also go\n"
        "                        to standard error\n"
        "  --folder <folder>     the server folder (settings files, LOG, PLG); default: the program's folder\n"
        "  --admin-port <port>   administration port (default 5613, or [Network] AdminPort of VELTServerSV.ini)\n"
        "  --client-port <port>  client login port (default 5614, or [Network] ClientPort)\n"
        "  --help                print these options and end\n"
        "The program ends with status 1 when a port cannot be bound, 2 on an unknown option.\n");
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
        } else if (a == QLatin1String("--foreground")) {
            o.foreground = true;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            o.help = true;
        } else {
            *error = QStringLiteral("unknown option: ") + a;
            return false;
        }
    }
    *out = o;
    return true;
}

} // namespace server
