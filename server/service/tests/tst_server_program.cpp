// The real VELTServerSV program in the foreground on loopback: the login handshake as the
// login library speaks it, bad and over-long lines, idle peers, parallel clients, SIGTERM.
#include "protocol_client.h"
#include "test_folder.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <csignal>
#include <memory>

using testing::ProtocolClient;

class TestServerProgram : public QObject {
    Q_OBJECT

    testing::ServerFolder folder;
    QProcess program;
    quint16 adminPort = 0;
    quint16 clientPort = 0;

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
        folder.write(QStringLiteral("Firma.VELTSYS"),
                     {QStringLiteral("VELTSERVERFIRMA|7|1|dbhost|ABC2010|sa|gizli|1|ABC|ABC Ltd|2010|0|000|0|"),
                      QStringLiteral("VELTSERVERFIRMA|8|1|dbhost|ABC2011|sa|gizli|1|ABC|ABC Ltd|2011|0|000|0|")});
        folder.write(QStringLiteral("SmListe.VELTSYS"), {QStringLiteral("VELTSERVERSM|1|Merkez|")});
        {
            QSettings ini(folder.path(QStringLiteral("VELTServerSV.ini")), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Network/ClientIdleSeconds"), 2);
            ini.setValue(QStringLiteral("Network/MaxLineLength"), 16384);
        }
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
        c->send(QStringLiteral("LOGIN$8$admin$yanlis$00:11:22:33:44:55$"));
        QCOMPARE(c->read(), QStringLiteral("T1"));
        // The client repeats LOGIN on the same connection after a refusal.
        c->send(QStringLiteral("LOGIN$8$admin$8593$00:11:22:33:44:55$"));
        QCOMPARE(c->readUntil(QStringLiteral("/Bitir LOGIN")),
                 (QStringList{"T0", "DBSERVER=dbhost", "DBDATABASE=ABC2011", "DBUSER=sa", "DBPASS=gizli",
                              "KULLANICI=VELTServerAdmin", "FIRMAISIM=ABC Ltd", "CALISMAYILI=2011", "YETKI=W", "SM=0",
                              "SMCALISMASEKLI=0", "FIRMAADRES=", "FIRMATELEFON=", "USERID=1", "SMACIKLAMA=1|Merkez",
                              "/Bitir LOGIN"}));
        c->send(QStringLiteral("KullaniciSmtpYaz$1$ayar$"));
        QCOMPARE(c->read(), QStringLiteral("P1"));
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
        const QByteArray megabyte(1024 * 1024, '1');
        qint64 written = 0;
        QElapsedTimer t;
        t.start();
        while (written < megabyte.size() && flood->socket.state() == QAbstractSocket::ConnectedState
               && t.elapsed() < 10000) {
            written += qMax<qint64>(0, flood->socket.write(megabyte.constData() + written,
                                                             qMin<qint64>(65536, megabyte.size() - written)));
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
        QCOMPARE(admin.readPlain(), QStringLiteral("W0|4|111128|VELTServer|"));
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
        const QRegularExpression shape(QStringLiteral("^\\d{14}\\|[^|]+\\|[^|]+\\|"));
        for (const QString& line : folder.logLines())
            QVERIFY2(shape.match(line).hasMatch(), qPrintable(line));
        const QStringList events = folder.logEvents();
        QCOMPARE(events.mid(events.size() - 4),
                 (QStringList{QStringLiteral("LD2|VELTServer|TCP Bağlantısı Kesildi[127.0.0.1]"),
                              QStringLiteral("ST2|VELTServer|Hizmet Portu Kapatıldı"),
                              QStringLiteral("SC2|VELTServer|Servis Durduruldu"),
                              QStringLiteral("SC2|VELTServer|Servis Yokedildi")}));
    }

    void cleanupTestCase()
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished();
        }
    }
};

QTEST_GUILESS_MAIN(TestServerProgram)
#include "tst_server_program.moc"
