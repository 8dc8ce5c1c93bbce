// The plug-in file as the server loads it: its exports and log through QLibrary from a PLG/
// folder, then the real VELTServerSV on loopback with a TCP server of this plug-in.
#include "plugin_test_support.h"
#include "recording_peer.h"

#include "db/connection.h"
#include "dbupdate/firm_test_database.h"

#include <QRegularExpression>

using testing::ProtocolClient;

namespace {

const QString kPlugin = QStringLiteral("VELT_TCPEXT_VELT4MOBILONLINE");

QString todaysLog(const testing::ServerFolder& folder)
{
    return plugintest::fileText(folder, QStringLiteral("PLG/VELT_TCPEXT_VELT4MOBILONLINE/VELT4MobilOnline")
                                            + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".LOG"));
}

} // namespace

class TestMobilOnlineServer : public QObject {
    Q_OBJECT

private slots:
    void exportsAndLogOfThePluginFile()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        plugintest::LoadedPlugin plugin;
        QVERIFY2(plugin.load(kPlugin), qPrintable(plugin.library.errorString()));
        QCOMPARE(plugin.text(tcpext::kNameExport), QStringLiteral("VELT4 Online Veri İletişim Sunucusu"));
        QCOMPARE(plugin.text(tcpext::kDescriptionExport), QStringLiteral("VELT4 Online Veri İletişim Sunucusu"));
        QCOMPARE(plugin.text(tcpext::kVersionExport), QStringLiteral("1.00"));
        QCOMPARE(plugin.text(tcpext::kAuthorExport), QStringLiteral(VELT_PLUGIN_AUTHOR_TEXT));
        QCOMPARE(plugin.port(), 5616);
        QVERIFY(plugin.library.resolve("VELT_TCPEXT_Handle"));
        const auto command = plugin.command();
        QVERIFY(command);

        RecordingPeer peer;
        const char* result = command("testconn", &tdb->connection(), &peer);
        QVERIFY(result && !*result); // replies go out through the peer only
        QCOMPARE(peer.take(), (QByteArrayList{"X!0/", "Baglanti Acik"}));
        command("KOMUT \xC7\xDD\xD0", &tdb->connection(), &peer); // Turkish letters as the peer's bytes
        QCOMPARE(command(nullptr, &tdb->connection(), &peer), "");
        QCOMPARE(peer.take(), QByteArrayList{"X!0/"});
        const QStringList lines = todaysLog(plugin.folder).split(QStringLiteral("\r\n"));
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

        plugintest::RunningServer server;
        QVERIFY(server.start(kPlugin, tdb->connectionText()));
        testing::AdminClient admin{server.adminPort, {}};
        QVERIFY(admin.login());
        QCOMPARE(admin.command(QStringLiteral("TCPMODULLISTESIVER")),
                 kPlugin + QStringLiteral(".dll|VELT4 Online Veri İletişim Sunucusu|VELT4 Online Veri İletişim Sunucusu|1.00|")
                     + QStringLiteral(VELT_PLUGIN_AUTHOR_TEXT) + QStringLiteral("|5616|$"));

        ProtocolClient peer;
        QVERIFY(peer.connectTo(server.port));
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
        QVERIFY(todaysLog(server.folder).contains(QStringLiteral(",KOMUT:GPSETK;K;0|%1|").arg(terminal)));
    }
};

QTEST_GUILESS_MAIN(TestMobilOnlineServer)
#include "tst_mobilonline_server.moc"
