// The once-a-second local time: always the current second in local time, and a change of the
// computer's zone seen from the next second on.
#include "dates/yerel_saat.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <ctime>

namespace {

QDateTime toTheSecond(const QDateTime& t) { return t.addMSecs(-t.time().msec()); }

void setZone(const char* tz)
{
    qputenv("TZ", tz);
    tzset();
}

} // namespace

class TestYerelSaat : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { qunsetenv("TZ"); tzset(); }

    // Over more than one second turn every answer lies between the clock's readings around it,
    // milliseconds zero, in local time.
    void followsTheClock()
    {
        QElapsedTimer run;
        run.start();
        int turns = 0;
        QDateTime last;
        while (run.elapsed() < 1300) {
            const QDateTime before = toTheSecond(QDateTime::currentDateTime());
            const QDateTime now = dates::yerelSaat();
            const QDateTime after = QDateTime::currentDateTime();
            QCOMPARE(now.timeSpec(), Qt::LocalTime);
            QCOMPARE(now.time().msec(), 0);
            QVERIFY2(before <= now && now <= after, qPrintable(now.toString(Qt::ISODateWithMs)));
            if (last.isValid() && now != last)
                ++turns;
            last = now;
            QThread::msleep(3);
        }
        QVERIFY(turns >= 1);
    }

    // The zone is read again when the second turns: a time stamp never keeps an old zone.
    void seesAZoneChange()
    {
        setZone("UTC0");
        QCOMPARE(dates::yerelSaat().offsetFromUtc(), 0);
        setZone("TRT-3");
        QThread::msleep(1100);
        const QDateTime now = dates::yerelSaat();
        QCOMPARE(now.offsetFromUtc(), 3 * 3600);
        QVERIFY(qAbs(now.toSecsSinceEpoch() - QDateTime::currentSecsSinceEpoch()) <= 1);
    }
};

QTEST_GUILESS_MAIN(TestYerelSaat)
#include "tst_yerel_saat.moc"
