// The cash-count text: written in the denominations' order with only counts above 0, read back
// field by field without clearing the counts it does not name.
#include "finance/cash_count.h"

#include <QtTest>

using finance::CashCount;

namespace {

CashCount hepsi(int n)
{
    CashCount c;
    c.sayilar.fill(n);
    return c;
}

// Pairs are slot and count, slots following the denominations' order (0 is 200TL, 10 is 5KR); geri
// fills the slots not listed.
CashCount sayim(std::initializer_list<std::pair<int, int>> sayilar, int geri = 0)
{
    CashCount c = hepsi(geri);
    for (auto [i, n] : sayilar)
        c.sayilar[i] = n;
    return c;
}

} // namespace

// Has to stand outside any namespace and before the QVariant-based addColumn and QFETCH use the
// type.
Q_DECLARE_METATYPE(finance::CashCount)

class TestCashCount : public QObject {
    Q_OBJECT
private slots:
    void yaz_data()
    {
        QTest::addColumn<CashCount>("sayim");
        QTest::addColumn<QString>("metin");
        QTest::newRow("200TL and 5KR") << sayim({{0, 3}, {10, 2}}) << "200TL=3/5KR=2/";
        QTest::newRow("all ones") << hepsi(1)
                                  << "200TL=1/100TL=1/50TL=1/20TL=1/10TL=1/5TL=1/100KR=1/50KR=1/25KR=1/10KR=1/5KR=1/";
        QTest::newRow("all zeros") << hepsi(0) << "";
        // Slot 2 (50TL) holds -4 and gives no field; slot 6 gives 100KR=12.
        QTest::newRow("negative left out") << sayim({{2, -4}, {6, 12}}) << "100KR=12/";
    }
    void yaz()
    {
        // The fetched local hides the helper of the same name, so the empty count below comes from
        // hepsi.
        QFETCH(CashCount, sayim);
        QFETCH(QString, metin);
        QCOMPARE(sayim.nakitDagilimYaz(), metin);
        QCOMPARE(sayim.bos(), sayim == hepsi(0));
    }

    void oku_data()
    {
        QTest::addColumn<CashCount>("once");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<CashCount>("sonra");
        QTest::newRow("two named, nine kept") << hepsi(1) << "200TL=3/5KR=2/" << sayim({{0, 3}, {10, 2}}, 1);
        QTest::newRow("empty text") << hepsi(1) << "" << hepsi(1);
        // The x and the comma number leave slots 2 and 4 at 1, and reading goes on to set slot 3.
        QTest::newRow("not a whole number") << hepsi(1) << "50TL=x/10TL=2,5/20TL=4/" << sayim({{3, 4}}, 1);
        // Names match by case, and the last field counts without its closing slash.
        QTest::newRow("unknown and lower-case names") << hepsi(0) << "1KR=5/200tl=2/=3/100KR=7" << sayim({{6, 7}});
        QTest::newRow("round trip") << hepsi(0) << hepsi(2).nakitDagilimYaz() << hepsi(2);
        // A zero in the text overwrites the 5, though the writer itself leaves zeros out.
        QTest::newRow("zero read back") << hepsi(5) << "5TL=0/" << sayim({{5, 0}}, 5);
    }
    void oku()
    {
        QFETCH(CashCount, once);
        QFETCH(QString, metin);
        QFETCH(CashCount, sonra);
        once.nakitDagilimOku(metin);
        QCOMPARE(once.sayilar, sonra.sayilar);
    }
};

QTEST_MAIN(TestCashCount)
#include "test_cash_count.moc"
