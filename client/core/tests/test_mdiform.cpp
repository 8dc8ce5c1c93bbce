// The main window's shell offscreen: labels and title of a login, and its screenshot.
#include "mdiform.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

class TestMdiform : public QObject {
    Q_OBJECT
private slots:
    void labelsTitleAndScreenshot()
    {
        core::Tmdiform window;
        window.basliklariYaz(QStringLiteral("5.0.0"), QStringLiteral("Demo Ticaret A.Ş."), QStringLiteral("2026"),
                             QStringLiteral("Demo Kullanıcı"));
        QCOMPARE(window.surumlabel->text(), QStringLiteral("Sürüm 5.0.0"));
        QCOMPARE(window.firmalabel->text(), QStringLiteral("Demo Ticaret A.Ş. (2026)"));
        QCOMPARE(window.kullanicilabel->text(), QStringLiteral("Kullanıcı :Demo Kullanıcı"));
        QCOMPARE(window.windowTitle(), QStringLiteral("VELTTicari-VELTEntegre Sürüm 5.0.0 - Demo Ticaret A.Ş. (2026)"));
        window.resize(900, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int desktop = window.centralWidget()->height();
        QCOMPARE(window.kullanicilabel->y(), desktop - 37);
        QCOMPARE(window.surumlabel->x(), 20);
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/client_screenshots");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(window.grab().save(folder + QStringLiteral("/mdiform.png")));
    }
};

QTEST_MAIN(TestMdiform)
#include "test_mdiform.moc"
