// Qt's own dialogs in Turkish once the translations are loaded: the standard buttons, the file
// dialog's labels (Qt's own dialog, as under a desktop without a portal) and a screenshot of it.
#include "ui/qt_translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

class TstQtTranslations : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this before the other tests and skips them if it fails. The translations must be
    // loaded first because the widgets fetch their texts as they are built.
    void initTestCase() { QVERIFY(ui::loadQtTurkish(*qApp)); }

    void standardButtons_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("cancel") << int(QDialogButtonBox::Cancel) << QStringLiteral("İptal");
        QTest::newRow("yes") << int(QDialogButtonBox::Yes) << QStringLiteral("Evet");
        QTest::newRow("no") << int(QDialogButtonBox::No) << QStringLiteral("Hayır");
        QTest::newRow("save") << int(QDialogButtonBox::Save) << QStringLiteral("Kaydet");
    }
    void standardButtons()
    {
        QFETCH(int, button);
        QFETCH(QString, text);
        const auto which = QDialogButtonBox::StandardButton(button);
        QDialogButtonBox box(which);
        // The mnemonic marker is removed from a copy of the text, so the comparison does not
        // depend on which letter carries it.
        QCOMPARE(box.button(which)->text().remove(u'&'), text);
    }

    void fileDialogLabels()
    {
        QFileDialog dialog(nullptr, QStringLiteral("Yedek Dosyası"), QDir::tempPath());
        // A native dialog would offer no child labels or button box to look up.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.show();
        QStringList labels;
        for (const QLabel* l : dialog.findChildren<QLabel*>())
            labels << l->text().remove(u'&');
        // Only the absence of the English labels is checked, so their Turkish wording may change
        // freely; a failure prints every label found.
        for (const char* english : {"Look in:", "File name:", "Files of type:"})
            QVERIFY2(!labels.contains(QLatin1String(english)), qPrintable(labels.join(u'|')));
        const QString cancel = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text().remove(u'&');
        QCOMPARE(cancel, QStringLiteral("İptal"));
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/ui_screenshots");
        // An existing folder is no error for mkpath; if it cannot be made, the save below returns
        // false and fails the test.
        QDir().mkpath(folder);
        QVERIFY(dialog.grab().save(folder + QStringLiteral("/qt_file_dialog_tr.png")));
    }
};

QTEST_MAIN(TstQtTranslations)
#include "tst_qt_translations.moc"
