// The plug-in file as the server loads it: its exports and log through QLibrary from a PLG/
// folder, then the real VELTServerSV on loopback with a TCP server of this plug-in.
#include "admin_client.h"
#include "recording_peer.h"
#include "test_folder.h"

#include "db/connection.h"
#include "db/connection_text.h"
#include "dbupdate/firm_test_database.h"
#include "tcp/tcp_extension.h"

#include <QLibrary>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>

using testing::ProtocolClient;

namespace {

const QString kPlugin = QStringLiteral("VELT_TCPEXT_VELT4MOBILONLINE");

QString firmText(int id, const QString& connectionText)
{
    const db::ConnectionText t = db::ConnectionText::parse(connectionText);
    return QStringLiteral("VELTSERVERFIRMA|%1|3|").arg(id) + t.server() + u'|' + t.value(QStringLiteral("Initial Catalog"))
           + u'|' + t.value(QStringLiteral("User ID")) + u'|' + t.value(QStringLiteral("Password"))
           + QStringLiteral("|1|F3|Mobil Firma|2026|0|0000|0|");
}

QString todaysLog(const QString& folder)
{
    QFile f(folder + QStringLiteral("/PLG/VELT_TCPEXT_VELT4MOBILONLINE/VELT4MobilOnline")
            + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".LOG"));
    return f.open(QIODevice::ReadOnly) ? text::fromCp1254(f.readAll()) : QString();
}

} // namespace

class TestMobilOnlineServer : public QObject {
    Q_OBJECT

private slots:
    void exportsAndLogOfThePluginFile()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        testing::ServerFolder folder;
        testing::installPlugins(folder.dir.path(), {kPlugin});
        QLibrary lib(folder.path(QStringLiteral("PLG/") + kPlugin + QStringLiteral(".so")));
        QVERIFY2(lib.load(), qPrintable(lib.errorString()));
        const auto text = [&](const char* name) {
            const auto f = reinterpret_cast<VELT_TCPEXT_TextFunction>(lib.resolve(name));
            return f ? QString::fromUtf8(f()) : QStringLiteral("<yok>");
        };
        QCOMPARE(text(tcpext::kNameExport), QStringLiteral("VELT4 Online Veri İletişim Sunucusu"));
        QCOMPARE(text(tcpext::kDescriptionExport), QStringLiteral("VELT4 Online Veri İletişim Sunucusu"));
        QCOMPARE(text(tcpext::kVersionExport), QStringLiteral("1.00"));
        QVERIFY(!text(tcpext::kAuthorExport).isEmpty());
        const auto port = reinterpret_cast<VELT_TCPEXT_PortFunction>(lib.resolve(tcpext::kDefaultPortExport));
        QVERIFY(port);
        QCOMPARE(port(), 5616);
        QVERIFY(lib.resolve("VELT_TCPEXT_Handle"));
        const auto command = reinterpret_cast<VELT_TCPEXT_CommandFunction>(lib.resolve(tcpext::kCommandExport));
        QVERIFY(command);

        RecordingPeer peer;
        const char* result = command("testconn", &tdb->connection(), &peer);
        QVERIFY(result && !*result); // replies go out through the peer only
        QCOMPARE(peer.take(), (QByteArrayList{"X!0/", "Baglanti Acik"}));
        command("KOMUT \xC7\xDD\xD0", &tdb->connection(), &peer); // Turkish letters as the peer's bytes
        QCOMPARE(command(nullptr, &tdb->connection(), &peer), "");
        QCOMPARE(peer.take(), QByteArrayList{"X!0/"});
        const QStringList lines = todaysLog(folder.dir.path()).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].contains(QRegularExpression(QStringLiteral("^TARIH=\\d\\d\\.\\d\\d\\.\\d{4},SAAT=\\d\\d:\\d\\d:\\d\\d,KOMUT:testconn$"))));
        QVERIFY(lines[1].endsWith(QStringLiteral(",KOMUT:KOMUT ÇİĞ")));
        QVERIFY(lines[2].isEmpty());
    }

    void realServerOnLoopback()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 terminal = c.insert(QStringLiteral("terminal"), {QStringLiteral("KOD")}, {QStringLiteral("T1")});
        const qint64 customer = c.insert(QStringLiteral("chtanim"), {QStringLiteral("CHKOD")}, {QStringLiteral("C1")});
        QVERIFY(terminal > 0 && customer > 0);

        testing::ServerFolder folder;
        testing::installPlugins(folder.dir.path(), {kPlugin});
        const quint16 port = testing::freePort(), adminPort = testing::freePort(), clientPort = testing::freePort();
        folder.write(QStringLiteral("Firma.VELTSYS"), {firmText(1, tdb->connectionText())});
        folder.write(QStringLiteral("TcpServer.VELTSYS"),
                     {QStringLiteral("VELTSERVERTCPSERVIS|FIRMA=1|PORT=%1|OTOMATIKBASLAT=1|DLL=%2.dll|").arg(port).arg(kPlugin)});
        QProcess server;
        server.setProcessChannelMode(QProcess::ForwardedChannels);
        server.start(QStringLiteral(VELT_SERVER_PROGRAM),
                     {QStringLiteral("--foreground"), QStringLiteral("--folder"), folder.dir.path(), QStringLiteral("--admin-port"),
                      QString::number(adminPort), QStringLiteral("--client-port"), QString::number(clientPort)});
        QVERIFY(server.waitForStarted());
        const auto stop = qScopeGuard([&] {
            server.terminate();
            server.waitForFinished(10000);
        });
        QTRY_VERIFY_WITH_TIMEOUT(folder.logEvents().contains(QStringLiteral("SV0|VELTServer|VELTServer Başlatıldı")), 15000);

        testing::AdminClient admin{adminPort, {}};
        QVERIFY(admin.login());
        QCOMPARE(admin.command(QStringLiteral("TCPMODULLISTESIVER")),
                 kPlugin + QStringLiteral(".dll|VELT4 Online Veri İletişim Sunucusu|VELT4 Online Veri İletişim Sunucusu|1.00|")
                     + QStringLiteral(VELT_PLUGIN_AUTHOR_TEXT) + QStringLiteral("|5616|$"));

        ProtocolClient peer;
        QVERIFY(peer.connectTo(port));
        peer.sendRaw("testconn\r\n");
        QCOMPARE(peer.readPlain(), QStringLiteral("X!0/"));
        QCOMPARE(peer.readPlain(), QStringLiteral("Baglanti Acik"));
        peer.sendRaw(QStringLiteral("GPSETK;K;0|%1|%2|41000000|29000000\r\n").arg(terminal).arg(customer).toLatin1());
        QCOMPARE(peer.readPlain(), QStringLiteral("OK!%1/").arg(customer));
        const db::Dataset row = c.query(QStringLiteral("SELECT GPSENLEM, GPSBOYLAM FROM chtanim WHERE ID=?"), {customer});
        QCOMPARE(row.integer(QStringLiteral("GPSENLEM")), 41000000);
        QCOMPARE(row.integer(QStringLiteral("GPSBOYLAM")), 29000000);
        peer.sendRaw("X\r\n");
        QCOMPARE(peer.readPlain(), QStringLiteral("X!0/"));
        QCOMPARE(peer.readPlain(), QStringLiteral("Baglanti Sonlandirildi"));
        QVERIFY(peer.closedWithin(5000));
        QVERIFY(todaysLog(folder.dir.path()).contains(QStringLiteral(",KOMUT:GPSETK;K;0|%1|").arg(terminal)));
    }
};

QTEST_GUILESS_MAIN(TestMobilOnlineServer)
#include "tst_mobilonline_server.moc"
