// The server-extension host over test plug-ins in a temporary PLG/ folder: the scan and its
// cut texts, the list window and the tray items, a plug-in gone before its run, and the command
// callback with the service stopped and running.
#include "manager_fixture.h"

#include "admin_channel.h"
#include "eklentifrm.h"
#include "mainfrm.h"
#include "manager_form.h"
#include "manager_settings.h"
#include "srvext_host.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <dlfcn.h>

using namespace manager;
using namespace fixture;

namespace {

const QStringList kTestPlugins{QStringLiteral("VELT_SRVEXT_TestLong"), QStringLiteral("VELT_SRVEXT_TestShortcut"),
                               QStringLiteral("VELT_SRVEXT_TestNoStart")};

int entryOf(const QString& fileName)
{
    const QList<SrvextEntry>& list = srvextEntries();
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).fileName == fileName)
            return i;
    return -1;
}

bool loaded(const QString& path)
{
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

QStringList menuItems(QMenu* menu)
{
    QStringList items;
    for (QAction* a : menu->actions())
        items << a->text();
    return items;
}

QMenu* appsMenu(Tmainfrm& tray)
{
    for (QAction* a : tray.RxPopupMenu1()->actions())
        if (a->menu() && a->text() == QStringLiteral("Sunucu Uygulamaları"))
            return a->menu();
    return nullptr;
}

} // namespace

class TstManagerSrvext : public QObject {
    Q_OBJECT
    QTemporaryDir plg_;
    QTemporaryDir logDir_; // the run log lies outside the scanned plug-in folder, in this run's own folder
    QString runLog_;

    QString pluginPath(const QString& base) const { return plg_.filePath(base + QStringLiteral(".so")); }
    void install(const QStringList& plugins)
    {
        for (const QString& p : plugins)
            QVERIFY(QFile::copy(QStringLiteral(VELT_SRVEXT_TEST_DIR "/") + p + QStringLiteral(".so"), pluginPath(p)));
    }
    void emptyFolder()
    {
        QDir dir(plg_.path());
        for (const QString& f : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            QVERIFY(QFileInfo(dir.filePath(f)).isDir() ? QDir(dir.filePath(f)).removeRecursively() : dir.remove(f));
    }
    QStringList runLines() const
    {
        QFile f(runLog_);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
        lines.removeLast(); // after the closing line end
        return lines;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(plg_.isValid() && logDir_.isValid());
        setSrvextFolder(plg_.path());
        runLog_ = logDir_.filePath(QStringLiteral("srvext_run.log"));
        qputenv("VELT_TEST_SRVEXT_LOG", QFile::encodeName(runLog_));
    }
    void init()
    {
        reset();
        emptyFolder();
        QFile::remove(runLog_);
    }

    void scanListsUsablePluginsWithCutTexts()
    {
        install(kTestPlugins);
        QFile junk(plg_.filePath(QStringLiteral("VELT_SRVEXT_Bozuk.so")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("no library");
        junk.close();
        QVERIFY(QDir(plg_.path()).mkdir(QStringLiteral("VELT_SRVEXT_Klasor.so")));
        QVERIFY(QFile::copy(QStringLiteral(VELT_SRVEXT_TEST_DIR "/VELT_SRVEXT_TestShortcut.so"),
                            plg_.filePath(QStringLiteral("BASKA_Eklenti.so"))));

        // The file that is no library is left out without a message; the log names it and why.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("sunucu eklentisi atlandı: .*/VELT_SRVEXT_Bozuk\\.so \\(.+\\)")));
        QCOMPARE(srvext_tara(), 2);
        QCOMPARE(entryOf(QStringLiteral("VELT_SRVEXT_TestNoStart.dll")), -1);
        const SrvextEntry longOne = srvextEntries().at(entryOf(QStringLiteral("VELT_SRVEXT_TestLong.dll")));
        QCOMPARE(longOne.name, QString(150, u'A') + QString(105, u'B'));
        QCOMPARE(longOne.version, QStringLiteral("1234567890"));
        QCOMPARE(longOne.description, QStringLiteral("Deneme Eklentisi"));
        QCOMPARE(longOne.author, QStringLiteral("Deneme"));
        QVERIFY(!longOne.shortcut);
        QVERIFY(srvextEntries().at(entryOf(QStringLiteral("VELT_SRVEXT_TestShortcut.dll"))).shortcut);
        for (const QString& p : kTestPlugins)
            QVERIFY2(!loaded(pluginPath(p)), qPrintable(p));
        QCOMPARE(srvext_tara(), 2); // a scan starts from an empty list

        Teklentifrm* window = eklenti_ac();
        QVERIFY(window->emptyText->isHidden());
        QCOMPARE(window->runButtons.size(), 2);
        const int row = entryOf(QStringLiteral("VELT_SRVEXT_TestLong.dll"));
        QCOMPARE(window->fileLabels.at(row)->text(), QStringLiteral("VELT_SRVEXT_TestLong.dll [S:1234567890]"));
        QCOMPARE(window->nameLabels.at(row)->text(), longOne.name);
        QCOMPARE(window->runButtons.at(row)->text(), QStringLiteral("Çalıştır"));
        QCOMPARE(window->runButtons.at(row)->size(), QSize(54, 51));
        screenshot(window, QStringLiteral("eklentifrm"));
        window->close();

        auto tray = trayFor(freePort());
        tray->setServerApplications(srvextShortcuts);
        tray->menuAcilis();
        QCOMPARE(menuItems(appsMenu(*tray)), QStringList{QStringLiteral("Kısayol Uygulaması")});
    }

    void emptyFolderShowsPlaceholders()
    {
        QCOMPARE(srvext_tara(), 0);
        Teklentifrm* window = eklenti_ac();
        QVERIFY(window->emptyText->isVisible());
        QCOMPARE(window->emptyText->text(), QStringLiteral("[ Hiçbir Sunucu Uygulaması Bulunamadı ]"));
        screenshot(window, QStringLiteral("eklentifrm_bos"));
        window->close();
        auto tray = trayFor(freePort());
        tray->setServerApplications(srvextShortcuts);
        tray->menuAcilis();
        QCOMPARE(menuItems(appsMenu(*tray)), QStringList{QStringLiteral("<Hiçbir Sunucu Uygulaması Kısayolu Bulunamadı>")});
    }

    void pluginGoneBeforeItsRun()
    {
        install({QStringLiteral("VELT_SRVEXT_TestLong")});
        Teklentifrm* window = eklenti_ac();
        QVERIFY(QFile::remove(pluginPath(QStringLiteral("VELT_SRVEXT_TestLong"))));
        window->runButtons.at(0)->click();
        QCOMPARE(shownTexts(QStringLiteral("hata")),
                 (QStringList{QStringLiteral("Sunucu Eklenti Başlatma Prosedürü Yüklenemedi!"), QStringLiteral("Eklenti Bozuldu!")}));
        window->close();
        QVERIFY(!srvext_calistir(5));
    }

    // A row runs the plug-in it shows, though another window's scan or the tray menu's opening
    // rebuilt the list after one of the files went: the row of the gone file says it cannot be
    // loaded and runs no other plug-in, the row of the one left runs it.
    void rowRunsItsOwnPluginAfterARescan()
    {
        for (const QString& copy : {QStringLiteral("VELT_SRVEXT_Birinci"), QStringLiteral("VELT_SRVEXT_Ikinci")})
            QVERIFY(QFile::copy(QStringLiteral(VELT_SRVEXT_TEST_DIR "/VELT_SRVEXT_TestLong.so"), pluginPath(copy)));
        QVERIFY(QFile::copy(QStringLiteral(VELT_SRVEXT_TEST_DIR "/VELT_SRVEXT_TestShortcut.so"),
                            pluginPath(QStringLiteral("VELT_SRVEXT_Kisayol"))));
        auto tray = trayFor(freePort());
        tray->setServerApplications(srvextShortcuts);
        tray->menuAcilis();
        QAction* shortcut = appsMenu(*tray)->actions().value(0);
        QVERIFY(shortcut && shortcut->text() == QStringLiteral("Kısayol Uygulaması"));

        Teklentifrm* window = eklenti_ac();
        QCOMPARE(window->runButtons.size(), 3);
        const int kisayolRow = entryOf(QStringLiteral("VELT_SRVEXT_Kisayol.dll"));
        const int firstRow = kisayolRow == 0 ? 1 : 0;
        const QString gone = window->fileLabels.at(firstRow)->text().section(u'.', 0, 0);
        QVERIFY(QFile::remove(pluginPath(gone)));
        QCOMPARE(srvext_tara(), 2); // as the tray menu's next opening or a second list window scans

        // Each row of the window of the first scan: the gone file's and the others'.
        for (int row = 0; row < 3; ++row) {
            QFile::remove(runLog_);
            reset();
            window->runButtons.at(row)->click();
            if (row == firstRow) {
                QCOMPARE(shownTexts(QStringLiteral("hata")), (QStringList{QStringLiteral("Sunucu Eklenti Başlatma Prosedürü Yüklenemedi!"),
                                                                          QStringLiteral("Eklenti Bozuldu!")}));
                QVERIFY2(runLines().isEmpty(), "another plug-in ran in place of the gone one");
            } else {
                QVERIFY2(shownTexts(QStringLiteral("hata")).isEmpty(), qPrintable(window->fileLabels.at(row)->text()));
                QCOMPARE(runLines().value(0), QStringLiteral("1"));
            }
        }
        window->close();

        // The tray item of the menu built before runs its own plug-in after the list changed.
        QVERIFY(QFile::remove(pluginPath(QStringLiteral("VELT_SRVEXT_Kisayol"))));
        QVERIFY(QFile::copy(QStringLiteral(VELT_SRVEXT_TEST_DIR "/VELT_SRVEXT_TestLong.so"), pluginPath(gone)));
        QCOMPARE(srvext_tara(), 2);
        QFile::remove(runLog_);
        reset();
        shortcut->trigger();
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{QStringLiteral("Sunucu Eklenti Başlatma Prosedürü Yüklenemedi!")});
        QVERIFY2(runLines().isEmpty(), "the tray item ran another plug-in");
    }

    // The system's own plug-ins as the build stages them: only the backup asks for a tray item.
    void realPlugins()
    {
        setSrvextFolder(QStringLiteral(VELT_MANAGER_PLG));
        QCOMPARE(srvext_tara(), 3);
        const SrvextEntry backup = srvextEntries().at(entryOf(QStringLiteral("VELT_SRVEXT_DBBackUp.dll")));
        QCOMPARE(backup.name, QStringLiteral("Yedekleme Uygulaması"));
        QCOMPARE(backup.version, QStringLiteral("1.02"));
        const SrvextEntry newdb = srvextEntries().at(entryOf(QStringLiteral("VELT_SRVEXT_NewDB.dll")));
        QCOMPARE(newdb.description, QStringLiteral("VELTTicari Veritabanı Oluşturma Eklentisi"));
        QVERIFY(!newdb.shortcut);
        const int dbupdate = entryOf(QStringLiteral("VELT_SRVEXT_DBUpdate.dll"));
        QVERIFY(dbupdate >= 0);
        QCOMPARE(srvextEntries().at(dbupdate).name, QStringLiteral("Veritabanı Güncelleme"));
        QVERIFY(!srvextEntries().at(dbupdate).shortcut);
        QStringList names;
        for (const ServerAppShortcut& s : srvextShortcuts())
            names << s.name;
        setSrvextFolder(plg_.path());
        QCOMPARE(names, QStringList{QStringLiteral("Yedekleme Uygulaması")});
    }

    void callbackWithServiceStopped()
    {
        install({QStringLiteral("VELT_SRVEXT_TestLong")});
        auto tray = trayFor(freePort());
        QCOMPARE(srvext_tara(), 1);
        QVERIFY(srvext_calistir(0));
        QCOMPARE(runLines(), (QStringList{QStringLiteral("1"), QStringLiteral("W1"), QStringLiteral("W1"), QStringLiteral("W1")}));
        QVERIFY(!loaded(pluginPath(QStringLiteral("VELT_SRVEXT_TestLong"))));
        QVERIFY(shownTexts(QStringLiteral("hata")).isEmpty());
    }

    void callbackCarriesTheLoginToTheService()
    {
        ServerProcess server;
        QVERIFY(server.start());
        Tmainfrm tray(settingsFor(server));
        install({QStringLiteral("VELT_SRVEXT_TestShortcut")});
        QCOMPARE(srvext_tara(), 1);
        answer(kAccept, kAdminLogin); // the protected list command asks for the login first
        QVERIFY(srvext_calistir(0));
        // A service without firms answers the list empty; the token of that login stays.
        QCOMPARE(runLines(), (QStringList{QStringLiteral("1"), QString(), QString(), QStringLiteral("OK")}));
        QVERIFY(tray.channel().hasToken());
    }
};

QTEST_MAIN(TstManagerSrvext)
#include "tst_manager_srvext.moc"
