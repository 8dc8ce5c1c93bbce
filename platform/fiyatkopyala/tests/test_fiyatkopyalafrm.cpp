// The price copy and change dialog offscreen: the two layouts, the controls reset on every
// call, the Enter chain to "Tamam" and Esc in the source combo, answers through the seam.
#include "fiyatkopyala/fiyatkopyalafrm.h"

#include "ui/dialog_seam.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

using ui::DialogSeam;

namespace {

// Keys on the focused field of the dialog once it is up, then whatever `sonra` checks.
void modaldaTuslar(Tfiyatkopyalafrm& f, QList<Qt::Key> tuslar, std::function<void()> sonra = {})
{
    QTimer::singleShot(50, &f, [&f, tuslar, sonra] {
        if (sonra)
            sonra();
        for (Qt::Key k : tuslar)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, k);
        if (f.isVisible())
            f.done(99);
    });
}

} // namespace

class TestFiyatkopyalafrm : public QObject {
    Q_OBJECT
private slots:
    void init() { DialogSeam::instance().clear(); }

    // Copy mode with both combos and 261 px, change mode without them and 196 px; each call
    // resets the controls; a scripted "Tamam" hands its values to the caller.
    void layoutsAndDefaults()
    {
        DialogSeam::instance().setScripted(true);
        Tfiyatkopyalafrm f;
        QCOMPARE(f.windowTitle(), QStringLiteral("Fiyat Kopyalama / Değiştirme"));
        DialogSeam::instance().queueResult(1, QVariantMap{{"liste1", 5}, {"liste2", 6}, {"yuzdeoran", "95,5"}, {"ondalik", 2}},
                                           {}, QStringLiteral("fiyatkopyala"));
        QVERIFY(f.secenekSor(1));
        QCOMPARE(f.height(), 261);
        QVERIFY(f.Panel3->isVisibleTo(&f));
        QCOMPARE(f.liste1->currentIndex(), 5);
        QCOMPARE(f.liste2->currentIndex(), 6);
        QCOMPARE(f.yuzdeOrani(), 95.5);
        QCOMPARE(f.ondalik->currentIndex(), 2);

        QVERIFY(!f.secenekSor(0)); // no answer: cancelled
        QCOMPARE(f.height(), 196);
        QVERIFY(!f.Panel3->isVisibleTo(&f));
        QCOMPARE(f.yuzdeoran->text(), QStringLiteral("100"));
        QCOMPARE(f.ondalik->currentText(), QStringLiteral("2"));
        QCOMPARE(f.liste1->currentIndex() + f.liste2->currentIndex(), 0);
        QVERIFY(f.Label5->text().startsWith(QStringLiteral("Aktarım Yüzdesi 100 veya 0 seçilirse")));
        const QString klasor = QCoreApplication::applicationDirPath() + QStringLiteral("/client_screenshots");
        QDir().mkpath(klasor);
        for (int mod : {1, 0}) {
            DialogSeam::instance().queueResult(2, {}, {}, QStringLiteral("fiyatkopyala"));
            f.secenekSor(mod);
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            QVERIFY(f.grab().save(klasor + (mod ? QStringLiteral("/fiyatkopyala_kopya.png") : QStringLiteral("/fiyatkopyala_degistir.png"))));
            f.hide();
        }
    }

    // A person at the keys: Enter along the chain confirms on the decimals; Esc in the source
    // combo cancels; in change mode Esc on the percentage cancels.
    void keys()
    {
        DialogSeam::instance().setScripted(false);
        Tfiyatkopyalafrm f;
        modaldaTuslar(f, {Qt::Key_Down, Qt::Key_Return, Qt::Key_Return, Qt::Key_Return, Qt::Key_Return});
        QVERIFY(f.secenekSor(1));
        QCOMPARE(f.liste1->currentIndex(), 1);
        QCOMPARE(f.yuzdeOrani(), 100.0);
        modaldaTuslar(f, {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Escape});
        QVERIFY(!f.secenekSor(1));
        QCOMPARE(f.result(), 2);
        modaldaTuslar(f, {Qt::Key_Escape});
        QVERIFY(!f.secenekSor(0));
        QCOMPARE(f.result(), 2);
        // A percentage that is no number keeps the dialog open.
        modaldaTuslar(f, {Qt::Key_Return}, [&f] { f.yuzdeoran->setText(QStringLiteral("9x")); f.ondalik->setFocus(); });
        QVERIFY(!f.secenekSor(0));
        QCOMPARE(f.result(), 99);
        DialogSeam::instance().setScripted(true);
    }
};

QTEST_MAIN(TestFiyatkopyalafrm)
#include "test_fiyatkopyalafrm.moc"
