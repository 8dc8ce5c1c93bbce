// The server manager's scan of a PLG/ folder that holds the built client-module plug-in: it is
// listed with its texts, its rights editor and its settings editor.
#include "app_extensions.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TstVeltticariYonetici : public QObject {
    Q_OBJECT
private slots:
    void tarama()
    {
        QTemporaryDir plg;
        QVERIFY(QFile::copy(QStringLiteral(VELT_TEST_PLUGIN_FILE), plg.filePath(QStringLiteral("VELT_APPEXT_VELTTicari.so"))));
        manager::setAppExtensionFolder(plg.path());
        const QList<manager::AppExtensionEntry> entries = manager::appext_tara();
        QCOMPARE(entries.size(), 1);
        const manager::AppExtensionEntry& e = entries.first();
        QCOMPARE(e.fileName, QStringLiteral("VELT_APPEXT_VELTTicari.so"));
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
