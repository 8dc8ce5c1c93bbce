// The service object in this process: start, pause, continue, stop and end with their log
// lines, a taken administration port, the client port opened and closed, and the
// administration port's framing of scrambled commands and console lines.
#include "protocol_client.h"
#include "test_folder.h"
#include "velt_server_service.h"

#include <QFile>
#include <QSettings>
#include <QTcpServer>

using namespace server;
using testing::ProtocolClient;

// Runs a real service object in the test process and watches it from outside, through its log
// lines, its listening state and TCP clients on its two ports. Each test works in a server folder
// of its own, which is declared before the service and so outlives it. The lifecycle tests build
// options with free ports, construct the service, call start() and then drive it by direct calls
// or by commands on the administration port. The option tests write ini files into the folder and
// check what ServiceOptions::load makes of them. Log lines are compared as text, so a changed
// wording or order in the service shows up here.
class TestServiceLifecycle : public QObject {
    Q_OBJECT

    ServiceOptions optionsFor(const testing::ServerFolder& folder)
    {
        // What is not set here keeps its default, so administration stays on loopback and the
        // first password is still the installed one, which is why start logs the SW1 warning.
        ServiceOptions o;
        o.folder = folder.dir.path();
        o.adminPort = testing::freePort();
        o.clientPort = testing::freePort();
        o.clientAddress = QHostAddress::LocalHost;
        return o;
    }
    // The options of `folder` with `port` held by `squatter`, another listener (left as it was
    // when no port could be taken: the caller checks that `squatter` listens).
    ServiceOptions optionsWithTakenPort(const testing::ServerFolder& folder, QTcpServer& squatter,
                                        quint16 ServiceOptions::*port)
    {
        ServiceOptions o = optionsFor(folder);
        // Port 0 lets the system choose a free port. The member pointer decides which option
        // receives it, and the caller owns the listener, so the port stays taken for as long as
        // the service runs.
        if (squatter.listen(QHostAddress::LocalHost, 0))
            o.*port = squatter.serverPort();
        return o;
    }
    static QString adminRequest(const QString& plain)
    {
        // A scrambled command on the wire is "#" followed by the scrambled CP1254 bytes; the
        // callers add the CR LF that ends the line.
        return QStringLiteral("#") + QString::fromLatin1(scramble::scramble(text::toCp1254(plain),
                                                                          scramble::kDefaultProtocolKey));
    }
    // Logs in on the connection and answers "#" and the session token that protected commands carry.
    static QString login(ProtocolClient& admin)
    {
        admin.sendRaw(adminRequest(QStringLiteral("VELTSERVER#ADMINLOGIN|admin|8593|")).toLatin1() + "\r\n");
        const QString reply = admin.read();
        // The prefix has 14 characters and mid(13) drops only 13, so the second "#" stays in front
        // of the token and the result can be appended to a command as it is. A refused login gives
        // an empty string.
        return reply.startsWith(QStringLiteral("VELTSERVER#OK#")) ? reply.mid(13) : QString();
    }

private slots:
    void startStopAndEndLogTheirLines()
    {
        testing::ServerFolder folder;
        const ServiceOptions o = optionsFor(folder);
        {
            // The service lives in an inner block because its destructor writes the last expected
            // line, "Servis Yokedildi"; the log may be read only after the block has ended.
            VeltServerService service(o);
            service.start();
            QVERIFY(service.clientPortListening());
            service.stop();
            QVERIFY(!service.clientPortListening());
        }
        // The whole log is compared, so one extra, missing or moved line fails the test. The
        // second field changes from Service to VELTServer during the first start, after the ST1
        // line; later lines of the same kind, as in the pause test, carry VELTServer.
        const QStringList expected{
            QStringLiteral("SVC|SVC|TCP Modülleri Yükleniyor"),
            QStringLiteral("SVC|SVC|TCP Sunucuları Yükleniyor"),
            QStringLiteral("SVC|SVC|Servis Sunucu Eklenti Dosyasına (SvcServer.VELTSYS) Ulaşılamıyor"),
            QStringLiteral("SC0|Service|Servis Yenileniyor"),
            QStringLiteral("SW1|Service|Uyarı: Yönetici şifresi hâlâ kurulumdaki ilk şifre; yönetim programından değiştirin"),
            QStringLiteral("SC1|Service|Servis Başlatıldı"),
            QStringLiteral("ST1|Service|Hizmet Portu Açıldı, Port %1 üzerinden dinleniyor").arg(o.adminPort),
            QStringLiteral("LD1|VELTServer|VELTServer %1 portu üzerinden dinliyor").arg(o.clientPort),
            QStringLiteral("SV0|VELTServer|VELTServer Başlatıldı"),
            QStringLiteral("ST2|VELTServer|Hizmet Portu Kapatıldı"),
            QStringLiteral("SC2|VELTServer|Servis Durduruldu"),
            QStringLiteral("SC2|VELTServer|Servis Yokedildi"),
        };
        QCOMPARE(folder.logEvents(), expected);
    }

    void takenAdministrationPortStillOpensTheClientPort()
    {
        testing::ServerFolder folder;
        QTcpServer squatter;
        const ServiceOptions o = optionsWithTakenPort(folder, squatter, &ServiceOptions::adminPort);
        // If the squatter did not listen, the options would still hold a free port and the checks
        // below would fail for a misleading reason.
        QVERIFY(squatter.isListening());
        VeltServerService service(o);
        service.start();
        QVERIFY(service.clientPortListening());
        const QStringList events = folder.logEvents();
        // SH1 reports the administration port that could not be taken; SV0 after it shows that
        // start() went on to the client port all the same.
        QVERIFY(events.contains(QStringLiteral("SH1|Service|Port Tahsis Edilemiyor")));
        QVERIFY(events.contains(QStringLiteral("SV0|VELTServer|VELTServer Başlatıldı")));
        ProtocolClient client;
        QVERIFY(client.connectTo(o.clientPort));
        // The client port greets with the address of the peer, the administration port with the
        // server's name and a 4 in place of the 5.
        QCOMPARE(client.readPlain(), QStringLiteral("W0|5|111128|127.0.0.1|"));
    }

    void takenClientPortIsLoggedAndSkipped()
    {
        testing::ServerFolder folder;
        QTcpServer squatter;
        const ServiceOptions o = optionsWithTakenPort(folder, squatter, &ServiceOptions::clientPort);
        QVERIFY(squatter.isListening());
        VeltServerService service(o);
        service.start();
        QVERIFY(!service.clientPortListening());
        // Only the start of the line is compared, because the text after "MSG:" is the reason for
        // the failure and not fixed here.
        bool cannotOpen = false;
        for (const QString& e : folder.logEvents())
            cannotOpen |= e.startsWith(QStringLiteral("LH1|VELTServer|VELTTicari için port tahsis edilemiyor (MSG:"));
        QVERIFY(cannotOpen);
        QVERIFY(folder.logEvents().contains(QStringLiteral("SV1|VELTServer|VELTServer İçin Port Tahsis Edilemiyor")));
        ProtocolClient admin;
        // The opposite case of the test above: without its client port the service still answers
        // on the administration port.
        QVERIFY(admin.connectTo(o.adminPort));
        QCOMPARE(admin.readPlain(), QStringLiteral("W0|4|111128|VELTServer|"));
    }

    void dualStackListenerGreetsWithThePlainIPv4()
    {
        testing::ServerFolder folder;
        ServiceOptions o = optionsFor(folder);
        o.clientAddress = QHostAddress::Any; // IPv4 peers arrive as IPv4-mapped IPv6 addresses
        VeltServerService service(o);
        service.start();
        // A machine that cannot open such a socket says nothing about the greeting, so the test is
        // skipped there instead of failing.
        if (!service.clientPortListening())
            QSKIP("no dual-stack socket on this machine");
        ProtocolClient client;
        QVERIFY(client.connectTo(o.clientPort));
        QCOMPARE(client.readPlain(), QStringLiteral("W0|5|111128|127.0.0.1|"));
        // The client may have its greeting before the log line is written, so the check is
        // repeated until the line appears or the time runs out.
        QTRY_VERIFY(folder.logEvents().contains(QStringLiteral("LD1|VELTServer|Yeni TCP Bağlantısı [127.0.0.1]")));
    }

    void pauseAndContinueLeaveTheClientPortClosed()
    {
        testing::ServerFolder folder;
        const ServiceOptions o = optionsFor(folder);
        VeltServerService service(o);
        service.start();
        ProtocolClient connected;
        QVERIFY(connected.connectTo(o.clientPort));
        // A successful connect only means that the system has queued the connection. Reading the
        // greeting proves that the service has taken it up, so the pause really has a live session
        // to close.
        QCOMPARE(connected.readPlain(), QStringLiteral("W0|5|111128|127.0.0.1|"));

        service.pause();
        QVERIFY(!service.clientPortListening());
        QVERIFY(connected.closedWithin(3000)); // connections end with their listener
        ProtocolClient refused;
        // pause() closes the administration port too, so this connection must fail within its
        // second.
        QVERIFY(!refused.connectTo(o.adminPort, 1000));

        service.resume();
        // resume() reopens the administration port only; the client port stays closed until
        // openClientPort() is called.
        QVERIFY(!service.clientPortListening());
        ProtocolClient admin;
        QVERIFY(admin.connectTo(o.adminPort));
        QCOMPARE(admin.readPlain(), QStringLiteral("W0|4|111128|VELTServer|"));
        QVERIFY(service.openClientPort());
        ProtocolClient client;
        QVERIFY(client.connectTo(o.clientPort));
        QCOMPARE(client.readPlain(), QStringLiteral("W0|5|111128|127.0.0.1|"));

        const QStringList events = folder.logEvents();
        // The part compared starts at the pause. If its first line were missing, indexOf would
        // give -1 and mid the whole list, and the comparison would fail at its first entry.
        const QStringList tail = events.mid(events.indexOf(QStringLiteral("ST2|VELTServer|Hizmet Portu Kapatıldı")));
        // Only four lines are taken, since the later openClientPort() call and the connections add
        // more. The four in a row also show that resume() opened no client port in between.
        QCOMPARE(tail.mid(0, 4),
                 (QStringList{QStringLiteral("ST2|VELTServer|Hizmet Portu Kapatıldı"),
                              QStringLiteral("SC3|VELTServer|Servis Duraklatıldı"),
                              QStringLiteral("SC4|VELTServer|Servis Devam Ettirildi"),
                              QStringLiteral("ST1|VELTServer|Hizmet Portu Açıldı, Port %1 üzerinden dinleniyor")
                                  .arg(o.adminPort)}));
    }

    void aRestartBringsBackTheConfiguredClientPort()
    {
        testing::ServerFolder folder;
        const ServiceOptions o = optionsFor(folder);
        VeltServerService service(o);
        service.start();
        // A port set at run time lasts until the next start: stop() and start() return to the port
        // in the options, which the checks below read back and connect to.
        service.setClientPort(testing::freePort());
        QVERIFY(service.closeClientPort());
        QVERIFY(folder.logEvents().contains(QStringLiteral("LD1|VELTServer|Port Kapatıldı!")));
        service.stop();
        service.start();
        QCOMPARE(service.clientPort(), o.clientPort);
        ProtocolClient client;
        QVERIFY(client.connectTo(o.clientPort));
    }

    void clientPortOpenedAndClosedFromAConnectionThread()
    {
        testing::ServerFolder folder;
        const ServiceOptions o = optionsFor(folder);
        VeltServerService service(o);
        // Both commands are registered before start(). Their handlers close and open the client
        // port while the administration connection that asked is still waiting for its reply, so
        // neither call may block on that connection or end it.
        service.admin().addCommand(QStringLiteral("KAPAT"), CommandMatch::WholeText, [&](const QString&) {
            return service.closeClientPort() ? QStringLiteral("OK") : QStringLiteral("X");
        });
        service.admin().addCommand(QStringLiteral("AC"), CommandMatch::WholeText, [&](const QString&) {
            return service.openClientPort() ? QStringLiteral("OK") : QStringLiteral("X1");
        });
        service.start();
        ProtocolClient client;
        QVERIFY(client.connectTo(o.clientPort));
        client.readPlain();
        ProtocolClient admin;
        QVERIFY(admin.connectTo(o.adminPort));
        admin.readPlain();
        const QString token = login(admin);
        QVERIFY(!token.isEmpty());
        // The token begins with "#", so the line reads VELTSERVER#KAPAT#... and still matches a
        // WholeText command: the token is taken off before the comparison. The handler's "OK"
        // comes back behind the VELTSERVER# prefix.
        admin.sendRaw(adminRequest(QStringLiteral("VELTSERVER#KAPAT") + token).toLatin1() + "\r\n");
        QCOMPARE(admin.read(), QStringLiteral("VELTSERVER#OK"));
        QVERIFY(!service.clientPortListening());
        // Closing the client port also ends the connections made through it, while the
        // administration connection stays usable for the next command.
        QVERIFY(client.closedWithin(3000));
        admin.sendRaw(adminRequest(QStringLiteral("VELTSERVER#AC") + token).toLatin1() + "\r\n");
        QCOMPARE(admin.read(), QStringLiteral("VELTSERVER#OK"));
        QVERIFY(service.clientPortListening());
    }

    void shutdownLogsItsLine()
    {
        testing::ServerFolder folder;
        VeltServerService service(optionsFor(folder));
        service.start();
        service.shutdown();
        QVERIFY(!service.clientPortListening());
        // shutdown() closes the port as stop() does but logs "Servis Kesildi" where stop() logs
        // "Servis Durduruldu".
        QVERIFY(folder.logEvents().contains(QStringLiteral("SC2|VELTServer|Servis Kesildi")));
    }

    // A hand-written password with a comma, unquoted, is the password as typed, not an empty one.
    void handWrittenPasswordKeepsItsComma()
    {
        testing::ServerFolder folder;
        QFile ini(ServiceOptions::iniPath(folder.dir.path()));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // The file is written as raw bytes because QSettings would put quotes round a value with a
        // comma. Read back unquoted, QSettings takes the comma as a list separator, and a list of
        // two items converts to an empty string.
        ini.write("[Network]\nClientIdleSeconds=7\n[Security]\nInitialAdminPassword=gizli, 2026\n");
        ini.close();
        ServiceOptions o;
        QString error;
        // The first argument stands for the program name. The folder given by --folder wins over
        // the default folder passed next, which does not exist.
        QVERIFY(ServiceOptions::load({QStringLiteral("VELTServerSV"), QStringLiteral("--folder"), folder.dir.path()},
                                     QStringLiteral("/nowhere"), &o, &error));
        QCOMPARE(o.initialAdminPassword, QStringLiteral("gizli, 2026"));
        QCOMPARE(o.clientLimits.idleTimeoutMs, 7000);
    }

    void keysAndSettingsComeFromTheFolder()
    {
        testing::ServerFolder folder;
        {
            // QSettings writes its file at the latest when it is destroyed, so both objects must
            // leave this block before load() reads the folder.
            QSettings keys(folder.path(QStringLiteral("VELTScramble.ini")), QSettings::IniFormat);
            keys.setValue(QStringLiteral("Scramble/ProtocolKey"), 1111);
            QSettings ini(ServiceOptions::iniPath(folder.dir.path()), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Security/InitialAdminPassword"), QStringLiteral("baska"));
            ini.setValue(QStringLiteral("Network/ClientIdleSeconds"), 7);
        }
        ServiceOptions o;
        QString error;
        QVERIFY(ServiceOptions::load({QStringLiteral("VELTServerSV"), QStringLiteral("--folder"), folder.dir.path(),
                                      QStringLiteral("--client-port"), QStringLiteral("7001")},
                                     QStringLiteral("/nowhere"), &o, &error));
        QCOMPARE(o.folder, folder.dir.path());
        QCOMPARE(o.keys.protocolKey, quint16(1111));
        // Only the protocol key was written, so the settings key must keep its default: each key
        // falls back on its own.
        QCOMPARE(o.keys.settingsKey, scramble::kDefaultSettingsKey);
        QCOMPARE(o.initialAdminPassword, QStringLiteral("baska"));
        QCOMPARE(o.clientLimits.idleTimeoutMs, 7000);
        QCOMPARE(o.clientPort, quint16(7001));
        QCOMPARE(o.adminPort, quint16(5613));
        QCOMPARE(o.adminAddress, QHostAddress(QHostAddress::LocalHost)); // loopback unless opened wider
        // On the command line a bad value or an unknown option makes load() fail, whereas the same
        // port 0 in the ini file only costs a warning, as the next test shows.
        QVERIFY(!ServiceOptions::load({QStringLiteral("VELTServerSV"), QStringLiteral("--client-port"),
                                       QStringLiteral("0")}, folder.dir.path(), &o, &error));
        QVERIFY(!ServiceOptions::load({QStringLiteral("VELTServerSV"), QStringLiteral("--what")}, folder.dir.path(),
                                      &o, &error));
    }

    // A value of the ini file that the command line would refuse keeps its default and is logged.
    void badIniValuesKeepTheirDefaults_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("port not a number") << QStringLiteral("Network/AdminPort") << QVariant(QStringLiteral("abc"));
        // Cut down to 16 bits, 70000 would turn into the valid port 4464, so the range has to be
        // checked before the conversion.
        QTest::newRow("port above 65535") << QStringLiteral("Network/ClientPort") << QVariant(70000);
        QTest::newRow("port 0") << QStringLiteral("Network/AdminPort") << QVariant(0);
        QTest::newRow("idle time 0") << QStringLiteral("Network/ClientIdleSeconds") << QVariant(0);
        QTest::newRow("negative time") << QStringLiteral("Network/AdminIdleSeconds") << QVariant(-5);
        // 5000000 seconds are 5000000000 milliseconds, more than the 2147483647 that a 32-bit int
        // holds.
        QTest::newRow("time that overflows") << QStringLiteral("Network/TcpIdleSeconds") << QVariant(5000000);
        // A number with a unit behind it is refused as a whole, not read as 2.
        QTest::newRow("first line time") << QStringLiteral("Network/ClientFirstLineSeconds") << QVariant(QStringLiteral("2m"));
        QTest::newRow("session minutes") << QStringLiteral("Security/AdminSessionMinutes") << QVariant(0);
        QTest::newRow("per-address limit") << QStringLiteral("Network/ClientMaxPerAddress") << QVariant(-1);
        QTest::newRow("address") << QStringLiteral("Network/ClientAddress") << QVariant(QStringLiteral("300.1.1.1"));
    }
    void badIniValuesKeepTheirDefaults()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        testing::ServerFolder folder;
        {
            QSettings ini(ServiceOptions::iniPath(folder.dir.path()), QSettings::IniFormat);
            ini.setValue(key, value);
        }
        ServiceOptions o;
        QString error;
        QVERIFY(ServiceOptions::load({QStringLiteral("VELTServerSV"), QStringLiteral("--folder"), folder.dir.path()},
                                     QStringLiteral("/nowhere"), &o, &error));
        ServiceOptions defaults;
        // Every row checks the same list of fields, so a bad value may disturb neither its own
        // setting nor another one.
        QCOMPARE(o.adminPort, defaults.adminPort);
        QCOMPARE(o.clientPort, defaults.clientPort);
        QCOMPARE(o.clientAddress, defaults.clientAddress);
        QCOMPARE(o.adminLimits.idleTimeoutMs, defaults.adminLimits.idleTimeoutMs);
        QCOMPARE(o.clientLimits.idleTimeoutMs, defaults.clientLimits.idleTimeoutMs);
        QCOMPARE(o.clientLimits.firstLineTimeoutMs, defaults.clientLimits.firstLineTimeoutMs);
        QCOMPARE(o.clientLimits.maxPerAddress, defaults.clientLimits.maxPerAddress);
        QCOMPARE(o.tcpLimits.idleTimeoutMs, defaults.tcpLimits.idleTimeoutMs);
        QCOMPARE(o.adminSessionMinutes, defaults.adminSessionMinutes);
        // One bad key gives exactly one warning; the service logs it when it starts, which is
        // checked further down.
        QCOMPARE(o.iniWarnings.size(), 1);

        // The ports are replaced only after the comparison with the defaults, so that the service
        // can start beside one already using the default ports.
        o.adminPort = testing::freePort();
        o.clientPort = testing::freePort();
        o.clientAddress = QHostAddress::LocalHost;
        VeltServerService service(o);
        service.start();
        // The line names the key as section and name, for example "INI|Service|VELTServerSV.ini
        // Network/AdminPort=", and says "geçersiz" after the value.
        bool logged = false;
        for (const QString& e : folder.logEvents())
            logged |= e.startsWith(QStringLiteral("INI|Service|VELTServerSV.ini ") + key + u'=')
                      && e.contains(QStringLiteral(" geçersiz, "));
        QVERIFY2(logged, qPrintable(folder.logEvents().join(u'\n')));
    }

    void administrationPortFraming()
    {
        testing::ServerFolder folder;
        const ServiceOptions o = optionsFor(folder);
        VeltServerService service(o);
        service.start();
        ProtocolClient admin;
        QVERIFY(admin.connectTo(o.adminPort));
        QCOMPARE(admin.readPlain(), QStringLiteral("W0|4|111128|VELTServer|"));

        admin.sendRaw(adminRequest(QStringLiteral("VELTSERVER#KONTROL")).toLatin1() + "\r\n");
        QCOMPARE(admin.read(), QStringLiteral("VELTSERVER#OK"));
        // Without the VELTSERVER# prefix even a known command is answered with X. KONTROL and SRM
        // with the prefix need no token.
        admin.sendRaw(adminRequest(QStringLiteral("KONTROL")).toLatin1() + "\r\n");
        QCOMPARE(admin.read(), QStringLiteral("VELTSERVER#X"));
        admin.sendRaw(adminRequest(QStringLiteral("VELTSERVER#SRM")).toLatin1() + "\r\n");
        QCOMPARE(admin.read(), QStringLiteral("VELTSERVER#OK|111128"));
        // login() runs while the argument is being built, so its request and reply are over before
        // this command is sent. An unknown command with a valid token gets the bare prefix as its
        // answer.
        admin.sendRaw(adminRequest(QStringLiteral("VELTSERVER#BILINMEYEN|1") + login(admin)).toLatin1() + "\r\n");
        QCOMPARE(admin.read(), QStringLiteral("VELTSERVER#"));
        admin.sendRaw("#12x456\r\n");
        bool ok = false;
        QCOMPARE(admin.readRaw(5000, &ok), QByteArray());
        // An empty reply and no reply both give an empty array; the flag tells that a line did
        // arrive.
        QVERIFY(ok);
        admin.sendRaw("\r\n"); // ignored
        admin.sendRaw("merhaba\r\n");
        // A line without "#" goes to the console. The reader splits at LF, so the first break ends
        // an empty line and its CR opens the next one.
        QCOMPARE(admin.readPlain(), QStringLiteral(""));
        // The console breaks its lines with LF CR and ends with the prompt.
        QCOMPARE(admin.readPlain(), QStringLiteral("\rKomut Yorumlanamadi"));
        // Two breaks in a row send LF CR LF CR. Between the two LFs stands a single CR, which the
        // reader drops as part of the line end.
        QCOMPARE(admin.readPlain(), QString()); // the bare break
        QCOMPARE(admin.readPlain(), QStringLiteral("\rKomut?"));

        admin.sendRaw(adminRequest(QStringLiteral("VELTSERVER#ADMINLOGIN|admin|8593|")).toLatin1() + "\r\n");
        QVERIFY(admin.read().startsWith(QStringLiteral("VELTSERVER#OK#")));
        const QStringList events = folder.logEvents();
        QVERIFY(events.contains(QStringLiteral("VELTSERVER#KONTROL|TEST|TEST")));
        QVERIFY(events.contains(QStringLiteral("SC0|Service|Servis Sürümü İsteniyor")));
        QVERIFY(events.contains(QStringLiteral("CMD|SVCPrompt|merhaba (bilinmeyen komut, 7 karakter)")));
        // The log keeps the name of an unknown command and a length in place of its arguments:
        // "BILINMEYEN|1" has 12 characters. The token is neither shown nor counted.
        QVERIFY(events.contains(QStringLiteral("VELTSERVER#BILINMEYEN (bilinmeyen komut, 12 karakter)|TEST|TEST")));
        bool error = false;
        for (const QString& e : events) {
            error |= e.startsWith(QStringLiteral("HATA:"));
            // The password was sent twice on this connection, by login() and by the request above,
            // so each line of the log is searched for it.
            QVERIFY2(!e.contains(QStringLiteral("8593")), "a password reached the log");
        }
        QVERIFY(error);
        QVERIFY(events.contains(QStringLiteral("ADMINLOGIN|TEST|TEST")));
    }
};

QTEST_GUILESS_MAIN(TestServiceLifecycle)
#include "tst_service_lifecycle.moc"
