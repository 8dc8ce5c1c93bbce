// tarih_cevir against a fixed "today", and ver_sunucutarihi on the run's engine.
#include "tarih_cevir.h"

#include "dbupdate/firm_test_database.h"

#include <QTest>

class TestTarihCevir : public QObject {
    Q_OBJECT
private slots:
    void completion_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("expected");
        const QDate march(2026, 3, 10), leapMarch(2024, 3, 10);
        QTest::newRow("day 15 only") << "15.  .    " << march << QDate(2026, 3, 15);
        QTest::newRow("31.02 in a common year") << "31.02.    " << march << QDate(2026, 2, 28);
        QTest::newRow("31.02 in a leap year") << "31.02.    " << leapMarch << QDate(2024, 2, 29);
        QTest::newRow("31.04") << "31.04.    " << march << QDate(2026, 4, 30);
        QTest::newRow("45.06 is 31.06") << "45.06.    " << march << QDate(2026, 6, 30);
        QTest::newRow("single digit, blank second") << "5 .  .    " << march << QDate(2026, 3, 5);
        QTest::newRow("single digit, blank first") << " 5.  .    " << march << QDate(2026, 3, 5);
        QTest::newRow("00.05.2016") << "00.05.2016" << march << march;
        QTest::newRow("12.13.2016") << "12.13.2016" << march << march;
        QTest::newRow("year 1850 is missing") << "12.05.1850" << march << QDate(2026, 5, 12);
        QTest::newRow("year 2150 is missing") << "12.05.2150" << march << QDate(2026, 5, 12);
        QTest::newRow("empty mask") << QString::fromLatin1(core::kBosTarihMaskesi) << march << march;
        QTest::newRow("full date") << "03.11.2023" << march << QDate(2023, 11, 3);
    }
    void completion()
    {
        QFETCH(QString, typed);
        QFETCH(QDate, today);
        QFETCH(QDate, expected);
        QCOMPARE(core::tarih_cevir(typed, today), expected);
    }

    void serverDate()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        const QDate today = QDate::currentDate(); // the test database runs on this computer's clock
        QCOMPARE(core::ver_sunucutarihi(tdb->connection(), today), today);
        QCOMPARE(core::ver_sunucutarihi(tdb->connection(), today.addDays(-1)), today); // a clock a day behind
        QCOMPARE(core::ver_sunucutarihi(tdb->connection(), today.addDays(3)), today);
    }
};

QTEST_MAIN(TestTarihCevir)
#include "test_tarih_cevir.moc"
