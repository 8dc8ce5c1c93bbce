// Service control: the systemd state mapping over recorded systemctl outputs, the messages of
// refused requests, and the own-process back end with the real VELTServerSV through the panel.
#include "manager_fixture.h"

#include "mainfrm.h"
#include "manager_settings.h"
#include "serviceoptions.h"
#include "systemd_service.h"
#include "yonetimfrm.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QTest>

#include <csignal>

using namespace manager;
using namespace fixture;

namespace {


// A back end whose requests answer as told.
struct StubBackend : ServiceBackend {
    // By default requests are accepted and the state is running; a test overwrites only the
    // answers it needs.
    Request startAnswer = Request::Sent;
    Request stopAnswer = Request::Sent;
    int stateAnswer = kRunning;
    int state() override { return stateAnswer; }
    // The error text is filled in whatever the answer, so a test can tell the outcomes whose
    // message quotes it from those whose message leaves it out.
    Request start(QString* error) override { *error = QStringLiteral("sistem metni"); return startAnswer; }
    Request stop(QString* error) override { *error = QStringLiteral("sistem metni"); return stopAnswer; }
};

// Output of a systemctl call that succeeded: exit code 0, the given standard output and no error
// text.
CommandOutput shown(const char* out) { return {0, QString::fromLatin1(out), {}}; }

} // namespace

class TstManagerService : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each of its data rows. The
    // tests compare whole lists of shown messages, so one left over from an earlier row would fail
    // them.
    void init() { reset(); }

    // The numbers are the states the rest of the manager works with: 1 stopped, 2 starting, 3
    // stopping, 4 running, -1 not installed or out of reach, -2 not to be told. A failed unit
    // counts as stopped, so it can be started again.
    void systemdStates_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("state");
        QTest::newRow("inactive") << 0 << "LoadState=loaded\nActiveState=inactive\n" << 1;
        QTest::newRow("failed") << 0 << "LoadState=loaded\nActiveState=failed\n" << 1;
        QTest::newRow("activating") << 0 << "LoadState=loaded\nActiveState=activating\n" << 2;
        QTest::newRow("deactivating") << 0 << "LoadState=loaded\nActiveState=deactivating\n" << 3;
        QTest::newRow("active") << 0 << "LoadState=loaded\nActiveState=active\n" << 4;
        // systemctl answers an unknown unit with exit code 0 and "inactive", so LoadState has to
        // be judged before ActiveState; otherwise this row would give 1 instead of -1.
        QTest::newRow("not found") << 0 << "LoadState=not-found\nActiveState=inactive\n" << -1;
        QTest::newRow("no bus") << 1 << "" << -2;
        // A word outside the mapping gives -2, as a failed call does, and is not taken for the
        // nearest known state.
        QTest::newRow("unknown word") << 0 << "LoadState=loaded\nActiveState=maintenance\n" << -2;
    }
    void systemdStates()
    {
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QTEST(systemdState({exitCode, output, {}}), "state");
    }

    // Runs the systemd back end against a scripted systemctl and checks three things at once: the
    // exact command lines, their order, and the message that each kind of failure turns into.
    void systemdRequestsUseTheUnitAndReportItsErrors()
    {
        // The runner holds this list and the answers by reference, so both are declared before
        // unit and control and outlive them.
        QStringList calls;
        // Answers are used up in the order of the calls: the query of unitLoaded, the failed
        // start, the failed stop, and the state query that follows the failed stop.
        QList<CommandOutput> answers{shown("LoadState=loaded\nActiveState=inactive\n"),
                                     {1, {}, QStringLiteral("Failed to start VELTServerSVC.service: Access denied\n")},
                                     {1, {}, QStringLiteral("Job for VELTServerSVC.service failed.\n")},
                                     shown("LoadState=loaded\nActiveState=failed\n")};
        auto runner = [&](const QStringList& args) {
            calls << args.join(u' ');
            // takeFirst must not be called on an empty list. A call beyond the four planned gets
            // an empty output instead and then shows up as an extra entry when the calls are
            // compared.
            return answers.isEmpty() ? CommandOutput{} : answers.takeFirst();
        };
        // ServiceControl takes ownership of its back end, so unitLoaded is asked on a separate
        // object. Both share the runner, and their calls gather in one list.
        SystemdService unit(QStringLiteral("VELTServerSVC"), runner);
        QVERIFY(unit.unitLoaded());
        ServiceControl control(std::make_unique<SystemdService>(QStringLiteral("VELTServerSVC"), runner));
        QVERIFY(!control.servis_baslat(QStringLiteral("VELTServerSVC")));
        QVERIFY(!control.servis_durdur(QStringLiteral("VELTServerSVC")));
        // The back end adds ".service" to the bare name. With --no-ask-password systemctl fails at
        // once where it would otherwise prompt, which would block the manager. The start refused
        // for access is not followed by a state query, while the failed stop is.
        QCOMPARE(calls, (QStringList{"show -p LoadState,ActiveState VELTServerSVC.service",
                                     "--no-ask-password start VELTServerSVC.service",
                                     "--no-ask-password stop VELTServerSVC.service",
                                     "show -p LoadState,ActiveState VELTServerSVC.service"}));
        // "Access denied" in the error output is recognized and replaced by the manager's own
        // text. Other errors are quoted after "Hata:", without the line end that systemctl puts
        // after them.
        QCOMPARE(shownTexts(QStringLiteral("hata")),
                 (QStringList{QStringLiteral("Servise Yöneticisine Erişim Engellendi"),
                              QStringLiteral("Servis Durdurulamadı. Hata:Job for VELTServerSVC.service failed.")}));
    }

    // Sent and AlreadyDone both count as success and show nothing; the other outcomes answer false
    // with one message. The wording depends on the direction as well: a refused start leaves out
    // the system text, a refused stop quotes it. The outcome travels as an int and is cast back to
    // Request in the test.
    void refusedRequestsAnswerFalseWithTheirMessage_data()
    {
        QTest::addColumn<bool>("start");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("message");
        QTest::newRow("start sent") << true << int(Request::Sent) << true << QString();
        QTest::newRow("start running") << true << int(Request::AlreadyDone) << true << QString();
        QTest::newRow("start denied") << true << int(Request::NoAccess) << false << "Servise Yöneticisine Erişim Engellendi";
        QTest::newRow("start missing") << true << int(Request::NoService) << false << "Servis Başlatılamadı. Hata:sistem metni";
        QTest::newRow("start refused") << true << int(Request::Refused) << false << "Servis Başlatılamadı";
        QTest::newRow("stop sent") << false << int(Request::Sent) << true << QString();
        QTest::newRow("stop not running") << false << int(Request::AlreadyDone) << true << QString();
        QTest::newRow("stop denied") << false << int(Request::NoAccess) << false << "Servis Yöneticisine Erişim Engellendi";
        QTest::newRow("stop missing") << false << int(Request::NoService) << false << "Servise Ulaşılamıyor, Hata:sistem metni";
        QTest::newRow("stop refused") << false << int(Request::Refused) << false << "Servis Durdurulamadı. Hata:sistem metni";
    }
    void refusedRequestsAnswerFalseWithTheirMessage()
    {
        QFETCH(bool, start);
        QFETCH(int, outcome);
        QFETCH(QString, message);
        auto backend = std::make_unique<StubBackend>();
        // Both answers get the row's outcome, so the start flag alone decides which one is used.
        // This has to happen before the move below, which leaves the pointer empty.
        backend->startAnswer = backend->stopAnswer = Request(outcome);
        ServiceControl control(std::move(backend));
        const QString name = QStringLiteral("VELTServerSVC");
        QTEST(start ? control.servis_baslat(name) : control.servis_durdur(name), "result");
        // An empty message in the row means that no error window may appear at all, so the
        // expected list is empty rather than a list holding one empty text.
        QCOMPARE(shownTexts(QStringLiteral("hata")), message.isEmpty() ? QStringList{} : QStringList{message});
    }

    // The panel over the real program, run by the manager as its own process.
    void ownProcessThroughTheServicePanel()
    {
        ServerProcess server; // only its folder and ports: the manager starts the program
        Tmainfrm main(settingsFor(server));
        main.setPollSleepMs(100);
        // Nothing has been started yet, and the window already knows state 1. In this state the
        // tray icon is shown but stands still; it moves once the state is 4.
        QCOMPARE(main.lastState(), 1);
        QVERIFY(main.serviceIconShown());
        QVERIFY(!main.animating());
        Tyonetimfrm* panel = Tyonetimfrm::ac();
        QCOMPARE(main.findChild<QAction*>(QStringLiteral("popup_servisyonetim"))->text(),
                 QStringLiteral("Servis Yönetimi [Durduruldu]"));
        QCOMPARE(panel->lbl_servisdurum->text(), QStringLiteral("Servis Durduruldu"));
        QVERIFY(panel->lbl_servisdurum->styleSheet().contains(QStringLiteral("#ff0000")));
        QVERIFY(panel->btn_baslat->isEnabled());
        QVERIFY(!panel->btn_durdur->isEnabled());
        screenshot(panel, QStringLiteral("yonetimfrm_durduruldu"));

        // click runs the handler before it returns. The state is compared right after it without
        // waiting, so the handler itself has to wait until the service runs.
        panel->btn_baslat->click();
        QCOMPARE(main.lastState(), 4);
        QCOMPARE(main.findChild<QAction*>(QStringLiteral("popup_servisyonetim"))->text(),
                 QStringLiteral("Servis Yönetimi [Çalışıyor]"));
        QVERIFY(main.animating());
        QCOMPARE(panel->lbl_servisdurum->text(), QStringLiteral("Servis Çalışıyor"));
        QVERIFY(panel->lbl_servisdurum->styleSheet().contains(QStringLiteral("#008000")));
        QVERIFY(!panel->btn_baslat->isEnabled());
        QVERIFY(panel->btn_durdur->isEnabled());
        QCOMPARE(shownTexts(QStringLiteral("bilgi2")), QStringList{QStringLiteral("Servis Başlatıldı")});
        QCOMPARE(main.komutGonder(QStringLiteral("KONTROL")), QStringLiteral("OK"));
        screenshot(panel, QStringLiteral("yonetimfrm_calisiyor"));
        // Drops the "Servis Başlatıldı" noted by the click, so that the check after servisBaslat
        // sees only what that call shows.
        reset();
        QVERIFY(main.servisBaslat()); // already running: true, silently
        QCOMPARE(shownKinds(), QStringList{});

        // The number is read while the server runs, because it is needed after the stop to see
        // whether the process is gone. If the file cannot be opened, the empty array converts to 0
        // and the next check fails.
        const qint64 pid = QString::fromLatin1([&] {
            QFile f(settingsFor(server).pidFile);
            return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
        }()).toLongLong();
        // kill takes 0 and negative numbers as process groups, so the probe further down makes
        // sense only with a positive number.
        QVERIFY(pid > 0);
        // The answer has to be set before the click, since the question is asked and answered
        // inside it.
        answer(kEvet);
        panel->btn_durdur->click();
        QCOMPARE(shownTexts(QStringLiteral("onay")),
                 QStringList{QStringLiteral("Servis durdurulursa VELT istemcileri sunucuya erişemez. Devam edilsin mi?")});
        QCOMPARE(main.lastState(), 1);
        QCOMPARE(panel->lbl_servisdurum->text(), QStringLiteral("Servis Durduruldu"));
        QCOMPARE(shownTexts(QStringLiteral("bilgi2")), QStringList{QStringLiteral("Servis Durduruldu")});
        // Signal 0 sends nothing and only tells whether the process exists. An ended process still
        // counts as existing until its parent reaps it, so the check is repeated for a while.
        QTRY_VERIFY(::kill(pid_t(pid), 0) != 0);
        // "KONTROL" is answered with "OK" by a running service; with no service to reach,
        // komutGonder gives "W1".
        QCOMPARE(main.komutGonder(QStringLiteral("KONTROL")), QStringLiteral("W1"));
        panel->close();
    }

    // A port of the service held by another program ends the service right after its start:
    // the panel tells that and where to look, and never notes a start. The ports named are the
    // service's own, also where the manager's settings reach it on another port.
    void startEndedByAHeldPort_data()
    {
        QTest::addColumn<bool>("clientPort");
        QTest::addColumn<bool>("managerPortOwn");
        QTest::newRow("client port held") << true << false;
        QTest::newRow("administration port held") << false << false;
        QTest::newRow("administration port held, manager set apart") << false << true;
    }
    void startEndedByAHeldPort()
    {
        QFETCH(bool, clientPort);
        QFETCH(bool, managerPortOwn);
        ServerProcess server;
        QTcpServer other;
        // The port is taken before the service starts and stays taken until the test ends, because
        // other lives as long as the function.
        QVERIFY(other.listen(QHostAddress::Any, clientPort ? server.clientPort() : server.adminPort()));
        ManagerSettings settings = settingsFor(server);
        if (managerPortOwn) {
            QTcpServer free;
            // listen without a port lets the system choose an unused one. The socket closes at the
            // end of this block and only the number is kept, so nothing listens where the
            // manager's settings now point.
            QVERIFY(free.listen(QHostAddress::LocalHost));
            settings.adminPort = free.serverPort();
        }
        Tmainfrm main(settings);
        main.setPollSleepMs(100);
        Tyonetimfrm* panel = Tyonetimfrm::ac();
        QVERIFY(panel->btn_baslat->isEnabled());
        panel->btn_baslat->click();
        QCOMPARE(shownTexts(QStringLiteral("bilgi2")), QStringList{});
        // value(0) gives an empty text when no error was shown, so the next check fails with a
        // message instead of reading past the end of the list.
        const QString shown = shownTexts(QStringLiteral("hata")).value(0);
        QVERIFY2(shown.startsWith(QStringLiteral("Servis Başlatılamadı. Hata:Servis başladıktan hemen sonra kapandı")),
                 qPrintable(shown));
        // The message names the log folder and both ports, whichever is held. In the row with the
        // manager set apart, the administration port shown must be the server's and not the one
        // put into settings.adminPort.
        for (const QString& part : {QDir(server.folder()).filePath(QStringLiteral("LOG")),
                                    QStringLiteral("yönetim portu (%1)").arg(server.adminPort()),
                                    QStringLiteral("istemci portu (%1)").arg(server.clientPort())})
            QVERIFY2(shown.contains(part), qPrintable(part));
        QCOMPARE(main.lastState(), 1);
        QCOMPARE(panel->lbl_servisdurum->text(), QStringLiteral("Servis Durduruldu"));
        QVERIFY(panel->btn_baslat->isEnabled());
        // The log it names says which port.
        const QString code = clientPort ? QStringLiteral("LH1|") : QStringLiteral("SH1|");
        // The service logs the two ports under different codes, "LH1" for the client port and
        // "SH1" for the administration port, so the log can tell what the message leaves open.
        QVERIFY(server.logEvents().filter(code).size() >= 1);
        panel->close();
    }

    // A server started outside the manager (by hand, a script, another unit) runs for the
    // manager, known by the pid file the server writes or only by its answer to "KONTROL":
    // the tray item turns within its 5 s poll, a start starts no second server and says so.
    void serverStartedElsewhere_data()
    {
        QTest::addColumn<bool>("pidFileKnown");
        QTest::newRow("its pid file") << true;
        QTest::newRow("only its answer") << false;
    }
    void serverStartedElsewhere()
    {
        QFETCH(bool, pidFileKnown);
        ServerProcess server;
        QVERIFY(server.start());
        // Stopped again before the manager is built, so its first state is 1 and the change to 4
        // further down can come only from its own polling.
        server.stop();
        ManagerSettings settings = settingsFor(server);
        // Points the manager to a file that the server does not write. The server can then be
        // noticed only by its answer to "KONTROL".
        if (!pidFileKnown)
            settings.pidFile = server.folder() + QStringLiteral("/baska_bir_yer.pid");
        Tmainfrm main(settings);
        main.setPollSleepMs(100);
        QCOMPARE(main.lastState(), 1);
        QCOMPARE(main.findChild<QLabel*>(QStringLiteral("lbl_yukleniyor"))->text(),
                 QStringLiteral("Servis Yönetimi [Durduruldu]"));
        QVERIFY(server.start());
        // Nothing tells the manager about this start; the 6 s leave a second beyond its 5 s poll.
        QTRY_COMPARE_WITH_TIMEOUT(main.lastState(), 4, 6000);
        QCOMPARE(main.findChild<QAction*>(QStringLiteral("popup_servisyonetim"))->text(),
                 QStringLiteral("Servis Yönetimi [Çalışıyor]"));
        QCOMPARE(main.findChild<QLabel*>(QStringLiteral("lbl_yukleniyor"))->text(),
                 QStringLiteral("Servis Yönetimi [Çalışıyor]"));
        Tyonetimfrm* panel = Tyonetimfrm::ac();
        QCOMPARE(panel->lbl_servisdurum->text(), QStringLiteral("Servis Çalışıyor"));
        QVERIFY(!panel->btn_baslat->isEnabled() && panel->btn_durdur->isEnabled());
        reset();
        // The handler is called directly because click does nothing on a disabled button, and the
        // button is disabled by now.
        panel->btn_baslatClick(); // as a stale panel would
        QCOMPARE(shownTexts(QStringLiteral("bilgi2")), QStringList{QStringLiteral("Servis Zaten Çalışıyor")});
        // Leaves a second server, if one were wrongly started, time to write its start into the
        // log before the entries are counted.
        QTest::qWait(500);
        QCOMPARE(server.logEvents().count(QStringLiteral("SC1|Service|Servis Başlatıldı")), 2); // the test's two starts
        // In the row without the known file, the manager must not write a pid file for a server it
        // did not start.
        QVERIFY(!QFile::exists(settings.pidFile) || pidFileKnown);

        reset();
        answer(kEvet);
        panel->btn_durdurClick();
        // With the pid file the manager knows which process to end, so the stop works. Knowing
        // only the answer, it has no process number: the stop fails with a message and the server
        // goes on answering.
        if (pidFileKnown) {
            QCOMPARE(main.lastState(), 1);
            QCOMPARE(main.komutGonder(QStringLiteral("KONTROL")), QStringLiteral("W1"));
        } else {
            QVERIFY(shownTexts(QStringLiteral("hata")).value(0).startsWith(QStringLiteral("Servis Durdurulamadı. Hata:")));
            QCOMPARE(main.komutGonder(QStringLiteral("KONTROL")), QStringLiteral("OK"));
        }
        panel->close();
    }

    // The manager's port comes from its own file, else from the service: first the service's
    // arguments, then the service's settings file, then the default 5613. servicePort follows the
    // same order without the manager's own file.
    void settingsFile_data()
    {
        QTest::addColumn<QString>("ini");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("program"); // relative to the folder
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("pidFile");
        QTest::addColumn<QString>("serverIni"); // VELTServerSV.ini in ../server
        QTest::addColumn<int>("servicePort");   // the administration port the service opens
        QTest::newRow("defaults") << QString() << 5613 << "../server/VELTServerSV" << QStringList{} << "../server/VELTServerSV.pid"
                                  << QString() << 5613;
        // The file holds bin\\VELTServerSV, which is read as one backslash and becomes a slash.
        // The escaped quotes keep "/a b" one argument. Program and --folder both lead away from
        // ../server, so its 6001 is not used: the manager takes its own 5713 and the service port
        // stays 5613.
        QTest::newRow("given") << "[Network]\nAdminPort=5713\n[Servis]\nProgram=bin\\\\VELTServerSV\nArguments=\"--folder \\\"/a b\\\"\"\nPidFile=run/s.pid\n"
                               << 5713 << "bin/VELTServerSV" << QStringList{"--folder", "/a b"} << "run/s.pid"
                               << "[Network]\nAdminPort=6001\n" << 5613;
        // 70000 is above 65535, the highest port, and counts as not given. Cut to 16 bits it would
        // have become 4464.
        QTest::newRow("bad port") << "[Network]\nAdminPort=70000\n" << 5613 << "../server/VELTServerSV" << QStringList{}
                                  << "../server/VELTServerSV.pid" << QString() << 5613;
        // The service's administration port moved in its own settings: the manager follows it
        // unless its own file names one, where the administrator had to repeat it by hand.
        QTest::newRow("the service's port") << QString() << 6314 << "../server/VELTServerSV" << QStringList{}
                                            << "../server/VELTServerSV.pid" << "[Network]\nClientPort=6313\nAdminPort=6314\n" << 6314;
        // --folder sends the service to ../veri for its settings, where the test writes 6400, so
        // the 6314 in ../server has no effect.
        QTest::newRow("the service's folder") << "[Servis]\nArguments=--folder ../veri\n" << 6400 << "../server/VELTServerSV"
                                              << QStringList{"--folder", "../veri"} << "../server/VELTServerSV.pid"
                                              << "[Network]\nAdminPort=6314\n" << 6400;
        // Written by hand with commas and no quotes: the texts as typed, not empty ones.
        QTest::newRow("commas in the texts")
            << "[Servis]\nArguments=--folder /srv/Veri,2026 --foreground\nPidFile=run/Servis, 1.pid\n" << 5613
            << "../server/VELTServerSV" << QStringList{"--folder", "/srv/Veri,2026", "--foreground"} << "run/Servis, 1.pid"
            << QString() << 5613;
        // An argument outweighs the settings file: 6500 is taken although the file says 6314.
        QTest::newRow("the service's argument") << "[Servis]\nArguments=--admin-port 6500\n" << 6500 << "../server/VELTServerSV"
                                                << QStringList{"--admin-port", "6500"} << "../server/VELTServerSV.pid"
                                                << "[Network]\nAdminPort=6314\n" << 6500;
        // Text that is no number falls back to the default, as a number out of range does.
        QTest::newRow("the service's bad port") << QString() << 5613 << "../server/VELTServerSV" << QStringList{}
                                                << "../server/VELTServerSV.pid" << "[Network]\nAdminPort=yok\n" << 5613;
    }
    void settingsFile()
    {
        QFETCH(QString, ini);
        QFETCH(QString, program);
        QFETCH(QString, pidFile);
        QTemporaryDir dir;
        QFETCH(QString, serverIni);
        const QString folder = dir.filePath(QStringLiteral("manager"));
        QDir().mkpath(folder);
        // QVERIFY returns from the function it stands in, here only the lambda, which therefore
        // returns nothing. A failed write still marks the test as failed.
        const auto write = [](const QString& path, const QString& text) {
            QDir().mkpath(QFileInfo(path).path());
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text.toUtf8());
        };
        if (!ini.isEmpty())
            write(folder + QStringLiteral("/VELTServerServisYoneticisi.ini"), ini);
        // The second file is written in each row that has a server file, so a row without --folder
        // that looked in the wrong folder would show 6400.
        if (!serverIni.isEmpty()) {
            write(dir.filePath(QStringLiteral("server/VELTServerSV.ini")), serverIni);
            // a --folder of the arguments holds the settings the service reads
            write(dir.filePath(QStringLiteral("veri/VELTServerSV.ini")), QStringLiteral("[Network]\nAdminPort=6400\n"));
        }
        const ManagerSettings s = ManagerSettings::load(folder);
        // QTEST compares with a column of type int, hence the casts of the ports.
        QTEST(int(s.adminPort), "port");
        QTEST(int(s.serviceAdminPort), "servicePort");
        // The expected paths are resolved against the manager's folder and cleaned, so load has to
        // do the same: manager/../server/VELTServerSV becomes server/VELTServerSV in the temporary
        // folder.
        QCOMPARE(s.serviceProgram, QDir::cleanPath(folder + u'/' + program));
        QTEST(s.serviceArguments, "arguments");
        QCOMPARE(s.pidFile, QDir::cleanPath(folder + u'/' + pidFile));
    }

    // The client port of the service the manager runs, which its TCP servers may not take.
    void serviceClientPort_data()
    {
        // The same order as for the administration port: the argument 6600 wins over the file's
        // 6313, and without a usable value the default 5614 is taken.
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("serverIni");
        QTest::addColumn<int>("port");
        QTest::newRow("defaults") << QString() << QString() << 5614;
        QTest::newRow("the service's settings") << QString() << "[Network]\nClientPort=6313\nAdminPort=6314\n" << 6313;
        QTest::newRow("the service's argument") << "--client-port 6600" << "[Network]\nClientPort=6313\n" << 6600;
        QTest::newRow("the service's bad port") << QString() << "[Network]\nClientPort=yok\n" << 5614;
    }
    void serviceClientPort()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, serverIni);
        QTemporaryDir dir;
        const auto write = [](const QString& path, const QString& text) {
            QDir().mkpath(QFileInfo(path).path());
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text.toUtf8());
        };
        // The file is written in each row, so the rows without arguments also check that an empty
        // "Arguments=" counts as none.
        write(dir.filePath(QStringLiteral("manager/VELTServerServisYoneticisi.ini")),
              QStringLiteral("[Servis]\nArguments=") + arguments + u'\n');
        if (!serverIni.isEmpty())
            write(dir.filePath(QStringLiteral("server/VELTServerSV.ini")), serverIni);
        QTEST(int(ManagerSettings::load(dir.filePath(QStringLiteral("manager"))).clientPort), "port");
    }

    // A pid file whose number now belongs to another program is stale: never signalled.
    void stalePidFileIsNotTrusted()
    {
        ServerProcess server;
        const ManagerSettings settings = settingsFor(server);
        QFile f(settings.pidFile);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The test's own number belongs to a process that surely lives but is not the server.
        // Checking only that the process exists would take it for the service, and the stop below
        // would signal the test itself.
        f.write(QByteArray::number(QCoreApplication::applicationPid()));
        f.close();
        // The function given here answers false, so the pid file is the only thing left that could
        // speak for a running service.
        ServiceControl control(settings, [] { return false; });
        // Asking for the state is enough to find the file stale and remove it.
        QCOMPARE(control.servis_durum(QStringLiteral("VELTServerSVC")), 1);
        QVERIFY(!QFile::exists(settings.pidFile));
        QVERIFY(control.servis_durdur(QStringLiteral("VELTServerSVC"))); // nothing runs: nothing to stop
    }

    // With no program file the state is -1, which has its own look: no tray icon, grey text and
    // both buttons disabled.
    void noProgramFileIsNotReachable()
    {
        ServerProcess server;
        ManagerSettings settings = settingsFor(server);
        settings.serviceProgram = server.folder() + QStringLiteral("/yok/VELTServerSV");
        Tmainfrm main(settings);
        QCOMPARE(main.lastState(), -1);
        QVERIFY(!main.serviceIconShown());
        Tyonetimfrm* panel = Tyonetimfrm::ac();
        QCOMPARE(panel->lbl_servisdurum->text(), QStringLiteral("Servis Yüklü Değil veya Ulaşılamıyor"));
        QVERIFY(panel->lbl_servisdurum->styleSheet().contains(QStringLiteral("#808080")));
        QVERIFY(!panel->btn_baslat->isEnabled() && !panel->btn_durdur->isEnabled());
        QCOMPARE(main.findChild<QAction*>(QStringLiteral("popup_servisyonetim"))->text(),
                 QStringLiteral("Servis Yönetimi [Erişilemiyor]"));
        // A start asked for without the panel, whose button is disabled, must still fail with a
        // message and not silently.
        QVERIFY(!main.servisBaslat());
        QVERIFY(shownTexts(QStringLiteral("hata")).value(0).startsWith(QStringLiteral("Servis Başlatılamadı. Hata:")));
        screenshot(panel, QStringLiteral("yonetimfrm_erisilemiyor"));
        panel->close();
    }
};

// QTEST_MAIN supplies main and the application object that the windows need. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstManagerService)
#include "tst_manager_service.moc"
