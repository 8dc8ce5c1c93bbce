// Lines per key and window: the first few pass, the rest are counted, and the count goes with
// the first line of the next window; keys do not share their allowance.
#include "logthrottle/log_throttle.h"

#include <QTest>
#include <QThread>

using logthrottle::LogThrottle;

class TestLogThrottle : public QObject {
    Q_OBJECT

private slots:
    void aKeyLogsAFewLinesAWindowAndTheCountOfTheRest()
    {
        LogThrottle throttle(3, 200);
        qint64 leftOut = -1;
        for (int i = 0; i < 3; ++i) {
            QVERIFY(throttle.admit(QStringLiteral("10.0.0.5"), &leftOut));
            QCOMPARE(leftOut, 0);
        }
        for (int i = 0; i < 40; ++i)
            QVERIFY(!throttle.admit(QStringLiteral("10.0.0.5"), &leftOut));
        QVERIFY(throttle.admit(QStringLiteral("10.0.0.6"), &leftOut)); // another address
        QCOMPARE(leftOut, 0);
        QThread::msleep(250);
        QVERIFY(throttle.admit(QStringLiteral("10.0.0.5"), &leftOut));
        QCOMPARE(leftOut, 40);
        QVERIFY(throttle.admit(QStringLiteral("10.0.0.5"), &leftOut));
        QCOMPARE(leftOut, 0);
    }

    // A peer that goes hands over the count of its left-out lines once a window: a peer that
    // comes and goes again within the window writes no more count lines, the next window's does.
    void aGonePeerTakesItsCountOnceAWindow()
    {
        LogThrottle throttle(2, 1000);
        qint64 leftOut = -1;
        QVERIFY(!throttle.takeLeftOut(QStringLiteral("10.0.0.5"), &leftOut)); // nothing owed
        for (int i = 0; i < 2; ++i)
            QVERIFY(throttle.admit(QStringLiteral("10.0.0.5"), &leftOut));
        QVERIFY(!throttle.takeLeftOut(QStringLiteral("10.0.0.5"), &leftOut)); // none left out
        for (int i = 0; i < 100; ++i)
            QVERIFY(!throttle.admit(QStringLiteral("10.0.0.5"), &leftOut));
        QVERIFY(throttle.takeLeftOut(QStringLiteral("10.0.0.5"), &leftOut));
        QCOMPARE(leftOut, 100);
        QVERIFY(!throttle.admit(QStringLiteral("10.0.0.5"), &leftOut));
        QVERIFY(!throttle.takeLeftOut(QStringLiteral("10.0.0.5"), &leftOut)); // once a window
        QVERIFY(!throttle.takeLeftOut(QStringLiteral("10.0.0.6"), &leftOut));
        QThread::msleep(1100);
        QVERIFY(throttle.takeLeftOut(QStringLiteral("10.0.0.5"), &leftOut));
        QCOMPARE(leftOut, 1);
        QVERIFY(throttle.admit(QStringLiteral("10.0.0.5"), &leftOut));
        QCOMPARE(leftOut, 0);
    }

    // Endless new addresses keep the table bounded and still let lines through.
    void manyKeysStayBounded()
    {
        LogThrottle throttle(1, 60000);
        qint64 leftOut = 0;
        for (int i = 0; i < 20000; ++i)
            QVERIFY(throttle.admit(QStringLiteral("k%1").arg(i), &leftOut));
    }
};

QTEST_GUILESS_MAIN(TestLogThrottle)
#include "tst_log_throttle.moc"
