// Line amounts of terminal documents: discounts in order, rates rounded to hundredths, VAT on
// top of or inside the price.
#include "velt_evrakkayit.h"

#include <QTest>

// QTest stores table cells and QFETCH reads them back by metatype, so the list type is declared
// before the test class uses it.
Q_DECLARE_METATYPE(QList<double>)

class TestKalemHesapla : public QObject {
    Q_OBJECT

private slots:
    void amounts_data()
    {
        // Inputs: VAT included, gross, VAT rate, document discounts 1 and 2, line discounts 1 to 3.
        // Expected: line discounts 1-3, document discounts 1-2, net, VAT, gross.
        QTest::addColumn<bool>("included");
        QTest::addColumn<QList<double>>("in");
        QTest::addColumn<QList<double>>("out");
        QTest::newRow("VAT on top") << false << QList<double>{1000, 18, 0, 0, 0, 0, 0}
                                    << QList<double>{0, 0, 0, 0, 0, 1000, 180, 1180};
        // The net is taken out of the price: 1000 / 1.18 is about 847.46, the VAT is the remaining
        // 152.54, and the total stays 1000.
        QTest::newRow("VAT inside") << true << QList<double>{1000, 18, 0, 0, 0, 0, 0}
                                    << QList<double>{0, 0, 0, 0, 0, 1000 / 1.18, 1000 - 1000 / 1.18, 1000};
        // The document rate applies to what the line discount left: 10 % of 1000 is 100, then 10 %
        // of 900 is 90, leaving 810.
        QTest::newRow("line then document discount") << false << QList<double>{1000, 0, 10, 0, 10, 0, 0}
                                                      << QList<double>{100, 0, 0, 90, 0, 810, 0, 810};
        // Remainders run 900, 810, 729, 692.55 and 657.9225; the amounts themselves stay
        // unrounded, as 34.6275 shows.
        QTest::newRow("all five in order") << false << QList<double>{1000, 10, 5, 5, 10, 10, 10}
                                           << QList<double>{100, 90, 81, 36.45, 34.6275, 657.9225, 65.79225, 723.71475};
        // The rate is rounded, not the amount: 12.3456 becomes 12.35 and takes 123.5 off 1000.
        QTest::newRow("rate rounded up") << false << QList<double>{1000, 0, 0, 0, 12.3456, 0, 0}
                                         << QList<double>{123.5, 0, 0, 0, 0, 876.5, 0, 876.5};
        QTest::newRow("rate rounded down") << false << QList<double>{1000, 0, 0, 0, 12.3449, 0, 0}
                                           << QList<double>{123.4, 0, 0, 0, 0, 876.6, 0, 876.6};
        // Once the first discount takes the whole 1000, the later rates work on 0, and so does the
        // VAT.
        QTest::newRow("a hundred percent") << false << QList<double>{1000, 18, 10, 0, 100, 20, 0}
                                           << QList<double>{1000, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("negative rate raises") << false << QList<double>{1000, 0, 0, 0, -10, 0, 0}
                                              << QList<double>{-100, 0, 0, 0, 0, 1100, 0, 1100};
        // A VAT rate rounded to hundredths would give 8.13 here instead of 8.125.
        QTest::newRow("VAT rate as given") << false << QList<double>{100, 8.125, 0, 0, 0, 0, 0}
                                           << QList<double>{0, 0, 0, 0, 0, 100, 8.125, 108.125};
    }
    void amounts()
    {
        QFETCH(bool, included);
        QFETCH(QList<double>, in);
        QFETCH(QList<double>, out);
        const mobil::KalemTutarlari t = mobil::kalem_hesapla(included, in[0], in[1], in[2], in[3], in[4], in[5], in[6]);
        const QList<double> got{t.iskonto1, t.iskonto2, t.iskonto3, t.evrakIskonto1, t.evrakIskonto2,
                                t.matrah, t.kdv, t.toplam};
        // The number in a failure message is the index in this list, from 0 for line discount 1 to
        // 7 for the gross total.
        for (int i = 0; i < got.size(); ++i)
            QVERIFY2(qAbs(got[i] - out[i]) < 1e-9, qPrintable(QStringLiteral("amount %1: %2").arg(i).arg(got[i], 0, 'g', 17)));
    }
};

QTEST_GUILESS_MAIN(TestKalemHesapla)
#include "tst_kalem_hesapla.moc"
