// The once-a-second local time: always the current second in local time, and a change of the
// computer's zone seen from the next second on.
#include "dates/yerel_saat.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <atomic>
#include <ctime>
#include <memory>
#include <vector>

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
    // milliseconds zero, in local time: on one thread, and on several at once that share the
    // process's second.
    void followsTheClock_data()
    {
        QTest::addColumn<int>("threads");
        QTest::newRow("one") << 1;
        QTest::newRow("eight") << 8;
    }
    void followsTheClock()
    {
        QFETCH(int, threads);
        std::atomic<int> wrong{0}, turned{0};
        std::vector<std::unique_ptr<QThread>> all;
        for (int t = 0; t < threads; ++t)
            all.emplace_back(QThread::create([&] {
                QElapsedTimer run;
                run.start();
                QDateTime last;
                bool turns = false;
                while (run.elapsed() < 1300) {
                    const QDateTime before = toTheSecond(QDateTime::currentDateTime());
                    const QDateTime now = dates::yerelSaat();
                    const QDateTime after = QDateTime::currentDateTime();
                    if (now.timeSpec() != Qt::LocalTime || now.time().msec() != 0 || now < before || after < now)
                        ++wrong;
                    turns |= last.isValid() && now != last;
                    last = now;
                    QThread::msleep(3);
                }
                turned += turns;
            }));
        for (auto& th : all)
            th->start();
        for (auto& th : all)
            QVERIFY(th->wait(10000));
        QCOMPARE(wrong.load(), 0);
        QCOMPARE(turned.load(), threads);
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
