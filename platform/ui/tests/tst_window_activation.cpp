// After a modal dialog closes, the window that opened it is active again, so its shortcut keys
// work, whether or not a window manager hands the focus back.
#include "ui/window_activation.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

class TestWindowActivation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { ui::keepWindowActiveAfterDialogs(*qApp); }

    // A card window with an F5 save; a picker opened from it by exec() and closed.
    void shortcutsWorkAfterThePickerCloses()
    {
        QWidget kart;
        auto* alan = new QLineEdit(&kart);
        (new QVBoxLayout(&kart))->addWidget(alan);
        int kayit = 0;
        auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), &kart);
        connect(f5, &QShortcut::activated, &kart, [&kayit] { ++kayit; });
        kart.show();
        kart.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&kart));

        QDialog secim; // no parent: the program's pickers belong to the main window, not the card
        QTimer::singleShot(50, &secim, [&secim] { secim.accept(); });
        secim.exec();
        QTRY_COMPARE(QApplication::activeWindow(), &kart);

        QTest::keyClick(alan, Qt::Key_F5);
        QCOMPARE(kayit, 1);
    }

    // A dialog closed while a second one is still open leaves the second one active.
    void theModalDialogStillOpenStaysActive()
    {
        QWidget ana;
        ana.show();
        ana.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ana));
        QDialog dis;
        QDialog ic;
        QTimer::singleShot(50, &dis, [&] {
            QTimer::singleShot(50, &ic, [&ic] { ic.accept(); });
            ic.exec();
            QTRY_COMPARE(QApplication::activeWindow(), &dis);
            dis.accept();
        });
        dis.exec();
        QTRY_COMPARE(QApplication::activeWindow(), &ana);
    }
};

QTEST_MAIN(TestWindowActivation)
#include "tst_window_activation.moc"
