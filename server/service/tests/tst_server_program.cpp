// The real VELTServerSV program in the foreground on loopback: the login handshake as the
// login library speaks it, bad and over-long lines, idle peers, parallel clients, SIGTERM.
#include "protocol_client.h"
#include "test_folder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <csignal>
#include <memory>

using testing::ProtocolClient;

// Starts the server program once and lets the tests talk to it over its client and administration
// ports, so they share one process and its log. initTestCase writes the folder's data files and
// settings, starts the program and keeps the ports it got; the tests then open their own
// connections. Qt runs the slots in the order they are declared, and the SIGTERM test must stay
// last because it ends the shared program. Several tests keep a second connection open to show
// that trouble on one does not reach the others.
class TestServerProgram : public QObject {
    Q_OBJECT

    testing::ServerFolder folder;
    // Declared after folder, so it is destroyed first and the process is gone before its folder
    // object.
    QProcess program;
    quint16 adminPort = 0;
    quint16 clientPort = 0;

    // Returns null when the connection fails, and callers check it with QVERIFY, which cannot be
    // used here because it returns without a value. The server's greeting is still unread: it has
    // to be taken with readPlain before the first read.
    std::unique_ptr<ProtocolClient> connectClient()
    {
        auto c = std::make_unique<ProtocolClient>();
        if (!c->connectTo(clientPort))
            return nullptr;
        return c;
    }

private slots:
    void initTestCase()
    {
        // Two years of the same company under the ids 7 and 8. The company list groups them under
        // one heading, and the id given to LOGIN selects the database, ABC2010 or ABC2011.
        folder.write(QStringLiteral("Firma.VELTSYS"),
                     {QStringLiteral("VELTSERVERFIRMA|7|1|dbhost|ABC2010|sa|gizli|1|ABC|ABC Ltd|2010|0|000|0|"),
                      QStringLiteral("VELTSERVERFIRMA|8|1|dbhost|ABC2011|sa|gizli|1|ABC|ABC Ltd|2011|0|000|0|")});
        folder.write(QStringLiteral("SmListe.VELTSYS"), {QStringLiteral("VELTSERVERSM|1|Merkez|")});
        {
            // The block ends the life of the QSettings object, whose destructor writes the file;
            // the program must find the values when it starts.
            QSettings ini(folder.path(QStringLiteral("VELTServerSV.ini")), QSettings::IniFormat);
            // Short, so that the idle test does not take long. It holds for each connection of
            // this file: one that a test leaves silent for longer is dropped.
            ini.setValue(QStringLiteral("Network/ClientIdleSeconds"), 2);
            ini.setValue(QStringLiteral("Network/MaxLineLength"), 16384);
        }
        // The server's output goes straight to the test's own, so no pipe has to be emptied while
        // it runs.
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        testsupport::ServerPorts ports;
        QVERIFY(testsupport::startServerProgram(program, QStringLiteral(VELT_SERVER_PROGRAM), folder.dir.path(), ports));
        adminPort = ports.admin;
        clientPort = ports.client;
    }

    void loginHandshake()
    {
        auto c = connectClient();
        QVERIFY(c);
        QCOMPARE(c->readPlain(), QStringLiteral("W0|5|111128|127.0.0.1|"));
        c->send(QStringLiteral("VELT?$VELTEntegre$00:11:22:33:44:55"));
        QCOMPARE(c->read(), QStringLiteral("EVET"));
        c->send(QStringLiteral("Firma Listesi?"));
        QCOMPARE(c->readUntil(QStringLiteral("/Bitir LISTE")),
                 (QStringList{"0$1$0$ABC Ltd", "1$1$7$2010", "2$1$8$2011", "/Bitir LISTE"}));
        // A wrong password is answered with T1 and the connection stays usable.
        c->send(QStringLiteral("LOGIN$8$admin$yanlis$00:11:22:33:44:55$"));
        QCOMPARE(c->read(), QStringLiteral("T1"));
        // The client repeats LOGIN on the same connection after a refusal.
        c->send(QStringLiteral("LOGIN$8$admin$8593$00:11:22:33:44:55$"));
        // Id 8 leads to ABC2011 and the year 2011, from the second line of Firma.VELTSYS; 1|Merkez
        // comes from SmListe.VELTSYS.
        QCOMPARE(c->readUntil(QStringLiteral("/Bitir LOGIN")),
                 (QStringList{"T0", "DBSERVER=dbhost", "DBDATABASE=ABC2011", "DBUSER=sa", "DBPASS=gizli",
                              "KULLANICI=VELTServerAdmin", "FIRMAISIM=ABC Ltd", "CALISMAYILI=2011", "YETKI=W", "SM=0",
                              "SMCALISMASEKLI=0", "FIRMAADRES=", "FIRMATELEFON=", "USERID=1", "SMACIKLAMA=1|Merkez",
                              "/Bitir LOGIN"}));
        c->send(QStringLiteral("KullaniciSmtpYaz$1$ayar$"));
        QCOMPARE(c->read(), QStringLiteral("P1"));
        // P1 alone does not mean the end of a connection. Here it stays open after the reply,
        // while a line sent raw gets the same reply and is then cut off. The 300 ms are well under
        // the idle limit.
        QVERIFY(!c->closedWithin(300));
    }

    void lineThatIsNotScrambledClosesOnlyItsConnection()
    {
        auto other = connectClient();
        QVERIFY(other);
        other->readPlain();
        auto bad = connectClient();
        QVERIFY(bad);
        bad->readPlain();
        // sendRaw puts the text on the wire as it stands, unlike send, which the other requests go
        // through.
        bad->sendRaw("LOGIN$8$admin$8593$$\r\n");
        QCOMPARE(bad->read(), QStringLiteral("P1"));
        QVERIFY(bad->closedWithin(3000));
        other->send(QStringLiteral("VELT?$x$y"));
        QCOMPARE(other->read(), QStringLiteral("EVET"));
    }

    void overLongLineIsCutOff()
    {
        auto other = connectClient();
        QVERIFY(other);
        other->readPlain();
        auto flood = connectClient();
        QVERIFY(flood);
        flood->readPlain();
        // 64 times the configured line length and without a line end, so the server has to give up
        // on the length alone.
        const QByteArray megabyte(1024 * 1024, '1');
        qint64 written = 0;
        QElapsedTimer t;
        t.start();
        // Ends when all is handed to the socket, when the server has closed the connection, or
        // after 10 seconds, so a server that stops reading cannot hang the test.
        while (written < megabyte.size() && flood->socket.state() == QAbstractSocket::ConnectedState
               && t.elapsed() < 10000) {
            // write returns -1 on an error; taking at least 0 keeps the position from moving
            // backwards. Pieces are at most 65536 bytes, so the megabyte takes 16 full ones.
            written += qMax<qint64>(0, flood->socket.write(megabyte.constData() + written,
                                                             qMin<qint64>(65536, megabyte.size() - written)));
            // Runs the event loop, without which the socket would neither send its buffer nor
            // notice that the other side has closed.
            QTest::qWait(1);
        }
        QVERIFY(flood->closedWithin(5000));
        other->send(QStringLiteral("VELT?$x$y"));
        QCOMPARE(other->read(), QStringLiteral("EVET"));
    }

    void idlePeerIsDropped()
    {
        auto idle = connectClient();
        QVERIFY(idle);
        idle->readPlain();
        QElapsedTimer t;
        t.start();
        QVERIFY(idle->closedWithin(6000));
        // The limit is 2000 ms, but this timer starts after the greeting has arrived, later than
        // the server's own count can start; 500 ms are allowed for that.
        QVERIFY2(t.elapsed() >= 1500, "dropped before the idle time");
    }

    void parallelClientsAllLogIn()
    {
        constexpr int kClients = 24;
        std::vector<std::unique_ptr<ProtocolClient>> clients;
        for (int i = 0; i < kClients; ++i) {
            clients.push_back(connectClient());
            QVERIFY(clients.back());
        }
        // All 24 connections are open before the first login, and all logins are sent before a
        // reply is read, so the server has them in hand together.
        for (auto& c : clients) {
            QCOMPARE(c->readPlain(), QStringLiteral("W0|5|111128|127.0.0.1|"));
            c->send(QStringLiteral("LOGIN$7$admin$8593$$"));
        }
        for (auto& c : clients) {
            const QStringList reply = c->readUntil(QStringLiteral("/Bitir LOGIN"));
            QCOMPARE(reply.first(), QStringLiteral("T0"));
            QCOMPARE(reply.last(), QStringLiteral("/Bitir LOGIN"));
        }
    }

    void administrationPortGreets()
    {
        ProtocolClient admin;
        QVERIFY(admin.connectTo(adminPort));
        // The administration port greets with a 4 and the server's name, where the client port
        // sends a 5 and the peer's address.
        QCOMPARE(admin.readPlain(), QStringLiteral("W0|4|111128|VELTServer|"));
    }

    // A second server on ports the first holds logs why, also on standard error, and ends
    // with a failure status; it takes neither the first one's ports nor its pid file.
    void secondServerOnHeldPortsEnds_data()
    {
        QTest::addColumn<bool>("adminHeld");
        QTest::addColumn<bool>("clientHeld");
        QTest::newRow("both") << true << true;
        QTest::newRow("administration port") << true << false;
        QTest::newRow("client port") << false << true;
    }
    void secondServerOnHeldPortsEnds()
    {
        QFETCH(bool, adminHeld);
        QFETCH(bool, clientHeld);
        QCOMPARE(QFile(folder.path(QStringLiteral("VELTServerSV.pid"))).exists(), true);
        // A folder of its own, so that the ports are the one thing the two servers compete for.
        testing::ServerFolder other;
        QProcess second;
        second.start(QStringLiteral(VELT_SERVER_PROGRAM),
                     {QStringLiteral("--foreground"), QStringLiteral("--folder"), other.dir.path(), QStringLiteral("--admin-port"),
                      QString::number(adminHeld ? adminPort : testsupport::freePort()), QStringLiteral("--client-port"),
                      QString::number(clientHeld ? clientPort : testsupport::freePort())});
        QVERIFY(second.waitForFinished(5000));
        // Checked before the exit code, which has no meaning for a process that crashed.
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 1);
        const QString err = QString::fromUtf8(second.readAllStandardError());
        // With both ports held, the administration port's message is the one expected; the client
        // port's is looked for when that port alone is taken.
        QVERIFY2(err.contains(adminHeld ? QStringLiteral("|SH1|Service|Port Tahsis Edilemiyor")
                                        : QStringLiteral("|LH1|VELTServer|VELTTicari için port tahsis edilemiyor")),
                 qPrintable(err));
        // The administrator also reads which port it was, why, and the setting that moves it.
        const QString remedy = adminHeld ? QStringLiteral("|SH1|Service|Port %1 (").arg(adminPort)
                                         : QStringLiteral("|LH1|VELTServer|Port %1 (").arg(clientPort);
        const qsizetype at = err.indexOf(remedy);
        QVERIFY2(at >= 0, qPrintable(err));
        // Cuts out the single line from the match up to its line break, so that the three parts
        // below must stand together in it and not somewhere else in the output.
        const QString line = err.mid(at, err.indexOf(u'\n', at) - at);
        for (const QString& part : {QStringLiteral("açılamadı: "), QStringLiteral("Portu tutan programı durdurun"),
                                    QStringLiteral("VELTServerSV.ini [Network] %1Port").arg(adminHeld ? "Admin" : "Client")})
            QVERIFY2(line.contains(part), qPrintable(line));
        QVERIFY(!QFile::exists(other.path(QStringLiteral("VELTServerSV.pid"))));
        // The first server must still answer on both ports after the second has failed.
        ProtocolClient admin;
        QVERIFY(admin.connectTo(adminPort));
        QCOMPARE(admin.readPlain(), QStringLiteral("W0|4|111128|VELTServer|"));
        QVERIFY(connectClient());
    }

    void optionsOfTheProgram_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("onStandardOutput");
        QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0 << true;
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--bilinmeyen")} << 2 << false;
        // Wrong arguments end with 2, which keeps them apart from the 1 of a server that could not
        // get its ports.
        QTest::newRow("port that is no number")
            << QStringList{QStringLiteral("--admin-port"), QStringLiteral("beş")} << 2 << false;
    }
    void optionsOfTheProgram()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(bool, onStandardOutput);
        testing::ServerFolder other;
        QProcess p;
        p.start(QStringLiteral(VELT_SERVER_PROGRAM), QStringList{QStringLiteral("--folder"), other.dir.path()} + arguments);
        QVERIFY(p.waitForFinished(5000));
        QCOMPARE(p.exitCode(), status);
        // Help that was asked for goes to standard output; after a mistake the same list of
        // options is expected on standard error.
        const QString usage = QString::fromUtf8(onStandardOutput ? p.readAllStandardOutput() : p.readAllStandardError());
        for (const char* option : {"--foreground", "--folder", "--admin-port", "--client-port", "--help"})
            QVERIFY2(usage.contains(QLatin1String(option)), qPrintable(usage));
        // The program must end before it logs anything: the LOG folder is either absent or empty.
        QVERIFY(!QDir(other.path(QStringLiteral("LOG"))).exists() || QDir(other.path(QStringLiteral("LOG"))).isEmpty());
    }

    void sigtermStopsCleanlyWithClientsConnected()
    {
        auto c = connectClient();
        QVERIFY(c);
        c->readPlain();
        ::kill(pid_t(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(c->closedWithin(2000));
        QVERIFY(!QFile::exists(folder.path(QStringLiteral("VELTServerSV.pid"))));
        // 14 digits of time and two fields that are not empty, each closed by a bar. The message
        // after them is left open, since it may hold anything, bars included.
        const QRegularExpression shape(QStringLiteral("^\\d{14}\\|[^|]+\\|[^|]+\\|"));
        for (const QString& line : folder.logLines())
            QVERIFY2(shape.match(line).hasMatch(), qPrintable(line));
        const QStringList events = folder.logEvents();
        // The order matters: connections are dropped first, then the port is closed, and the
        // service reports its stop and its end. With fewer than four events the comparison fails.
        QCOMPARE(events.mid(events.size() - 4),
                 (QStringList{QStringLiteral("LD2|VELTServer|TCP Bağlantısı Kesildi[127.0.0.1]"),
                              QStringLiteral("ST2|VELTServer|Hizmet Portu Kapatıldı"),
                              QStringLiteral("SC2|VELTServer|Servis Durduruldu"),
                              QStringLiteral("SC2|VELTServer|Servis Yokedildi")}));
    }

    void cleanupTestCase()
    {
        // Reached with the program still running when a test before the stop, or the stop itself,
        // has failed. Waiting after the kill lets the process end before its QProcess is
        // destroyed.
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }
};

QTEST_GUILESS_MAIN(TestServerProgram)
#include "tst_server_program.moc"
