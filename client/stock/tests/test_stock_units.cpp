// The units of a stock card: a quantity in unit n as base units (divisor first), the chooser
// items of the four unit choosers, and the stored form of unit names.
#include "stock/stock_units.h"

#include "db/dataset.h"

#include <QTest>

using stock::StokBirimleri;

class TestStockUnits : public QObject {
    Q_OBJECT
private slots:
    void temelMiktar_data()
    {
        QTest::addColumn<double>("q");
        QTest::addColumn<double>("carpan");
        QTest::addColumn<double>("bolen");
        QTest::addColumn<double>("beklenen");
        QTest::newRow("multiplier") << 3.0 << 12.0 << 0.0 << 36.0;
        QTest::newRow("divisor wins") << 3.0 << 12.0 << 4.0 << 0.75;
        QTest::newRow("negative divisor is unused") << 3.0 << 12.0 << -2.0 << 36.0;
        QTest::newRow("neither set") << 3.0 << 0.0 << 0.0 << 0.0;
    }
    void temelMiktar()
    {
        QFETCH(double, q);
        QFETCH(double, carpan);
        QFETCH(double, bolen);
        QFETCH(double, beklenen);
        QCOMPARE(stock::temelMiktar(q, carpan, bolen), beklenen);
        StokBirimleri b;
        b.ek[1] = {true, QStringLiteral("KOLI"), carpan, bolen};
        QCOMPARE(b.temelMiktar(2, q), beklenen); // index 2 is unit 3
        QCOMPARE(b.temelMiktar(0, q), q);
        QCOMPARE(b.temelMiktar(7, q), q);
    }

    // Items of the choosers: base name or "<Temel Birim>", a named unit, "<n.Birim>" when in use
    // unnamed, "<Kullanılmıyor>" when off (whatever its name).
    void seciciOgeleri()
    {
        StokBirimleri b;
        QCOMPARE(b.seciciOgeleri(),
                 (QStringList{QStringLiteral("<Temel Birim>"), QString::fromUtf8("<Kullanılmıyor>"),
                              QString::fromUtf8("<Kullanılmıyor>"), QString::fromUtf8("<Kullanılmıyor>")}));
        b.birim = QStringLiteral("ADET");
        b.ek[0] = {true, QStringLiteral("KOLI"), 12, 0};
        b.ek[1] = {true, QString(), 0, 0};
        b.ek[2] = {false, QStringLiteral("PALET"), 0, 0};
        QCOMPARE(b.seciciOgeleri(), (QStringList{QStringLiteral("ADET"), QStringLiteral("KOLI"), QStringLiteral("<3.Birim>"),
                                                 QString::fromUtf8("<Kullanılmıyor>")}));
        QCOMPARE(b.seciciMetni(0, false), QStringLiteral("<Temel Birim>"));
    }

    // Reading from a row folds the Turkish letters of units 2-4 but not of the base unit.
    void okuVeAdlar()
    {
        QCOMPARE(stock::ekBirimAdi(QString::fromUtf8("KOLİ çğış ÖÜ")), QStringLiteral("KOLI cgis OU"));
        db::Dataset d(QStringList{QStringLiteral("birim"), QStringLiteral("BIRIM2KULLANILIYOR"), QStringLiteral("BIRIM2"),
                                  QStringLiteral("BIRIM2CARPAN"), QStringLiteral("BIRIM3BOLEN")});
        d.append({QString::fromUtf8("ŞİŞE"), 1, QString::fromUtf8("KOLİ"), 24.0, 1000.0});
        d.first();
        const StokBirimleri b = StokBirimleri::oku(d);
        QCOMPARE(b.birim, QString::fromUtf8("ŞİŞE"));
        QVERIFY(b.ek[0].kullaniliyor);
        QCOMPARE(b.ek[0].ad, QStringLiteral("KOLI"));
        QCOMPARE(b.temelMiktar(1, 2), 48.0);
        QCOMPARE(b.ek[1].bolen, 1000.0);
        QVariantMap m{{QStringLiteral("Birim4"), QString::fromUtf8("ÇUVAL")}, {QStringLiteral("BIRIM4KULLANILIYOR"), true}};
        QCOMPARE(StokBirimleri::oku(m).seciciMetni(3), QStringLiteral("CUVAL"));
    }
};

QTEST_GUILESS_MAIN(TestStockUnits)
#include "test_stock_units.moc"
