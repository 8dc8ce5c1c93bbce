// The layout reader on the run's engine: the record by its float INDEX (a keyword column), the
// typed reads with their defaults for missing columns, NULL and empty values, the choice of the
// local layout table over the SQL one, and the attribute texts M1..M7.
#include "layout_table.h"

#include "data.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"

#include <QTemporaryDir>
#include <QTest>

using core::LayoutTable;

class TestLayoutTable : public QObject {
    Q_OBJECT
private slots:
    void readsFirmTable()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        core::Tdata data;
        QVERIFY(data.baglan(tdb->connectionText()));
        db::Connection& c = data.FirmaConnection;
        const QString index = c.dialect().identifier(QStringLiteral("INDEX"));
        for (int i = 1; i <= 3; ++i)
            QVERIFY(c.exec(QStringLiteral("INSERT INTO faturatanim (%1, ACIKLAMA, DOSMOD, FONTSIZE, SATIRBOYU, M1) "
                                          "VALUES (?, ?, ?, ?, ?, ?)").arg(index),
                           {i, QStringLiteral("Düzen %1").arg(i), i == 2 ? QVariant(1) : QVariant(), i, 12.5 * i,
                            i == 1 ? QVariant(QStringLiteral("1,10,5,")) : QVariant(QString())}));
        // The first layout saved again (its group defaults) stays the first record.
        QVERIFY(c.exec(QStringLiteral("UPDATE faturatanim SET SATISFATURA=2 WHERE %1=1").arg(index)));
        data.faturatanimsql.open();
        QCOMPARE(data.faturatanimsql.integer(QStringLiteral("INDEX")), 1);
        LayoutTable t(data);
        QCOMPARE(&t.kayitlar(), static_cast<db::Dataset*>(&data.faturatanimsql));

        QVERIFY(t.kayitBul(2));
        QCOMPARE(t.metinAlan(QStringLiteral("ACIKLAMA")), QStringLiteral("Düzen 2"));
        QVERIFY(t.boolAlan(QStringLiteral("DOSMOD")));
        QCOMPARE(t.intAlan(QStringLiteral("INDEX")), 2);
        QCOMPARE(t.doubleAlan(QStringLiteral("SATIRBOYU")), 25.0);
        QVERIFY(!t.kayitBul(7));
        QCOMPARE(t.intAlan(QStringLiteral("INDEX")), 2); // not found: the cursor stays

        // Missing column, NULL and empty text give the default; a present value does not.
        QVERIFY(t.kayitBul(3));
        QVERIFY(!t.alanVarmi(QStringLiteral("YOKALAN")));
        QVERIFY(t.alanVarmi(QStringLiteral("dosmod")));
        QCOMPARE(t.boolAlan(QStringLiteral("DOSMOD"), true), true);     // NULL
        QCOMPARE(t.boolAlan(QStringLiteral("YOKALAN"), true), true);    // missing
        QCOMPARE(t.metinAlan(QStringLiteral("M1"), QStringLiteral("v")), QStringLiteral("v")); // empty
        QCOMPARE(t.intAlan(QStringLiteral("YOKALAN"), 9), 9);
        QCOMPARE(t.doubleAlan(QStringLiteral("YOKALAN"), 1.5), 1.5);
        QCOMPARE(t.intAlan(QStringLiteral("FONTSIZE"), 9), 3);
        QVERIFY(t.kayitBul(1));
        QCOMPARE(t.metinAlan(QStringLiteral("M1")), QStringLiteral("1,10,5,"));
        QCOMPARE(t.boolAlan(QStringLiteral("DOSMOD"), true), true);

        // Past the last record nothing is current: every read is its default.
        data.faturatanimsql.last();
        data.faturatanimsql.next();
        QCOMPARE(t.intAlan(QStringLiteral("INDEX"), -1), -1);

        // The local table, once open, is the one an entry takes.
        QTemporaryDir ortak;
        const QString text = QStringLiteral("Provider=QSQLITE;Data Source=sqlite:%1;Initial Catalog=faturatanim").arg(ortak.path());
        QVERIFY(db::Connection::createDatabase(text));
        {
            db::Connection yerel;
            QVERIFY(yerel.open(text));
            QVERIFY(yerel.exec(QStringLiteral("CREATE TABLE faturatanim (\"INDEX\" float, ACIKLAMA varchar(80))")));
            QVERIFY(yerel.exec(QStringLiteral("INSERT INTO faturatanim VALUES (1, 'Yerel')")));
        }
        QVERIFY(data.faturatanim.open(ortak.path()));
        LayoutTable yerel(data);
        QCOMPARE(yerel.metinAlan(QStringLiteral("ACIKLAMA")), QStringLiteral("Yerel"));
        QVERIFY(!yerel.alanVarmi(QStringLiteral("DOSMOD")));
        data.faturatanim.close();
        QCOMPARE(&LayoutTable(data).kayitlar(), static_cast<db::Dataset*>(&data.faturatanimsql));
    }

    void attributes_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("okunan"); // nitelikleriYaz of what was read
        QTest::newRow("six") << "1,10,5,1,16,4," << "1,10,5,1,16,4,0,0,0,0,0,0,";
        QTest::newRow("twelve") << "1,2,3,4,5,6,7,8,9,10,11,12," << "1,2,3,4,5,6,7,8,9,10,11,12,";
        QTest::newRow("past twelve") << "1,2,3,4,5,6,7,8,9,10,11,12,13,14," << "1,2,3,4,5,6,7,8,9,10,11,12,";
        QTest::newRow("not numbers") << "1,x,,4,2.5" << "1,0,0,4,0,0,0,0,0,0,0,0,";
        QTest::newRow("empty") << "" << "0,0,0,0,0,0,0,0,0,0,0,0,";
        QTest::newRow("negative and blanks") << " -3 , 7 ," << "-3,7,0,0,0,0,0,0,0,0,0,0,";
    }
    void attributes()
    {
        QFETCH(QString, metin);
        QFETCH(QString, okunan);
        const QVector<int> degerler = LayoutTable::nitelikleriYukle(metin);
        QCOMPARE(degerler.size(), LayoutTable::kNitelikSayisi);
        QCOMPARE(LayoutTable::nitelikleriYaz(degerler), okunan);
        QCOMPARE(LayoutTable::nitelikleriYukle(okunan), degerler);
    }

    // A caller's dataset (a layout read from a chosen file) reads the same way.
    void callersDataset()
    {
        db::Dataset d(QStringList{QStringLiteral("INDEX"), QStringLiteral("ACIKLAMA")});
        d.append({2.0, QStringLiteral("İki")});
        d.append({QStringLiteral("1"), QStringLiteral("Bir")});
        LayoutTable t(d);
        QVERIFY(t.kayitBul(1));
        QCOMPARE(t.metinAlan(QStringLiteral("ACIKLAMA")), QStringLiteral("Bir"));
        QVERIFY(t.kayitBul(2));
        QCOMPARE(t.metinAlan(QStringLiteral("ACIKLAMA")), QStringLiteral("İki"));
    }
};

QTEST_MAIN(TestLayoutTable)
#include "test_layout_table.moc"
