// What one peer may cost the real server and its extensions on loopback: the lines it left
// waiting are dropped when it goes, a stop ends every peer's work at once, the lines it may
// queue are capped, and a flood of junk lines hardly grows the logs.
#include "plugin_test_support.h"

#include "db/connection.h"
#include "dbupdate/firm_test_database.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>

using testing::ProtocolClient;

namespace {

const QString kRecords = QStringLiteral("VELT_TCPEXT_VELT4MOBILONLINE");
const QString kSync = QStringLiteral("VELT_TCPEXT_MobileServer");
const QString kGps = QStringLiteral("VELT_TCPEXT_VELT4GPSSERVER");

QByteArray repeated(const QByteArray& line, int times)
{
    QByteArray out;
    for (int i = 0; i < times; ++i)
        out += line;
    return out;
}

// Bytes of every log the server and its plug-ins write.
qint64 logBytes(const testing::ServerFolder& folder)
{
    qint64 total = 0;
    QDirIterator it(folder.dir.path(), {QStringLiteral("*.LOG")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        total += QFileInfo(it.next()).size();
    return total;
}

// The texts of every plug-in log line in the server folder (after "TARIH=...,SAAT=...,").
QStringList pluginLogTexts(const testing::ServerFolder& folder)
{
    QStringList texts;
    QDirIterator it(folder.path(QStringLiteral("PLG")), {QStringLiteral("*.LOG")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            for (const QString& l : text::fromCp1254(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
                texts << l.section(u',', 2);
    }
    return texts;
}

// The numbers of left-out lines the lines tell, summed, with the number of lines that tell one.
qint64 leftOutTold(const QStringList& lines, const QRegularExpression& count, int* telling)
{
    qint64 sum = 0;
    *telling = 0;
    for (const QString& l : lines)
        if (const QRegularExpressionMatch m = count.match(l); m.hasMatch()) {
            sum += m.captured(1).toLongLong();
            ++*telling;
        }
    return sum;
}

// Stops the server as the system does and tells how long it took; -1 when it did not end in 3 s
// or ended otherwise than with status 0.
qint64 stopWithSigterm(QProcess& process)
{
    QElapsedTimer t;
    t.start();
    process.terminate();
    if (!process.waitForFinished(3000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 ? t.elapsed() : -1;
}

} // namespace

class TestPeerLimits : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TestDatabase> tdb;

    // The server with the plug-ins' TCP servers and the ini lines given.
    std::unique_ptr<plugintest::RunningServer> startServer(const QStringList& plugins, const QByteArray& ini = {},
                                                           testsupport::TestDatabase* database = nullptr)
    {
        auto server = std::make_unique<plugintest::RunningServer>();
        server->networks = QStringLiteral("127.0.0.1/32");
        if (!ini.isEmpty()) {
            QFile f(server->folder.path(QStringLiteral("VELTServerSV.ini")));
            if (!f.open(QIODevice::WriteOnly) || f.write(ini) != ini.size())
                return {};
        }
        if (!server->start(plugins, (database ? database : tdb.get())->connectionText()))
            return {};
        return server;
    }

private slots:
    void initTestCase()
    {
        VELT_OPEN_FIRM_DATABASE(fresh);
        tdb = std::move(fresh);
    }

    // Twelve line tests (five seconds each) sent in one go: a peer that closes at once leaves
    // none of them running, and SIGTERM ends the server within 3 s with status 0 whether or not
    // the peer is still there.
    void aStopEndsThePeersWork_data()
    {
        QTest::addColumn<bool>("peerCloses");
        QTest::newRow("the peer closes at once") << true;
        QTest::newRow("the peer stays connected") << false;
    }
    void aStopEndsThePeersWork()
    {
        QFETCH(bool, peerCloses);
        auto server = startServer({kSync});
        QVERIFY(server);
        ProtocolClient peer;
        QVERIFY(peer.connectTo(server->port));
        peer.sendRaw(repeated("DDD\r\n", 12));
        if (peerCloses)
            peer.socket.close();
        QTest::qWait(1500);
        const QStringList tested = server->folder.logEvents().filter(QStringLiteral("|OK|DDD"));
        // A test that runs for a peer that has gone stops at its next line, and no other starts
        // (the first may not even start when the close is seen before it).
        QVERIFY(tested.size() <= (peerCloses ? 1 : 0));
        const qint64 took = stopWithSigterm(server->process);
        QVERIFY2(took >= 0, "the server did not end within 3 s with status 0");
        // A peer still there has its running test ended by the stop; no other starts.
        QVERIFY(server->folder.logEvents().filter(QStringLiteral("|OK|DDD")).size() <= 1);
        QVERIFY(!server->folder.logEvents().filter(QStringLiteral("SC2|")).isEmpty());
    }

    // The line test paces its 1,001 lines: the first reaches the peer while the test still runs
    // (it is logged only once it has ended), not gathered up to its end.
    void aPacedStreamLeavesAsItGoes()
    {
        auto server = startServer({kSync});
        QVERIFY(server);
        ProtocolClient peer;
        QVERIFY(peer.connectTo(server->port));
        peer.sendRaw("DDD\r\n");
        QCOMPARE(peer.readRaw(4000), QByteArray("SATIR0"));
        QVERIFY(server->folder.logEvents().filter(QStringLiteral("|OK|DDD")).isEmpty());
        peer.socket.abort();
        QVERIFY(stopWithSigterm(server->process) >= 0);
    }

    // Beyond the lines a connection may have waiting the peer is closed, and that is logged
    // once per address and minute; under the limit a peer's lines are all answered.
    void tooManyQueuedLinesCloseThePeer()
    {
        auto server = startServer({kSync}, "[Network]\nTcpMaxQueuedLines=20\n");
        QVERIFY(server);
        ProtocolClient under;
        QVERIFY(under.connectTo(server->port));
        under.sendRaw(repeated("H\r\n", 20));
        for (int i = 0; i < 20; ++i) {
            bool got = false;
            QCOMPARE(under.readRaw(5000, &got), QByteArray());
            QVERIFY(got);
        }
        for (int round = 0; round < 2; ++round) {
            ProtocolClient flooding;
            QVERIFY(flooding.connectTo(server->port));
            flooding.sendRaw(repeated("DDD\r\n", 30));
            QVERIFY(flooding.closedWithin(3000));
        }
        const QString logged = QStringLiteral("TCP|TCP|TCP Sunucu %1 Bekleyen Satır Sınırı Aşıldı, Bağlantı Kapatıldı [127.0.0.1]")
                                   .arg(server->port);
        QTRY_COMPARE_WITH_TIMEOUT(server->folder.logEvents().filter(logged).size(), 1, 3000);
        QVERIFY(stopWithSigterm(server->process) >= 0);
    }

    // 100,000 junk lines from one peer on each port: every one is handled, and the server's
    // log and the plug-ins' logs together grow by less than 1 MB; the refused lines that are
    // logged name the peer, and when the peer goes the count of those left out reaches both
    // logs: the lines logged and the counts told add up to the lines refused.
    void junkLinesHardlyGrowTheLogs_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QByteArray>("junk");
        QTest::addColumn<QByteArray>("last");
        QTest::addColumn<QByteArray>("lastReply");
        QTest::addColumn<int>("refused");          // of the lines sent
        QTest::addColumn<QString>("eachReceived"); // the plug-in log line of each line, when one only
        QTest::newRow("records") << kRecords << QByteArray("FAT;K;0|x|çöp satırı %1|\r\n") << QByteArray("testconn\r\n")
                                 << QByteArray("Baglanti Acik") << 100001 << QStringLiteral("KOMUT:");
        QTest::newRow("gps") << kGps << QByteArray("VELT9,%1,00000000,junk\r\n") << QByteArray("M3|%1\r\n")
                             << QByteArray("G1") << 100001 << QString();
        QTest::newRow("sync") << kSync << QByteArray("SELECT %1 FROM terminal\r\n") << QByteArray("H\r\n") << QByteArray()
                              << 100000 << QString();
    }
    void junkLinesHardlyGrowTheLogs()
    {
        QFETCH(QString, plugin);
        QFETCH(QByteArray, junk);
        QFETCH(QByteArray, last);
        QFETCH(QByteArray, lastReply);
        QFETCH(int, refused);
        QFETCH(QString, eachReceived);
        auto server = startServer({plugin}, "[Network]\nTcpMaxQueuedLines=200000\n");
        QVERIFY(server);
        ProtocolClient peer;
        QVERIFY(peer.connectTo(server->port));
        QTest::qWait(200);
        const qint64 before = logBytes(server->folder);
        QByteArray flood;
        for (int i = 0; i < 100000; ++i)
            flood += QByteArray(junk).replace("%1", QByteArray::number(900000 + i));
        peer.sendRaw(flood + QByteArray(last).replace("%1", "999"));
        // Every line is handled before the last one's answer; the records port answers each. An
        // instrumented build takes minutes for the flood.
        bool got = false;
        while (peer.readRaw(240000, &got) != lastReply && got) {
        }
        QVERIFY(got);
        QTest::qWait(300);
        const qint64 grown = logBytes(server->folder) - before;
        QVERIFY2(grown < 1000000, qPrintable(QString::number(grown)));
        const QStringList red = server->folder.logEvents().filter(QStringLiteral("RED|TCP|"));
        QVERIFY(!red.filter(QStringLiteral("[127.0.0.1] (Reddedildi")).isEmpty());

        // The counts when the peer goes, before it sends another line.
        const QRegularExpression serverCount(QStringLiteral("bu adresten (\\d+) reddedilen satır daha"));
        const QRegularExpression pluginCount(QStringLiteral("^Reddedilen satırlar: bu adresten \\[127\\.0\\.0\\.1\\] (\\d+) satır"));
        int telling = 0;
        peer.socket.disconnectFromHost();
        QTRY_COMPARE_WITH_TIMEOUT(leftOutTold(server->folder.logEvents().filter(QStringLiteral("RED|TCP|")), serverCount, &telling)
                                      + server->folder.logEvents().filter(QStringLiteral("[127.0.0.1] (Reddedildi")).size(),
                                  qint64(refused), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(leftOutTold(pluginLogTexts(server->folder), pluginCount, &telling) > 0, 10000);
        const QStringList texts = pluginLogTexts(server->folder);
        const qint64 told = leftOutTold(texts, pluginCount, &telling);
        qInfo("plug-in log: %d count line(s) telling %lld left out", telling, told);
        if (!eachReceived.isEmpty())
            QCOMPARE(told + texts.filter(QRegularExpression(u'^' + eachReceived)).size(), qint64(refused));
        QVERIFY(stopWithSigterm(server->process) >= 0);
    }

    // A known terminal's records (a known unit's positions) leave their lines in the plug-in log
    // however many lines from its address were refused before: ten strangers' lines and ten of
    // the known one that store nothing, then a record whose insert fails part-way.
    void aKnownTerminalsFailedRecordIsLogged_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QString>("dropped");  // the table the failing record writes
        QTest::addColumn<QString>("stranger"); // <t> terminal, <c> customer, %1 the line's number
        QTest::addColumn<QString>("strangerReply");
        QTest::addColumn<QString>("known");
        QTest::addColumn<QString>("knownReply"); // empty: none
        QTest::addColumn<int>("knownLogLines"); // of the ten known lines
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("logPrefix"); // of a received line in the plug-in log
        QTest::addColumn<QStringList>("last");  // a line and its replies, after the failing one
        QTest::newRow("records") << kRecords << "terminalziyaret" << "SF;K;0|99999|<c>|çöp %1" << "X!0/"
                                 << "sf;K;0|<t>|<c>|küçük harfli kod %1" << "X!0/" << 10
                                 << "ZY;K;0|<t>|<c>|24.12.2026|9|30|24.12.2026|10|15|1|0|" << "KOMUT:"
                                 << QStringList{"testconn", "X!0/", "Baglanti Acik"};
        // The known unit's positions fail too (no reply): their table is gone.
        QTest::newRow("gps") << kGps << "gpshareket" << "M2|555|4012.5|02912.5678|x|x|%1" << "X1"
                             << "M2|777|4012.5|02912.5678|x|x|%1" << "" << 10 << "M2|777|4112.5|02912.5678|x|x|01"
                             << "DATA:" << QStringList{"M3|555", "G1"};
    }
    void aKnownTerminalsFailedRecordIsLogged()
    {
        QFETCH(QString, plugin);
        QFETCH(QString, dropped);
        QFETCH(QString, stranger);
        QFETCH(QString, strangerReply);
        QFETCH(QString, known);
        QFETCH(QString, knownReply);
        QFETCH(int, knownLogLines);
        QFETCH(QString, failing);
        QFETCH(QString, logPrefix);
        QFETCH(QStringList, last);
        VELT_OPEN_FIRM_DATABASE(own);
        db::Connection& c = own->connection();
        const qint64 terminal = c.insert(QStringLiteral("terminal"), {QStringLiteral("KOD")}, {QStringLiteral("T1")});
        const qint64 customer = c.insert(QStringLiteral("chtanim"), {QStringLiteral("CHKOD")}, {QStringLiteral("M001")});
        QVERIFY(terminal > 0 && customer > 0);
        QVERIFY(c.insert(QStringLiteral("gpstanim"), {QStringLiteral("KOD"), QStringLiteral("UNITID")}, {QStringLiteral("A"), 777}) > 0);
        QVERIFY2(c.exec(QStringLiteral("DROP TABLE ") + dropped), qPrintable(c.lastError()));
        auto server = startServer({plugin}, {}, own.get());
        QVERIFY(server);
        const auto filled = [&](QString line, int n) {
            return line.replace(QStringLiteral("<t>"), QString::number(terminal))
                .replace(QStringLiteral("<c>"), QString::number(customer))
                .replace(QStringLiteral("%1"), QString::number(n));
        };
        QString lines;
        for (int i = 0; i < 10; ++i)
            lines += filled(stranger, i) + QStringLiteral("\r\n") + filled(known, i) + QStringLiteral("\r\n");
        failing = filled(failing, 0);
        ProtocolClient peer;
        QVERIFY(peer.connectTo(server->port));
        peer.sendRaw(text::toCp1254(lines + failing + QStringLiteral("\r\n") + last.first() + QStringLiteral("\r\n")));
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(peer.readPlain(), strangerReply);
            if (!knownReply.isEmpty())
                QCOMPARE(peer.readPlain(), knownReply);
        }
        // The failing record gets no reply: the next are the last line's.
        for (const QString& reply : last.mid(1))
            QCOMPARE(peer.readPlain(), reply);
        const QStringList texts = pluginLogTexts(server->folder);
        const qsizetype at = texts.indexOf(logPrefix + failing);
        QVERIFY2(at >= 0, qPrintable(texts.join(u'\n')));
        // The record's own lines (a visit's times) up to its error, before any other line's.
        qsizetype error = at + 1;
        while (error < texts.size() && !texts.at(error).startsWith(QStringLiteral("HATA:")) && !texts.at(error).startsWith(logPrefix))
            ++error;
        QVERIFY2(texts.value(error).startsWith(QStringLiteral("HATA:")), qPrintable(texts.join(u'\n')));
        const QString knownHead = logPrefix + filled(known, 0).chopped(1);
        QCOMPARE(texts.filter(QRegularExpression(u'^' + QRegularExpression::escape(knownHead))).size(), knownLogLines);
        int strangersLogged = 0;
        for (int i = 0; i < 10; ++i)
            strangersLogged += texts.contains(logPrefix + filled(stranger, i));
        QVERIFY(strangersLogged < 10); // still bounded
        QVERIFY(stopWithSigterm(server->process) >= 0);
    }
};

QTEST_GUILESS_MAIN(TestPeerLimits)
#include "tst_peer_limits.moc"
