// Test support for the TCP extensions as the server loads them: a plug-in file copied into a
// server folder's PLG/ and loaded there, and the real VELTServerSV running one TCP server of it.
#pragma once

#include "admin_client.h"
#include "test_folder.h"

#include "db/connection_text.h"
#include "tcp/tcp_extension.h"

#include <QDate>
#include <QLibrary>
#include <QProcess>

namespace plugintest {

// The firm record of the server's firm table for a database given by its connection text.
inline QString firmRecord(int id, const QString& connectionText)
{
    const db::ConnectionText t = db::ConnectionText::parse(connectionText);
    return QStringLiteral("VELTSERVERFIRMA|%1|3|").arg(id) + t.server() + u'|' + t.value(QStringLiteral("Initial Catalog"))
           + u'|' + t.value(QStringLiteral("User ID")) + u'|' + t.value(QStringLiteral("Password"))
           + QStringLiteral("|1|F3|Deneme Firma|2026|0|0000|0|");
}

// The decoded text of a file in the server folder ("" when missing).
inline QString fileText(const testing::ServerFolder& folder, const QString& relative)
{
    QFile f(folder.path(relative));
    return f.open(QIODevice::ReadOnly) ? text::fromCp1254(f.readAll()) : QString();
}

// The plug-in file loaded from the PLG/ folder of a fresh server folder.
struct LoadedPlugin {
    testing::ServerFolder folder;
    QLibrary library;

    bool load(const QString& name)
    {
        testing::installPlugins(folder.dir.path(), {name});
        library.setFileName(folder.path(QStringLiteral("PLG/") + name + QStringLiteral(".so")));
        return library.load();
    }
    QString text(const char* exportName)
    {
        const auto f = reinterpret_cast<VELT_TCPEXT_TextFunction>(library.resolve(exportName));
        return f ? QString::fromUtf8(f()) : QStringLiteral("<yok>");
    }
    int port()
    {
        const auto f = reinterpret_cast<VELT_TCPEXT_PortFunction>(library.resolve(tcpext::kDefaultPortExport));
        return f ? f() : -1;
    }
    VELT_TCPEXT_CommandFunction command()
    {
        return reinterpret_cast<VELT_TCPEXT_CommandFunction>(library.resolve(tcpext::kCommandExport));
    }
};

// VELTServerSV in the foreground over a server folder with one firm and one TCP server of the
// plug-in on `port`; stopped when the object goes. A plug-in port probed free can be taken by a
// test running beside this one: the server's log tells, and the start is tried on another port.
struct RunningServer {
    testing::ServerFolder folder;
    QProcess process;
    quint16 port = 0;          // of the first plug-in's TCP server
    QList<quint16> ports;      // one per plug-in, in the order given
    quint16 adminPort = 0;
    QString networks;          // the allowed networks of every TCP server; empty: the default

    bool start(const QString& plugin, const QString& connectionText) { return start(QStringList{plugin}, connectionText); }
    bool start(const QStringList& plugins, const QString& connectionText)
    {
        testing::installPlugins(folder.dir.path(), plugins);
        folder.write(QStringLiteral("Firma.VELTSYS"), {firmRecord(1, connectionText)});
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        for (int attempt = 0; attempt < 5; ++attempt) {
            ports.clear();
            QStringList entries;
            for (const QString& plugin : plugins) {
                ports << testing::freePort();
                entries << QStringLiteral("VELTSERVERTCPSERVIS|FIRMA=1|PORT=%1|OTOMATIKBASLAT=1|DLL=%2.dll|").arg(ports.last()).arg(plugin)
                               + (networks.isEmpty() ? QString() : QStringLiteral("IZINLIAGLAR=") + networks + u'|');
            }
            port = ports.first();
            folder.write(QStringLiteral("TcpServer.VELTSYS"), entries);
            const qsizetype refusedBefore = portRefusals();
            testsupport::ServerPorts serverPorts;
            if (!testsupport::startServerProgram(process, QStringLiteral(VELT_SERVER_PROGRAM), folder.dir.path(), serverPorts))
                return false;
            adminPort = serverPorts.admin;
            if (portRefusals() == refusedBefore)
                return true;
            process.kill();
            process.waitForFinished(5000);
        }
        return false;
    }
    // How often the log says a TCP server could not open its port.
    qsizetype portRefusals() const
    {
        return folder.logEvents().filter(QStringLiteral("Başlatılamıyor (Port Uygun Değil)")).size();
    }
    ~RunningServer()
    {
        process.terminate();
        process.waitForFinished(10000);
    }
};

} // namespace plugintest
