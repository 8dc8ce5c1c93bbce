// The client's application-extension host on real plug-in libraries copied into a temporary
// Eklentiler/: the "Eklentiler" menu, the binding order with the login's values and a change of
// user, the rights callback, running, closing once, files that are not plug-ins, and the
// extension manager with its screenshot.
#include "eklenti_host.h"
#include "eklentiyoneticisifrm.h"
#include "formliste.h"
#include "recording_exports.h"
#include "startup_fixture.h"

#include "dbupdate/firm_test_database.h"
#include "ui/dialog_seam.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using startuptest::Fixture;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// A program folder whose Eklentiler/ holds copies of the named test plug-ins.
struct ProgramFolder {
    QTemporaryDir dir;
    explicit ProgramFolder(const QStringList& plugins)
    {
        QDir().mkpath(eklentiler());
        for (const QString& p : plugins)
            QFile::copy(QStringLiteral(VELT_TEST_APPEXT_DIR "/") + p + QStringLiteral(".so"),
                        eklentiler() + u'/' + p + QStringLiteral(".so"));
    }
    QString path() const { return dir.path() + u'/'; }
    QString eklentiler() const { return dir.path() + QStringLiteral("/Eklentiler"); }
    QString plugin(const QString& name) const { return eklentiler() + u'/' + name + QStringLiteral(".so"); }
    // The file on disk of a loaded extension, whose stored name ends in ".dll".
    QString fileOf(const core::Eklenti& e) const { return plugin(QFileInfo(e.dosyaAdi).completeBaseName()); }
};

// What a plug-in noted of the host's calls, one line each.
QStringList pluginLog(const QString& path)
{
    QLibrary library(path);
    auto log = reinterpret_cast<const char* (*)()>(library.resolve("VELT_TEST_Kayit"));
    return log ? QString::fromUtf8(log()).split(u'\n', Qt::SkipEmptyParts) : QStringList{QStringLiteral("yüklenmedi")};
}

void clearLog(const QString& path)
{
    QLibrary library(path);
    if (auto clear = reinterpret_cast<void (*)()>(library.resolve("VELT_TEST_Sifirla")))
        clear();
}

QStringList menuTexts(const QMenu* menu)
{
    QStringList texts;
    for (const QAction* a : menu->actions())
        texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

const QStringList kBinding{"Isim", "Bilgi", "Hazirlayan", "Surum", "Handle", "Conn"};
const QStringList kCallbacks{"FormEkle", "FormKaldir", "FormGetir", "ModulYetki", "IslemAc"};

} // namespace

class TestEklentiler : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
        ui::DialogSeam::instance().setScripted(true);
        startuptest::installStandIns();
    }

    void menuListsLoadedPluginsAndRunsThePickedOne()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connectionText());
        ProgramFolder folder({QStringLiteral("VELT_APPEXT_TestKayit"), QStringLiteral("VELT_APPEXT_TestIkinci")});
        QFile text(folder.plugin(QStringLiteral("VELT_APPEXT_Bozuk")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("bu bir kütüphane değil\n");
        text.close();
        core::Tmdiform& w = *f.window;
        w.programKlasoru = folder.path();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("eklenti atlandı: .*VELT_APPEXT_Bozuk\\.so")));
        w.eklentiMenusuOlustur();

        const core::EklentiHost& host = w.eklentiHost();
        QCOMPARE(host.sayi(), 2);
        QStringList expected;
        for (const core::Eklenti& e : host.eklentiler())
            expected << e.isim + QStringLiteral(" (") + e.surum + u')';
        QCOMPARE(QSet<QString>(expected.begin(), expected.end()),
                 (QSet<QString>{s("Kayıt Eklentisi (1.4)"), s("İkinci Eklenti (2.0)")}));
        QCOMPARE(menuTexts(w.eklentilerMenusu), expected + QStringList({"-", s("Eklenti Yöneticisi")}));
        QCOMPARE(host.eklentiler().at(0).dosyaAdi.endsWith(QStringLiteral(".dll")), true);

        const QString first = folder.fileOf(host.eklentiler().at(0)), second = folder.fileOf(host.eklentiler().at(1));
        w.eklentilerMenusu->actions().at(1)->trigger();
        QCOMPARE(pluginLog(second).last(), QStringLiteral("Calistir(0)"));
        QVERIFY(!pluginLog(first).contains(QStringLiteral("Calistir(0)")));
        QCOMPARE(w.eklentiHost().eklenti_calistir(1, 2), 42);
        QCOMPARE(w.eklentiHost().eklenti_calistir(7, 0), 0); // no such extension
    }

    void noPluginGivesTheDisabledItem()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connectionText());
        ProgramFolder folder({});
        f.window->programKlasoru = folder.path();
        f.window->eklentiMenusuOlustur();
        QMenu* menu = f.window->eklentilerMenusu;
        QCOMPARE(menuTexts(menu), (QStringList{s("<Kütüphanede Hiçbir VELTEntegre Eklentisi Bulunamadı>"), "-",
                                               s("Eklenti Yöneticisi")}));
        QVERIFY(!menu->actions().first()->isEnabled());
        menu->actions().first()->trigger(); // runs nothing
        QCOMPARE(f.window->eklentiHost().sayi(), 0);
    }

    void partialPluginsBindWithoutError()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connectionText());
        ProgramFolder folder({QStringLiteral("VELT_APPEXT_TestSade"), QStringLiteral("VELT_APPEXT_TestPencere")});
        f.window->programKlasoru = folder.path();
        f.window->eklentiMenusuOlustur();
        QCOMPARE(f.window->eklentiHost().sayi(), 2);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(f.window->eklentiHost().eklenti_calistir(i, 0), 40);
        QCOMPARE(pluginLog(folder.plugin(QStringLiteral("VELT_APPEXT_TestSade"))),
                 (QStringList{"Isim", "Bilgi", "Hazirlayan", "Surum", "Calistir(0)"}));
        QCOMPARE(pluginLog(folder.plugin(QStringLiteral("VELT_APPEXT_TestPencere"))),
                 (QStringList{"Isim", "Bilgi", "Hazirlayan", "Surum", "Handle", "Calistir(0)"}));
        f.window->eklentiHost().eklenti_tumunukapat(); // neither has a close entry
    }

    void failuresInsideAPluginAreCaught()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connectionText());
        ProgramFolder folder({QStringLiteral("VELT_APPEXT_TestHata"), QStringLiteral("VELT_APPEXT_TestSade")});
        core::Tmdiform& w = *f.window;
        w.programKlasoru = folder.path();
        w.kancalar.eklentiTumunuKapat = [&w] { w.eklentiHost().eklenti_tumunukapat(); };
        w.eklentiMenusuOlustur();
        QCOMPARE(w.eklentiHost().sayi(), 2);
        const int faulty = w.eklentiHost().eklentiler().at(0).isim == s("Hatalı Eklenti") ? 0 : 1;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("VELT_APPEXT_TestHata.dll, VELT_APPEXT_Calistir: eklenti")));
        w.eklentilerMenusu->actions().at(faulty)->trigger();
        QCOMPARE(w.eklentiHost().eklenti_calistir(1 - faulty, 0), 40); // the other one still runs
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("VELT_APPEXT_TumunuKapat: kapan")));
        w.kapanisIslemleri();
        const QStringList log = pluginLog(folder.plugin(QStringLiteral("VELT_APPEXT_TestHata")));
        QCOMPARE(log.mid(log.size() - 2), (QStringList{"Calistir(0)", "TumunuKapat"}));
        QVERIFY(log.contains(QStringLiteral("Parola=JXQ"))); // no setting: the built-in default
    }

    void bindingOrderLoginValuesAndChangeOfUser()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connectionText());
        ProgramFolder folder({QStringLiteral("VELT_APPEXT_TestKayit")});
        const QString plugin = folder.plugin(QStringLiteral("VELT_APPEXT_TestKayit"));
        {
            QSettings ini(folder.path() + QStringLiteral("VELTEntegre.ini"), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Eklentiler/Parola"), QStringLiteral("gizli-42"));
        }
        core::Tmdiform& w = *f.window;
        w.programKlasoru = folder.path();
        w.kancalar.eklentiTumunuKapat = [&w] { w.eklentiHost().eklenti_tumunukapat(); };
        QVERIFY(f.showAndWait()); // the start-up loads the extensions
        QCOMPARE(pluginLog(plugin), kBinding + QStringList({"FirmaIsim=ACME", "Kullanici=ali", "Parola=gizli-42"}) + kCallbacks);
        QCOMPARE(menuTexts(w.eklentilerMenusu).first(), s("Kayıt Eklentisi (1.4)"));

        // The rights callback answers the login's value, "X" for an undefined one.
        f.login->moduleRights[QStringLiteral("VELT_APPEXT_TelefonRehberi.dll|K")] = QStringLiteral("1");
        QLibrary library(plugin);
        auto ask = reinterpret_cast<const char* (*)(const char*, const char*)>(library.resolve("VELT_TEST_YetkiSor"));
        QVERIFY(ask);
        QCOMPARE(QString::fromUtf8(ask("VELT_APPEXT_TelefonRehberi.dll", "K")), QStringLiteral("1"));
        QCOMPARE(QString::fromUtf8(ask("VELT_APPEXT_TelefonRehberi.dll", "Y")), QStringLiteral("X"));

        // A change of user binds the same library again with the new user and firm.
        clearLog(plugin);
        f.login->values[QStringLiteral("KULLANICI")] = QStringLiteral("veli");
        f.login->values[QStringLiteral("FIRMA")] = QStringLiteral("BETA");
        QSignalSpy done(&w, &core::Tmdiform::baslangicBitti);
        QVERIFY(w.kullaniciDegistir());
        QVERIFY(done.wait(10000));
        QCOMPARE(pluginLog(plugin), kBinding + QStringList({"FirmaIsim=BETA", "Kullanici=veli", "Parola=gizli-42"}) + kCallbacks);
        QCOMPARE(w.eklentiHost().sayi(), 1);

        // Closing: the close entry once per run, however often the closing steps run.
        clearLog(plugin);
        w.kapanisIslemleri();
        w.kapanisIslemleri();
        QCOMPARE(pluginLog(plugin), QStringList{"TumunuKapat"});
    }

    void passwordSettingDefaultsToTheBuiltInText()
    {
        QTemporaryDir dir;
        QCOMPARE(core::eklenti_parolasi(dir.filePath(QStringLiteral("VELTEntegre.ini"))), QStringLiteral("JXQ"));
    }

    void managerShowsOnePanelPerPlugin()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Fixture f(tdb->connectionText());
        ProgramFolder folder({QStringLiteral("VELT_APPEXT_TestKayit"), QStringLiteral("VELT_APPEXT_TestIkinci")});
        core::Tmdiform& w = *f.window;
        w.programKlasoru = folder.path();
        w.eklentiMenusuOlustur();
        w.eklentilerMenusu->actions().last()->trigger(); // "Eklenti Yöneticisi"
        auto* manager = qobject_cast<core::Teklentiyoneticisifrm*>(w.eklentiYoneticisi());
        QVERIFY(manager);
        QVERIFY(QTest::qWaitForWindowExposed(manager));
        QCOMPARE(manager->windowTitle(), s("Eklentiler Yöneticisi"));
        QCOMPARE(manager->size(), QSize(618, 433));
        QCOMPARE(manager->icPanel()->height(), 2 * 111 + 12);
        QCOMPARE(w.formListe().acikPencereler(), QList<QWidget*>{manager});

        const core::Eklenti& e = w.eklentiHost().eklentiler().at(1);
        QWidget* panel = manager->paneller().at(1);
        QCOMPARE(panel->geometry().top(), 111);
        QCOMPARE(panel->height(), 111);
        const auto label = [panel](const char* name) { return panel->findChild<QLabel*>(QLatin1String(name))->text(); };
        QCOMPARE(label("isim"), e.isim);
        QCOMPARE(label("bilgi"), s("Deneme eklentisi: host'un çağrılarını yazar"));
        QCOMPARE(label("dll"), QStringLiteral("Dll : ") + e.dosyaAdi);
        QCOMPARE(label("surum"), QStringLiteral("Surum : ") + e.surum);
        QCOMPARE(label("hazirlayan"), s("Hazırlayan : Deneme Ekibi"));
        QPushButton* run = manager->calistirButonlari().at(1);
        QCOMPARE(run->text(), s("Çalıştır"));
        QCOMPARE(run->geometry(), QRect(475, 78, 112, 24));
        const QString second = folder.fileOf(e);
        QTest::mouseClick(run, Qt::LeftButton);
        QCOMPARE(pluginLog(second).last(), QStringLiteral("Calistir(0)"));
        ui::DialogSeam::instance().clear();
        QObject stranger;
        manager->calistirTikla(&stranger); // a button of no extension
        QCOMPARE(ui::DialogSeam::instance().shown().size(), 1);
        QCOMPARE(ui::DialogSeam::instance().shown().first().text, s("Eklenti ile Habeleşilemiyor"));

        // A second open shows the same window; it leaves the bar when closed.
        w.eklentiYoneticisiAc();
        QCOMPARE(w.eklentiYoneticisi(), manager);
        const QString shot = QCoreApplication::applicationDirPath() + QStringLiteral("/client_screenshots");
        QDir().mkpath(shot);
        QVERIFY(manager->grab().save(shot + QStringLiteral("/eklentiyoneticisifrm.png")));
        QTest::keyClick(manager, Qt::Key_Escape);
        QTRY_VERIFY(!w.eklentiYoneticisi());
        QCOMPARE(w.formListe().acikSayisi(), 0);
    }
};

QTEST_MAIN(TestEklentiler)
#include "test_eklentiler.moc"
