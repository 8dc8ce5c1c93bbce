// The manager's windows against the real VELTServerSV: tray menu, about box, administrator
// login and administration window, service panel commands and the service-extension panel.
#include "manager_fixture.h"

#include "adminloginfrm.h"
#include "admin_channel.h"
#include "hakkindafrm.h"
#include "library_wrappers.h"
#include "mainfrm.h"
#include "manager_settings.h"
#include "serverfrm.h"
#include "svcyonetimfrm.h"
#include "yonetimfrm.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTcpServer>
#include <QTest>
#include <QTreeWidget>

using namespace manager;
using namespace fixture;

namespace {

// Keyed by e2, the password field of the login dialog. Tests queue it with answer() before the
// step that logs in. The login rows of loginFailures_data and loginDialogKeys carry their own copy
// of the text, so a changed password has to be changed there too.
const QVariantMap kPassword{{QStringLiteral("e2"), QStringLiteral("8593")}};

QString menuText(QWidget* owner, const char* name)
{
    QAction* a = owner->findChild<QAction*>(QLatin1String(name));
    if (!a)
        if (QMenu* m = owner->findChild<QMenu*>(QLatin1String(name)))
            a = m->menuAction();
    return a ? a->text() : QStringLiteral("<none>");
}

// The name must belong to an existing QAction: the pointer is used unchecked, and there is no
// submenu fallback as in menuText. The flag read is the action's own, so the menu need not be
// open.
bool menuVisible(QWidget* owner, const char* name) { return owner->findChild<QAction*>(QLatin1String(name))->isVisible(); }

// Skipping empty parts makes a cleared log an empty list and keeps a trailing line break from
// counting as a line.
QStringList logLines(Tyonetimfrm* panel) { return panel->logbox->toPlainText().split(u'\n', Qt::SkipEmptyParts); }

} // namespace

// One server process and one main form serve all the tests, and tests stop the server, change the
// address or leave a login behind. init() therefore rebuilds the starting state before each test
// and cleanup() closes what is left open, so no test may rely on what an earlier one left.
class TstManagerWindows : public QObject {
    Q_OBJECT
    ServerProcess server_;
    // Declared after server_, so it is destroyed before it. It can only be built in initTestCase,
    // from the settings of the started server.
    std::unique_ptr<Tmainfrm> main_;

    // A failed check returns from its test at once and skips the close() at its end, so the
    // windows are closed here from cleanup(), which Qt Test runs after a failure too. A window
    // that is not open gives null. The casts give the braced list a single element type.
    void closeWindows()
    {
        for (QWidget* w : {static_cast<QWidget*>(Tserverfrm::current()), static_cast<QWidget*>(Tyonetimfrm::current()),
                           static_cast<QWidget*>(Tsvcyonetimfrm::current())})
            if (w)
                w->close();
    }
    // KONTROL is answered with OK by a running service, so the process is started only after a
    // test that stopped it. A failing QVERIFY returns from this helper alone: init() runs on, but
    // Qt Test then skips the test function.
    void startServer()
    {
        if (main_->komutGonder(QStringLiteral("KONTROL")) != QStringLiteral("OK"))
            QVERIFY(server_.start());
    }

private slots:
    void initTestCase()
    {
        server_.installPlugin(QStringLiteral("VELT_SVCEXT_TestWorker"));
        QVERIFY(server_.start());
        main_ = std::make_unique<Tmainfrm>(settingsFor(server_));
        main_->setPollSleepMs(50);
    }

    // reset() drops the boxes recorded so far, so the shownTexts and shownKinds checks of a test
    // see only its own. Pointing the channel back to the local name and forgetting the token
    // undoes an address change or a login from the test before.
    void init()
    {
        reset();
        startServer();
        main_->channel().setAddress(main_->channel().localName());
        main_->channel().forgetToken();
    }
    void cleanup() { closeWindows(); }

    void bannerAndTrayMenu()
    {
        QCOMPARE(QSystemTrayIcon::isSystemTrayAvailable(), false); // offscreen: the banner keeps a menu button
        QVERIFY(main_->findChild<QPushButton*>(QStringLiteral("menuButton")));
        screenshot(main_.get(), QStringLiteral("mainfrm"));
        const QString computer = bilgisayaradi();
        // Menu texts and visibility are read after menuAcilis(), and it is called again below once
        // the address has changed, before the same entries are checked for the remote case.
        main_->menuAcilis();
        QCOMPARE(menuText(main_.get(), "popup_servissunucusu"), QStringLiteral("Servis Sunucusu [") + computer + u']');
        QVERIFY(menuVisible(main_.get(), "popup_servisyonetim"));
        QVERIFY(!menuVisible(main_.get(), "popup_servissunucusuyerel"));
        QVERIFY(!menuVisible(main_.get(), "popup_servissunucusuayrac"));
        QMenu* apps = main_->findChild<QMenu*>(QStringLiteral("menu_sunucuuygulamalari"));
        // With no application shortcut the submenu still holds one entry, a disabled placeholder,
        // so the expected size is 1 and not 0.
        QCOMPARE(apps->actions().size(), 1);
        QCOMPARE(apps->actions().at(0)->text(), QStringLiteral("<Hiçbir Sunucu Uygulaması Kısayolu Bulunamadı>"));
        QVERIFY(!apps->actions().at(0)->isEnabled());
        // popup() returns at once, while exec() would block here until the menu closed and leave
        // no chance for the screenshot.
        main_->RxPopupMenu1()->popup(main_->geometry().bottomLeft());
        QVERIFY(QTest::qWaitForWindowExposed(main_->RxPopupMenu1()));
        screenshot(main_->RxPopupMenu1(), QStringLiteral("mainfrm_menu"));
        main_->RxPopupMenu1()->hide();

        // The first argument is the button of the next dialog and the second its entry: -1 with a
        // text enters that text, whereas answer(1) in servicePanelCommands cancels.
        answer(-1, QStringLiteral("uzak.sunucu"));
        main_->popup_servissunucusudegistirClick();
        QCOMPARE(main_->channel().address(), QStringLiteral("uzak.sunucu"));
        QCOMPARE(shownTexts(QStringLiteral("bilgi2")), QStringList{QStringLiteral("VELT Servis Sunucusu : uzak.sunucu")});
        main_->menuAcilis();
        QCOMPARE(menuText(main_.get(), "popup_servissunucusu"), QStringLiteral("Servis Sunucusu [Uzak Sunucu:uzak.sunucu]"));
        QVERIFY(!menuVisible(main_.get(), "popup_servisyonetim"));
        QVERIFY(menuVisible(main_.get(), "popup_servissunucusuyerel"));
        QCOMPARE(menuText(main_.get(), "popup_servissunucusuyerel"), QStringLiteral("Yerel Sunucuya Geç [") + computer + u']');
        main_->popup_servissunucusuyerelClick();
        QVERIFY(main_->channel().isLocal());
        // The address box has now been shown twice since init(), first for the remote server and
        // then for the local one, hence last().
        QCOMPARE(shownTexts(QStringLiteral("bilgi2")).last(), QStringLiteral("VELT Servis Sunucusu : ") + computer);
        // The same name in another case is another server.
        answer(-1, computer.toUpper() + QStringLiteral("X"));
        main_->popup_servissunucusudegistirClick();
        QVERIFY(!main_->channel().isLocal());
    }

    void aboutBox()
    {
        Thakkindafrm shot(main_.get());
        // The timer slot is called by hand so that the picture does not have to wait for the
        // timer.
        shot.Timer1Timer();
        screenshot(&shot, QStringLiteral("hakkindafrm"));
        main_->Hakknda1Click();
        QCOMPARE(shownTexts(QStringLiteral("hakkinda")),
                 QStringList{QStringLiteral("Versiyon 4.0.0 DNo:110908\nVersiyon 5.0 DNo:111128")});
        // The first line of the text is the same with and without the service. The second is read
        // from the service, so only it changes to the failure text once the process is stopped.
        // init() starts the server again for the next test.
        server_.stop();
        main_->Hakknda1Click();
        QCOMPARE(shownTexts(QStringLiteral("hakkinda")).last(), QStringLiteral("Versiyon 4.0.0 DNo:110908\nServisten Okunamıyor"));
    }

    // Each row gives the state and input, then the result code of adminlogin_giris() and the
    // message boxes and login dialogs server_ac() must show. Code 2 means the service did not
    // answer, 1 that it refused the login, -1 that the user cancelled.
    void loginFailures_data()
    {
        QTest::addColumn<bool>("stopped");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("dialogs");
        // A stopped service is noticed before the dialog opens, so the expected dialog count is 0
        // although an answer is queued.
        QTest::newRow("stopped") << true << int(kAccept) << "8593" << 2
                                 << QStringList{QStringLiteral("Sunucu Yönetim Konsoluna Erişilemiyor (Servis Cevap Vermiyor)")} << 0;
        QTest::newRow("wrong password") << false << int(kAccept) << "yanlis" << 1
                                        << QStringList{QStringLiteral("Sunucu Yönetim Konsoluna Erişilemiyor (Kullanıcı Adı veya Parola Reddedildi)")} << 1;
        // Cancelling is not an error: the dialog is shown once, but no message box follows and
        // nothing reaches the server.
        QTest::newRow("cancelled") << false << int(kRefuse) << "8593" << -1 << QStringList{} << 1;
    }
    void loginFailures()
    {
        QFETCH(bool, stopped);
        QFETCH(int, button);
        QFETCH(QString, password);
        QFETCH(int, code);
        if (stopped)
            server_.stop();
        // The server log keeps the attempts of earlier rows and tests, so only the growth from
        // this point is compared.
        const qsizetype logins = server_.logEvents().filter(QStringLiteral("ADMINLOGIN")).size();
        answer(button, QVariantMap{{QStringLiteral("e2"), password}});
        QCOMPARE(adminlogin_giris(), code);
        // The login is tried twice, first by the plain function for its code and then through
        // server_ac() for its boxes. The reset keeps the dialog of the first try out of the
        // counts, and the answer has to be queued again for the second.
        reset();
        answer(button, QVariantMap{{QStringLiteral("e2"), password}});
        server_ac();
        QVERIFY(!Tserverfrm::current());
        QTEST(shownTexts(QStringLiteral("bilgi")), "boxes");
        QTEST(int(shownKinds().count(QStringLiteral("adminlogin"))), "dialogs");
        // Both tries of the wrong password row reach the server, which gives 2. In the other rows
        // no login is sent, because the service is down or the dialog was cancelled.
        QCOMPARE(server_.logEvents().filter(QStringLiteral("ADMINLOGIN")).size() - logins, code == 1 ? 2 : 0);
    }

    // Return in the name field moves on to the password. Escape goes one step back: from the
    // password to the name with the form still open, and from the name out of the form with
    // kRefuse.
    void loginDialogKeys()
    {
        Tadminloginfrm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.e1->text(), QStringLiteral("admin"));
        QCOMPARE(form.e2->echoMode(), QLineEdit::Password);
        screenshot(&form, QStringLiteral("adminloginfrm"));
        form.e1->setFocus();
        QTest::keyClick(form.e1, Qt::Key_Return);
        QVERIFY(form.e2->hasFocus());
        QTest::keyClick(form.e2, Qt::Key_Escape);
        QVERIFY(form.e1->hasFocus());
        QVERIFY(form.isVisible());
        QTest::keyClick(form.e1, Qt::Key_Escape);
        QVERIFY(!form.isVisible());
        QCOMPARE(form.result(), int(kRefuse));
        // The first form has already finished with a result, so accepting by Return needs a fresh
        // one.
        Tadminloginfrm second;
        second.show();
        QTest::keyClicks(second.e2, QStringLiteral("8593"));
        QTest::keyClick(second.e2, Qt::Key_Return);
        QCOMPARE(second.result(), int(kAccept));
    }

    void administrationWindow()
    {
        answer(kAccept, kPassword);
        server_ac();
        Tserverfrm* window = Tserverfrm::current();
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("VELTServer"));
        QCOMPARE(window->altbilgilabel->text(), QStringLiteral("VELTServerSVY Yapı5, Dağıtım: 110908, VELT_DBU.dll S:")
                                                    + dbu_surum() + QStringLiteral(", VELT_SCM.dll S:") + scm_surum());
        QVERIFY(!dbu_surum().isEmpty() && !scm_surum().isEmpty());
        QVERIFY(main_->channel().hasToken()); // the login's token serves the pages
        screenshot(window, QStringLiteral("serverfrm"));
        // The second call must bring back the same window without a login: only one answer was
        // queued, and the dialog count below stays at 1.
        server_ac();
        QCOMPARE(Tserverfrm::current(), window);
        QCOMPARE(int(shownKinds().count(QStringLiteral("adminlogin"))), 1);

        const auto leaf = [&](const QString& text) { // groups and leaves may share a text: the last is the deepest
            return window->TreeView1->findItems(text, Qt::MatchExactly | Qt::MatchRecursive).last();
        };
        reset();
        window->TreeView1DblClick(leaf(QStringLiteral("Modül Ayarları")));
        QCOMPARE(shownTexts(QStringLiteral("hata")),
                 QStringList{QStringLiteral("Ayarlama Kriterleri Belirtilmiş Sunucu Eklentisi Bulunamadı")});
        window->TreeView1DblClick(leaf(QStringLiteral("Kullanıcı Yönetimi"))); // a group opens nothing
        window->TreeView1DblClick(leaf(QStringLiteral("Firma Yönetimi")));   // not registered: a log line
        int opened = 0;
        // Page number 1 belongs to the leaf "Firma Yönetimi". The same double click that opened
        // nothing before now runs the callback once.
        registerPage(1, [&] { ++opened; });
        window->TreeView1DblClick(leaf(QStringLiteral("Firma Yönetimi")));
        QCOMPARE(opened, 1);
        // The single "hata" is the one from "Modül Ayarları", which proves that the group, the
        // unregistered page and the registered one showed no box.
        QCOMPARE(shownKinds(), QStringList{QStringLiteral("hata")});
        window->TreeView1DblClick(leaf(QStringLiteral("Servis Eklenti Yönetimi")));
        QVERIFY(Tsvcyonetimfrm::current());
        window->close();
        QVERIFY(!Tserverfrm::current());
        reset();
        answer(kAccept, kPassword);
        server_ac(); // a closed window asks for the login again
        QCOMPARE(int(shownKinds().count(QStringLiteral("adminlogin"))), 1);
    }

    // The pages open from the keyboard: the tree has the focus on its first leaf, Enter opens the
    // current leaf once and a group nothing.
    void leavesOpenByEnter_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter of the number pad") << int(Qt::Key_Enter);
    }
    void leavesOpenByEnter()
    {
        QFETCH(int, key);
        answer(kAccept, kPassword);
        server_ac();
        Tserverfrm* window = Tserverfrm::current();
        QVERIFY(window);
        // QApplication::focusWidget() is null while no window of the application is active, so the
        // focus check has to wait for activation.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(), window->TreeView1);
        QCOMPARE(window->TreeView1->currentItem()->text(0), QStringLiteral("Firma Yönetimi"));
        QList<int> opened;
        // All three pages are registered, so a wrongly opened page 2 would appear in the list too.
        // The page number is captured by value because the loop variable ends with each round.
        for (int page : {1, 2, 3})
            registerPage(page, [&opened, page] { opened << page; });
        QTest::keyClick(window->TreeView1, Qt::Key(key));
        QTest::keyClick(window->TreeView1, Qt::Key_Up); // the group "Firma İşlemleri"
        QTest::keyClick(window->TreeView1, Qt::Key(key));
        for (int down = 0; down < 6; ++down) // down the leaves and groups to "Giriş Yetkileri"
            QTest::keyClick(window->TreeView1, Qt::Key_Down);
        QCOMPARE(window->TreeView1->currentItem()->text(0), QStringLiteral("Giriş Yetkileri"));
        QTest::keyClick(window->TreeView1, Qt::Key(key));
        // The first key press opened page 1, the one on the group added nothing, and the one on
        // "Giriş Yetkileri" opened page 3.
        QCOMPARE(opened, (QList<int>{1, 3}));
        // The callbacks hold a reference to the local list, so they are replaced by empty ones
        // before it goes out of scope.
        for (int page : {1, 2, 3})
            registerPage(page, [] {});
        window->close();
    }

    void servicePanelCommands()
    {
        Tyonetimfrm* panel = Tyonetimfrm::ac();
        QCOMPARE(Tyonetimfrm::ac(), panel);
        answer(kAccept, kPassword);
        panel->SVCInitClick();
        // This goes through the real button instead of the slot, which also checks its connection.
        // It logs the same text as SVCInitClick(), hence the two equal lines at the start of the
        // expected log.
        panel->findChild<QPushButton*>(QStringLiteral("SVCLog"))->click();
        panel->SVCVerClick();
        answer(-1, QStringLiteral("5700"));
        panel->LSVPortClick();
        answer(1); // cancelled: -1, nothing sent
        panel->LSVPortClick();
        QCOMPARE(logLines(panel), (QStringList{QStringLiteral("Servis Yenilemesi Başarılı"), QStringLiteral("Servis Yenilemesi Başarılı"),
                                              QStringLiteral("Servis Sürümü, VELTServerSVC DNo:111128"),
                                              QStringLiteral("VELTServer Port No:5700")}));
        // The port command was clicked twice, but the cancelled one must not reach the server, so
        // a single event is expected.
        QCOMPARE(server_.logEvents().filter(QStringLiteral("LSVPORT")).size(), 1);
        panel->logbox->clear();
        QTcpServer taken;
        // Port 0 lets the system choose a free port, and the socket holds it until the end of the
        // test, so the server cannot bind it.
        QVERIFY(taken.listen(QHostAddress::Any, 0));
        answer(-1, QString::number(taken.serverPort()));
        // The order matters: the listener is stopped, given the occupied port and started again.
        // The port change itself is accepted, and the conflict shows only at the start.
        panel->LSVStopClick();
        panel->LSVPortClick();
        panel->LSVStartClick();
        QCOMPARE(logLines(panel), (QStringList{QStringLiteral("VELTServer Durduruldu"),
                                              QStringLiteral("VELTServer Port No:%1").arg(taken.serverPort()),
                                              QStringLiteral("VELTServer Belirtilen Portu Tahsis Edemiyor")}));
        // Going back to the fixture's own client port shows that the server recovers from the
        // failed start.
        answer(-1, QString::number(server_.clientPort()));
        panel->LSVPortClick();
        panel->LSVStartClick();
        QCOMPARE(logLines(panel).last(), QStringLiteral("VELTServer Başlatıldı"));
        screenshot(panel, QStringLiteral("yonetimfrm_komutlar"));
        panel->logbox->clear();
        server_.stop();
        panel->SVCInitClick();
        panel->SVCVerClick();
        panel->LSVStartClick();
        // Each of the three commands sent to the stopped service logs the same line, so the
        // expected list is that text three times.
        QCOMPARE(logLines(panel), QStringList(3, QStringLiteral("Servise Ulaşılamıyor")));
    }

    // An entry whose module is not in PLG/ loads nothing on "start": the panel said "Çalışıyor"
    // until it was reopened. It shows the library failure and keeps the row stopped, as the
    // list the service answers afterwards does; the entry with its module still starts.
    void extensionWithoutItsModuleStaysStopped()
    {
        server_.writeSettings(QStringLiteral("SvcServer.VELTSYS"),
                              {QStringLiteral("VELTSERVERSVCSERVIS|FIRMA=0|OTOMATIKBASLAT=0|DLL=VELT_SVCEXT_Yok.dll|"),
                               QStringLiteral("VELTSERVERSVCSERVIS|FIRMA=0|OTOMATIKBASLAT=0|DLL=VELT_SVCEXT_TestWorker.dll|")});
        answer(kAccept, kPassword);
        // SYNC is sent after the settings are written and before the panel opens, so that the list
        // the panel asks for holds the new entries. Its boxes are then dropped by reset().
        QCOMPARE(main_->komutGonder(QStringLiteral("SYNC")), QStringLiteral("OK"));
        reset();
        Tsvcyonetimfrm* panel = Tsvcyonetimfrm::ac();
        QVERIFY(panel);
        // The entry without a module still gets a row, so both entries are listed and index 0 is
        // the missing one.
        QCOMPARE(panel->rows.size(), 2);
        reset();
        panel->rows[0].baslat->click();
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{QStringLiteral("Servis Eklentisi Kütüphane Hatası")});
        QCOMPARE(panel->rows[0].durum->text(), QStringLiteral("Durduruldu"));
        QVERIFY(!panel->rows[0].baslat->isHidden() && panel->rows[0].durdur->isHidden());
        // The five module fields in front of -1 are empty for an entry without its module. The
        // second to last field is the running state: 0 here, and 1 for a started entry in
        // serviceExtensionPanel.
        QVERIFY(main_->komutGonder(QStringLiteral("SVCSERVERLISTESIVER")).startsWith(QStringLiteral("|||||-1|[]|0|0$")));
        panel->rows[1].baslat->click();
        screenshot(panel, QStringLiteral("svcyonetimfrm_modulsuz"));
        QCOMPARE(panel->rows[1].durum->text(), QStringLiteral("Çalışıyor"));
        panel->rows[1].durdur->click();
        // Still the one error from the first row: starting and stopping the second added none.
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{QStringLiteral("Servis Eklentisi Kütüphane Hatası")});
        panel->close();
        QVERIFY(server_.logEvents().contains(QStringLiteral(
            "SVC|SVC|Servis Eklentisi 0:MODUL:<Tanımlı Olmayan Modul>,DB:<Tanımlı Olmayan Firma>,,Başlatılamıyor (Modül Bulunamıyor)")));
    }

    void serviceExtensionPanel()
    {
        server_.writeSettings(QStringLiteral("SvcServer.VELTSYS"),
                              {QStringLiteral("VELTSERVERSVCSERVIS|FIRMA=0|OTOMATIKBASLAT=0|DLL=VELT_SVCEXT_TestWorker.dll|")});
        answer(kAccept, kPassword);
        QCOMPARE(main_->komutGonder(QStringLiteral("SYNC")), QStringLiteral("OK"));
        reset();
        Tsvcyonetimfrm* panel = Tsvcyonetimfrm::ac();
        QVERIFY(panel);
        const QString module = QStringLiteral("VELT_SVCEXT_TestWorker.dll|Servis Test|Servis testleri|2.00|Test Yazar|");
        // Opening the panel shows two answers: the module list, and then the entry list, which
        // repeats the module fields and adds the entry's own. Each record ends with a dollar sign.
        QCOMPARE(shownTexts(QStringLiteral("bilgi")),
                 (QStringList{module + u'$', module + QStringLiteral("-1|[]|0|0$")}));
        QCOMPARE(panel->rows.size(), 1);
        QVERIFY(panel->emptyText->isHidden());
        QCOMPARE(panel->Label2->text(),
                 QStringLiteral("Yüklü 1 Servis Eklentisi Var. Servis eklentileri için VELT ile irtibata geçin"));
        QCOMPARE(panel->rows[0].durum->text(), QStringLiteral("Durduruldu"));
        // Exactly one of the two buttons is offered, depending on the state. isHidden() reads the
        // widget's own flag and so does not depend on whether the panel is on screen.
        QVERIFY(!panel->rows[0].baslat->isHidden() && panel->rows[0].durdur->isHidden());
        panel->rows[0].baslat->click();
        QCOMPARE(panel->rows[0].durum->text(), QStringLiteral("Çalışıyor"));
        QVERIFY(panel->rows[0].baslat->isHidden() && !panel->rows[0].durdur->isHidden());
        // The entry ended in "|0|0$" when the panel opened. After the start the service itself
        // must report 1 for the state, not just the label in the row.
        QVERIFY(main_->komutGonder(QStringLiteral("SVCSERVERLISTESIVER")).endsWith(QStringLiteral("|1|0$")));
        screenshot(panel, QStringLiteral("svcyonetimfrm"));
        panel->rows[0].durdur->click();
        QCOMPARE(panel->rows[0].durum->text(), QStringLiteral("Durduruldu"));
        QCOMPARE(Tsvcyonetimfrm::ac(), panel);
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{});
        QVERIFY(shownKinds().contains(QStringLiteral("bekleme")));
        panel->close();

        // With no entries left the reopened panel has no rows and shows the placeholder text
        // instead. It was closed before, since ac() returns an open panel as it is.
        server_.writeSettings(QStringLiteral("SvcServer.VELTSYS"), {});
        QCOMPARE(main_->komutGonder(QStringLiteral("SYNC")), QStringLiteral("OK"));
        panel = Tsvcyonetimfrm::ac();
        QVERIFY(panel);
        QVERIFY(panel->rows.isEmpty());
        QVERIFY(!panel->emptyText->isHidden());
        QCOMPARE(panel->emptyText->text(), QStringLiteral("[ Hiçbir Servis Modülü Çalıştırılmıyor ]"));
        screenshot(panel, QStringLiteral("svcyonetimfrm_bos"));
        panel->close();

        server_.stop();
        reset();
        // Without the service ac() returns null after one error box and leaves no half-built panel
        // behind as current().
        QVERIFY(!Tsvcyonetimfrm::ac());
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{QStringLiteral("Servise Ulaşılamıyor")});
        QVERIFY(!Tsvcyonetimfrm::current());
    }
};

// The test class with its Q_OBJECT is declared in this .cpp and not in a header, so its moc file
// has to be included here, after the class.
QTEST_MAIN(TstManagerWindows)
#include "tst_manager_windows.moc"
