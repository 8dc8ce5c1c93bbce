// The row builder on both engines: a column collected twice is written once with its first
// value, texts are stored verbatim, a column may take the database's time, the insert returns
// the new ID, an update reads its row back.
#include "frame/kayit_hatasi.h"
#include "frame/kayit_verisi.h"

#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"

#include <QTest>

#include <vector>

class TestTcpextBuilder : public QObject {
    Q_OBJECT

private slots:
    void insertCollectsEachColumnOnce()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        tcpext::KayitVerisi v(c);
        v.hazirla();
        v.EkleAlanN(QStringLiteral("CHID"), 7);
        v.EkleAlanA(QStringLiteral("ACIKLAMA"), QStringLiteral("O'Neil; DROP TABLE carihareket --"));
        v.EkleAlanN(QStringLiteral("CHID"), 8);
        v.EkleAlanF(QStringLiteral("BORC"), 12.5);
        v.EkleAlanB(QStringLiteral("ODENDIMI"), true);
        v.EkleAlanD(QStringLiteral("TARIH"), QDateTime(QDate(2026, 12, 15), QTime(13, 14, 15)));
        v.EkleAlanDT(QStringLiteral("KTARIHSAAT"), QDateTime(QDate(2026, 12, 15), QTime(13, 14, 15, 678)));
        QCOMPARE(v.sutunlar().size(), 6);
        const qint64 first = v.ekle(QStringLiteral("carihareket"));
        QVERIFY(first > 0);
        QVERIFY(v.sutunlar().isEmpty() && v.degerler().isEmpty());

        const db::Dataset row = c.query(QStringLiteral("SELECT * FROM carihareket WHERE ID=?"), {first});
        QCOMPARE(row.recordCount(), 1);
        QCOMPARE(row.integer(QStringLiteral("CHID")), 7);
        QCOMPARE(row.text(QStringLiteral("ACIKLAMA")), QStringLiteral("O'Neil; DROP TABLE carihareket --"));
        QCOMPARE(row.number(QStringLiteral("BORC")), 12.5);
        QCOMPARE(row.integer(QStringLiteral("ODENDIMI")), 1);
        QCOMPARE(row.dateTime(QStringLiteral("TARIH")), QDateTime(QDate(2026, 12, 15), QTime(0, 0)));
        QCOMPARE(row.dateTime(QStringLiteral("KTARIHSAAT")), QDateTime(QDate(2026, 12, 15), QTime(13, 14, 15)));

        // The same builder writes a second row; the IDs follow each other.
        v.EkleAlanN(QStringLiteral("CHID"), 9);
        QVERIFY(v.ekle(QStringLiteral("carihareket")) > first);
    }

    // A column of the database's own time goes in with the bound values, once, and the next
    // row of the same builder is a plain one again.
    void insertTakesTheDatabasesTime()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        tcpext::KayitVerisi v(c);
        const QString now = QStringLiteral("SELECT ") + c.dialect().now();
        const QDateTime before = c.scalar(now).toDateTime();
        v.EkleAlanN(QStringLiteral("CHID"), 7);
        v.EkleAlanSunucuZamani(QStringLiteral("KTARIHSAAT"));
        v.EkleAlanSunucuZamani(QStringLiteral("ktarihsaat"));
        v.EkleAlanA(QStringLiteral("KKULLANICI"), QStringLiteral("çaycı"));
        const qint64 stamped = v.ekle(QStringLiteral("carihareket"));
        QVERIFY2(stamped > 0, qPrintable(c.lastError()));
        v.EkleAlanN(QStringLiteral("CHID"), 8);
        const qint64 plain = v.ekle(QStringLiteral("carihareket"));
        QVERIFY(plain > stamped);
        const db::Dataset row = c.query(QStringLiteral("SELECT CHID, KKULLANICI, KTARIHSAAT FROM carihareket WHERE ID=?"), {stamped});
        QCOMPARE(row.integer(QStringLiteral("CHID")), 7);
        QCOMPARE(row.text(QStringLiteral("KKULLANICI")), QStringLiteral("çaycı"));
        const QDateTime at = row.dateTime(QStringLiteral("KTARIHSAAT"));
        QVERIFY2(before.isValid() && at >= before && at <= c.scalar(now).toDateTime(), qPrintable(at.toString(Qt::ISODate)));
        QVERIFY(c.query(QStringLiteral("SELECT KTARIHSAAT FROM carihareket WHERE ID=?"), {plain}).value(0).isNull());
    }

    // Rows written together: runs of rows built alike go in one statement, a row of other
    // columns or of the database's time on its own; every row holds its values, in order, and
    // every builder is empty after. A refused row raises and leaves nothing of the run.
    void rowsBuiltAlikeGoInTogether()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        std::vector<tcpext::KayitVerisi> rows;
        const auto add = [&](qint64 chid, const QString& aciklama, bool stamped) {
            tcpext::KayitVerisi& v = rows.emplace_back(c);
            v.EkleAlanN(QStringLiteral("CHID"), chid);
            v.EkleAlanA(QStringLiteral("ACIKLAMA"), aciklama);
            if (chid % 10 == 3)
                v.EkleAlanF(QStringLiteral("BORC"), 12.5);
            if (stamped)
                v.EkleAlanSunucuZamani(QStringLiteral("KTARIHSAAT"));
        };
        add(1, QStringLiteral("çay"), false);
        add(2, QStringLiteral("şeker"), false);
        add(3, QStringLiteral("O'Neil; --"), false); // another column: a run of its own
        add(4, QStringLiteral("ıhlamur"), true);
        add(5, QStringLiteral("ıhlamur"), true);
        add(6, QStringLiteral("kahve"), false);
        add(7, QStringLiteral("kahve"), false);
        QVERIFY(c.begin());
        tcpext::KayitVerisi::ekleHepsi(c, QStringLiteral("carihareket"), rows);
        QVERIFY(c.commit());
        for (const tcpext::KayitVerisi& v : rows)
            QVERIFY(v.sutunlar().isEmpty() && v.degerler().isEmpty());
        db::Dataset d = c.query(QStringLiteral("SELECT CHID, ACIKLAMA, BORC, KTARIHSAAT FROM carihareket ORDER BY ID"));
        QCOMPARE(d.recordCount(), 7);
        const QStringList texts{QStringLiteral("çay"),     QStringLiteral("şeker"),   QStringLiteral("O'Neil; --"),
                                QStringLiteral("ıhlamur"), QStringLiteral("ıhlamur"), QStringLiteral("kahve"),
                                QStringLiteral("kahve")};
        for (int i = 0; i < 7; ++i, d.next()) {
            QCOMPARE(d.integer(QStringLiteral("CHID")), i + 1);
            QCOMPARE(d.text(QStringLiteral("ACIKLAMA")), texts.at(i));
            QCOMPARE(d.number(QStringLiteral("BORC")), i == 2 ? 12.5 : 0.0);
            QCOMPARE(d.isNull(QStringLiteral("KTARIHSAAT")), i != 3 && i != 4);
        }

        // A run the table refuses (a column it lacks) raises and stores none of its rows.
        rows.clear();
        add(8, QStringLiteral("çay"), false);
        add(9, QStringLiteral("şeker"), false);
        for (tcpext::KayitVerisi& v : rows)
            v.EkleAlanN(QStringLiteral("YOKSUTUN"), 1);
        QVERIFY(c.begin());
        QVERIFY_THROWS_EXCEPTION(tcpext::KayitHatasi, tcpext::KayitVerisi::ekleHepsi(c, QStringLiteral("carihareket"), rows));
        c.rollback();
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM carihareket")).toInt(), 7);
    }

    void updateByIdReadsTheRowBack()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        tcpext::KayitVerisi v(c);
        v.EkleAlanN(QStringLiteral("CHID"), 1);
        const qint64 id = v.ekle(QStringLiteral("carihareket"));
        v.EkleAlanN(QStringLiteral("CHID"), 2);
        const qint64 other = v.ekle(QStringLiteral("carihareket"));
        v.DuzeltAlanF(QStringLiteral("BORC"), 99.25);
        v.DuzeltAlanA(QStringLiteral("EVRAKNO"), QStringLiteral("A'1"));
        v.DuzeltAlanD(QStringLiteral("VADETARIH"), QDateTime(QDate(2027, 1, 2), QTime(5, 6)));
        v.duzelt(QStringLiteral("carihareket"), id);
        QCOMPARE(v.kayit().recordCount(), 1);
        QCOMPARE(v.kayit().number(QStringLiteral("BORC")), 99.25);
        QCOMPARE(v.kayit().text(QStringLiteral("EVRAKNO")), QStringLiteral("A'1"));
        QCOMPARE(v.kayit().dateTime(QStringLiteral("VADETARIH")), QDateTime(QDate(2027, 1, 2), QTime(0, 0)));
        QVERIFY(c.scalar(QStringLiteral("SELECT BORC FROM carihareket WHERE ID=?"), {other}).toDouble() != 99.25);
        // The assignments are spent: another update without new ones is the caller's error.
        QVERIFY_THROWS_EXCEPTION(tcpext::KayitHatasi, v.duzelt(QStringLiteral("carihareket"), id));
    }

    void databaseErrorsRaise()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        tcpext::KayitVerisi v(tdb->connection());
        v.EkleAlanN(QStringLiteral("YOKSUTUN"), 1);
        QVERIFY_THROWS_EXCEPTION(tcpext::KayitHatasi, v.ekle(QStringLiteral("carihareket")));
    }
};

QTEST_GUILESS_MAIN(TestTcpextBuilder)
#include "tst_tcpext_builder.moc"
