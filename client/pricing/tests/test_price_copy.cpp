// The copy dialog's rule as callers apply it, and the two column orders of the price dialogs.
#include "pricing/price_copy.h"

#include <QTest>

// Checks the price calculation row by row, with rule() running once for each row of rule_data(),
// and separately pins which column or decimal count an index stands for.
class TestPriceCopy : public QObject {
    Q_OBJECT
private slots:
    void rule_data()
    {
        QTest::addColumn<bool>("kopya");
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("p");
        QTest::addColumn<int>("d");
        QTest::addColumn<double>("beklenen");
        // When copying, 0 acts like 100: the value comes back unrounded, so 10.005 keeps its third
        // decimal although d is 2.
        QTest::newRow("copy 0 keeps the source") << true << 10.005 << 0.0 << 2 << 10.005;
        QTest::newRow("copy 100 keeps every decimal") << true << 10.005 << 100.0 << 2 << 10.005;
        QTest::newRow("copy 110 rounds") << true << 10.005 << 110.0 << 2 << 11.01;
        QTest::newRow("copy -10 multiplies as it is") << true << 10.0 << -10.0 << 2 << -1.0;
        QTest::newRow("change 100 only rounds") << false << 10.005 << 100.0 << 2 << 10.01;
        // Without copying, 0 is a real factor, so the price becomes 0 instead of staying as it
        // was.
        QTest::newRow("change 0 gives 0") << false << 10.005 << 0.0 << 2 << 0.0;
        QTest::newRow("change 95 lowers 5 per cent") << false << 12.34 << 95.0 << 2 << 11.72;
        // 1.2345 * 110 / 100 = 1.35795, which rounds to 1.358 at 3 decimals.
        QTest::newRow("change 110 to 3 decimals") << false << 1.2345 << 110.0 << 3 << 1.358;
        QTest::newRow("change -50 multiplies as it is") << false << 8.0 << -50.0 << 4 << -4.0;
    }
    void rule()
    {
        QFETCH(bool, kopya);
        QFETCH(double, v);
        QFETCH(double, p);
        QFETCH(int, d);
        QFETCH(double, beklenen);
        QCOMPARE(pricing::fiyatKopyaDegeri(kopya, v, p, d), beklenen);
    }

    void columnOrders()
    {
        const QStringList kopya{"FIYAT1", "FIYAT2", "FIYAT3", "FIYAT4", "FIYAT5", "FIYATPERAKENDE", "FIYATALIS"};
        // Indexes 5 and 6 are swapped against the copy order, so an index is only meaningful with
        // its own function.
        const QStringList yeni{"FIYAT1", "FIYAT2", "FIYAT3", "FIYAT4", "FIYAT5", "FIYATALIS", "FIYATPERAKENDE"};
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(pricing::kopyaKolonu(i), kopya[i]);
            QCOMPARE(pricing::yeniListeKaynakKolonu(i), yeni[i]);
        }
        // An index outside 0 to 6 yields an empty name.
        QVERIFY(pricing::kopyaKolonu(7).isEmpty() && pricing::yeniListeKaynakKolonu(-1).isEmpty());
        QCOMPARE(QList<int>({pricing::kopyaOndalik(0), pricing::kopyaOndalik(1), pricing::kopyaOndalik(2)}),
                 QList<int>({2, 3, 4}));
    }
};

QTEST_MAIN(TestPriceCopy)
#include "test_price_copy.moc"
