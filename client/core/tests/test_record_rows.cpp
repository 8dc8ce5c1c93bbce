// The shared row statements on the run's engine: a fraction bound to a numeric column of a fixed
// scale is stored and read back to that scale, rounded half up, by an insert and by an update.
#include "record_rows.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "dbupdate/firm_test_database.h"

#include <QTest>

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

class TestRecordRows : public QObject {
    Q_OBJECT
private slots:
    void fractionsStoredToTheColumnsScale_data()
    {
        QTest::addColumn<QString>("tablo");
        QTest::addColumn<QString>("kolon");
        QTest::addColumn<QVariant>("yazilan");
        QTest::addColumn<double>("okunan");
        // A float column keeps every digit; stokhareket: FIYAT2 numeric(18,4), MIKTAR2 numeric(18,3), KDVMIKTAR numeric(19,2), KDVORAN numeric(18,0)
        QTest::newRow("second-unit price of 8 decimals") << s("stokhareket") << s("FIYAT2") << QVariant(102.88065) << 102.8807;
        QTest::newRow("a half rounds up") << s("stokhareket") << s("FIYAT2") << QVariant(0.00005) << 0.0001;
        QTest::newRow("a negative half rounds away from zero") << s("stokhareket") << s("FIYAT2") << QVariant(-1.23455) << -1.2346;
        QTest::newRow("below the half rounds down") << s("stokhareket") << s("FIYAT2") << QVariant(1.23454999) << 1.2345;
        QTest::newRow("quantity of a box of 12") << s("stokhareket") << s("MIKTAR2") << QVariant(5.0 / 12) << 0.417;
        QTest::newRow("big amount, two decimals") << s("stokhareket") << s("KDVMIKTAR") << QVariant(12345678.905) << 12345678.91;
        QTest::newRow("scale 0") << s("stokhareket") << s("KDVORAN") << QVariant(17.5) << 18.0;
        QTest::newRow("already on the scale") << s("stokhareket") << s("FIYAT2") << QVariant(1234.5678) << 1234.5678;
        QTest::newRow("a whole number") << s("stokhareket") << s("MIKTAR2") << QVariant(12) << 12.0;
        QTest::newRow("float column") << s("gelirgidertanim") << s("KDVORAN") << QVariant(102.88065) << 102.88065;
        QTest::newRow("a number as text is the engine's") << s("stokhareket") << s("FIYAT2") << QVariant(s("1.5")) << 1.5;
    }
    void fractionsStoredToTheColumnsScale()
    {
        QFETCH(QString, tablo);
        QFETCH(QString, kolon);
        QFETCH(QVariant, yazilan);
        QFETCH(double, okunan);
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        QString hata;
        const qint64 id = core::satirEkle(c, tablo, {{kolon, yazilan}}, hata);
        QVERIFY2(id > 0, qPrintable(hata));
        const QString oku = s("SELECT %1 FROM %2 WHERE ID=?").arg(kolon, tablo);
        QCOMPARE(db::Dataset::toNumber(c.scalar(oku, {id})), okunan);
        // The update writes it the same way over another value.
        QCOMPARE(core::satirGuncelle(c, tablo, s("ID"), id, {{kolon, 3}}, hata), 1);
        QCOMPARE(core::satirGuncelle(c, tablo, s("ID"), id, {{kolon, yazilan}}, hata), 1);
        QCOMPARE(db::Dataset::toNumber(c.scalar(oku, {id})), okunan);
    }
};

QTEST_MAIN(TestRecordRows)
#include "test_record_rows.moc"
