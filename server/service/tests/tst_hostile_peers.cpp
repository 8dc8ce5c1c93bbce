// The service keeps logging users in under hostile peers: silent and trickling connections,
// password guessing on both ports, administrators writing without pause, and malformed
// administration lines that must leave no password or token in the daily log.
#include "admin_client.h"
#include "test_folder.h"
#include "velt_server_service.h"

#include <QMutex>
#include <QThread>
#include <memory>
#include <vector>

using namespace server;
using testing::AdminClient;
using testing::ProtocolClient;
using testing::waitFor;

namespace {

// Runs the whole service on free loopback ports and checks it from outside, over real sockets.
// Each test sets the options of a Server, starts it, then drives it with ProtocolClient on the
// client port or AdminClient on the administration port. Results are read from the replies and
// from the log in the server's folder. The peers bind to three loopback addresses because the
// connection limits count by address, so one group of peers can fill its share without using up
// another's. Options count only if set before start(), which builds the service from them.
const QHostAddress kAttacker(QStringLiteral("127.0.0.1"));
const QHostAddress kWorkstation(QStringLiteral("127.0.0.2"));
const QHostAddress kTrickler(QStringLiteral("127.0.0.3"));
// The firm number is fixed at 1, the id addFirmAndUsers() insists on getting from saveFirm. Tests
// fill in wrong passwords too, so the text alone promises no success. User and password must go
// into one arg(user, password) call: chained calls would replace a "%2" inside the user name.
const QString kLoginOk = QStringLiteral("LOGIN$1$%1$%2$00:11:22:33:44:55$");

// Waits the guard asked for, by name; nothing sleeps.
struct RecordedWaits {
    // Guards the list because the callback and of() can run on different threads, the one that
    // serves a login and the one that runs the test.
    QMutex mutex;
    QList<QPair<QString, int>> waits;
    // The callback returns at once, so a wait of 3000 ms is noted but costs no time. It captures
    // this, so the object must outlive the last login that goes through the guard.
    LoginGuard::Sleep sleep()
    {
        return [this](const QString& user, const QString&, int ms) {
            QMutexLocker lock(&mutex);
            waits << qMakePair(user, ms);
        };
    }
    // Gives the waits in the order they were asked for. The callback's second argument is not
    // stored, so waits for one name are listed together whatever it held.
    QList<int> of(const QString& user)
    {
        QMutexLocker lock(&mutex);
        QList<int> out;
        for (const auto& w : waits)
            if (w.first == user)
                out << w.second;
        return out;
    }
};

} // namespace

class TestHostilePeers : public QObject {
    Q_OBJECT

    struct Server {
        // Declared before the service because members are destroyed in reverse order: the service
        // is gone before the folder object it works in.
        testing::ServerFolder folder;
        ServiceOptions options;
        std::unique_ptr<VeltServerService> service;

        Server()
        {
            options.folder = folder.dir.path();
            options.adminPort = testing::freePort();
            options.clientPort = testing::freePort();
            options.clientAddress = QHostAddress::LocalHost;
        }
        // May be called again on the same folder and ports, but only after service.reset(). The
        // assignment builds the new service before it releases the old one, so without the reset
        // both would exist at the same time.
        void start()
        {
            service = std::make_unique<VeltServerService>(options);
            service->start();
        }
        // One firm and the users ali/parola and veli/sifre.
        void addFirmAndUsers()
        {
            // The row goes in with -1 and must come back as firm 1, since kLoginOk names that
            // number. A failing check here leaves only this helper, not the test that called it,
            // so later failures of that test may start here.
            QCOMPARE(service->tables().saveFirm(QStringLiteral("-1|1|sqlite:DATA|DEMO|||1|DEMO|Demo Ticaret|2026|0|000|0|")), 1);
            QVERIFY(service->tables().saveUser(QStringLiteral("0|ali|parola|Ali Yılmaz|1|0|0|")) > 1);
            QVERIFY(service->tables().saveUser(QStringLiteral("0|veli|sifre|Veli Kaya|1|0|0|")) > 1);
        }
        // A client on the client port from the given address, greeted.
        std::unique_ptr<ProtocolClient> client(const QHostAddress& from) const
        {
            auto c = std::make_unique<ProtocolClient>();
            // Returns null on a failed connection or an unexpected greeting, so callers verify the
            // pointer before using it. QVERIFY cannot be used here, as it returns without a value.
            // Only the start of the greeting is compared; the rest carries a version and the
            // peer's address.
            if (!c->connectTo(options.clientPort, 5000, from) || !c->readPlain().startsWith(QStringLiteral("W0|5|")))
                return nullptr;
            return c;
        }
        QString logText() const { return folder.logLines().join(u'\n'); }
    };

    // A LOGIN's whole reply, "T0" and the block or the refusal alone.
    static QStringList login(ProtocolClient& c, const QString& user, const QString& password)
    {
        c.send(kLoginOk.arg(user, password));
        // The first line decides how much to read. A refusal is one line with no "/Bitir LOGIN"
        // after it, so reading on to the end mark would wait for a line that does not come.
        const QString first = c.read();
        return first == QStringLiteral("T0") ? QStringList{first} + c.readUntil(QStringLiteral("/Bitir LOGIN"))
                                             : QStringList{first};
    }

private slots:
    void initTestCase()
    {
        // Binding to port 0 tests whether the machine has the address without connecting anywhere.
        // A skip raised in initTestCase skips the whole class, so no later test has to check for
        // the addresses.
        QTcpSocket workstation, trickler;
        if (!workstation.bind(kWorkstation, 0) || !trickler.bind(kTrickler, 0))
            QSKIP("the loopback addresses 127.0.0.2 and 127.0.0.3 are needed");
    }

    void slowPeersDoNotStopLogins()
    {
        Server s;
        s.options.clientLimits.firstLineTimeoutMs = 3000;
        s.options.clientLimits.idleTimeoutMs = 600000; // only the first-line time-out can drop them
        s.start();
        s.addFirmAndUsers();

        std::vector<std::unique_ptr<QTcpSocket>> silent;
        // The bind picks the address the server will see. connectToHost returns before the
        // connection is made, so all 1000 attempts are under way before the first result is looked
        // at.
        for (int i = 0; i < 1000; ++i) {
            silent.push_back(std::make_unique<QTcpSocket>());
            QVERIFY(silent.back()->bind(kAttacker, 0));
            silent.back()->connectToHost(QHostAddress::LocalHost, s.options.clientPort);
        }
        std::vector<std::unique_ptr<QTcpSocket>> tricklers;
        // Twenty is below the per-address limit of 64 that the log line at the end names, so that
        // limit does not turn these peers away and it takes a time-out to drop them.
        for (int i = 0; i < 20; ++i) {
            tricklers.push_back(std::make_unique<QTcpSocket>());
            QVERIFY(tricklers.back()->bind(kTrickler, 0));
            tricklers.back()->connectToHost(QHostAddress::LocalHost, s.options.clientPort);
        }
        // Sends one byte without a line end, so no line is ever completed. Sockets still
        // connecting or already dropped are passed over.
        const auto trickle = [&] {
            for (auto& t : tricklers)
                if (t->state() == QAbstractSocket::ConnectedState)
                    t->write("1");
        };
        // Counts each socket that is not unconnected, including one still connecting. A low count
        // therefore means that attempts have ended, not that they have yet to begin.
        const auto open = [](const std::vector<std::unique_ptr<QTcpSocket>>& peers) {
            int n = 0;
            for (const auto& p : peers) {
                p->readAll();
                n += p->state() != QAbstractSocket::UnconnectedState;
            }
            return n;
        };
        // One address holds at most its share; the rest are closed at once.
        QVERIFY(waitFor(20000, [&] {
            trickle();
            return open(silent) <= s.options.clientLimits.maxPerAddress;
        }));

        auto workstation = s.client(kWorkstation);
        QVERIFY(workstation);
        const QStringList block = login(*workstation, QStringLiteral("ali"), QStringLiteral("parola"));
        QCOMPARE(block.value(0), QStringLiteral("T0"));
        QCOMPARE(block.last(), QStringLiteral("/Bitir LOGIN"));
        QVERIFY(block.contains(QStringLiteral("KULLANICI=Ali Yılmaz")));

        // The tricklers get a byte on every poll and must still be dropped, so bytes without a
        // line end do not put off the first-line time-out. The idle time-out of 600000 ms is ten
        // minutes and cannot be what closes them within these 30 seconds.
        QVERIFY(waitFor(30000, [&] {
            trickle();
            return open(silent) == 0 && open(tricklers) == 0;
        }));
        QVERIFY(workstation->socket.state() == QAbstractSocket::ConnectedState); // it has spoken
        const QString refusal = QStringLiteral("LH2|VELTServer|Bağlantı Sınırı Aşıldı, Bağlantı Reddedildi [127.0.0.1] : "
                                               "bir adresten aynı anda bağlantı sınırı dolu (64); gerekirse "
                                               "VELTServerSV.ini [Network] ClientMaxPerAddress değerini yükseltin");
        // Hundreds of connections are refused but one entry is expected, because refusals are
        // logged once per address and minute. The 64 in the text is the limit in force, which this
        // test leaves unset.
        QCOMPARE(s.folder.logEvents().count(refusal), 1);
    }

    // A peer over a connection limit is closed without a byte; the log line names the limit and
    // the setting an administrator raises, for each port and each of its two limits.
    void connectionLimitRefusalNamesItsSetting_data()
    {
        QTest::addColumn<bool>("adminPort");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("perAddress");
        QTest::addColumn<QString>("line");
        // Each row sets the limit under test to 2 and the other to 10, so the third connection can
        // meet only one of them. The first field of the entry tells the ports apart: LH2 for
        // clients, SH2 for administration.
        QTest::newRow("client, total")
            << false << 2 << 10
            << "LH2|VELTServer|Bağlantı Sınırı Aşıldı, Bağlantı Reddedildi [127.0.0.1] : aynı anda hizmet verilen "
               "bağlantı sınırı dolu (2); gerekirse VELTServerSV.ini [Network] ClientMaxConnections değerini yükseltin";
        QTest::newRow("client, one address")
            << false << 10 << 2
            << "LH2|VELTServer|Bağlantı Sınırı Aşıldı, Bağlantı Reddedildi [127.0.0.1] : bir adresten aynı anda "
               "bağlantı sınırı dolu (2); gerekirse VELTServerSV.ini [Network] ClientMaxPerAddress değerini yükseltin";
        QTest::newRow("admin, total")
            << true << 2 << 10
            << "SH2|Service|Bağlantı Sınırı Aşıldı, Bağlantı Reddedildi [127.0.0.1] : aynı anda hizmet verilen "
               "bağlantı sınırı dolu (2); gerekirse VELTServerSV.ini [Network] AdminMaxConnections değerini yükseltin";
        QTest::newRow("admin, one address")
            << true << 10 << 2
            << "SH2|Service|Bağlantı Sınırı Aşıldı, Bağlantı Reddedildi [127.0.0.1] : bir adresten aynı anda "
               "bağlantı sınırı dolu (2); gerekirse VELTServerSV.ini [Network] AdminMaxPerAddress değerini yükseltin";
    }
    void connectionLimitRefusalNamesItsSetting()
    {
        QFETCH(bool, adminPort);
        QFETCH(int, total);
        QFETCH(int, perAddress);
        QFETCH(QString, line);
        Server s;
        // A reference into the options, so the two assignments reach the service. They have to
        // come before start().
        LineLimits& limits = adminPort ? s.options.adminLimits : s.options.clientLimits;
        limits.maxConnections = total;
        limits.maxPerAddress = perAddress;
        s.start();
        const quint16 port = adminPort ? s.options.adminPort : s.options.clientPort;
        std::vector<std::unique_ptr<ProtocolClient>> held;
        // Two peers fill the limit of 2. Reading each greeting shows that the server has taken the
        // peer in before the third one connects; held keeps both connections open until the end.
        for (int i = 0; i < 2; ++i) {
            held.push_back(std::make_unique<ProtocolClient>());
            QVERIFY(held.back()->connectTo(port, 5000, kAttacker));
            QVERIFY(held.back()->readPlain().startsWith(QStringLiteral("W0|")));
        }
        QTcpSocket refused;
        QVERIFY(refused.bind(kAttacker, 0));
        refused.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(waitFor(5000, [&] { return refused.state() == QAbstractSocket::UnconnectedState; }));
        QCOMPARE(refused.readAll(), QByteArray());
        // Polled rather than checked once, since the peer may see its connection close before the
        // entry can be read from the log.
        QVERIFY(waitFor(5000, [&] { return s.folder.logEvents().contains(line); }));
    }

    void guessedPasswordsWaitAndAreLogged()
    {
        Server s;
        s.start();
        s.addFirmAndUsers();
        RecordedWaits recorded;
        // Replaces the real wait before the first attempt. The guard belongs to the running
        // service, so this has to follow start().
        s.service->login().guard().setSleep(recorded.sleep());

        auto attacker = s.client(kAttacker);
        QVERIFY(attacker);
        for (int i = 0; i < 20; ++i)
            QCOMPARE(login(*attacker, QStringLiteral("ali"), QStringLiteral("tahmin%1").arg(i)).value(0),
                     QStringLiteral("T1"));
        // Five failures cost nothing, then the wait grows by a second up to three. Twenty guesses
        // give 20 - 5 = 15 waits: 1000, 2000 and thirteen times 3000.
        QCOMPARE(recorded.of(QStringLiteral("ali")),
                 (QList<int>{1000, 2000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000,
                             3000, 3000}));

        // This login differs from the guesses in both user name and address, and the failures of
        // ali must not slow it.
        auto other = s.client(kWorkstation);
        QVERIFY(other);
        QCOMPARE(login(*other, QStringLiteral("veli"), QStringLiteral("sifre")).value(0), QStringLiteral("T0"));
        QVERIFY(recorded.of(QStringLiteral("veli")).isEmpty());

        // The right password still logs in, after its wait.
        QCOMPARE(login(*attacker, QStringLiteral("ali"), QStringLiteral("parola")).value(0), QStringLiteral("T0"));
        // The successful login waited as well, 15 + 1 = 16: the wait follows from the earlier
        // failures, whatever password comes next.
        QCOMPARE(recorded.of(QStringLiteral("ali")).size(), 16);

        const QString refusal = QStringLiteral("LG1|VELTServer|Kullanıcı Girişi Reddedildi (Kullanıcı:ali, IP:127.0.0.1)");
        // One entry for each wrong password, including the five that did not wait, and none for
        // the login that succeeded. The guesses run from tahmin0 to tahmin19, so a search for
        // their common start covers them all.
        QCOMPARE(s.folder.logEvents().count(refusal), 20);
        QVERIFY(!s.logText().contains(QStringLiteral("tahmin")));
    }

    void guessedAdministratorPasswordsWaitToo()
    {
        Server s;
        s.start();
        RecordedWaits recorded;
        s.service->admin().guard().setSleep(recorded.sleep());
        AdminClient a{s.options.adminPort, {}};
        for (int i = 0; i < 7; ++i)
            QVERIFY(!a.login(QStringLiteral("tahmin%1").arg(i)));
        // The same steps as on the client port: the first five of seven failures are free, the
        // sixth waits 1000 ms and the seventh 2000. The correct login after them adds the third
        // wait.
        QCOMPARE(recorded.of(QStringLiteral("admin")), (QList<int>{1000, 2000}));
        QVERIFY(a.login());
        QCOMPARE(recorded.of(QStringLiteral("admin")).size(), 3);
        const QString refusal = QStringLiteral("LG2|Service|Yönetici Girişi Reddedildi (Kullanıcı:admin, IP:127.0.0.1)");
        QCOMPARE(s.folder.logEvents().count(refusal), 7);
        QVERIFY(!s.logText().contains(QStringLiteral("tahmin")));
        QVERIFY(s.folder.logEvents().contains(
            QStringLiteral("SW1|Service|Uyarı: Yönetici şifresi hâlâ kurulumdaki ilk şifre; yönetim programından değiştirin")));
    }

    void writersDoNotHoldLogins()
    {
        Server s;
        s.start();
        s.addFirmAndUsers();
        AdminClient admin{s.options.adminPort, {}};
        QVERIFY(admin.login());
        const int aliId = s.service->tables().checkUser(QStringLiteral("ali"), QStringLiteral("parola")).id;

        std::atomic<bool> stop{false};
        // The value -1 means that no write has been acknowledged yet. The writer threads set these
        // and the test thread reads them, hence atomics.
        std::atomic<int> lastCentres{-1}, lastUser{-1};
        // Each writer notes the version of its last acknowledged write.
        const auto writer = [&](auto command, std::atomic<int>& last) {
            // command is copied into the thread's function because the parameter is gone once
            // writer returns. last is a reference to one of the atomics above, which outlive the
            // threads. Both writers use the administrator's token over clients of their own.
            return QThread::create([&, command] {
                AdminClient a{admin.port, admin.token};
                for (int i = 0; !stop && i < 400; ++i) {
                    const QString reply = a.command(command(i));
                    // A centre write is answered "OK" and a user write with the user's id. After
                    // another reply last keeps its value, so it names a version that the files
                    // must hold.
                    if (reply == QStringLiteral("OK") || reply == QString::number(aliId))
                        last = i;
                }
            });
        };
        // arg replaces every %1, so one write gives all three centres the same version: i = 7
        // sends 1$v7, 2$v7 and 3$v7. A login block showing two versions would have been read in
        // the middle of a write.
        QThread* centres = writer([](int i) { return QStringLiteral("SMLISTESIYAZ|1$v%1|2$v%1|3$v%1|").arg(i); },
                                  lastCentres);
        // The password field is left empty, which must keep the stored password: ali goes on
        // logging in with the old one during and after these writes.
        QThread* users = writer([aliId](int i) { return QStringLiteral("KULLANICIYAZ|%1|ali||Ali %2|1|0|0|").arg(aliId).arg(i); },
                                lastUser);
        centres->start();
        users->start();
        int logins = 0;
        for (; logins < 40; ++logins) {
            auto c = s.client(kWorkstation);
            QVERIFY(c);
            const QStringList block = login(*c, QStringLiteral("ali"), QStringLiteral("parola"));
            QCOMPARE(block.value(0), QStringLiteral("T0"));
            QCOMPARE(block.last(), QStringLiteral("/Bitir LOGIN"));
            // Every centre line of one block comes from the same write.
            const QStringList lines = block.filter(QStringLiteral("SMACIKLAMA="));
            // No centre lines are expected until the first write has gone through. After that
            // there are three, and the part behind the bar, v7 in "SMACIKLAMA=1|v7", must be equal
            // in all of them.
            if (!lines.isEmpty()) {
                QCOMPARE(lines.size(), 3);
                const QString version = lines.first().section(u'|', 1);
                for (const QString& l : lines)
                    QCOMPARE(l.section(u'|', 1), version);
            }
        }
        stop = true;
        // Both threads have to end before the versions are compared, or a later write could
        // overtake the noted one. The short waits let this thread handle its events in between.
        for (QThread* t : {centres, users}) {
            while (!t->wait(10))
                QTest::qWait(10);
            delete t;
        }
        QVERIFY(lastCentres >= 0 && lastUser >= 0);

        // Every acknowledged write is in the files.
        s.service.reset();
        s.start();
        auto c = s.client(kWorkstation);
        QVERIFY(c);
        const QStringList block = login(*c, QStringLiteral("ali"), QStringLiteral("parola"));
        QVERIFY(block.contains(QStringLiteral("KULLANICI=Ali %1").arg(lastUser.load())));
        QVERIFY(block.contains(QStringLiteral("SMACIKLAMA=3|v%1").arg(lastCentres.load())));
    }

    void malformedAdministrationLinesLeaveNoSecretInTheLog()
    {
        Server s;
        const QString password = QStringLiteral("Gizli5613x");
        s.options.initialAdminPassword = password;
        s.start();
        AdminClient admin{s.options.adminPort, {}};
        QVERIFY(admin.login(password));
        const QString token = admin.token;
        const QString user = QStringLiteral("|0|ali|") + password + QStringLiteral("|Ali|1|0|0|");
        // {pw}, {token} and {user} stand for the password, the live token and a user text.
        const auto fill = [&](QString line) {
            return line.replace(QStringLiteral("{pw}"), password).replace(QStringLiteral("{token}"), token)
                .replace(QStringLiteral("{user}"), user);
        };
        // The lines vary the prefix, the letter case, the spaces and the separators, and put the
        // password or token in different places. Hiding secrets only in correctly written commands
        // would let some of them through to the log.
        const QStringList scrambled{
            QStringLiteral("X#Y#ADMINLOGIN|admin|{pw}|"),
            QStringLiteral(" VELTSERVER#ADMINLOGIN|admin|{pw}|"),
            QStringLiteral("veltserver#ADMINLOGIN|admin|{pw}|"),
            QStringLiteral("VELTSERVER#adminlogin|admin|{pw}|"),
            QStringLiteral("VELTSERVER#ADMINLOGIN |admin|{pw}|"),
            QStringLiteral("VELTSERVER#ADMINLOGIN|admin|{pw}|#{token}"),
            QStringLiteral("VELTSERVER#FIRMALISTESIVER#{token}#"),
            QStringLiteral("VELTSERVER#FIRMALISTESIVER #{token}"),
            QStringLiteral("X#FIRMALISTESIVER#{token}"),
            QStringLiteral("VELTSERVER#KULLANICIYAZ {user}#{token}"),
            QStringLiteral("vELTSERVER#kullaniciyaz{user}#{token}"),
            QStringLiteral("VELTSERVER#KULLANICILISTESIVER#{token} #{token}"),
        };
        ProtocolClient c;
        QVERIFY(c.connectTo(s.options.adminPort));
        c.readPlain();
        // The greeting was read above, so each read here belongs to the line just sent. What the
        // answer says does not matter; having one shows that the line was handled before the log
        // is searched.
        for (const QString& line : scrambled) {
            c.sendRaw(AdminClient::request(fill(line)));
            QVERIFY(c.read() != QStringLiteral("<none>"));
        }
        const QStringList console{QStringLiteral("ADMINLOGIN|admin|{pw}|"), QStringLiteral(" adminlogin {pw}"),
                                  QStringLiteral("VELTSERVER#FIRMALISTESIVER#{token}"), QStringLiteral("kullaniciyaz{user}")};
        // These lines go out as plain text with a line end, without the wrapping that
        // AdminClient::request gives the others, so they take the console's way through the
        // service.
        for (const QString& line : console) {
            c.sendRaw(text::toCp1254(fill(line)) + "\r\n");
            QVERIFY(c.readPlain() != QStringLiteral("<none>"));
        }
        QVERIFY(c.socket.state() == QAbstractSocket::ConnectedState);
        QCOMPARE(admin.command(QStringLiteral("KONTROL")), QStringLiteral("OK")); // all handled
        QVERIFY(admin.command(QStringLiteral("FIRMALISTESIVER")) != QStringLiteral("X1")); // the token is live
        // Shows that console commands do get logged. Without this check the searches below would
        // also pass on a log that holds no commands.
        QVERIFY(s.logText().contains(QStringLiteral("CMD|SVCPrompt|")));
        // Letter case is ignored because an entry might repeat a secret in another case. Checking
        // line by line lets a failure print the entry concerned.
        for (const QString& logged : s.folder.logLines()) {
            QVERIFY2(!logged.contains(password, Qt::CaseInsensitive), qPrintable(logged));
            QVERIFY2(!logged.contains(token, Qt::CaseInsensitive), qPrintable(logged));
        }
    }
};

QTEST_GUILESS_MAIN(TestHostilePeers)
#include "tst_hostile_peers.moc"
