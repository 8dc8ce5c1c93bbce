// The server manager's scan of a PLG/ folder that holds the built client-module plug-in: it is
// listed with its texts, its rights editor and its settings editor.
#include "app_extensions.h"

#include <algorithm>

#include <QApplication>
#include <QTest>

class TstVeltticariYonetici : public QObject {
    Q_OBJECT
private slots:
    void tarama()
    {
        // The manager's staged PLG/: the plug-in finds the libraries it links one folder up.
        manager::setAppExtensionFolder(QStringLiteral(VELT_TEST_MANAGER_PLG));
        const QList<manager::AppExtensionEntry> entries = manager::appext_tara();
        const auto it = std::find_if(entries.begin(), entries.end(), [](const manager::AppExtensionEntry& x) {
            return x.fileName == QLatin1String("VELT_APPEXT_VELTTicari.so");
        });
        QVERIFY(it != entries.end());
        const manager::AppExtensionEntry& e = *it;
        QCOMPARE(manager::moduleName(e.fileName), QStringLiteral("VELT_APPEXT_VELTTicari.dll"));
        QCOMPARE(e.name, QStringLiteral("VELTTicari"));
        QCOMPARE(e.description, QStringLiteral("VELTTicari"));
        QCOMPARE(e.version, QStringLiteral("1.02"));
        QCOMPARE(e.author, QStringLiteral(VELT_APPEXT_AUTHOR_TEXT));
        QVERIFY(e.rightsEditor);
        QVERIFY(e.settingsEditor);
    }
};

QTEST_MAIN(TstVeltticariYonetici)
#include "tst_veltticari_yonetici.moc"
