// The main window's start-up after login on a real firm database of each engine, with table
// login values, a scripted login stand-in and the libraries' set-up recorded; the change of
// user, the closing, the record-open kinds, the splash, and their screenshots.
#include "acilisfrm.h"
#include "ana_alan.h"
#include "db_error.h"
#include "loginfrm.h"
#include "masaustu_not_listesi.h"
#include "mesajfrm.h"
#include "masaustu_notlari.h"
#include "notpencerefrm.h"
#include "formliste.h"
#include "recording_exports.h"
#include "startup.h"
#include "startup_fixture.h"
#include "yerel_dialog_sonuclari.h"

#include "dbupdate/firm_test_database.h"
#include "testsupport/window_stacking.h"
#include "ui/dialog_seam.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QWindow>
#include <QToolBar>
#include <QMainWindow>
#include <QHBoxLayout>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using startuptest::Fixture;
using startuptest::script;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// The recorded calls' export names, without arguments.
QStringList callNames()
{
    QStringList names;
    for (const QString& call : recording::calls())
        names << call.left(call.indexOf(u'('));
    return names;
}

// A window shown at `yer` and exposed (as a main window under test).
bool gosterilen(QWidget& w, const QRect& yer)
{
    w.setGeometry(yer);
    w.show();
    return QTest::qWaitForWindowExposed(&w);
}

// A question of 300x120 shown where its owner puts it.
void soruGoster(QDialog& soru)
{
    soru.resize(300, 120);
    soru.show();
}

QString screenshotFolder()
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/client_screenshots");
    QDir().mkpath(folder);
    return folder;
}

// A window that refuses to close while `refuse` is set, as one with unsaved changes does.
class Refuser : public QWidget {
public:
    bool refuse = true;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        if (refuse)
            e->ignore();
        else
            e->accept();
    }
};

void makeLocalLayoutTable(const QString& folder, const QString& content)
{
    const QString text = QStringLiteral("Provider=QSQLITE;Data Source=sqlite:%1;Initial Catalog=faturatanim").arg(folder);
    QVERIFY(db::Connection::createDatabase(text));
    db::Connection local;
    QVERIFY(local.open(text));
    QVERIFY(local.exec(QStringLiteral("CREATE TABLE faturatanim (ID integer, ACIKLAMA varchar(50))")));
    QVERIFY(local.exec(QStringLiteral("INSERT INTO faturatanim (ID, ACIKLAMA) VALUES (1, ?)"), {content}));
}

// The main window of a work-area case: framed from the start, framed only after it stood,
// maximised, or maximised with another window opened before the new one.
enum class Ana { Cerceveli, SonradanCerceve, TamEkran, BirPencereyleTamEkran };

} // namespace

class TestMdiform : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QApplication::setFont(QFont(QStringLiteral("Arial"), 8)); // as the program sets it
        ui::DialogSeam::instance().setScripted(true);
        startuptest::installStandIns();
    }
    void init() { ui::DialogSeam::instance().clear(); }

    // A window opens inside the main window's area: a larger one is made to fit, one outside is
    // moved in, a fixed wider one keeps its size at the area's left; pop-ups and maximised
    // windows keep their own; a window placed once stays where it is moved later.
    void windowsOpenInsideTheMainWindow_data()
    {
        // Rectangles relative to the main window's top left corner; its area is 1024x768.
        QTest::addColumn<QRect>("acilis");
        QTest::addColumn<QSize>("enAz");
        QTest::addColumn<int>("tur");
        QTest::addColumn<QRect>("beklenen");
        const int pencere = int(Qt::Window);
        QTest::newRow("card detail") << QRect(-20, -30, 1535, 900) << QSize() << pencere << QRect(0, 0, 1024, 768);
        QTest::newRow("production") << QRect(280, 70, 820, 760) << QSize() << pencere << QRect(204, 8, 820, 760);
        QTest::newRow("inside") << QRect(80, 90, 400, 300) << QSize() << pencere << QRect(80, 90, 400, 300);
        QTest::newRow("fixed wider") << QRect(-20, -30, 1100, 400) << QSize(1100, 400) << pencere << QRect(0, 0, 1100, 400);
        QTest::newRow("dialog outside") << QRect(1180, 870, 300, 200) << QSize() << int(Qt::Dialog)
                                        << QRect(724, 568, 300, 200);
        QTest::newRow("pop-up") << QRect(1180, 870, 300, 200) << QSize() << int(Qt::Popup) << QRect(1180, 870, 300, 200);
    }
    void windowsOpenInsideTheMainWindow()
    {
        QFETCH(QRect, acilis);
        QFETCH(QSize, enAz);
        QFETCH(int, tur);
        QFETCH(QRect, beklenen);
        QWidget ana(nullptr, Qt::FramelessWindowHint); // no frame: the rows are the client area's own
        ana.setGeometry(20, 30, 1024, 768);
        ana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ana));
        const QPoint kose = ana.geometry().topLeft();
        core::AnaAlanYerlesimi yerlesim(&ana);
        QWidget w(nullptr, Qt::WindowType(tur));
        if (enAz.isValid())
            w.setMinimumSize(enAz);
        w.setGeometry(acilis.translated(kose));
        w.show();
        QCOMPARE(w.geometry(), beklenen.translated(kose));
        w.hide();
        w.setGeometry(acilis.translated(kose + QPoint(5, 5)));
        w.show(); // placed once: a later showing keeps what the clerk chose
        QCOMPARE(w.geometry(), acilis.translated(kose + QPoint(5, 5)));
    }
    // A window that sizes itself to the screen while it is shown is brought back in as well (the
    // main window's area less the window's frame, once a window manager has framed it).
    void selfSizingWindowIsBroughtIn()
    {
        struct Kendi : QWidget {
            void showEvent(QShowEvent* e) override
            {
                QWidget::showEvent(e);
                resize(1535, 900);
            }
        };
        QWidget ana(nullptr, Qt::FramelessWindowHint);
        ana.setGeometry(20, 30, 1024, 768);
        ana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ana));
        core::AnaAlanYerlesimi yerlesim(&ana);
        Kendi w;
        w.show();
        QTRY_COMPARE(w.size(), yerlesim.pencereAlani().size());
        QVERIFY(ana.geometry().contains(w.geometry()));
        QTRY_VERIFY(ana.geometry().contains(w.windowHandle()->frameGeometry()));
    }

    // A window that is shown (maximised, or in its own place) and at once taken into another
    // window as a part of it, as the report browser takes a report into its tab, is left where
    // that window's layout puts it: the fit into the work area is for windows only.
    void aWindowTakenIntoAnotherStaysInItsLayout_data()
    {
        QTest::addColumn<bool>("buyutulmus");
        QTest::newRow("maximised") << true;
        QTest::newRow("in its own place") << false;
    }
    void aWindowTakenIntoAnotherStaysInItsLayout()
    {
        QFETCH(bool, buyutulmus);
        QWidget ana(nullptr, Qt::FramelessWindowHint);
        ana.setGeometry(20, 30, 1024, 768);
        ana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ana));
        core::AnaAlanYerlesimi yerlesim(&ana, nullptr);
        QWidget sekme;
        auto* y = new QHBoxLayout(&sekme);
        y->setContentsMargins(0, 0, 0, 0);
        sekme.setGeometry(300, 200, 600, 400);
        sekme.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sekme));
        auto* rapor = new QWidget(&ana, Qt::Window);
        rapor->setGeometry(120, 140, 500, 300);
        if (buyutulmus)
            rapor->showMaximized();
        else
            rapor->show();
        rapor->setParent(&sekme, Qt::Widget);
        rapor->setWindowState(Qt::WindowNoState);
        y->addWidget(rapor);
        rapor->show();
        QTest::qWait(100);
        QCOMPARE(rapor->geometry(), sekme.rect());
    }

    // With a tool bar and a left menu: a window goes into the work area below the tool bar and
    // beside the menu, its frame clear of the main window's own. The main window's frame stands
    // for the new window's until a window of ours was seen framed: a maximised main window has no
    // borders, so the first window opened over it is fitted again by its own frame, and with one
    // open before that one's counts. Also when the main window gets its frame after it stood: the
    // window manager keeps its client area in place, so no move tells the widget of the new frame.
    void windowsOpenInTheWorkArea_data()
    {
        QTest::addColumn<QRect>("acilis"); // relative to the main window's top left corner
        QTest::addColumn<Ana>("anaPencere");
        QTest::newRow("at the corner") << QRect(0, 0, 400, 300) << Ana::Cerceveli;
        QTest::newRow("over the tool bar") << QRect(500, 5, 400, 300) << Ana::Cerceveli;
        QTest::newRow("larger than the area") << QRect(-10, -10, 1500, 1000) << Ana::Cerceveli;
        QTest::newRow("over the tool bar, frame given later") << QRect(500, 5, 400, 300) << Ana::SonradanCerceve;
        QTest::newRow("larger than the area, frame given later") << QRect(-10, -10, 1500, 1000) << Ana::SonradanCerceve;
        QTest::newRow("at the corner, maximised") << QRect(0, 0, 400, 300) << Ana::TamEkran;
        QTest::newRow("larger than the area, maximised") << QRect(-10, -10, 1500, 1000) << Ana::TamEkran;
        QTest::newRow("larger than the area, maximised, a window open before")
            << QRect(-10, -10, 1500, 1000) << Ana::BirPencereyleTamEkran;
    }
    void windowsOpenInTheWorkArea()
    {
        QFETCH(QRect, acilis);
        QFETCH(Ana, anaPencere);
        if (anaPencere == Ana::SonradanCerceve && QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("only a window manager frames a window after it is shown");
        QMainWindow ana(nullptr, anaPencere == Ana::SonradanCerceve ? Qt::FramelessWindowHint : Qt::WindowFlags());
        ana.addToolBar(QStringLiteral("Araçlar"))->addAction(QStringLiteral("Cari Kart"));
        auto* govde = new QWidget;
        auto* yatay = new QHBoxLayout(govde);
        auto* menu = new QWidget;
        menu->setFixedWidth(225);
        auto* alan = new QWidget;
        yatay->addWidget(menu);
        yatay->addWidget(alan, 1);
        ana.setCentralWidget(govde);
        ana.setGeometry(20, 30, 1024, 768);
        const bool tamEkran = anaPencere == Ana::TamEkran || anaPencere == Ana::BirPencereyleTamEkran;
        if (tamEkran)
            ana.showMaximized();
        else
            ana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ana));
        if (anaPencere == Ana::SonradanCerceve) {
            (void)ana.frameGeometry(); // the widget takes the frame as it is now: none
            ana.windowHandle()->setFlags(ana.windowHandle()->flags() & ~Qt::FramelessWindowHint);
        }
        // The main window's frame stands for the new window's, so it is awaited as well: a
        // window manager sends it a moment after the window is shown (later on a busy machine).
        // Frames are read from the platform window: the widget's copy is the one of its last
        // move or resize, which may be from before the window manager framed it.
        QTRY_VERIFY_WITH_TIMEOUT(!ana.windowHandle()->frameMargins().isNull(), 30000);
        core::AnaAlanYerlesimi yerlesim(&ana, alan);
        if (tamEkran)
            QTRY_VERIFY(ana.windowState() & Qt::WindowMaximized);
        QWidget onceki;
        if (anaPencere == Ana::BirPencereyleTamEkran) {
            onceki.setGeometry(QRect(300, 200, 400, 300).translated(ana.geometry().topLeft()));
            onceki.show();
            QVERIFY(QTest::qWaitForWindowActive(&onceki));
            QTRY_VERIFY(!onceki.windowHandle()->frameMargins().isNull());
        }
        const QRect calisma(alan->mapToGlobal(QPoint(0, 0)), alan->size());
        QWidget w;
        w.setGeometry(acilis.translated(ana.geometry().topLeft()));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A window manager sends a window's frame and its final place a moment after it is
        // shown (later still on a busy machine), so the place is awaited, not read at once.
        QTRY_VERIFY2(yerlesim.pencereAlani().contains(w.geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(
            w.x()).arg(w.y()).arg(w.width()).arg(w.height())));
        const auto cerceve = [&] { return w.windowHandle()->frameGeometry(); };
        const auto yerler = [&] {
            const QRect f = cerceve(), a = ana.windowHandle()->frameGeometry();
            return QStringLiteral("frame %1,%2 %3x%4 in %5,%6 %7x%8 (main frame %9,%10 %11x%12)")
                .arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height()).arg(calisma.x()).arg(calisma.y())
                .arg(calisma.width()).arg(calisma.height()).arg(a.x()).arg(a.y()).arg(a.width()).arg(a.height());
        };
        QTRY_VERIFY2(calisma.contains(cerceve()), qPrintable(yerler()));
        QTRY_VERIFY(!cerceve().intersects(QRect(ana.mapToGlobal(QPoint(0, 0)), QSize(ana.width(), alan->y()))));
    }

    // A question of the main window that a card opens belongs to the card (a window manager
    // raises a dialog's owner with it: the card stays above the main window) and is centred on
    // it; with the main window active it stays the main window's.
    void aCardsDialogBelongsToTheCard()
    {
        QWidget ana;
        QVERIFY(gosterilen(ana, QRect(0, 0, 1024, 700)));
        core::AnaAlanYerlesimi yerlesim(&ana);
        QWidget kart;
        kart.setWindowTitle(QStringLiteral("Cari Hesap Kartı"));
        kart.setGeometry(300, 200, 500, 400);
        kart.show();
        QVERIFY(QTest::qWaitForWindowActive(&kart));
        QDialog soru(&ana);
        soruGoster(soru);
        QCOMPARE(soru.windowHandle()->transientParent(), kart.windowHandle());
        QCOMPARE(soru.geometry().center(), kart.geometry().center());
        soru.hide();
        ana.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ana));
        QDialog ikinci(&ana);
        ikinci.show();
        QCOMPARE(ikinci.windowHandle()->transientParent(), ana.windowHandle());
    }

    // A main-window dialog or wait window that a work window opens right after another of its
    // dialogs closed (the keyboard not yet back at the window), or once more after it was shown
    // from elsewhere, belongs to the work window too; when it closes the work window is in front
    // of the main window and has the keyboard.
    void aDialogAfterADialogBelongsToTheWindow()
    {
        if (!testsupport::underWindowManager())
            QSKIP("only a window manager gives the keyboard back when a dialog closes");
        QWidget ana;
        QVERIFY(gosterilen(ana, QRect(0, 0, 1024, 700)));
        core::AnaAlanYerlesimi yerlesim(&ana);
        QWidget kart(&ana, Qt::Window);
        kart.setWindowTitle(QStringLiteral("Fiyat Yönetim Merkezi"));
        kart.setGeometry(200, 150, 600, 450);
        kart.show();
        QTRY_COMPARE(QApplication::activeWindow(), &kart); // a window of the main one is active with it
        const auto onde = [&] { return testsupport::standsAbove(kart, ana); };
        QTRY_VERIFY(onde());
        QDialog ilk(&kart);
        soruGoster(ilk);
        QTRY_COMPARE(QApplication::activeWindow(), &ilk);
        ilk.hide();
        QDialog secici(&ana); // the picker of the main window, shown at once
        soruGoster(secici);
        QCOMPARE(secici.windowHandle()->transientParent(), kart.windowHandle());
        QTRY_COMPARE(QApplication::activeWindow(), &secici);
        secici.hide();
        QWidget bekleme(&ana, Qt::Tool | Qt::FramelessWindowHint); // the wait window, shown at once
        bekleme.setAttribute(Qt::WA_ShowWithoutActivating);
        bekleme.resize(240, 61);
        bekleme.show();
        QCOMPARE(bekleme.windowHandle()->transientParent(), kart.windowHandle());
        QVERIFY(QTest::qWaitForWindowExposed(&bekleme));
        bekleme.hide();
        QTRY_COMPARE(QApplication::activeWindow(), &kart);
        QTRY_VERIFY(onde());
        // Shown again from the main window it is the main window's once more, and from the
        // work window the work window's.
        ana.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &ana);
        soruGoster(secici);
        QCOMPARE(secici.windowHandle()->transientParent(), ana.windowHandle());
        secici.hide();
        kart.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &kart); // a window of the main one is active with it
        soruGoster(secici);
        QCOMPARE(secici.windowHandle()->transientParent(), kart.windowHandle());
        secici.hide();
        QTRY_COMPARE(QApplication::activeWindow(), &kart);
        QTRY_VERIFY(onde());
    }

    // A dialog that Qt centred on its owner follows the owner's first placing (a window manager
    // places the main window after the program showed it); one the clerk moved stays.
    void dialogsCentreOnTheirOwner()
    {
        QWidget ana;
        QVERIFY(gosterilen(ana, QRect(0, 0, 1024, 700)));
        core::AnaAlanYerlesimi yerlesim(&ana);
        QDialog soru(&ana);
        soruGoster(soru);
        QCOMPARE(soru.geometry().center(), ana.geometry().center());
        ana.setGeometry(100, 80, 1100, 800); // as the window manager places and sizes it
        QTRY_COMPARE(ana.geometry(), QRect(100, 80, 1100, 800));
        QTRY_COMPARE(soru.geometry().center(), ana.geometry().center());
        const QPoint kendi = soru.pos() + QPoint(40, 30); // the clerk's own place
        soru.move(kendi);
        QTRY_COMPARE(soru.pos(), kendi);
        const QRect yer = soru.geometry();
        ana.move(120, 90);
        QTRY_COMPARE(ana.pos(), QPoint(120, 90));
        QCOMPARE(soru.geometry(), yer);
    }

    // A maximised window stays maximised (the platform then gives it the screen, as a window
    // manager would; without one it keeps the main window's area).
    void maximisedWindowStaysMaximised()
    {
        QWidget ana;
        ana.setGeometry(20, 30, 1024, 768);
        ana.show();
        core::AnaAlanYerlesimi yerlesim(&ana);
        QWidget w;
        w.resize(870, 500);
        w.showMaximized();
        QVERIFY(w.windowState() & Qt::WindowMaximized);
        QVERIFY(w.width() >= 870);
    }

    void splashShowsProductLibrariesAndStep()
    {
        core::Tacilisfrm splash;
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QCOMPARE(splash.size(), QSize(390, 231));
        QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(splash.urunLabel->text(), QStringLiteral("VELTEntegre 5.0.0"));
        QCOMPARE(splash.surumAciklamaLabel->text(), s("(VELTEntegre V5.0 Ara Sürümüdür)"));
        const QStringList libraries{splash.label_SCM->text(), splash.label_RPR->text(), splash.label_GPS->text(),
                                    splash.label_LGN->text(), splash.label_DBU->text(), splash.label_MSG->text()};
        QCOMPARE(libraries, (QStringList{"VELT_SCM.dll V5.11", "VELT_RPR.dll V5.21", "VELT_GPS.dll V5.00",
                                         "VELT_LGN.dll V5.07", "VELT_DBU.dll V5.08", "VELT_MSG.dll V5.00"}));
        splash.adimGoster(31, QStringLiteral("data2"));
        QCOMPARE(splash.label4->text(), QStringLiteral("data2"));
        QCOMPARE(splash.pozisyon(), 31);
        QCOMPARE(splash.ProgressBar1->maximum(), 95);
        QVERIFY(!splash.ProgressBar1->isVisible());
        QVERIFY(!splash.rect().intersects(splash.ProgressBar1->geometry()));
        QCOMPARE(splash.programSurumu(), QStringLiteral("5.0.0"));
        QVERIFY(splash.grab().save(screenshotFolder() + QStringLiteral("/acilisfrm.png")));
    }

    void readyAfterLogin()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connectionText());
        QVERIFY(!f.context->data.FirmaConnection.isOpen()); // nothing reaches the database before the show
        QVERIFY(f.showAndWait());
        core::Tmdiform& w = *f.window;
        QCOMPARE(w.windowTitle(), s("VELTTicari-VELTEntegre Sürüm 5.0.0 - ACME (2024)"));
        QCOMPARE(w.surumlabel->text(), s("Sürüm 5.0.0"));
        QCOMPARE(w.firmalabel->text(), QStringLiteral("ACME (2024)"));
        QCOMPARE(w.kullanicilabel->text(), s("Kullanıcı :ali"));
        QCOMPARE(w.durumPanelleri[0]->text(), QStringLiteral("VELTEntegre5"));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}$")).match(w.durumPanelleri[1]->text()).hasMatch());
        QVERIFY(f.context->data.FirmaConnection.isOpen());
        QVERIFY(f.context->data.faturatanimsql.active());
        QVERIFY(f.context->data.stokozelkodaciklama.active());
        QVERIFY(!f.context->data.faturatanim.active());
        QVERIFY(f.terminations.isEmpty());

        const QStringList expected{
            "VELT_LGN_handle", "VELT_LGN_handle", "VELT_LGN_logindll", "VELT_SCM_handle", "VELT_RPR_handle",
            "VELT_RPR_ayar_varsayilankayitdizin", "VELT_RPR_ayar_altdosyalardizin", "VELT_RPR_ayar_adoconn",
            "VELT_RPR_ayar_firmaisim", "VELT_RPR_ayar_srm_liste", "VELT_RPR_ayar_srm_no",
            "VELT_RPR_ayar_srm_calismasekli", "VELT_RPR_ayar_srm_aciklama", "VELT_SCM_ayar_adoconn",
            "VELT_DBU_handle", "VELT_DBU_ayar_adoconn", "VELT_MSG_handle", "VELT_MSG_ayar_SMTP_tumbilgi",
            "VELT_LGN_al_smtp_updatefunction", "VELT_LGN_al_pop_updatefunction",
            "VELT_MSG_ayar_smtp_guncellemefonksiyon", "VELT_RPR_ayar_islemacfonksiyon",
            "VELT_RPR_ayar_formlisteeklefonksiyon", "VELT_RPR_ayar_formlistekaldirfonksiyon",
            "VELT_RPR_ayar_formlistegetirfonksiyon", "VELT_RPR_ayar_epostagonderfonksiyon",
            "VELT_MSG_ayar_formlisteeklefonksiyon", "VELT_MSG_ayar_formlistekaldirfonksiyon",
            "VELT_MSG_ayar_formlistegetirfonksiyon", "VELT_LGN_ver_connstr"};
        QCOMPARE(callNames(), expected);
        QVERIFY(recording::calls().contains(QStringLiteral("VELT_RPR_ayar_firmaisim('ACME')")));
        QVERIFY(recording::calls().contains(s("VELT_RPR_ayar_srm_aciklama('Şube')")));
        QVERIFY(recording::calls().contains(s("VELT_RPR_ayar_srm_liste([1|Merkez|2|Şube])")));
        QVERIFY(recording::calls().first().startsWith(QStringLiteral("VELT_LGN_handle(ptr")));

        // The start-up layout of the desktop, then the one of every resize.
        const int W = w.Panel5->width(), H = w.Panel5->height();
        QCOMPARE(w.Panel4->pos(), QPoint(W - 185, H - 70));
        QCOMPARE(w.Panel6->pos(), QPoint(W - 185, H - 43 - 158));
        QCOMPARE(w.kullanicilabel->pos(), QPoint(20, H - 37));
        QCOMPARE(w.firmalabel->pos(), QPoint(20, H - 57));
        QCOMPARE(w.surumlabel->pos(), QPoint(20, H - 77));
        QVERIFY(!w.Panel6->isVisibleTo(&w)); // no logo in the common folder
        w.resize(w.width() + 40, w.height() + 30);
        QTRY_COMPARE(w.Panel4->pos(), QPoint(w.Panel5->width() - 175, w.Panel5->height() - 80));
        QCOMPARE(w.Panel6->pos(), QPoint(w.Panel5->width() - 175, w.Panel5->height() - 43 - 143));

        // Timer3: once, one second after the start-up.
        QTRY_COMPARE(f.hooks, (QStringList{"hatirlatma", "mesajakisi"}));
        QVERIFY(!w.Timer3->isActive());

        QWidget cari, stok, fatura;
        cari.setWindowTitle(s("Cari Kartı - 120.01 ACME Ticaret"));
        stok.setWindowTitle(s("Stok Kartı - ST001"));
        fatura.setWindowTitle(s("Satış Faturası - A-000123 (Kaydedilmedi)"));
        for (QWidget* x : {&cari, &stok, &fatura})
            core::formliste_ekle(x);
        QCOMPARE(w.formListe().acikSayisi(), 3);
        QVERIFY(w.grab().save(screenshotFolder() + QStringLiteral("/mdiform.png")));
    }

    void centreDescription_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("centre");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("expected");
        const QStringList two{"1|Merkez", s("2|Şube")};
        QTest::newRow("mode 1 centre 2") << 1 << 2 << two << s("Şube");
        QTest::newRow("mode 0") << 0 << 2 << two << QString();
        QTest::newRow("centre 0") << 1 << 0 << two << QString();
        QTest::newRow("first line wins") << 2 << 2 << QStringList{"2|Birinci", "2|İkinci"} << QStringLiteral("Birinci");
        QTest::newRow("no line") << 1 << 3 << two << QString();
        QTest::newRow("12 is not 2") << 1 << 2 << QStringList{"12|On iki"} << QString();
    }
    void centreDescription()
    {
        QFETCH(int, mode);
        QFETCH(int, centre);
        QFETCH(QStringList, lines);
        QFETCH(QString, expected);
        QCOMPARE(core::merkezAciklamasi(mode, centre, lines), expected);
    }

    void refusedLoginEndsTheProgram()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connectionText());
        script().loginAnswer = false;
        QVERIFY(!f.showAndWait());
        QCOMPARE(f.terminations, QList<int>{1});
        QVERIFY(!callNames().contains(QStringLiteral("VELT_RPR_handle")));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("VELTEntegre"));
        QVERIFY(!f.context->data.FirmaConnection.isOpen());
    }

    void failuresShowTheirMessageAndEnd_data()
    {
        QTest::addColumn<bool>("badConnection");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("connection") << true << 2 << s("Bağlantı Kurulamıyor");
        QTest::newRow("unreadable layout file") << false << 3 << s("BDE Konfigürasyon Hatası. Paylaşılan Bellek Dolu");
    }
    void failuresShowTheirMessageAndEnd()
    {
        QFETCH(bool, badConnection);
        QFETCH(int, code);
        QFETCH(QString, message);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connectionText());
        if (badConnection) {
            script().connectionText = QStringLiteral("Provider=QSQLITE;Data Source=sqlite:%1/yok/klasor;Initial Catalog=YOK")
                                          .arg(f.common.path());
        } else {
            QFile garbage(f.common.filePath(QStringLiteral("faturatanim.sqlite")));
            QVERIFY(garbage.open(QIODevice::WriteOnly));
            garbage.write(QByteArray(4096, '\x5a'));
        }
        QVERIFY(!f.showAndWait());
        QCOMPARE(f.terminations, QList<int>{code});
        const ui::ShownDialog shown = ui::DialogSeam::instance().last();
        QCOMPARE(shown.kind, QLatin1String(core::yerel::basarisiz));
        QCOMPARE(shown.caption, s("Başarısız..."));
        QCOMPARE(shown.text.section(u'\n', 0, 0), message); // a failed connection adds its reason below
        QVERIFY(f.hooks.isEmpty());
    }

    // A firm database that does not open names why, what it tried and where that is set on a
    // second line under the system's text; the password of the connection text never shows.
    void connectionFailureNamesReasonAndAddress_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("sqlite folder missing") << QStringLiteral("folder");
        QTest::newRow("database never created") << QStringLiteral("database");
        QTest::newRow("postgresql host refusing") << QStringLiteral("refusing");
    }
    void connectionFailureNamesReasonAndAddress()
    {
        QFETCH(QString, kind);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connectionText());
        QString text, address, reason;
        if (kind == QLatin1String("folder")) {
            address = f.common.filePath(QStringLiteral("yok/klasör"));
            text = QStringLiteral("Provider=QSQLITE;Data Source=sqlite:%1;Initial Catalog=YOK").arg(address);
            reason = s("Veritabanı klasörü bulunamadı");
        } else if (kind == QLatin1String("database")) {
            text = tdb->connectionTextFor(QStringLiteral("yokfirma_veritabani"));
            address = QStringLiteral("yokfirma_veritabani");
            reason = tdb->engine() == db::Engine::Sqlite ? s("Veritabanı bulunamadı") : QStringLiteral("yokfirma_veritabani");
        } else {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            const quint16 port = probe.serverPort();
            probe.close();
            address = QStringLiteral("127.0.0.1:%1/FIRMA").arg(port);
            text = QStringLiteral("Provider=QPSQL;Data Source=127.0.0.1:%1;Initial Catalog=FIRMA;User ID=velt;"
                                  "Password=Gizli.Parola9")
                       .arg(port);
            reason = QStringLiteral("refused");
        }
        script().connectionText = text;
        QVERIFY(!f.showAndWait());
        QCOMPARE(f.terminations, QList<int>{2});
        const QString shown = ui::DialogSeam::instance().last().text;
        const QStringList lines = shown.split(u'\n');
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0), s("Bağlantı Kurulamıyor"));
        for (const QString& part : {reason, address, s("\"SQLServer İsmi\"")})
            QVERIFY2(lines.at(1).contains(part, Qt::CaseInsensitive), qPrintable(shown + QStringLiteral(" / ") + part));
        QVERIFY2(!shown.contains(QStringLiteral("Gizli.Parola9")), qPrintable(shown));
        QVERIFY(!f.context->data.FirmaConnection.isOpen());

        core::Tmesajfrm box;
        box.hazirla(shown, true);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QLabel* label = box.gorunum.Label1;
        QVERIFY(label->geometry().bottom() < box.tamamButon->y()); // both lines above the button
        QVERIFY(box.grab().save(screenshotFolder() + QStringLiteral("/baglanti_kurulamiyor_%1.png").arg(kind)));
    }

    // A firm database made with the base schema only (the update never ran on it): the login
    // names the update instead of letting the first save fail with the engine's text.
    void baseSchemaDatabaseNamesTheUpdate()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        QString error;
        QVERIFY2(dbupdate::createBaseSchema(tdb->connection(), &error), qPrintable(error));
        Fixture f(tdb->connectionText());
        QVERIFY(!f.showAndWait());
        QCOMPARE(f.terminations, QList<int>{4});
        const ui::ShownDialog shown = ui::DialogSeam::instance().last();
        QCOMPARE(shown.kind, QLatin1String(core::yerel::basarisiz));
        QCOMPARE(shown.text, core::eskiSemaMesaji());
        QVERIFY(shown.text.contains(s("\"Veritabanı Güncelleme\"")));
        QVERIFY(!f.context->data.FirmaConnection.isOpen());
        QVERIFY(f.hooks.isEmpty());
        QString missing;
        QVERIFY(dbupdate::firmSchemaOutdated(tdb->connection(), &missing));
        QVERIFY2(missing.contains(u'.'), qPrintable(missing)); // the table and column it lacks
    }

    void localLayoutTableWinsWhenPresent()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        QVERIFY(tdb->connection().exec(QStringLiteral("INSERT INTO faturatanim (ACIKLAMA) VALUES ('firma')")));
        Fixture f(tdb->connectionText());
        makeLocalLayoutTable(f.common.path(), QStringLiteral("yerel"));
        QVERIFY(f.showAndWait());
        core::Tdata& data = f.context->data;
        QVERIFY(data.faturatanim.active());
        QVERIFY(!data.faturatanimsql.active());
        QCOMPARE(data.faturatanim.folder(), f.common.path());
        QCOMPARE(data.faturatanim.rows()->text(QStringLiteral("ACIKLAMA")), QStringLiteral("yerel"));
    }

    void logoShowsPanel6()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connectionText());
        QImage logo(120, 80, QImage::Format_RGB32);
        logo.fill(QColor(0x1E, 0x6F, 0xB8));
        QVERIFY(logo.save(f.common.filePath(QStringLiteral("firmalogo.jpg")), "JPEG"));
        QVERIFY(f.showAndWait());
        QVERIFY(f.window->Panel6->isVisibleTo(f.window.get()));
        QVERIFY(!f.window->firmalogo->pixmap().isNull());
    }

    void showDuringLoginDoesNotRunTheSequenceAgain()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connectionText());
        core::Tmdiform* w = f.window.get();
        script().duringLogin = [w] {
            w->hide();
            w->show();
        };
        QVERIFY(f.showAndWait());
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(w->baslangicSayisi(), 1);
        QCOMPARE(script().logins, 1);
    }

    void changeOfUser()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connectionText());
        QVERIFY(f.showAndWait());
        core::Tmdiform& w = *f.window;
        QTRY_COMPARE(f.hooks.count(QStringLiteral("mesajakisi")), 1);
        Refuser unsaved;
        auto* plain = new QWidget;
        plain->setAttribute(Qt::WA_DeleteOnClose);
        unsaved.setWindowTitle(s("Satış Faturası (değişti)"));
        plain->setWindowTitle(s("Cari Kartı"));
        for (QWidget* x : {static_cast<QWidget*>(&unsaved), plain}) {
            x->show();
            core::formliste_ekle(x);
        }
        recording::calls().clear();

        // A window that keeps its unsaved work open stops the change: same user, same bar.
        QVERIFY(!w.kullaniciDegistir());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(w.formListe().acikPencereler(), QList<QWidget*>{&unsaved});
        QVERIFY(!callNames().contains(QStringLiteral("VELT_RPR_rapor_tumunukapat")));
        QCOMPARE(script().logins, 1);
        QVERIFY(f.context->data.FirmaConnection.isOpen());

        unsaved.refuse = false;
        f.login->values[QStringLiteral("KULLANICI")] = QStringLiteral("veli");
        QSignalSpy done(&w, &core::Tmdiform::baslangicBitti);
        QVERIFY(w.kullaniciDegistir());
        QVERIFY(done.wait(10000));
        QVERIFY(done.first().first().toBool());
        QCOMPARE(callNames().mid(0, 2), (QStringList{"VELT_RPR_rapor_tumunukapat", "VELT_LGN_handle"}));
        QCOMPARE(script().logins, 2);
        QCOMPARE(w.kullanicilabel->text(), s("Kullanıcı :veli"));
        QCOMPARE(w.windowTitle(), s("VELTTicari-VELTEntegre Sürüm 5.0.0 - ACME (2024)"));
        QCOMPARE(w.formListe().acikSayisi(), 0);
        QTRY_COMPARE(f.hooks.count(QStringLiteral("mesajakisi")), 2);
        QCOMPARE(f.hooks.count(QStringLiteral("hatirlatma")), 2);
    }

    // A maximised main window is maximised again for the new user after a change of user, also
    // under a window manager, which forgets the state of a window while it is hidden. The login
    // takes a moment, as a clerk's typing does; the window system's events go on meanwhile.
    void changeOfUserKeepsTheWindowMaximised()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connectionText());
        core::Tmdiform& w = *f.window;
        QSignalSpy ilk(&w, &core::Tmdiform::baslangicBitti);
        w.showMaximized();
        QVERIFY(ilk.wait(10000));
        QTRY_VERIFY(w.isMaximized());
        QTest::qWait(200);
        const QRect buyuk = w.geometry();
        script().duringLogin = [] { QTest::qWait(1000); };
        QSignalSpy done(&w, &core::Tmdiform::baslangicBitti);
        QVERIFY(w.kullaniciDegistir());
        QVERIFY(done.wait(10000));
        QVERIFY(done.first().first().toBool());
        QTest::qWait(300);
        QVERIFY(w.isMaximized());
        QCOMPARE(w.geometry(), buyuk);
    }

    // A change of user whose login is cancelled ends the program without the closing steps: the
    // desktop notes typed before it are in the notes file all the same.
    void cancelledLoginAfterAChangeOfUserKeepsTheNotes()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connectionText());
        QVERIFY(f.showAndWait());
        core::Tmdiform& w = *f.window;
        QTemporaryDir program;
        core::MasaustuNotListesi notlar(w.Panel5, [&] { return program.path(); }, nullptr);
        w.kancalar.notlariKaydet = [&] { notlar.notlariKaydet(); };
        notlar.yeniNot(QRect(20, 30, 200, 150))->satirlariYaz({s("Quality çay"), s("İZMİR şubesi 12,5")});

        script().loginAnswer = false;
        QSignalSpy done(&w, &core::Tmdiform::baslangicBitti);
        QVERIFY(w.kullaniciDegistir());
        QVERIFY(done.wait(10000));
        QVERIFY(!done.first().first().toBool());
        QCOMPARE(f.terminations, QList<int>{1});
        const QList<core::MasaustuNotu> kayitli = core::notDosyasiOku(core::notDosyasi(program.path()));
        QCOMPARE(kayitli.size(), 1);
        QCOMPARE(kayitli[0].alan, QRect(20, 30, 200, 150));
        QCOMPARE(kayitli[0].satirlar, (QStringList{s("Quality çay"), s("İZMİR şubesi 12,5")}));
        w.kancalar.notlariKaydet = nullptr; // the list goes before the window
    }

    void closing()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connectionText());
        QVERIFY(f.showAndWait());
        QTRY_COMPARE(f.hooks.size(), 2);
        f.hooks.clear();
        recording::calls().clear();
        script().closeAnswer = false;
        QVERIFY(!f.window->close());
        QVERIFY(f.window->isVisible());
        QVERIFY(f.hooks.isEmpty());
        QCOMPARE(callNames(), QStringList{"VELT_LGN_kapatonay"});
        QVERIFY(f.terminations.isEmpty());

        script().closeAnswer = true;
        QVERIFY(f.window->close());
        QCOMPARE(callNames(), (QStringList{"VELT_LGN_kapatonay", "VELT_LGN_kapatonay", "VELT_RPR_rapor_tumunukapat"}));
        QCOMPARE(f.hooks, (QStringList{"eklentikapat", "notkaydet"}));
        QCOMPARE(f.terminations, QList<int>{0});
    }

    void localFoldersAndTables()
    {
        const core::Tloginfrm login;
        const QString program = QCoreApplication::applicationDirPath();
        QCOMPARE(login.programVeriKlasoru, program + QStringLiteral("/DATA"));
        QCOMPARE(login.calismaVeriKlasoru, program + QStringLiteral("/DATA"));
        QCOMPARE(login.calismaYiliKlasoru, program + QStringLiteral("/DATA/ORTAK"));
        QCOMPARE(login.ortakVeriKlasoru, program + QStringLiteral("/DATA/ORTAK"));
        QCOMPARE(login.yetkiSeviyesi, 5);

        QTemporaryDir common;
        core::Tloginfrm local;
        local.ortakVeriKlasoru = common.path();
        makeLocalLayoutTable(common.path(), QStringLiteral("A4 fatura"));
        core::LocalTable table(QStringLiteral("faturatanim"));
        local.tabloAc(table, false);
        QVERIFY(!table.active());
        QCOMPARE(table.folder(), common.path());
        local.tabloAc(table, true);
        QCOMPARE(table.rows()->text(QStringLiteral("ACIKLAMA")), QStringLiteral("A4 fatura"));

        // A local query reads the other table files of the folder by their names.
        const QString years = QStringLiteral("Provider=QSQLITE;Data Source=sqlite:%1;Initial Catalog=calismayili").arg(common.path());
        QVERIFY(db::Connection::createDatabase(years));
        {
            db::Connection c;
            QVERIFY(c.open(years));
            QVERIFY(c.exec(QStringLiteral("CREATE TABLE calismayili (FIRMAID integer, CALISMAYILI varchar(10))")));
            QVERIFY(c.exec(QStringLiteral("INSERT INTO calismayili VALUES (1, '2024')")));
        }
        core::LocalTable query(QStringLiteral("calismayili"));
        query.setSql(QStringLiteral("SELECT y.CALISMAYILI, f.ACIKLAMA FROM calismayili y, faturatanim f WHERE f.ID = y.FIRMAID"));
        local.sorguAc(query, true);
        QCOMPARE(query.rows()->text(QStringLiteral("CALISMAYILI")), QStringLiteral("2024"));
        QCOMPARE(query.rows()->text(QStringLiteral("ACIKLAMA")), QStringLiteral("A4 fatura"));

        core::LocalTable missing(QStringLiteral("firma"));
        QVERIFY_THROWS_EXCEPTION(core::DbError, local.tabloAc(missing, true));
        QVERIFY(!missing.active());
    }

    void mailGoesToTheMessenger()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connectionText());
        QVERIFY(f.window->epostaGonder({QStringLiteral("a@acme.test")}, {QStringLiteral("/tmp/ekstre.pdf")}));
        QCOMPARE(recording::calls(), (QStringList{"VELT_MSG_ayar_SMTP_alicilist([a@acme.test])",
                                                  "VELT_MSG_ayar_SMTP_ekdosyalistesi([/tmp/ekstre.pdf])",
                                                  "VELT_MSG_ac_mailgonder()"}));
    }

    // Kinds 4-9 open without reading the database (kinds 1-3 read their record first: their
    // tests run over real rows beside the openers); any other kind and a key that is no number
    // open nothing.
    void recordKindsGoToTheirOpeners()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connectionText());
        f.login->values.insert(QStringLiteral("YETKI"), QStringLiteral("K"));
        for (const char* key : {"STOKTANIM", "CARITANIM", "DEPOTANIM"})
            f.login->moduleRights.insert(QStringLiteral("VELT_APPEXT_VELTTicari.dll|") + QLatin1String(key), QStringLiteral("1"));
        QStringList opened;
        core::OpenerTable& t = f.context->openers;
        const auto record = [&opened](const QString& text) {
            opened << text;
            return nullptr;
        };
        t.depoarasihareket2.fisAc = [&](qint64 no, qint64 line, core::Yenile y) {
            y();
            return record(QStringLiteral("depoarasihareket2.fisAc %1 %2").arg(no).arg(line));
        };
        t.stoktanim.kartAc = [&](qint64 id) { return record(QStringLiteral("stoktanim.kartAc %1").arg(id)); };
        t.caritanim.kartAc = [&](qint64 id) { return record(QStringLiteral("caritanim.kartAc %1").arg(id)); };
        t.depotanim.kartAc = [&](qint64 id) { return record(QStringLiteral("depotanim.kartAc %1").arg(id)); };
        t.siparis.siparisAc = [&](qint64 id, bool close, core::Yenile y) {
            y();
            return record(QStringLiteral("siparis.siparisAc %1 %2").arg(id).arg(close));
        };
        t.caridetay.detayAc = [&](qint64 id, int kind) { return record(QStringLiteral("caridetay.detayAc %1 %2").arg(id).arg(kind)); };
        int refreshed = 0;
        const std::function<void()> refresh = [&refreshed] { ++refreshed; };
        for (int kind : {0, 4, 5, 6, 7, 8, 9, 10})
            f.window->islemAc(kind, QStringLiteral("15"), refresh);
        f.window->islemAc(6, QStringLiteral("on beş"), refresh);
        QCOMPARE(opened, (QStringList{"depoarasihareket2.fisAc 15 0", "stoktanim.kartAc 15", "caritanim.kartAc 15",
                                      "depotanim.kartAc 15", "siparis.siparisAc 15 1", "caridetay.detayAc 15 1"}));
        QCOMPARE(refreshed, 2);
    }
};

QTEST_MAIN(TestMdiform)
#include "test_mdiform.moc"
