// The TCP servers of the extensions with a real firm database: the reload's log lines and
// status texts, a peer's lines through the test extension and back, a database that is
// unreachable at start and comes back, and a hundred peers at once on one server.
#include "admin_client.h"
#include "allowed_networks.h"
#include "db/connection.h"
#include "db/connection_text.h"
#include "extension_hosts.h"
#include "test_folder.h"
#include "testsupport/test_database.h"
#include "velt_server_service.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLibrary>
#include <QSet>
#include <QSqlDatabase>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

using namespace server;
using testing::ProtocolClient;

namespace {

const QString kEcho = QStringLiteral("VELT_TCPEXT_TestEcho.dll");
const QString kRecords = QStringLiteral("VELT_TCPEXT_TestRecords.dll"); // its lines on the workers

// The firm text of a database given by its connection text.
QString firmText(int id, const QString& connectionText, const QString& name)
{
    const db::ConnectionText t = db::ConnectionText::parse(connectionText);
    return QStringLiteral("%1|3|").arg(id) + t.server() + u'|' + t.value(QStringLiteral("Initial Catalog")) + u'|'
           + t.value(QStringLiteral("User ID")) + u'|' + t.value(QStringLiteral("Password")) + QStringLiteral("|1|F3|")
           + name + QStringLiteral("|2025|0|0000|0|");
}

QString entry(int firm, int port, bool autoStart, const QString& dll)
{
    return QStringLiteral("VELTSERVERTCPSERVIS|FIRMA=%1|PORT=%2|OTOMATIKBASLAT=%3|DLL=%4|")
        .arg(firm)
        .arg(port)
        .arg(autoStart ? 1 : 0)
        .arg(dll);
}

} // namespace

class TestTcpExtensionHost : public QObject {
    Q_OBJECT

    struct Server {
        testing::ServerFolder folder;
        ServiceOptions options;
        std::unique_ptr<VeltServerService> service;

        // Firms given as firm texts and TCP server entries; the service started over them.
        void start(const QStringList& firms, const QStringList& entries)
        {
            QStringList plugins{QStringLiteral("VELT_TCPEXT_TestEcho"), QStringLiteral("VELT_TCPEXT_TestNoCommand")};
            if (entries.join(u' ').contains(kRecords)) // only where a server names it: the reload lists every module
                plugins << QStringLiteral("VELT_TCPEXT_TestRecords");
            testing::installPlugins(folder.dir.path(), plugins);
            QStringList firmLines;
            for (const QString& f : firms)
                firmLines << QStringLiteral("VELTSERVERFIRMA|") + f;
            folder.write(QStringLiteral("Firma.VELTSYS"), firmLines);
            folder.write(QStringLiteral("TcpServer.VELTSYS"), entries);
            options.folder = folder.dir.path();
            options.adminPort = testing::freePort();
            options.clientPort = testing::freePort();
            options.clientAddress = QHostAddress::LocalHost;
            options.tcpAddress = QHostAddress::LocalHost;
            service = std::make_unique<VeltServerService>(options);
            service->start();
        }
        int seen(const QByteArray& line, const QString& dll = kEcho) const
        {
            QLibrary lib(folder.path(QStringLiteral("PLG/") + QString(dll).replace(QStringLiteral(".dll"), QStringLiteral(".so"))));
            using Seen = int (*)(const char*);
            const auto f = reinterpret_cast<Seen>(lib.resolve("TestExtension_Seen"));
            return f ? f(line.constData()) : -1;
        }
    };

    static void prepare(db::Connection& c)
    {
        QVERIFY(c.exec(QStringLiteral("CREATE TABLE KAYIT (ID integer, ACIKLAMA varchar(20))")));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO KAYIT (ID, ACIKLAMA) VALUES (1, 'a')")));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO KAYIT (ID, ACIKLAMA) VALUES (2, 'b')")));
    }
    static QString line(ProtocolClient& peer, const QByteArray& sent)
    {
        peer.sendRaw(sent + "\r\n");
        return peer.readPlain();
    }

private slots:
    void reloadLogsModulesAndStatusLines()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        const int a = testing::freePort(), b = testing::freePort(), c = testing::freePort(), d = testing::freePort();
        Server s;
        s.start({firmText(1, tdb->connectionText(), QStringLiteral("Deneme"))},
                {entry(1, a, true, kEcho), entry(0, b, true, kEcho), entry(1, c, true, QStringLiteral("VELT_TCPEXT_Yok.dll")),
                 entry(1, a, true, kEcho), entry(1, d, false, kEcho), QStringLiteral("VELTSERVERTCPSERVIS|PORT=x|DLL=|")});
        const QString db = QStringLiteral("DB:Deneme [2025]");
        const QString module = QStringLiteral("MODUL:VELT_TCPEXT_TestEcho.dll,");
        const QStringList expected{
            QStringLiteral("SVC|SVC|TCP Modülleri Yükleniyor"),
            QStringLiteral("SVC|SVC|TCP Modülü Listelenmedi: VELT_TCPEXT_TestNoCommand.dll (VELT_TCPEXT_TCPKomut yok)"),
            QStringLiteral("SVC|SVC|TCP Modül 0.:VELT_TCPEXT_TestEcho.dll"),
            QStringLiteral("SVC|SVC|TCP Sunucuları Yükleniyor"),
            QStringLiteral("SVC|SVC|TCP Sunucusu 0:") + module + QStringLiteral("PORT:%1,").arg(a) + db + QStringLiteral(",Başlatıldı"),
            QStringLiteral("SVC|SVC|TCP Sunucusu 1:") + module + QStringLiteral("PORT:%1,").arg(b)
                + QStringLiteral("DB:<Tanımlı Olmayan Firma>,,Başlatıldı"),
            QStringLiteral("SVC|SVC|TCP Sunucusu 2:MODUL:<Tanımlı Olmayan Modul>,PORT:%1,").arg(c) + db
                + QStringLiteral(",Başlatıldı"),
            QStringLiteral("SVC|SVC|TCP Sunucusu 3:") + module + QStringLiteral("PORT:%1,").arg(a) + db
                + QStringLiteral(",Başlatılamıyor (Port Uygun Değil)"),
            QStringLiteral("SVC|SVC|TCP Sunucusu 4:") + module + QStringLiteral("PORT:%1,").arg(d) + db
                + QStringLiteral(",Otomatik Başlatılmıyor"),
            QStringLiteral("SVC|SVC|TCP Sunucusu 5:MODUL:<Tanımlı Olmayan Modul>,PORT:0,DB:<Tanımlı Olmayan Firma>,"
                           ",Otomatik Başlatılmıyor"),
        };
        const QStringList events = s.folder.logEvents();
        const qsizetype from = events.indexOf(expected.first());
        QVERIFY(from >= 0);
        QCOMPARE(events.mid(from, expected.size()), expected);

        // A second reload closes every server first, then builds the table again.
        QVERIFY(s.service->tables().fullReload());
        const QStringList again = s.folder.logEvents().mid(events.size());
        QCOMPARE(again.mid(0, 2), (QStringList{QStringLiteral("SVC|SVC|Açık TCP Modülü Kapatılıyor (1)"),
                                              QStringLiteral("SVC|SVC|TCP Sunucusu 0:") + module
                                                  + QStringLiteral("PORT:%1,").arg(a) + db + QStringLiteral(",Durduruldu")}));
        ProtocolClient peer;
        QVERIFY(peer.connectTo(quint16(a)));
        QCOMPARE(line(peer, "ECHO yine"), QStringLiteral("ECHO yine"));
    }

    // A plug-in file that does not load (not a library, a library missing what it needs) is left
    // out with a log line naming it and the loader's reason; the others load as before.
    void unloadablePluginsAreLogged_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("line");
        QTest::newRow("TCP module, not a library") << QStringLiteral("VELT_TCPEXT_Bozuk") << QStringLiteral("TCP Modülü");
        QTest::newRow("service extension, not a library")
            << QStringLiteral("VELT_SVCEXT_Bozuk") << QStringLiteral("Servis Eklentisi");
    }
    void unloadablePluginsAreLogged()
    {
        QFETCH(QString, file);
        QFETCH(QString, line);
        Server s;
        QVERIFY(QDir().mkpath(s.folder.path(QStringLiteral("PLG"))));
        QFile broken(s.folder.path(QStringLiteral("PLG/") + file + QStringLiteral(".so")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("bu bir kütüphane değil\n");
        broken.close();
        s.folder.write(QStringLiteral("SvcServer.VELTSYS"), {}); // the service extensions are scanned with their table
        s.start({}, {});
        const QString start = QStringLiteral("SVC|SVC|") + line + QStringLiteral(" Yüklenemedi: ") + file + QStringLiteral(".dll (");
        QStringList logged;
        for (const QString& event : s.folder.logEvents())
            if (event.startsWith(start))
                logged << event;
        QCOMPARE(logged.size(), 1);
        QVERIFY2(logged.first().contains(broken.fileName()), qPrintable(logged.first())); // the loader's reason names the file
        QVERIFY(s.folder.logEvents().contains(QStringLiteral("SVC|SVC|TCP Modül 0.:VELT_TCPEXT_TestEcho.dll")));
    }

    void peerLinesReachTheExtension_data()
    {
        QTest::addColumn<QString>("dll");
        QTest::addColumn<int>("waitMs"); // a line's wait for a connection or a worker
        QTest::newRow("on the session's lease") << kEcho << 30000;
        QTest::newRow("on the records' workers") << kRecords << 30000;
        QTest::newRow("on the records' workers, no wait") << kRecords << 0; // an idle one takes it
    }
    void peerLinesReachTheExtension()
    {
        QFETCH(QString, dll);
        QFETCH(int, waitMs);
        VELT_OPEN_TEST_DATABASE(tdb);
        prepare(tdb->connection());
        const int port = testing::freePort(), unmatched = testing::freePort();
        Server s;
        s.options.tcpDatabaseWaitMs = waitMs;
        s.start({firmText(1, tdb->connectionText(), QStringLiteral("Deneme"))},
                {entry(1, port, true, dll), entry(1, unmatched, true, QStringLiteral("VELT_TCPEXT_TestNoCommand.dll"))});
        ProtocolClient peer;
        QVERIFY(peer.connectTo(quint16(port)));
        QCOMPARE(line(peer, "ECHO \xe6\xb5\xae"), QStringLiteral("ECHO æµ®")); // the peer's own bytes
        QCOMPARE(line(peer, "DB"), QStringLiteral("DB:2"));
        QCOMPARE(line(peer, "KAYIT"), QStringLiteral("DB:2"));
        QCOMPARE(line(peer, "WRITE"), QStringLiteral("W1"));
        QCOMPARE(peer.readPlain(), QStringLiteral("W2"));
        // An empty result and a failing extension write nothing; the connection goes on.
        peer.sendRaw("EMPTY\r\nTHROW\r\n\r\nADDR\r\n");
        QCOMPARE(peer.readPlain(), QStringLiteral("127.0.0.1:open"));
        QCOMPARE(s.seen("EMPTY", dll), 1);
        QCOMPARE(s.seen("", dll), 0);
        QCOMPARE(line(peer, "BYE"), QStringLiteral("GULE GULE"));
        QVERIFY(peer.closedWithin(3000));
        const QStringList events = s.folder.logEvents();
        QVERIFY(events.contains(QStringLiteral("TEST|TEST|TCP Sunucu Komut Hatası")));
        QVERIFY(events.contains(QStringLiteral("OK|OK|KAYIT")));
        QVERIFY(!events.contains(QStringLiteral("OK|OK|THROW")));

        ProtocolClient other; // a server without a module reads the lines and answers none
        QVERIFY(other.connectTo(quint16(unmatched)));
        other.sendRaw("ECHO x\r\n");
        bool got = true;
        other.readRaw(300, &got);
        QVERIFY(!got);
    }

    // A peer that sends many records before it reads a reply gets every reply whole and in order,
    // also once the replies outgrow what the system's socket buffers take at once.
    void repliesOfAPeerThatReadsLateArriveInOrder()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        const int port = testing::freePort();
        Server s;
        s.start({firmText(1, tdb->connectionText(), QStringLiteral("Deneme"))}, {entry(1, port, true, kEcho)});
        QTcpSocket peer;
        peer.connectToHost(QHostAddress::LocalHost, quint16(port));
        QVERIFY(peer.waitForConnected(5000));
        constexpr int kLines = 30000; // some 30 MB each way, beyond what the sockets buffer
        const QByteArray body(1000, 'x');
        const auto sent = [&](int i) { return "ECHO " + QByteArray::number(i) + ' ' + body; };
        peer.setReadBufferSize(4096); // the replies pile up in the server's buffers meanwhile
        for (int i = 0; i < kLines; ++i)
            peer.write(sent(i) + "\r\n");
        QElapsedTimer t;
        t.start();
        while (peer.bytesToWrite() > 0 && t.elapsed() < 60000)
            peer.waitForBytesWritten(1000);
        QCOMPARE(peer.bytesToWrite(), 0);
        int got = 0;
        while (got < kLines && t.elapsed() < 60000) {
            while (got < kLines && peer.canReadLine()) {
                const QByteArray reply = peer.readLine().chopped(2);
                QVERIFY2(reply == sent(got), reply.left(20).constData());
                ++got;
            }
            if (got < kLines)
                peer.waitForReadyRead(1000);
        }
        QCOMPARE(got, kLines);
    }

    // A long line reaches the extension whole; the log keeps its first 256 bytes and its length.
    void longPeerLinesAreCutInTheLog()
    {
        const int port = testing::freePort();
        Server s;
        s.start({}, {entry(0, port, true, kEcho)});
        ProtocolClient peer;
        QVERIFY(peer.connectTo(quint16(port)));
        const QByteArray sent = "ECHO " + QByteArray(100000, 'x');
        for (int i = 0; i < 3; ++i)
            QCOMPARE(line(peer, sent).size(), sent.size());
        const QString logged = QStringLiteral("OK|OK|ECHO ") + QString(251, u'x') + QStringLiteral("... (100005 bayt)");
        QCOMPARE(s.folder.logEvents().count(logged), 3);
        QFile log(s.service->log().fileFor(QDateTime::currentDateTime()));
        QVERIFY(log.size() < 10000);
    }

    void allowedNetworks_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("peer");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("valid");
        QTest::newRow("default: loopback") << QString() << "127.0.0.1" << true << true;
        QTest::newRow("default: all of loopback") << QString() << "127.0.0.2" << true << true;
        QTest::newRow("default: not the world") << QString() << "8.8.8.8" << false << true;
        QTest::newRow("a network") << "10.0.0.0/8" << "10.20.30.40" << true << true;
        QTest::newRow("beside it") << "10.0.0.0/8" << "11.0.0.1" << false << true;
        QTest::newRow("one host") << "192.168.1.7" << "192.168.1.7" << true << true;
        QTest::newRow("its neighbour") << " 192.168.1.7 , 10.0.0.0/8" << "192.168.1.8" << false << true;
        QTest::newRow("a host's own address in its network") << "192.168.1.7/24" << "192.168.1.200" << true << true;
        QTest::newRow("mapped IPv4 peer") << "10.0.0.0/8" << "::ffff:10.1.2.3" << true << true;
        QTest::newRow("everyone only when written") << "0.0.0.0/0" << "8.8.8.8" << true << true;
        QTest::newRow("only loopback host") << "127.0.0.1/32" << "127.0.0.2" << false << true;
        QTest::newRow("a bad entry is left out") << "300.1.1.1/8, 10.0.0.0/8" << "10.1.1.1" << true << false;
        QTest::newRow("nothing readable: nobody") << "yerel ağ" << "127.0.0.1" << false << false;
    }
    void allowedNetworks()
    {
        QFETCH(QString, list);
        QFETCH(QString, peer);
        QFETCH(bool, allowed);
        QFETCH(bool, valid);
        QCOMPARE(AllowedNetworks::read(list).contains(peer), allowed);
        QCOMPARE(AllowedNetworks::valid(list), valid);
    }

    // A peer outside the server's networks is closed before the extension sees a line, and the
    // log tells once per address and minute; an allowed peer is served as before.
    void strangersAreClosedAtOnce()
    {
        const int port = testing::freePort();
        Server s;
        s.start({}, {entry(0, port, true, kEcho) + QStringLiteral("IZINLIAGLAR=127.0.0.1/32|")});
        for (int i = 0; i < 3; ++i) {
            ProtocolClient stranger;
            stranger.connectTo(quint16(port), 5000, QHostAddress(QStringLiteral("127.0.0.2")));
            stranger.sendRaw("ECHO yabanci\r\n");
            QVERIFY(stranger.closedWithin(3000));
        }
        QCOMPARE(s.seen("ECHO yabanci"), 0);
        const QString refused = QStringLiteral("TCP|TCP|TCP Sunucu %1 İzinli Ağ Dışı Bağlantı Reddedildi [127.0.0.2]").arg(port);
        QCOMPARE(s.folder.logEvents().count(refused), 1);
        ProtocolClient allowed;
        QVERIFY(allowed.connectTo(quint16(port)));
        QCOMPARE(line(allowed, "ECHO dost"), QStringLiteral("ECHO dost"));
    }

    // A line ends at LF only: a CR just before it is dropped (also when the LF comes in the
    // next packet), a CR anywhere else stays in the line, as in a record's free text.
    void linesEndAtLf_data()
    {
        QTest::addColumn<QByteArrayList>("packets");
        QTest::addColumn<QByteArrayList>("lines");
        QTest::newRow("CR LF") << QByteArrayList{"ECHO çay 12,5\r\n"} << QByteArrayList{"ECHO çay 12,5"};
        QTest::newRow("LF alone") << QByteArrayList{"ECHO şeker\n"} << QByteArrayList{"ECHO şeker"};
        QTest::newRow("a CR in the text stays")
            << QByteArrayList{"ECHO Açıklama: kapı\rarka depo|1.234,50\r\n"}
            << QByteArrayList{"ECHO Açıklama: kapı\rarka depo|1.234,50"};
        QTest::newRow("CR CR LF keeps one CR") << QByteArrayList{"ECHO not\r\r\n"} << QByteArrayList{"ECHO not\r"};
        QTest::newRow("a CR alone ends nothing")
            << QByteArrayList{"ECHO a\rECHO b\r", "\nECHO c\n"} << QByteArrayList{"ECHO a\rECHO b", "ECHO c"};
        QTest::newRow("the LF in the next packet")
            << QByteArrayList{"ECHO d\r", "\nECHO e\r\n"} << QByteArrayList{"ECHO d", "ECHO e"};
    }
    void linesEndAtLf()
    {
        QFETCH(QByteArrayList, packets);
        QFETCH(QByteArrayList, lines);
        const int port = testing::freePort();
        Server s;
        s.start({}, {entry(0, port, true, kEcho)});
        ProtocolClient peer;
        QVERIFY(peer.connectTo(quint16(port)));
        for (const QByteArray& packet : packets) {
            peer.sendRaw(text::toCp1254(QString::fromUtf8(packet)));
            QTest::qWait(50);
        }
        for (const QByteArray& expected : lines) {
            const QByteArray line = text::toCp1254(QString::fromUtf8(expected));
            // The reader drops a CR before its LF, so a line's own last CR is seen by the count.
            QCOMPARE(peer.readRaw(), line.endsWith('\r') ? line.chopped(1) : line);
            QCOMPARE(s.seen(line), 1);
        }
        bool more = true;
        peer.readRaw(200, &more);
        QVERIFY2(!more, "no other line was handled");
    }

    // The manager's table carries each server's networks; a list that is not whole networks is
    // not stored, and the server keeps to this machine's own.
    void tableKeepsAllowedNetworks()
    {
        const int a = testing::freePort(), b = testing::freePort();
        Server s;
        s.start({}, {});
        TcpExtensionHost& host = s.service->extensions().tcp;
        const QString entries = QStringLiteral("0%") + QString::number(a) + QStringLiteral("%0%") + kEcho
                                + QStringLiteral("%10.0.0.0/8, 127.0.0.1%$0%") + QString::number(b) + QStringLiteral("%0%") + kEcho
                                + QStringLiteral("%10.0.0.0/8=1%$");
        QVERIFY(host.writeTable(entries, s.service->tables().snapshot()));
        const QStringList stored = s.folder.records(QStringLiteral("TcpServer.VELTSYS"));
        QCOMPARE(stored, (QStringList{entry(0, a, false, kEcho) + QStringLiteral("IZINLIAGLAR=10.0.0.0/8, 127.0.0.1|"),
                                      entry(0, b, false, kEcho)}));
        const QStringList items = host.serverList().split(u'$', Qt::SkipEmptyParts);
        QVERIFY(items.value(0).endsWith(QStringLiteral("|0|0|10.0.0.0/8, 127.0.0.1")));
        QVERIFY(items.value(1).endsWith(QStringLiteral("|0|0")));
    }

    void databaseUnreachableAtStartComesBack()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        const QString later = tdb->connectionTextFor(QStringLiteral("velt_later_%1").arg(QCoreApplication::applicationPid()));
        db::Connection::dropDatabase(later);
        const int port = testing::freePort();
        Server s;
        s.start({firmText(1, later, QStringLiteral("Sonra"))}, {entry(1, port, true, kEcho)});
        const QStringList events = s.folder.logEvents();
        QVERIFY(std::any_of(events.begin(), events.end(), [](const QString& e) {
            return e.startsWith(QStringLiteral("TEST|TEST|TCP Sunucu Veritabanı Bağlantı Hatası : "));
        }));
        QVERIFY(events.contains(QStringLiteral("SVC|SVC|TCP Sunucusu 0:MODUL:VELT_TCPEXT_TestEcho.dll,PORT:%1,"
                                               "DB:Sonra [2025],Başlatılamıyor (Veritabanı Bağlantısı Yapılamıyor)")
                                    .arg(port)));
        testing::AdminClient admin{s.options.adminPort, {}};
        QVERIFY(admin.login());
        QCOMPARE(admin.command(QStringLiteral("TCPSERVERSTART|1|")), QStringLiteral("OK")); // already listening
        ProtocolClient peer;
        QVERIFY(peer.connectTo(quint16(port)));
        QCOMPARE(line(peer, "DB"), QStringLiteral("DB:CLOSED"));
        QString error;
        QVERIFY2(db::Connection::createDatabase(later, &error), qPrintable(error));
        QCOMPARE(line(peer, "DB"), QStringLiteral("DB:2"));
        QCOMPARE(admin.command(QStringLiteral("TCPSERVERSTOP|1|")), QStringLiteral("OK"));
        db::Connection::dropDatabase(later);
        QCOMPARE(admin.command(QStringLiteral("TCPSERVERSTART|1|")), QStringLiteral("DBERR"));
        QVERIFY(peer.connectTo(quint16(port))); // the port opens all the same
    }

    // A started server's pooled connections are open when the start returns, and its peers use
    // them; a server whose port failed keeps none.
    void aStartedServerOpensItsPool()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        const qsizetype before = QSqlDatabase::connectionNames().size();
        const int port = testing::freePort();
        Server s;
        s.options.tcpDatabaseConnections = 4;
        s.start({firmText(1, tdb->connectionText(), QStringLiteral("Deneme"))},
                {entry(1, port, true, kEcho), entry(1, port, true, kEcho)}); // the second: port in use
        QCOMPARE(QSqlDatabase::connectionNames().size(), before + 4);
        ProtocolClient peer;
        QVERIFY(peer.connectTo(quint16(port)));
        const QString reply = line(peer, "P1");
        QVERIFY2(reply.startsWith(QStringLiteral("R:P1:")) && !reply.endsWith(QStringLiteral(":0")), qPrintable(reply));
        QCOMPARE(line(peer, "DB"), QStringLiteral("DB:2"));
        QCOMPARE(QSqlDatabase::connectionNames().size(), before + 4);
    }

    // Without a cap every peer thread keeps a connection of its own; with one the peers share at
    // most that many, and each still gets its own lines answered in order.
    void hundredPeersAtOnce_data()
    {
        QTest::addColumn<int>("cap");
        QTest::addColumn<QString>("dll");
        QTest::newRow("one per peer") << 0 << kEcho;
        QTest::newRow("eight shared") << 8 << kEcho;
        QTest::newRow("records, one per peer") << 0 << kRecords;
        QTest::newRow("records, eight shared on the workers") << 8 << kRecords;
    }
    void hundredPeersAtOnce()
    {
        QFETCH(int, cap);
        QFETCH(QString, dll);
        VELT_OPEN_TEST_DATABASE(tdb);
        const int port = testing::freePort();
        Server s;
        s.options.tcpDatabaseConnections = cap;
        s.start({firmText(1, tdb->connectionText(), QStringLiteral("Deneme"))}, {entry(1, port, true, dll)});
        constexpr int kPeers = 100, kLines = 5;
        std::vector<std::unique_ptr<QTcpSocket>> peers;
        for (int i = 0; i < kPeers; ++i) {
            peers.push_back(std::make_unique<QTcpSocket>());
            peers.back()->connectToHost(QHostAddress::LocalHost, quint16(port));
        }
        QVERIFY(QTest::qWaitFor([&] {
            return std::all_of(peers.begin(), peers.end(),
                               [](const auto& p) { return p->state() == QAbstractSocket::ConnectedState; });
        }, 20000));
        for (int k = 0; k < kLines; ++k)
            for (int i = 0; i < kPeers; ++i)
                peers[size_t(i)]->write(QStringLiteral("P%1L%2\r\n").arg(i).arg(k).toLatin1());
        std::vector<QList<QByteArray>> replies(kPeers);
        QVERIFY(QTest::qWaitFor([&] {
            for (int i = 0; i < kPeers; ++i)
                while (peers[size_t(i)]->canReadLine())
                    replies[size_t(i)] << peers[size_t(i)]->readLine().trimmed();
            return std::all_of(replies.begin(), replies.end(), [](const auto& r) { return r.size() >= kLines; });
        }, 60000));
        QSet<QByteArray> connections;
        for (int i = 0; i < kPeers; ++i) {
            const QList<QByteArray>& r = replies[size_t(i)];
            QCOMPARE(r.size(), kLines);
            const QByteArray first = r.first().split(':').value(2);
            for (int k = 0; k < kLines; ++k) {
                const QByteArray sent = QStringLiteral("P%1L%2").arg(i).arg(k).toLatin1();
                const QByteArray connection = r[k].split(':').value(2);
                QVERIFY(connection != "0");
                if (cap == 0)
                    QCOMPARE(connection, first); // one connection per peer thread
                QCOMPARE(r[k], "R:" + sent + ':' + connection); // its own lines, in order
                QCOMPARE(s.seen(sent, dll), 1);
                connections.insert(connection);
            }
        }
        if (cap == 0)
            QCOMPARE(connections.size(), kPeers); // every peer thread on a connection of its own
        else
            QVERIFY2(connections.size() <= cap, qPrintable(QString::number(connections.size())));
    }

    // With every worker busy for the whole wait a records' line is not left queued: it runs on a
    // closed connection, whose error the terminal answers by sending it again, while the busy
    // line finishes on its connection; then the next line gets the connection again.
    void aLineNoWorkerTakesInTimeGetsAClosedConnection()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        const int port = testing::freePort();
        Server s;
        s.options.tcpDatabaseConnections = 1;
        s.options.tcpDatabaseWaitMs = 300;
        s.start({firmText(1, tdb->connectionText(), QStringLiteral("Deneme"))}, {entry(1, port, true, kRecords)});
        ProtocolClient slow, waiting;
        QVERIFY(slow.connectTo(quint16(port)));
        QVERIFY(waiting.connectTo(quint16(port)));
        slow.sendRaw("SLOW\r\n");
        QTest::qWait(200); // the one worker has taken it up
        QCOMPARE(line(waiting, "DB"), QStringLiteral("DB:CLOSED"));
        QCoreApplication::processEvents();
        QVERIFY(!slow.socket.canReadLine()); // answered before the slow line, not after it
        QCOMPARE(slow.readPlain(), QStringLiteral("DB:3"));
        QCOMPARE(line(waiting, "DB"), QStringLiteral("DB:2"));
        QCOMPARE(s.seen("DB", kRecords), 2);
    }

    // A worker runs the lines waiting for it one after another on its connection: a record that
    // failed with its transaction open must not carry it into the next peer's record, which would
    // then see the failed row, answer a commit that did not happen, and lose its own row.
    void aFailedRecordLeavesNothingToTheNextLine()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        prepare(tdb->connection());
        const int port = testing::freePort();
        Server s;
        s.options.tcpDatabaseConnections = 1;
        s.start({firmText(1, tdb->connectionText(), QStringLiteral("Deneme"))}, {entry(1, port, true, kRecords)});
        ProtocolClient failing, next;
        QVERIFY(failing.connectTo(quint16(port)));
        QVERIFY(next.connectTo(quint16(port)));
        failing.sendRaw("HALF\r\n");
        QTest::qWait(200); // the one worker has taken it up; the next line waits for it
        QCOMPARE(line(next, "ADD"), QStringLiteral("DB:3")); // rows 1, 2 and its own
        QCOMPARE(line(next, "KAYIT"), QStringLiteral("DB:3"));
        QCOMPARE(tdb->connection().scalar(QStringLiteral("SELECT COUNT(*) FROM KAYIT WHERE ID = 4")).toInt(), 1);
        QCOMPARE(tdb->connection().scalar(QStringLiteral("SELECT COUNT(*) FROM KAYIT WHERE ID = 3")).toInt(), 0);
    }
};

QTEST_GUILESS_MAIN(TestTcpExtensionHost)
#include "tst_tcp_extension_host.moc"
