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
// plug-in on `port`; stopped when the object goes.
struct RunningServer {
    testing::ServerFolder folder;
    QProcess process;
    quint16 port = testing::freePort();
    quint16 adminPort = 0;

    bool start(const QString& plugin, const QString& connectionText)
    {
        testing::installPlugins(folder.dir.path(), {plugin});
        folder.write(QStringLiteral("Firma.VELTSYS"), {firmRecord(1, connectionText)});
        folder.write(QStringLiteral("TcpServer.VELTSYS"),
                     {QStringLiteral("VELTSERVERTCPSERVIS|FIRMA=1|PORT=%1|OTOMATIKBASLAT=1|DLL=%2.dll|").arg(port).arg(plugin)});
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        testsupport::ServerPorts ports;
        if (!testsupport::startServerProgram(process, QStringLiteral(VELT_SERVER_PROGRAM), folder.dir.path(), ports))
            return false;
        adminPort = ports.admin;
        return true;
    }
    ~RunningServer()
    {
        process.terminate();
        process.waitForFinished(10000);
    }
};

} // namespace plugintest
