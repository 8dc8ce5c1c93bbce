// The three TCP extensions in the real server on loopback: a peer outside the allowed networks
// is closed at once on every port and stores nothing; an allowed one is served, a CR inside a
// record line does not cut it, a NUL byte gets the record's error reply, and a long line hardly
// grows a log.
#include "plugin_test_support.h"

#include "db/connection.h"
#include "dbupdate/firm_test_database.h"

#include <QFileInfo>

using testing::ProtocolClient;

namespace {

const QString kRecords = QStringLiteral("VELT_TCPEXT_VELT4MOBILONLINE");
const QString kSync = QStringLiteral("VELT_TCPEXT_MobileServer");
const QString kGps = QStringLiteral("VELT_TCPEXT_VELT4GPSSERVER");
const QHostAddress kStranger(QStringLiteral("127.0.0.2"));

QString today() { return QDate::currentDate().toString(QStringLiteral("yyyyMMdd")); }

// Each plug-in's log file, relative to the server folder.
QString logOf(const QString& plugin)
{
    if (plugin == kRecords)
        return QStringLiteral("PLG/VELT_TCPEXT_VELT4MOBILONLINE/VELT4MobilOnline") + today() + QStringLiteral(".LOG");
    if (plugin == kGps)
        return QStringLiteral("PLG/VELT_TCPEXT_VELT4GPSServer/VELT4MobilOnline") + today() + QStringLiteral(".LOG");
    return QStringLiteral("PLG/VELT_TCPEXT_MobileServer/VELTDirect.LOG");
}

} // namespace

class TestTcpPorts : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TestDatabase> tdb;
    std::unique_ptr<plugintest::RunningServer> server;
    qint64 terminal = 0, customer = 0;
    const QStringList plugins{kRecords, kSync, kGps};

    quint16 portOf(const QString& plugin) const { return server->ports.at(plugins.indexOf(plugin)); }
    qint64 count(const QString& table) { return tdb->connection().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toLongLong(); }
    qint64 logSize(const QString& plugin) const { return QFileInfo(server->folder.path(logOf(plugin))).size(); }

private slots:
    void initTestCase()
    {
        VELT_OPEN_FIRM_DATABASE(fresh);
        tdb = std::move(fresh);
        db::Connection& c = tdb->connection();
        terminal = c.insert(QStringLiteral("terminal"), {QStringLiteral("KOD")}, {QStringLiteral("T1")});
        customer = c.insert(QStringLiteral("chtanim"), {QStringLiteral("CHKOD")}, {QStringLiteral("C1")});
        QVERIFY(c.insert(QStringLiteral("gpstanim"), {QStringLiteral("KOD"), QStringLiteral("UNITID")}, {QStringLiteral("A"), 777}) > 0);
        QVERIFY(c.insert(QStringLiteral("terminalayarkalem"), {QStringLiteral("DEGER")}, {QStringLiteral("d")}) > 0);
        QVERIFY(terminal > 0 && customer > 0);
        server = std::make_unique<plugintest::RunningServer>();
        server->networks = QStringLiteral("127.0.0.1/32");
        QVERIFY(server->start(plugins, tdb->connectionText()));
    }
    void cleanupTestCase() { server.reset(); }

    // What each port stores for an allowed peer; the same line from a stranger stores nothing.
    void strangersAreClosedOnEveryPort_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("table");
        QTest::newRow("records") << kRecords << QStringLiteral("GPSETK;K;0|{T}|{C}|41000000|29000000") << QStringLiteral("chtanim WHERE GPSENLEM=41000000");
        QTest::newRow("gps") << kGps << QStringLiteral("M2|777|4012.5|02912.5678|x|x|01") << QStringLiteral("gpshareket");
        QTest::newRow("sync") << kSync << QStringLiteral("D|{D}|terminalayarkalem") << QStringLiteral("terminalayarkalem");
    }
    void strangersAreClosedOnEveryPort()
    {
        QFETCH(QString, plugin);
        QFETCH(QString, line);
        QFETCH(QString, table);
        line.replace(QStringLiteral("{T}"), QString::number(terminal)).replace(QStringLiteral("{C}"), QString::number(customer));
        const QByteArray bytes = line.replace(QStringLiteral("{D}"), tdb->connection().databaseName()).toLatin1() + "\r\n";
        const qint64 before = count(table);
        for (int i = 0; i < 2; ++i) {
            ProtocolClient stranger;
            stranger.connectTo(portOf(plugin), 5000, kStranger); // accepted by the system, then closed
            stranger.sendRaw(bytes);
            QVERIFY(stranger.closedWithin(3000));
        }
        QTest::qWait(200);
        QCOMPARE(count(table), before);
        const QString refused = QStringLiteral("TCP Sunucu %1 İzinli Ağ Dışı Bağlantı Reddedildi [127.0.0.2]").arg(portOf(plugin));
        QCOMPARE(server->folder.logEvents().filter(refused).size(), 1); // once per address and minute

        ProtocolClient allowed;
        QVERIFY(allowed.connectTo(portOf(plugin)));
        allowed.sendRaw(bytes);
        bool got = false;
        allowed.readRaw(5000, &got);
        QVERIFY(got);
        QVERIFY(count(table) != before);
    }

    // A CR inside a record line is part of its field, not the end of the record: the record is
    // one and answered once (its longitude with the CR is no number, so it is refused whole; cut
    // at the CR it would have stored longitude 2900); a NUL byte in a field gets the error reply.
    void recordLineFraming()
    {
        ProtocolClient peer;
        QVERIFY(peer.connectTo(portOf(kRecords)));
        peer.sendRaw(QStringLiteral("GPSETK;K;0|%1|%2|43000000|2900\r0000\r\ntestconn\r\n").arg(terminal).arg(customer).toLatin1());
        QCOMPARE(peer.readPlain(), QStringLiteral("X!0/"));
        QCOMPARE(peer.readPlain(), QStringLiteral("X!0/"));
        QCOMPARE(peer.readPlain(), QStringLiteral("Baglanti Acik"));
        QCOMPARE(count(QStringLiteral("chtanim WHERE GPSENLEM=43000000")), 0);
        const qint64 before = count(QStringLiteral("chtanim WHERE GPSENLEM=42000000"));
        peer.sendRaw(QStringLiteral("GPSETK;K;0|%1|%2|42000000|29").arg(terminal).arg(customer).toLatin1() + QByteArray(1, '\0')
                     + "000000\r\n");
        QCOMPARE(peer.readPlain(), QStringLiteral("X!0/"));
        QCOMPARE(count(QStringLiteral("chtanim WHERE GPSENLEM=42000000")), before);
    }

    void longLinesHardlyGrowTheLogs_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QByteArray>("prefix");
        QTest::newRow("records") << kRecords << QByteArray("GPSETK;K;0|1|");
        QTest::newRow("gps") << kGps << QByteArray("M2|777|");
        QTest::newRow("sync") << kSync << QByteArray("K|x|terminalayarkalem|'");
    }
    void longLinesHardlyGrowTheLogs()
    {
        QFETCH(QString, plugin);
        QFETCH(QByteArray, prefix);
        ProtocolClient peer;
        QVERIFY(peer.connectTo(portOf(plugin)));
        const qint64 before = logSize(plugin);
        peer.sendRaw(prefix + QByteArray((1 << 20) - prefix.size() - 8, 'x') + "\r\nH\r\n");
        peer.readRaw(5000); // the reply to the long line or to "H"
        QTest::qWait(300);
        const qint64 grown = logSize(plugin) - before;
        QVERIFY2(grown > 0 && grown < 1024, qPrintable(QString::number(grown)));
    }
};

QTEST_GUILESS_MAIN(TestTcpPorts)
#include "tst_tcp_ports.moc"
