// The terminal set-up: what each profile shows (one table), the advanced option and the front
// panel, the installers started from a test Install/ folder, and the plug-in as a host loads
// it: texts, menu, action keys, the window handed back by TumunuKapat, the rights page.
#include "guncellemefrm.h"
#include "terminal_profilleri.h"

#include "app/app_extension.h"
#include "bagli_eklenti.h"

#include "scm/dialog_sonuclari.h"
#include "scm/velt_scm_secim.h"
#include "ui/dialog_seam.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLibrary>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace terminalaktarim;

namespace {

// Checks the profile rules directly, then the window, then the built plug-in through its exported
// functions. Dialogs normally run through the scripted seam, where a test queues an answer, calls
// in and then looks at what was shown; init() resets that shared seam so no answer leaks from one
// test to the next. The installer tests replace the real files with small scripts that leave a
// mark, and the owner test switches scripting off to open a real modal window.
QString s(const char* t) { return QString::fromUtf8(t); }
ui::DialogSeam& seam() { return ui::DialogSeam::instance(); }

// One library object for all tests, loaded by initTestCase() and kept loaded, so addresses from
// resolve() stay valid throughout.
QLibrary& eklenti()
{
    static QLibrary l(QStringLiteral(VELT_TEST_PLUGIN_FILE));
    return l;
}

template <typename F>
F cagri(const char* ad)
{
    // A name the plug-in does not export resolves to null, and the cast keeps it null, so callers
    // can test the result before calling.
    return reinterpret_cast<F>(eklenti().resolve(ad));
}

// The boxes shown as letters (N .NET, V sales application, S SQL Server CE, G GPS) and each
// list as "entry index" plus "+" when the user may change it.
QString gorunum(const BilesenGorunumu& g)
{
    // The letters follow in the fixed order N, V, S, G, then come .NET, sales application and GPS
    // lists. "VSG 0 0 1" means three boxes, both platform lists on entry 0 and the GPS list on
    // entry 1, all locked.
    QString kutular;
    if (g.netcf)
        kutular += u'N';
    if (g.veltticari)
        kutular += u'V';
    if (g.sqlce)
        kutular += u'S';
    if (g.veltgps)
        kutular += u'G';
    const auto liste = [](int i, bool acik) { return QString::number(i) + (acik ? QStringLiteral("+") : QString()); };
    return kutular + u' ' + liste(g.netcfIndeks, g.netcfAcik) + u' ' + liste(g.veltticariIndeks, g.veltticariAcik) + u' '
           + liste(g.gpsIndeks, g.gpsAcik);
}

// An executable script that leaves a mark beside itself when started.
void betikYaz(const QString& klasor, const QString& ad)
{
    QDir().mkpath(klasor);
    QFile f(QDir(klasor).filePath(ad));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // For "SQLCE20_2.exe" the mark is "SQLCE20_2.exe.calisti". It is placed through the script's
    // own path, so it lands in the same folder whatever the working folder is.
    f.write("#!/bin/sh\ntouch \"$(dirname \"$0\")/" + ad.toUtf8() + ".calisti\"\n");
    f.close();
    // The owner's execute bit is what lets the script start as a program despite its .exe name;
    // the file is closed before that.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

class TstTerminalAktarim : public QObject {
    Q_OBJECT
private slots:
    // A failure here stops the run before any test, so later tests can count on a loaded plug-in.
    void initTestCase() { QVERIFY2(eklenti().load(), qPrintable(eklenti().errorString())); }
    // Runs before every test and every data row. Scripting comes back on even if an earlier test
    // turned it off, and queued answers and recorded dialogs are dropped.
    void init()
    {
        seam().setScripted(true);
        seam().clear();
    }

    void profiller_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("beklenen");
        // "00100" sets just the third position, hence S; "11" puts both platform lists on entry 1
        // and locks them.
        QTest::newRow("Casio IT500: SQL Server CE only") << "Casio IT500" << "S 1 1 0";
        // "01101" ends in 0 then 1, so the library module alone is offered and the GPS list stands
        // locked on entry 1.
        QTest::newRow("Asus P526: WM, library GPS") << "Asus P526" << "VSG 0 0 1";
        // "01110" offers the standard module alone: the GPS box shows, with its list locked on
        // entry 0.
        QTest::newRow("Asus P527: standard GPS") << "Asus P527" << "VSG 0 0 0";
        QTest::newRow("Pdion BlueBird WinCe") << "Pdion BlueBird WinCe" << "NVS 1 1 0";
        QTest::newRow("HP 214") << "HP 214" << "NVS 0 0 0";
        QTest::newRow("Unitech PA600") << "Unitech PA600" << "VS 0 0 0";
        // The advanced text is not in the model table, so this row goes through the fallback in
        // profiller(). With "11111" and "99" all boxes show and each list is open on entry 0.
        QTest::newRow("advanced") << s("Yüklenecek Dosyaları Seç (Gelişmiş)") << "NVSG 0+ 0+ 0+";
    }
    void profiller()
    {
        QFETCH(QString, model);
        QFETCH(QString, beklenen);
        const TerminalProfili* p = TerminalProfilleri::bul(model);
        // The name check that follows keeps this fallback honest: a mistyped model would also land
        // here, but its name would not match the advanced entry.
        if (!p)
            p = &TerminalProfilleri::gelismis();
        QCOMPARE(p->model, model);
        QCOMPARE(gorunum(TerminalProfilleri::bilesenGoster(p->bilesenler, p->platform)), beklenen);
    }

    void modelListesi()
    {
        QCOMPARE(TerminalProfilleri::modeller().size(), 14);
        QCOMPARE(TerminalProfilleri::modeller().first().model, QStringLiteral("Casio IT600"));
        QCOMPARE(TerminalProfilleri::modeller().last().model, QStringLiteral("Unitech PA600"));
        // An unknown model gives null and not some default entry.
        QVERIFY(!TerminalProfilleri::bul(QStringLiteral("Nokia 3310")));
        // Both strings are too short on purpose: four component positions and the whole platform
        // are missing and read as "0", leaving the .NET box and locked lists.
        QCOMPARE(gorunum(TerminalProfilleri::bilesenGoster(QStringLiteral("1"), {})), QStringLiteral("N 0 0 0"));
    }

    void pencere()
    {
        Tguncellemefrm f;
        f.show();
        // isVisible() is true just for widgets in a shown window, so the checks below wait for the
        // window to be on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(f.onpanel->isVisible() && !f.cihazSecButon->isVisible());
        for (QGroupBox* b : {f.boxnetcf, f.boxveltticari, f.boxsqlce, f.boxveltgps})
            QVERIFY(b->isHidden());
        // This profile has no .NET and offers the library GPS module alone, so it covers a hidden
        // box and a list moved off entry 0.
        f.c2->setCurrentText(QStringLiteral("Asus P526"));
        f.devamEtClick();
        QVERIFY(!f.onpanel->isVisible() && f.cihazSecButon->isVisible());
        QVERIFY(f.boxveltticari->isVisible() && f.boxsqlce->isVisible() && f.boxveltgps->isVisible());
        QVERIFY(!f.boxnetcf->isVisible());
        QCOMPARE(f.veltticaricombo->currentText(), QStringLiteral("WindowsMobile 5, 6, 6.1"));
        QCOMPARE(f.gpscombo->currentText(), s("Kütüphane Destekli Modül"));
        QVERIFY(!f.gpscombo->isEnabled() && !f.veltticaricombo->isEnabled());

        f.cihazSecClick(); // back to the front panel: the advanced choice hides the model list
        // Going back swaps both things at once: the front panel returns and its own button
        // disappears.
        QVERIFY(f.onpanel->isVisible() && !f.cihazSecButon->isVisible());
        f.gelismisSecenegi->setChecked(true);
        QVERIFY(!f.c2->isVisible());
        f.devamEtClick();
        for (QGroupBox* b : {f.boxnetcf, f.boxveltticari, f.boxsqlce, f.boxveltgps})
            QVERIFY(b->isVisible());
        // With both modules offered the list goes back to the standard one, though the previous
        // profile had left it on the library module.
        QCOMPARE(f.gpscombo->currentText(), s("Standart Modül"));
        QVERIFY(f.gpscombo->isEnabled() && f.netcfcombo->isEnabled() && f.veltticaricombo->isEnabled());
        // Moves an unlocked list by hand before the picture is taken, so the picture shows a
        // changed entry.
        f.netcfcombo->setCurrentIndex(1);
        QVERIFY(QDir().mkpath(QStringLiteral(VELT_SCREENSHOT_DIR)));
        QVERIFY(f.grab().save(QStringLiteral(VELT_SCREENSHOT_DIR "/tguncellemefrm.png")));
        f.cihazSecClick();
        // Checking this again brings the model list back and makes profilUygula() read it; the
        // list still holds the earlier model until the next line.
        f.profilSecenegi->setChecked(true);
        f.c2->setCurrentText(QStringLiteral("Pdion BlueBird WinCe"));
        f.devamEtClick();
        QCOMPARE(f.netcfcombo->currentText(), QStringLiteral("WindowsCE"));
        QCOMPARE(f.veltticaricombo->currentText(), QStringLiteral("WindowsCE"));
        // The lists the advanced choice had unlocked are locked again, and the GPS box is hidden
        // again, so nothing is carried over between profiles.
        QVERIFY(!f.netcfcombo->isEnabled() && !f.veltticaricombo->isEnabled() && f.boxveltgps->isHidden());
    }

    void kurulumlar_data()
    {
        QTest::addColumn<QString>("buton");  // object of the window
        QTest::addColumn<int>("liste");       // entry of the button's list
        QTest::addColumn<QString>("dosya");
        // The list entry has no bearing on this button, as the SQL Server CE parts have one file
        // each.
        QTest::newRow("SQL CE part 2") << "sqlce2Buton" << 0 << "SQLCE20_2.exe";
        // Entry 1 is Windows CE in the platform list, which selects the second of the two .NET
        // files.
        QTest::newRow(".NET, Windows CE") << "netcfButon" << 1 << "NETCF20WCEARMV4I.exe";
        QTest::newRow("sales app, Windows Mobile") << "veltticariButon" << 0 << "KurVELTTicariMobil_WM.exe";
        QTest::newRow("GPS, library module") << "gpsButon" << 1 << "KurZUDIZURIvuruSP.exe";
    }
    void kurulumlar()
    {
        QFETCH(QString, buton);
        QFETCH(int, liste);
        QFETCH(QString, dosya);
        QTemporaryDir program;
        const QString install = program.filePath(QStringLiteral("Install"));
        // Only the expected installer exists in the folder, so a wrong choice finds no file and
        // leaves no mark.
        betikYaz(install, dosya);
        Tguncellemefrm f(nullptr, program.path());
        // The advanced choice unlocks every list, as a user would need to pick the entry under
        // test.
        f.gelismisSecenegi->setChecked(true);
        f.devamEtClick();
        for (QComboBox* c : {f.netcfcombo, f.veltticaricombo, f.gpscombo})
            c->setCurrentIndex(liste);
        // The column holds a name, not a pointer, since the window does not exist yet when the
        // rows are made. Any other name falls to the GPS button.
        QPushButton* b = buton == QLatin1String("sqlce2Buton") ? f.sqlce2Buton
                         : buton == QLatin1String("netcfButon") ? f.netcfButon
                         : buton == QLatin1String("veltticariButon") ? f.veltticariButon
                                                                      : f.gpsButon;
        // The current folder is not where installers come from.
        const QString onceki = QDir::currentPath();
        // The current folder belongs to the whole process, so it is put back right after the
        // click, before any check can leave the test.
        QDir::setCurrent(QDir::tempPath());
        b->click();
        QDir::setCurrent(onceki);
        // The installer runs detached and kur() returns at once, so the mark is polled for, up to
        // five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QDir(install).filePath(dosya + QStringLiteral(".calisti"))), 5000);
        // The two files are the script and its mark.
        QCOMPARE(QDir(install).entryList(QDir::Files).size(), 2); // no other installer ran
        f.sqlce1Buton->click(); // missing: nothing reported, nothing started
        QVERIFY(seam().shown().isEmpty());
        // The direct call shows the result that kur() drops: false for a file that is not there.
        QVERIFY(!kurulumBaslat(program.path(), QStringLiteral("Install/SQLCE20_1.exe")));
    }

    void eklentiBilgileri()
    {
        // A missing export yields "yok", so the comparison fails with a readable text and no null
        // function is called.
        const auto metin = [](const char* ad) {
            auto f = cagri<VELT_APPEXT_TextFunction>(ad);
            return f ? QString::fromUtf8(f()) : QStringLiteral("yok");
        };
        QCOMPARE(metin(appext::kNameExport), s("VELTTerminalAktarım"));
        QCOMPARE(metin(appext::kInfoExport), s("VELTTerminalAktarım, Terminal Senkronizasyon Modülü"));
        QCOMPARE(metin(appext::kVersionExport), QStringLiteral("1.00"));
        QCOMPARE(metin(appext::kAuthorExport), QStringLiteral(VELT_APPEXT_AUTHOR_TEXT));
        // The last part, AC_YUKLEMELER, is the action key that modulCalistir() passes to the run
        // entry.
        QCOMPARE(metin(appext::kMenuExport), s("VELTTerminalAktarım\\Genel İşlemler\\Ayarlar/Yüklemeler\\.\\AC_YUKLEMELER|"));
        QCOMPARE(cagri<VELT_APPEXT_IntFunction>(appext::kDistributionExport)(), 110320);
        // These entries are looked up but not called; the name is passed as the message, so a
        // failure tells which one is absent.
        for (const char* ad : {appext::kConnExport, appext::kWorkingYearExport, appext::kAddFormExport, appext::kSharedMemoryExport,
                               appext::kFolderExport, appext::kModuleRunFunctionExport, appext::kCloseAllExport})
            QVERIFY2(eklenti().resolve(ad), ad);
        QVERIFY(eklenti().resolve(appext::kRunExport)); // the client's menu runs it by this entry
    }

    // Picked in the client's extensions menu it did nothing: the host's run entry now opens
    // "Ayarlar ve Yüklemeler" as the action key does; the Eklenti Yöneticisi's "Çalıştır" too.
    void istemciMenusuAcar()
    {
        BagliEklenti b;
        QCOMPARE(b.yukle(QStringLiteral(VELT_TEST_PLUGIN_FILE), QStringLiteral("VELT_APPEXT_VELTTerminalAktarim.so")), 1);
        QCOMPARE(b.isimVeSurum(), s("VELTTerminalAktarım (1.00)"));
        // The host must have found a run function in the plug-in, otherwise its menu entry would
        // have nothing to call.
        QVERIFY(b.host.eklentiler().first().calistir);
        // Dropping whatever loading may have recorded lets the count below stand for the run
        // alone.
        seam().clear();
        // The answer is queued for the kind "guncelleme", the one calistir() names when it asks
        // the seam, so no real window blocks the test.
        seam().queueResult(QDialog::Rejected, {}, {}, QStringLiteral("guncelleme"));
        QCOMPARE(b.host.eklenti_calistir(0, 0), 0);
        QCOMPARE(seam().shown().size(), 1);
        QCOMPARE(seam().last().caption, s("Ayarlar ve Yüklemeler"));
        b.host.eklenti_tumunukapat();
    }

    void modulCalistir()
    {
        auto calistir = cagri<VELT_APPEXT_ModulCalistirFunction>(appext::kModuleRunExport);
        QVERIFY(calistir);
        // An unknown key and a null key both return 0 and open nothing, which the empty list of
        // shown dialogs confirms.
        QCOMPARE(calistir("AC_BASKA", 0), 0);
        QCOMPARE(calistir(nullptr, 0), 0);
        QVERIFY(seam().shown().isEmpty());
        seam().queueResult(QDialog::Rejected, {}, {}, QStringLiteral("guncelleme"));
        // The second argument differs from the other calls and the outcome is the same: 0
        // returned, one dialog shown.
        QCOMPARE(calistir("AC_YUKLEMELER", 7), 0);
        QCOMPARE(seam().shown().size(), 1);
        QCOMPARE(seam().last().caption, s("Ayarlar ve Yüklemeler"));
        // The constructor gives the window this object name, so a window left alive after the call
        // would be found among the top-level widgets.
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(w->objectName() != QLatin1String("Tguncellemefrm")); // freed after closing
    }

    void pencereGeriVerilir()
    {
        // The window is shown for real here, so its owner can be read; a timer closes it.
        auto handle = cagri<VELT_APPEXT_HandleSetter>(appext::kSettingsHandleExport);
        auto kapat = cagri<void (*)()>(appext::kCloseAllExport);
        auto calistir = cagri<VELT_APPEXT_ModulCalistirFunction>(appext::kModuleRunExport);
        QWidget a, b;
        a.setObjectName(QStringLiteral("a"));
        b.setObjectName(QStringLiteral("b"));
        // Opens the window and returns its owner's object name: "-" for a window without an owner,
        // "yok" if no modal window came up.
        const auto sahibi = [&] {
            QString ad = QStringLiteral("yok");
            // Queued before the call because calistir() blocks in the dialog's own loop; the timer
            // fires inside that loop, while the captured text is still alive.
            QTimer::singleShot(0, [&] {
                if (QWidget* m = QApplication::activeModalWidget()) {
                    ad = m->parentWidget() ? m->parentWidget()->objectName() : QStringLiteral("-");
                    // Closing ends the modal loop, and the blocked call below returns.
                    m->close();
                }
            });
            calistir("AC_YUKLEMELER", 0);
            return ad;
        };
        // With scripting on, the seam would answer in place of the window and there would be no
        // owner to read.
        seam().setScripted(false);
        handle(&a);
        // Two owners are given in turn: the window is expected to belong to the later one, b, and
        // after the close-all call to a again.
        handle(&b);
        const QString once = sahibi();
        kapat();
        const QString sonra = sahibi();
        // Scripting and handles are restored before the comparisons, since a failed comparison
        // leaves the test at once.
        seam().setScripted(true);
        handle(nullptr); // a and b go away with this test
        handle(nullptr);
        QCOMPARE(once, QStringLiteral("b"));
        QCOMPARE(sonra, QStringLiteral("a"));
    }

    void yetkiSayfasi_data()
    {
        QTest::addColumn<QString>("haklar");
        QTest::addColumn<int>("sonuc");
        QTest::addColumn<QString>("cevap");
        // With no stored rights, each row falls back to its default: "0" for the five switches and
        // six zeros for the card flags.
        QTest::newRow("empty, unchanged") << "" << scm::kKabul
                                          << "M_TERMINALTANIM=0|M_VERIAL=0|M_VERIGONDER=0|M_DEPOHAREKETAKTARIM=0|"
                                             "M_AYARLARYUKLEMELER=0|TERMINALTANIM=000000|//";
        // Four rules in one row: "X" is not "1" and comes back as 0, a "1" stays, the short flag
        // text "11" is returned without padding, and the unknown key BASKA is dropped.
        QTest::newRow("values kept, X is no")
            << "M_VERIAL=X|M_VERIGONDER=1|TERMINALTANIM=11|BASKA=1|" << scm::kKabul
            << "M_TERMINALTANIM=0|M_VERIAL=0|M_VERIGONDER=1|M_DEPOHAREKETAKTARIM=0|M_AYARLARYUKLEMELER=0|TERMINALTANIM=11|//";
        // A cancelled page returns the fixed text "X//" and none of the values.
        QTest::newRow("cancelled") << "M_VERIAL=1|" << scm::kRed << "X//";
    }
    void yetkiSayfasi()
    {
        QFETCH(QString, haklar);
        QFETCH(int, sonuc);
        QFETCH(QString, cevap);
        auto f = cagri<VELT_APPEXT_SrvModulYetkiFunction>(appext::kRightsEditorExport);
        QVERIFY(f);
        // The page asks the seam under the kind "parametre2"; the queued result decides between
        // accepting and cancelling.
        seam().queueResult(sonuc, {}, {}, QStringLiteral("parametre2"));
        QCOMPARE(QString::fromUtf8(f("ali", haklar.toUtf8().constData())), cevap);
        QCOMPARE(seam().last().caption, s("VELTTerminalAktarim Modül Yetkileri"));
    }

    void yetkiSayfasiGosterilenler()
    {
        // Shown texts as the page builds them: "X" reads as "Hayır", a short flag string padded.
        auto f = cagri<VELT_APPEXT_SrvModulYetkiFunction>(appext::kRightsEditorExport);
        seam().queueResult(scm::kKabul, {}, {}, QStringLiteral("parametre2"));
        // The page has to run first, as the shown texts read below are those it built.
        f("ali", "M_VERIAL=X|M_VERIGONDER=1|TERMINALTANIM=11|");
        const auto gosterilen = [](const char* anahtar) { return VELT_SCM_parametre2_ver_degerstr(anahtar); };
        QCOMPARE(QString::fromUtf8(gosterilen("M_VERIAL")), s("Hayır"));
        QCOMPARE(QString::fromUtf8(gosterilen("M_VERIGONDER")), s("Evet"));
        // Two set flags out of six give two names, each followed by a slash; the padded ones add
        // nothing.
        QCOMPARE(QString::fromUtf8(gosterilen("TERMINALTANIM")), s("İzleme/Kaydetme/"));
    }
};

// Supplies main() with a QApplication, which the widgets in these tests need.
QTEST_MAIN(TstTerminalAktarim)
#include "tst_terminalaktarim.moc"
