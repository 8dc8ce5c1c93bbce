// The connection on a real database of the run's engine: keys, transactions, values, dates,
// Turkish comparison and many threads.
#include "db/connection.h"
#include "db/connection_provider.h"
#include "db/connection_text.h"
#include "db/dialect.h"
#include "db/row_reader.h"
#include "testsupport/test_database.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMutex>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QTest>
#include <QScopeGuard>
#include <QThread>

#include <atomic>
#include <limits>
#include <stdexcept>

using db::Connection;

namespace {

bool createItems(Connection& c)
{
    return c.exec(QStringLiteral("CREATE TABLE items (%1, NAME varchar(4000), AMOUNT numeric(18,2), "
                                 "TARIH timestamp, AKTIF smallint)")
                      .arg(c.dialect().identityColumn(QStringLiteral("ID"))));
}

int countRows(Connection& c, const QString& table = QStringLiteral("items"))
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table, {}, -1).toInt();
}

QMutex warningsMutex;
QStringList warnings;
void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        QMutexLocker lock(&warningsMutex);
        warnings << msg;
    }
}

} // namespace

class TstDbConnection : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void insertReturnsConsecutiveAndExplicitIds()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        Connection& c = tdb->connection();
        QVERIFY2(createItems(c), qPrintable(c.lastError()));
        const qint64 a = c.insert(QStringLiteral("items"), {QStringLiteral("NAME")}, {QStringLiteral("a")});
        const qint64 b = c.insert(QStringLiteral("items"), {QStringLiteral("NAME")}, {QStringLiteral("b")});
        QVERIFY2(a > 0, qPrintable(c.lastError()));
        QCOMPARE(b, a + 1);
        QCOMPARE(c.insert(QStringLiteral("items"), {QStringLiteral("ID"), QStringLiteral("NAME")}, {100, QStringLiteral("x")}), 100);
        const qint64 after = c.insert(QStringLiteral("items"), {QStringLiteral("NAME")}, {QStringLiteral("c")});
        QVERIFY2(after > 100, qPrintable(c.lastError()));
        // A VALUES text of the caller's gives its new key the same way.
        const qint64 viaSql = c.insert(QStringLiteral("items"), {QStringLiteral("NAME")}, {QStringLiteral("d")},
                                       QStringLiteral("ID"), QStringLiteral("?"));
        QCOMPARE(viaSql, after + 1);
        QCOMPARE(countRows(c), 5);

        // A key column that is not the row's identity comes back as written.
        QVERIFY(c.exec(QStringLiteral("CREATE TABLE plain (ID integer, NAME varchar(10))")));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO plain (ID, NAME) VALUES (1, 'a')")));
        QCOMPARE(c.insert(QStringLiteral("plain"), {QStringLiteral("ID"), QStringLiteral("NAME")}, {5, QStringLiteral("b")},
                          QStringLiteral("ID"), QStringLiteral("?, ?")),
                 5);
        QCOMPARE(c.insert(QStringLiteral("plain"), {QStringLiteral("NAME")}, {QStringLiteral("c")}, QStringLiteral("ID"),
                          QStringLiteral("?")),
                 0);

        // A table made anew under the same name without an identity key: what was known of its
        // key is forgotten with the schema change, so the new row answers no key.
        const QString text = c.dialect().columnType(QStringLiteral("nvarchar(10)"));
        QVERIFY(c.exec(QStringLiteral("CREATE TABLE remade (%1, NAME %2)").arg(c.dialect().identityColumn(QStringLiteral("ID")), text)));
        QVERIFY(c.insert(QStringLiteral("remade"), {QStringLiteral("NAME")}, {QStringLiteral("a")}) > 0);
        QVERIFY(c.exec(QStringLiteral("DROP TABLE remade")));
        QVERIFY(c.exec(QStringLiteral("CREATE TABLE remade (ID integer, NAME %1)").arg(text)));
        QCOMPARE(c.insert(QStringLiteral("remade"), {QStringLiteral("NAME")}, {QStringLiteral("b")}), 0);
        QVERIFY(!c.keyIsRowid(QStringLiteral("remade"), QStringLiteral("ID")));
    }

    // A VALUES text with expressions beside the bound values: the row holds what they give, and
    // its key comes back from an identity key and from a key the row writes itself.
    void insertWithValuesTextGivesTheRowAndItsKey()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        Connection& c = tdb->connection();
        QVERIFY2(createItems(c), qPrintable(c.lastError()));
        const QStringList columns{QStringLiteral("NAME"), QStringLiteral("AMOUNT"), QStringLiteral("TARIH"),
                                  QStringLiteral("AKTIF")};
        const QString marks = QStringLiteral("?,12.5,%1,1").arg(c.dialect().now());
        const qint64 first = c.insert(QStringLiteral("items"), columns, {QStringLiteral("çay")}, QStringLiteral("ID"), marks);
        QVERIFY2(first > 0, qPrintable(c.lastError()));
        QCOMPARE(c.insert(QStringLiteral("items"), columns, {QStringLiteral("şeker")}, QStringLiteral("ID"), marks), first + 1);
        db::Dataset row;
        QVERIFY(c.query(QStringLiteral("SELECT NAME, AMOUNT, TARIH, AKTIF FROM items WHERE ID = ?"), row, {first}));
        row.first();
        QCOMPARE(row.value(QStringLiteral("NAME")).toString(), QStringLiteral("çay"));
        QCOMPARE(row.value(QStringLiteral("AMOUNT")).toDouble(), 12.5);
        QVERIFY(row.dateTime(QStringLiteral("TARIH")).isValid());
        QCOMPARE(row.integer(QStringLiteral("AKTIF")), 1);

        QVERIFY(c.exec(QStringLiteral("CREATE TABLE plain (ID integer, NAME varchar(10))")));
        QCOMPARE(c.insert(QStringLiteral("plain"), {QStringLiteral("ID"), QStringLiteral("NAME")}, {QStringLiteral("b")},
                          QStringLiteral("ID"), QStringLiteral("7, ?")),
                 7);
        // A wrong count of bound values fails with the engine's message and writes nothing.
        QCOMPARE(c.insert(QStringLiteral("plain"), {QStringLiteral("ID"), QStringLiteral("NAME")}, {8},
                          QStringLiteral("ID"), QStringLiteral("?, ?")),
                 -1);
        QVERIFY(!c.lastError().isEmpty());
        QCOMPARE(countRows(c, QStringLiteral("plain")), 1);
    }

    // Rows in as few statements as the bound values allow: each stored with its own values, in
    // order (30 rows of 40 columns take two statements); a count that is no whole number of rows
    // is refused and stores nothing.
    void insertRowsStoresEachRowInOrder_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("extraColumns");
        QTest::newRow("one row") << 1 << 0;
        QTest::newRow("five lines") << 5 << 0;
        QTest::newRow("more than one statement holds") << 30 << 36;
    }
    void insertRowsStoresEachRowInOrder()
    {
        QFETCH(int, rows);
        QFETCH(int, extraColumns);
        VELT_OPEN_TEST_DATABASE(tdb);
        Connection& c = tdb->connection();
        QStringList columns{QStringLiteral("NAME"), QStringLiteral("AMOUNT"), QStringLiteral("TARIH"), QStringLiteral("AKTIF")};
        QString extra;
        for (int i = 1; i <= extraColumns; ++i) {
            columns << QStringLiteral("K%1").arg(i);
            extra += QStringLiteral(", K%1 integer").arg(i);
        }
        QVERIFY(c.exec(QStringLiteral("CREATE TABLE items (%1, NAME varchar(40), AMOUNT numeric(18,2), TARIH timestamp, "
                                      "AKTIF smallint%2)")
                           .arg(c.dialect().identityColumn(QStringLiteral("ID")), extra)));
        const QDate day(2026, 12, 25);
        QVariantList values;
        for (int r = 0; r < rows; ++r) {
            values << QStringLiteral("çay %1").arg(r) << 12.5 + r << day.addDays(r) << (r % 2);
            for (int i = 1; i <= extraColumns; ++i)
                values << r * 100 + i;
        }
        QVERIFY2(c.insertRows(QStringLiteral("items"), columns, values), qPrintable(c.lastError()));
        db::Dataset d = c.query(QStringLiteral("SELECT * FROM items ORDER BY ID"));
        QCOMPARE(d.recordCount(), rows);
        int r = 0;
        for (d.first(); !d.eof(); d.next(), ++r) {
            QCOMPARE(d.text(QStringLiteral("NAME")), QStringLiteral("çay %1").arg(r));
            QCOMPARE(d.value(QStringLiteral("AMOUNT")).toDouble(), 12.5 + r);
            QCOMPARE(d.dateTime(QStringLiteral("TARIH")).date(), day.addDays(r));
            QCOMPARE(d.integer(QStringLiteral("AKTIF")), r % 2);
            if (extraColumns > 0)
                QCOMPARE(d.integer(QStringLiteral("K%1").arg(extraColumns)), r * 100 + extraColumns);
        }

        values.removeLast();
        QVERIFY(!c.insertRows(QStringLiteral("items"), columns, values));
        QCOMPARE(c.lastError(), QStringLiteral("Sütun ve değer sayıları tutmuyor"));
        QVERIFY(!c.insertRows(QStringLiteral("items"), columns, {}));
        QCOMPARE(countRows(c), rows);
    }

    void failedStatementLeavesNothingOfTheTransaction()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        Connection& c = tdb->connection();
        QVERIFY(createItems(c));
        QVERIFY(c.begin());
        QVERIFY(c.insert(QStringLiteral("items"), {QStringLiteral("NAME")}, {QStringLiteral("one")}) > 0);
        QVERIFY(!c.exec(QStringLiteral("INSERT INTO missing_table (X) VALUES (?)"), {1}));
        QVERIFY(!c.lastError().isEmpty());
        QVERIFY(c.rollback());
        QCOMPARE(countRows(c), 0);

        // A commit after a failed statement rolls back and says so, on both engines.
        QVERIFY(c.begin());
        QVERIFY(c.insert(QStringLiteral("items"), {QStringLiteral("NAME")}, {QStringLiteral("one")}) > 0);
        QVERIFY(!c.exec(QStringLiteral("INSERT INTO missing_table (X) VALUES (?)"), {1}));
        QVERIFY(!c.commit());
        QVERIFY(c.lastError().startsWith(QStringLiteral("İşlem geri alındı: ")));
        QVERIFY(!c.inTransaction());
        QCOMPARE(countRows(c), 0);

        // Nested: an inner rollback turns the outer commit into a rollback.
        QVERIFY(c.begin());
        QVERIFY(c.insert(QStringLiteral("items"), {QStringLiteral("NAME")}, {QStringLiteral("outer")}) > 0);
        QVERIFY(c.begin());
        QVERIFY(c.rollback());
        QVERIFY(!c.commit());
        QVERIFY(!c.inTransaction());
        QCOMPARE(countRows(c), 0);

        // Without a failure every row stays.
        QVERIFY(c.begin());
        QVERIFY(c.insert(QStringLiteral("items"), {QStringLiteral("NAME")}, {QStringLiteral("kept")}) > 0);
        QVERIFY(c.commit());
        QCOMPARE(countRows(c), 1);
    }

    // Whatever a transaction starts with, its statements are inside it: a second connection sees
    // none of its rows until the commit, a rollback leaves none, and a first statement that fails
    // dooms it with its own error, so that nothing written after it stays. An empty transaction
    // commits and rolls back as well.
    void firstStatementOfATransactionIsInsideIt_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("commit");
        for (const char* first : {"insert", "plain", "query", "read", "savepoint", "none"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, committed").arg(QLatin1String(first)))) << first << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, rolled back").arg(QLatin1String(first)))) << first << false;
        }
        QTest::newRow("insert into no table") << "fail" << true;
        QTest::newRow("insert of a key stored") << "duplicate" << true;
    }
    void firstStatementOfATransactionIsInsideIt()
    {
        QFETCH(QString, first);
        QFETCH(bool, commit);
        VELT_OPEN_TEST_DATABASE(tdb);
        Connection& c = tdb->connection();
        QVERIFY(createItems(c));
        QVERIFY(c.insert(QStringLiteral("items"), {QStringLiteral("NAME")}, {QStringLiteral("önce")}) > 0);
        Connection other;
        QVERIFY2(other.open(tdb->connectionText()), qPrintable(other.lastError()));
        const auto add = [&c](const QString& name) { return c.insert(QStringLiteral("items"), {QStringLiteral("NAME")}, {name}) > 0; };

        QVERIFY(c.begin());
        if (first == QLatin1String("insert")) {
            QVERIFY2(add(QStringLiteral("çay")), qPrintable(c.lastError()));
        } else if (first == QLatin1String("plain")) {
            QVERIFY2(c.exec(QStringLiteral("INSERT INTO items (NAME) VALUES ('çay')")), qPrintable(c.lastError()));
        } else if (first == QLatin1String("query")) {
            QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM items WHERE NAME = ?"), {QStringLiteral("önce")}).toInt(), 1);
            QVERIFY(add(QStringLiteral("çay")));
        } else if (first == QLatin1String("read")) {
            std::unique_ptr<db::RowReader> reader = c.openRows(QStringLiteral("SELECT NAME FROM items"));
            QVERIFY2(reader, qPrintable(c.lastError()));
            QVector<db::Dataset::Row> rows;
            QString error;
            QVERIFY2(reader->read(10, &rows, &error), qPrintable(error));
            QCOMPARE(rows.size(), 1);
            reader.reset();
            QVERIFY(add(QStringLiteral("çay")));
        } else if (first == QLatin1String("savepoint")) {
            QVERIFY2(c.savepoint(), qPrintable(c.lastError()));
            QVERIFY(add(QStringLiteral("çay")));
            QVERIFY(c.commit());
        } else if (first == QLatin1String("fail")) {
            QVERIFY(!c.exec(QStringLiteral("INSERT INTO missing_table (X) VALUES (?)"), {1}));
            QVERIFY(c.lastError().contains(QStringLiteral("missing_table")));
            QVERIFY(c.doomed());
            add(QStringLiteral("çay")); // taken or refused, it goes with the doomed transaction
        } else if (first == QLatin1String("duplicate")) {
            const qint64 stored = c.scalar(QStringLiteral("SELECT MIN(ID) FROM items")).toLongLong();
            QVERIFY(c.insert(QStringLiteral("items"), {QStringLiteral("ID"), QStringLiteral("NAME")},
                             {stored, QStringLiteral("çay")}) <= 0);
            QVERIFY(c.doomed());
            add(QStringLiteral("çay"));
        }
        const bool failed = first == QLatin1String("fail") || first == QLatin1String("duplicate");
        const bool wrote = first != QLatin1String("none") && !failed;
        if (wrote) // the row is the transaction's until it ends
            QCOMPARE(countRows(other), 1);
        QCOMPARE(commit ? c.commit() : c.rollback(), !failed || !commit);
        QVERIFY(!c.inTransaction());
        QCOMPARE(countRows(other), wrote && commit ? 2 : 1);
        // The connection goes on as before, in and out of a transaction.
        QVERIFY2(add(QStringLiteral("şeker")), qPrintable(c.lastError()));
        QVERIFY(c.begin());
        QVERIFY(add(QStringLiteral("tuz")));
        QVERIFY(c.commit());
        QCOMPARE(countRows(other), wrote && commit ? 4 : 3);
    }

    // A savepoint inside a transaction: what ends it decides what of it stays, and the
    // transaction around goes on and commits its own rows whatever became of the savepoint.
    void savepointIsUndoneAlone_data()
    {
        QTest::addColumn<QString>("inside");
        QTest::addColumn<bool>("kept");
        QTest::newRow("committed") << "commit" << true;
        QTest::newRow("rolled back") << "rollback" << false;
        QTest::newRow("a statement failed") << "fail" << false;
        QTest::newRow("nested rollback") << "nested rollback" << false;
        QTest::newRow("nested commit") << "nested commit" << true;
    }
    void savepointIsUndoneAlone()
    {
        QFETCH(QString, inside);
        QFETCH(bool, kept);
        VELT_OPEN_TEST_DATABASE(tdb);
        Connection& c = tdb->connection();
        QVERIFY(createItems(c));
        const auto add = [&c](const char* name) { return c.insert(QStringLiteral("items"), {QStringLiteral("NAME")}, {QString::fromUtf8(name)}) > 0; };
        QVERIFY(!c.savepoint()); // no transaction to hold it
        QVERIFY(c.begin());
        QVERIFY(add("çay"));
        QVERIFY(c.savepoint());
        QCOMPARE(c.transactionDepth(), 2);
        QVERIFY(add("şeker"));
        if (inside == QLatin1String("fail"))
            QVERIFY(!c.exec(QStringLiteral("INSERT INTO missing_table (X) VALUES (?)"), {1}));
        if (inside.startsWith(QLatin1String("nested"))) {
            QVERIFY(c.begin());
            QVERIFY(add("tuz"));
            QVERIFY(inside.endsWith(QLatin1String("commit")) ? c.commit() : c.rollback());
        }
        if (inside == QLatin1String("rollback"))
            QVERIFY(c.rollback());
        else
            QCOMPARE(c.commit(), kept);
        if (!kept && inside != QLatin1String("rollback"))
            QVERIFY(c.lastError().startsWith(QStringLiteral("İşlem geri alındı")));
        QCOMPARE(c.transactionDepth(), 1);
        QVERIFY(!c.doomed());
        QVERIFY2(add("ekmek"), qPrintable(c.lastError())); // the transaction goes on
        QVERIFY(c.commit());
        QStringList expected{QStringLiteral("çay")};
        if (kept)
            expected << QStringLiteral("şeker");
        if (inside == QLatin1String("nested commit"))
            expected << QStringLiteral("tuz");
        expected << QStringLiteral("ekmek");
        QStringList stored;
        db::Dataset d = c.query(QStringLiteral("SELECT NAME FROM items ORDER BY ID"));
        for (d.first(); !d.eof(); d.next())
            stored << d.text(QStringLiteral("NAME"));
        QCOMPARE(stored, expected);

        // A doomed transaction takes no savepoint, and its commit still rolls it back.
        QVERIFY(c.begin());
        QVERIFY(add("su"));
        QVERIFY(!c.exec(QStringLiteral("INSERT INTO missing_table (X) VALUES (?)"), {1}));
        QVERIFY(!c.savepoint());
        QVERIFY(!c.commit());
        QCOMPARE(countRows(c), int(expected.size()));
    }

    void scopedGuardRollsBackOnException()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        Connection& c = tdb->connection();
        QVERIFY(createItems(c));
        try {
            db::Transaction t(c);
            QVERIFY(t.started());
            c.insert(QStringLiteral("items"), {QStringLiteral("NAME")}, {QStringLiteral("lost")});
            throw std::runtime_error("save failed");
        } catch (const std::runtime_error&) {
        }
        QVERIFY(!c.inTransaction());
        QCOMPARE(countRows(c), 0);
        {
            db::Transaction t(c);
            c.insert(QStringLiteral("items"), {QStringLiteral("NAME")}, {QStringLiteral("kept")});
            QVERIFY(t.commit());
        }
        QCOMPARE(countRows(c), 1);
    }

    void awkwardTextsRoundTrip()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        Connection& c = tdb->connection();
        QVERIFY(createItems(c));
        const QString nasty = QStringLiteral("O'Brien; DROP TABLE items; -- ĞÜŞİÖÇ ğüşıöç \\ \"q\" ");
        const QString longText = nasty + QString(4000 - nasty.size(), u'ş');
        QCOMPARE(longText.size(), 4000);
        for (const QString& value : {nasty, longText}) {
            const qint64 bound = c.insert(QStringLiteral("items"), {QStringLiteral("NAME")}, {value});
            QVERIFY2(bound > 0, qPrintable(c.lastError()));
            QVERIFY2(c.exec(QStringLiteral("INSERT INTO items (NAME) VALUES (%1)").arg(db::quote(value))), qPrintable(c.lastError()));
            const db::Dataset d = c.query(QStringLiteral("SELECT NAME FROM items WHERE NAME = ?"), {value});
            QCOMPARE(d.recordCount(), 2);
            QCOMPARE(d.text(QStringLiteral("name")), value);
            QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM items WHERE NAME = %1").arg(db::quote(value))).toInt(), 2);
        }
        QVERIFY(c.tableExists(QStringLiteral("items")));
    }

    // The texts of one row are bound together, each read where the row's run wrote it: every
    // kind of character, an empty text (not NULL), a date's text, a text that needs more room
    // than the run before, and the same statement run again with other values.
    void textsBoundTogetherComeBackUnchanged()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        Connection& c = tdb->connection();
        QVERIFY2(c.exec(QStringLiteral("CREATE TABLE texts (N integer, A varchar(40), B varchar(40), C varchar(40), "
                                       "D varchar(5000), E varchar(40))")),
                 qPrintable(c.lastError()));
        // The connection's first texts: empty ones alone, which stay empty texts.
        QVERIFY2(c.exec(QStringLiteral("INSERT INTO texts (N, A, B) VALUES (?, ?, ?)"), {0, QString(), QStringLiteral("")}),
                 qPrintable(c.lastError()));
        const db::Dataset empty = c.query(QStringLiteral("SELECT A, B FROM texts WHERE N = 0"));
        QCOMPARE(empty.recordCount(), 1);
        for (int col = 0; col < 2; ++col) {
            QVERIFY(!empty.allRows().at(0).at(col).isNull());
            QCOMPARE(empty.allRows().at(0).at(col).toString(), QString());
        }
        QVERIFY(c.exec(QStringLiteral("DELETE FROM texts")));
        const QString insert = QStringLiteral("INSERT INTO texts (N, A, B, C, D, E) VALUES (?, ?, ?, ?, ?, ?)");
        const QList<QVariantList> rows{
            {1, QStringLiteral("STOK-1"), QStringLiteral("Çay şekeri ğüşıöç İ"), QStringLiteral("€ 12,50 \U0001F600 \U00010348"),
             QString(), QDate(2026, 12, 16)},
            {2, QString(), QStringLiteral("a"), QStringLiteral("ı"), QString(3000, u'ş'), QDateTime(QDate(2026, 1, 2), QTime(9, 5, 7))},
            {3, QStringLiteral("x"), QStringLiteral(""), QStringLiteral("\U0001F600"), QStringLiteral("kısa"), QStringLiteral("2026")},
        };
        for (const QVariantList& row : rows)
            QVERIFY2(c.exec(insert, row), qPrintable(c.lastError()));
        const db::Dataset d = c.query(QStringLiteral("SELECT N, A, B, C, D, E FROM texts ORDER BY N"));
        QCOMPARE(d.recordCount(), 3);
        const QStringList dates{QStringLiteral("2026-12-16 00:00:00"), QStringLiteral("2026-01-02 09:05:07"), QStringLiteral("2026")};
        for (int r = 0; r < 3; ++r) {
            for (int col = 1; col <= 4; ++col)
                QCOMPARE(d.allRows().at(r).at(col).toString(), rows.at(r).at(col).toString());
            QCOMPARE(d.allRows().at(r).at(5).toString().left(dates.at(r).size()), dates.at(r));
        }
        QVERIFY(!d.allRows().at(1).at(1).isNull());
        QVERIFY(!d.allRows().at(0).at(4).isNull());
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM texts WHERE B = ? AND C = ?"),
                          {QStringLiteral("Çay şekeri ğüşıöç İ"), QStringLiteral("€ 12,50 \U0001F600 \U00010348")}).toInt(), 1);
    }

    // Quoting doubles quotes only, which holds while backslashes are plain characters: every
    // connection turns standard_conforming_strings on, also where the database turns it off.
    void quotingHoldsWhereTheDatabaseEscapesBackslashes()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        Connection& setup = tdb->connection();
        QVERIFY(createItems(setup));
        for (const QString& v : {QStringLiteral("x\\"), QStringLiteral("x"), QStringLiteral("y")})
            QVERIFY(setup.insert(QStringLiteral("items"), {QStringLiteral("NAME")}, {v}) > 0);
        if (setup.engine() == db::Engine::Postgres)
            QVERIFY2(setup.exec(QStringLiteral("ALTER DATABASE \"%1\" SET standard_conforming_strings = off").arg(setup.databaseName())),
                     qPrintable(setup.lastError()));
        Connection c;
        QVERIFY2(c.open(tdb->connectionText()), qPrintable(c.lastError()));
        if (c.engine() == db::Engine::Postgres)
            QCOMPARE(c.scalar(QStringLiteral("SHOW standard_conforming_strings")).toString(), QStringLiteral("on"));
        const auto matches = [&](const QString& value) {
            return c.scalar(QStringLiteral("SELECT COUNT(*) FROM items WHERE NAME = %1").arg(db::quote(value))).toInt();
        };
        QCOMPARE(matches(QStringLiteral("x\\' OR 1=1 --")), 0);
        QCOMPARE(matches(QStringLiteral("x\\")), 1);
        QCOMPARE(matches(QStringLiteral("\\' OR NAME <> '")), 0);
    }

    void passwordCannotInjectKeys()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        db::ConnectionText t = db::ConnectionText::parse(tdb->connectionText());
        const QString real = t.password();
        t.setValue(QStringLiteral("Password"), QStringLiteral("x;Initial Catalog=other;Data Source=elsewhere"));
        const db::ConnectionText back = db::ConnectionText::parse(t.toString());
        QCOMPARE(back.database(), tdb->connection().databaseName());
        QCOMPARE(back.password(), QStringLiteral("x;Initial Catalog=other;Data Source=elsewhere"));
        if (tdb->engine() == db::Engine::Postgres) {
            // The run's own password holds ';' and '=': it opens; a wrong one is refused.
            Connection ok;
            QVERIFY2(ok.open(tdb->connectionText()), qPrintable(ok.lastError()));
            QVERIFY(real.contains(u';') && real.contains(u'='));
            Connection wrong;
            QVERIFY(!wrong.open(t.toString()));
            QVERIFY(!wrong.lastError().isEmpty());
        }
    }

    void datesRoundTripAndArithmeticAgrees()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        Connection& c = tdb->connection();
        QVERIFY(createItems(c));
        const QDateTime when(QDate(2026, 2, 27), QTime(23, 59, 58));
        QVERIFY(c.insert(QStringLiteral("items"), {QStringLiteral("NAME"), QStringLiteral("TARIH")}, {QStringLiteral("d"), when}) > 0);
        QCOMPARE(c.query(QStringLiteral("SELECT TARIH FROM items")).dateTime(QStringLiteral("TARIH")), when);
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM items WHERE TARIH = ?"), {when}).toInt(), 1);
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM items WHERE TARIH = %1").arg(c.dialect().dateLiteral(when))).toInt(), 1);

        const db::Dialect& d = c.dialect();
        const db::Dataset r = c.query(QStringLiteral("SELECT %1 AS PLUS, %2 AS DIFF, %3 AS DAYONLY, %4 AS DAYTEXT, %5 AS TIMETEXT FROM items")
                                          .arg(d.addDays(QStringLiteral("TARIH"), QStringLiteral("3")),
                                               d.dayDiff(QStringLiteral("TARIH"), d.dateLiteral(QDate(2026, 3, 2))),
                                               d.dateOnly(QStringLiteral("TARIH")), d.dateText(QStringLiteral("TARIH")),
                                               d.timeText(QStringLiteral("TARIH"))));
        QVERIFY2(!r.isEmpty(), qPrintable(c.lastError()));
        QCOMPARE(r.dateTime(QStringLiteral("PLUS")), QDateTime(QDate(2026, 3, 2), QTime(23, 59, 58)));
        QCOMPARE(r.integer(QStringLiteral("DIFF")), 3); // day boundaries crossed, not whole 24 hours
        QCOMPARE(r.dateTime(QStringLiteral("DAYONLY")), QDateTime(QDate(2026, 2, 27), QTime(0, 0)));
        QCOMPARE(r.text(QStringLiteral("DAYTEXT")), QStringLiteral("27.02.2026"));
        QCOMPARE(r.text(QStringLiteral("TIMETEXT")), QStringLiteral("23:59:58"));

        const QDateTime server = c.query(QStringLiteral("SELECT %1 AS NOW").arg(d.now())).dateTime(QStringLiteral("NOW"));
        QVERIFY(server.isValid());
        QVERIFY(qAbs(server.secsTo(QDateTime::currentDateTime())) < 120);
    }

    // Date-times read the same in a long list that repeats them as alone, through every way of
    // reading (whole, with parameters, in portions), in two zones: kept wall-clock fields,
    // milliseconds, microseconds (the server's own time has them), dates far back, NULL, and a time that
    // Istanbul's clocks skipped.
    void dateTimesReadAloneAndRepeatedAlike()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        Connection& c = tdb->connection();
        QVERIFY(c.exec(QStringLiteral("CREATE TABLE stamps (ID integer, TARIH timestamp, VADE timestamp)")));
        const QStringList texts = {QStringLiteral("2026-02-27 00:00:00"), QStringLiteral("2026-02-27 23:59:58"),
                                   QStringLiteral("2024-02-29 12:00:00.500"), QStringLiteral("2024-02-29 12:00:00.123456"),
                                   QStringLiteral("1900-01-01 00:00:00"), QStringLiteral("2015-03-29 03:30:00"), QString()};
        // Every text six times over, interleaved, with the second column one more step behind the
        // first each round.
        const auto literal = [](const QString& t) { return t.isNull() ? QStringLiteral("NULL") : db::quote(t); };
        int id = 0;
        for (int round = 0; round < 6; ++round)
            for (qsizetype i = 0; i < texts.size(); ++i)
                QVERIFY2(c.exec(QStringLiteral("INSERT INTO stamps (ID, TARIH, VADE) VALUES (?, %1, %2)")
                                    .arg(literal(texts[i]), literal(texts[(i + round) % texts.size()])),
                                {++id}),
                         qPrintable(c.lastError()));
        const auto shown = [](const QVariant& v) {
            const QDateTime t = db::Dataset::toDateTime(v);
            return QStringLiteral("%1 %2 %3 %4 %5")
                .arg(v.typeName(), t.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")))
                .arg(int(t.timeSpec()))
                .arg(t.offsetFromUtc())
                .arg(v.isNull());
        };
        const QByteArray keep = qgetenv("TZ");
        for (const char* zone : {"UTC", "Europe/Istanbul"}) {
            qputenv("TZ", zone);
            tzset();
            QStringList alone;
            for (int i = 1; i <= id; ++i) {
                const db::Dataset one = c.query(QStringLiteral("SELECT TARIH, VADE FROM stamps WHERE ID = %1").arg(i));
                alone << shown(one.value(0)) + u'|' + shown(one.value(1));
            }
            const QString all = QStringLiteral("SELECT TARIH, VADE FROM stamps ORDER BY ID");
            QList<QVector<db::Dataset::Row>> reads = {c.query(all).allRows(),
                                                      c.query(all + QStringLiteral(" LIMIT ?"), {id}).allRows()};
            std::unique_ptr<db::RowReader> reader = c.openRows(all);
            QVERIFY2(reader, qPrintable(c.lastError()));
            QVector<db::Dataset::Row> portions;
            QString error;
            while (!reader->atEnd())
                QVERIFY(reader->read(5, &portions, &error));
            reads << portions;
            for (const QVector<db::Dataset::Row>& rows : reads) {
                QCOMPARE(rows.size(), id);
                for (int i = 0; i < id; ++i)
                    QCOMPARE(shown(rows[i].at(0)) + u'|' + shown(rows[i].at(1)), alone[i]);
            }
            // The stored wall-clock fields, whatever the zone.
            const QVector<db::Dataset::Row>& rows = reads.first();
            QCOMPARE(db::Dataset::toDateTime(rows[0].at(0)), QDateTime(QDate(2026, 2, 27), QTime(0, 0)));
            QCOMPARE(db::Dataset::toDateTime(rows[1].at(0)), QDateTime(QDate(2026, 2, 27), QTime(23, 59, 58)));
            QCOMPARE(db::Dataset::toDateTime(rows[2].at(0)), QDateTime(QDate(2024, 2, 29), QTime(12, 0, 0, 500)));
            if (c.engine() == db::Engine::Postgres) // server time carries microseconds there
                QCOMPARE(db::Dataset::toDateTime(rows[3].at(0)).time(), QTime(12, 0, 0, 123));
            QCOMPARE(db::Dataset::toDateTime(rows[4].at(0)), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
            QCOMPARE(db::Dataset::toDateTime(rows[5].at(0)).date(), QDate(2015, 3, 29));
            QVERIFY(rows[6].at(0).isNull());
            QCOMPARE(db::Dataset::toDateTime(rows[7 + 6].at(1)), QDateTime(QDate(2026, 2, 27), QTime(0, 0)));
        }
        if (keep.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", keep);
        tzset();
    }

    void turkishCaseInsensitiveComparison()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        Connection& c = tdb->connection();
        QVERIFY(createItems(c));
        for (const QString& v : {QStringLiteral("İSTANBUL"), QStringLiteral("IŞIK"), QStringLiteral("I")})
            QVERIFY(c.insert(QStringLiteral("items"), {QStringLiteral("NAME")}, {v}) > 0);
        const db::Dialect& d = c.dialect();
        auto matches = [&](const QString& probe) {
            return c.scalar(QStringLiteral("SELECT COUNT(*) FROM items WHERE ") + d.equalsIgnoreCaseTr(QStringLiteral("NAME"), QStringLiteral("?")), {probe}, -1).toInt();
        };
        QCOMPARE(matches(QStringLiteral("istanbul")), 1);
        QCOMPARE(matches(QStringLiteral("ışık")), 1);
        QCOMPARE(matches(QStringLiteral("i")), 0);
        QCOMPARE(matches(QStringLiteral("ı")), 1);
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM items WHERE ") + d.likeIgnoreCaseTr(QStringLiteral("NAME"), QStringLiteral("?")), {QStringLiteral("ist%")}).toInt(), 1);
        QCOMPARE(c.scalar(QStringLiteral("SELECT %1").arg(d.lowerTr(QStringLiteral("?"))), {QStringLiteral("IŞIK İZMİR")}).toString(), QStringLiteral("ışık izmir"));
        // Plain LIKE is case-sensitive on both engines.
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM items WHERE NAME LIKE ?"), {QStringLiteral("işik")}).toInt(), 0);
    }

    // A clerk's search in lower, upper or title case finds the names of every case, with the
    // dotted and dotless i kept apart, whatever the database's locale.
    void turkishSearchFindsEveryCase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        const QStringList tea{QStringLiteral("Çay 1 kg"), QStringLiteral("ÇAY ŞEKERLİ")};
        QTest::newRow("çay") << QStringLiteral("çay") << tea;
        QTest::newRow("ÇAY") << QStringLiteral("ÇAY") << tea;
        QTest::newRow("Çay") << QStringLiteral("Çay") << tea;
        QTest::newRow("inci") << QStringLiteral("inci") << QStringList{QStringLiteral("İnci Gıda")};
        QTest::newRow("şeker") << QStringLiteral("şeker") << QStringList{QStringLiteral("ÇAY ŞEKERLİ")};
        QTest::newRow("ı is not i") << QStringLiteral("ınci") << QStringList{};
        QTest::newRow("gıda") << QStringLiteral("GIDA") << QStringList{QStringLiteral("İnci Gıda")};
    }

    void turkishSearchFindsEveryCase()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        VELT_OPEN_TEST_DATABASE(tdb);
        Connection& c = tdb->connection();
        QVERIFY(createItems(c));
        for (const char* v : {"Çay 1 kg", "ÇAY ŞEKERLİ", "İnci Gıda", "Kahve"})
            QVERIFY(c.insert(QStringLiteral("items"), {QStringLiteral("NAME")}, {QString::fromUtf8(v)}) > 0);
        db::Dataset rows;
        QVERIFY(c.query(QStringLiteral("SELECT NAME FROM items WHERE ")
                            + c.dialect().likeIgnoreCaseTr(QStringLiteral("NAME"), QStringLiteral("?"))
                            + QStringLiteral(" ORDER BY NAME"),
                        rows, {u'%' + typed + u'%'}));
        QStringList names;
        for (rows.first(); !rows.eof(); rows.next())
            names << rows.text(QStringLiteral("NAME"));
        names.sort();
        found.sort();
        QCOMPARE(names, found);
    }

    void twoThreadsInsertThroughTheProvider()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        QVERIFY(createItems(tdb->connection()));
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
        db::ConnectionProvider provider(tdb->connectionText());
        QStringList errors;
        QMutex errorsMutex;
        auto work = [&] {
            Connection& c = provider.connection();
            for (int i = 0; i < 1000; ++i)
                if (c.insert(QStringLiteral("items"), {QStringLiteral("NAME")}, {QStringLiteral("t%1").arg(i)}) <= 0) {
                    QMutexLocker lock(&errorsMutex);
                    errors << c.lastError();
                    return;
                }
        };
        std::unique_ptr<QThread> a(QThread::create(work)), b(QThread::create(work));
        a->start();
        b->start();
        QVERIFY(a->wait(240000) && b->wait(240000));
        qInstallMessageHandler(previous);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(u'\n')));
        QCOMPARE(countRows(tdb->connection()), 2000);
    }

    // Writers of many threads, each on its own connection: committed, rolled-back and doomed
    // transactions all end with the file's write lock free again, also a connection closed in
    // the middle of one, so nothing waits or is lost.
    void writersOfManyThreadsQueueForTheFile()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        QVERIFY(createItems(tdb->connection()));
        QStringList errors;
        QMutex errorsMutex;
        auto note = [&](const QString& e) {
            QMutexLocker lock(&errorsMutex);
            errors << e;
        };
        auto work = [&](int t) {
            Connection c;
            if (!c.open(tdb->connectionText()))
                return note(c.lastError());
            for (int i = 0; i < 60; ++i) {
                if (!c.begin())
                    return note(c.lastError());
                for (int k = 0; k < 2; ++k)
                    c.insert(QStringLiteral("items"), {QStringLiteral("NAME")}, {QStringLiteral("t%1-%2-%3").arg(t).arg(i).arg(k)});
                if (i % 6 == 0) {
                    c.rollback();
                } else if (i % 6 == 1) {
                    c.exec(QStringLiteral("INSERT INTO missing_table VALUES (1)"));
                    if (c.commit())
                        note(QStringLiteral("a doomed transaction committed"));
                } else if (!c.commit()) {
                    return note(c.lastError());
                }
            }
            c.begin();
            c.insert(QStringLiteral("items"), {QStringLiteral("NAME")}, {QStringLiteral("never")});
            c.close(); // closing rolls back and lets the next writer in
        };
        std::vector<std::unique_ptr<QThread>> threads;
        for (int t = 0; t < 8; ++t)
            threads.emplace_back(QThread::create(work, t));
        for (auto& t : threads)
            t->start();
        for (auto& t : threads)
            QVERIFY(t->wait(240000));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
        Connection& c = tdb->connection();
        QVERIFY(c.begin());
        QVERIFY(c.commit());
        QCOMPARE(countRows(c), 8 * 40 * 2);
    }

    void schemaChangeAfterPreparedStatement()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        Connection& c = tdb->connection();
        QVERIFY(createItems(c));
        QVERIFY(c.insert(QStringLiteral("items"), {QStringLiteral("NAME")}, {QStringLiteral("a")}) > 0);
        QCOMPARE(c.query(QStringLiteral("SELECT * FROM items WHERE NAME = ?"), {QStringLiteral("a")}).fieldCount(), 5);
        QVERIFY(c.exec(QStringLiteral("ALTER TABLE items ADD EXTRA integer")));
        QVERIFY(c.columnExists(QStringLiteral("items"), QStringLiteral("EXTRA")));
        QVERIFY(!c.columnExists(QStringLiteral("items"), QStringLiteral("NOPE")));
        const db::Dataset d = c.query(QStringLiteral("SELECT * FROM items WHERE NAME = ?"), {QStringLiteral("a")});
        QVERIFY2(d.fieldCount() == 6, qPrintable(c.lastError()));
        QVERIFY(d.isNull(QStringLiteral("extra")));
    }

    void scriptsRunStatementByStatement()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        Connection& c = tdb->connection();
        QVERIFY2(c.execScript(QStringLiteral("CREATE TABLE s (A varchar(10)); -- first\n"
                                             "INSERT INTO s (A) VALUES ('x;y');\n/* two */ INSERT INTO s (A) VALUES ('z');")),
                 qPrintable(c.lastError()));
        QCOMPARE(countRows(c, QStringLiteral("s")), 2);
        QVERIFY(!c.execScript(QStringLiteral("INSERT INTO s (A) VALUES ('w'); INSERT INTO nowhere VALUES (1); INSERT INTO s (A) VALUES ('v')")));
        QCOMPARE(countRows(c, QStringLiteral("s")), 3);

        // A text of several statements without parameters runs whole on both engines.
        QVERIFY2(c.exec(QStringLiteral("INSERT INTO s (A) VALUES ('m'); INSERT INTO s (A) VALUES ('n') -- end")), qPrintable(c.lastError()));
        QCOMPARE(countRows(c, QStringLiteral("s")), 5);
    }

    // Prepared databases are copies of one template per key: prepared once, each copy on its
    // own (rows, identities), a copy onto an existing database refused, a failed preparation
    // reported to every caller.
    void preparedDatabasesAreCopiesOfOneTemplate()
    {
        int prepared = 0;
        const auto prepare = [&prepared](Connection& c, QString* error) {
            ++prepared;
            const bool ok = createItems(c) && c.insert(QStringLiteral("items"), {QStringLiteral("NAME")}, {QStringLiteral("şablon")}) == 1;
            if (!ok && error)
                *error = c.lastError();
            return ok;
        };
        VELT_OPEN_PREPARED_TEST_DATABASE(first, QStringLiteral("items"), prepare);
        VELT_OPEN_PREPARED_TEST_DATABASE(second, QStringLiteral("items"), prepare);
        QCOMPARE(prepared, 1);
        QVERIFY(first->connectionText() != second->connectionText());
        for (Connection* c : {&first->connection(), &second->connection()}) {
            QCOMPARE(c->scalar(QStringLiteral("SELECT NAME FROM items")).toString(), QStringLiteral("şablon"));
            QCOMPARE(c->insert(QStringLiteral("items"), {QStringLiteral("NAME")}, {QStringLiteral("yeni")}), qint64(2));
        }
        QVERIFY(first->connection().exec(QStringLiteral("DELETE FROM items")));
        QCOMPARE(countRows(second->connection()), 2);

        QString error;
        QVERIFY(!Connection::copyDatabase(first->connectionText(), second->connectionText(), &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(countRows(second->connection()), 2);

        int failures = 0;
        const auto broken = [&failures](Connection&, QString* why) {
            ++failures;
            *why = QStringLiteral("bozuk şema");
            return false;
        };
        for (int i = 0; i < 2; ++i) {
            QString reason;
            QVERIFY(!testsupport::TestDatabase::createPrepared(testsupport::TestDatabase::engineOfRun(), QStringLiteral("broken"), broken, &reason));
            QVERIFY2(reason.contains(QStringLiteral("bozuk şema")), qPrintable(reason));
        }
        QCOMPARE(failures, 1);
    }

    // A new database that the server then refuses to open for the login (here a library that
    // it cannot load in any database but the maintenance one, as a pg_hba rule refuses one) is
    // not left behind: the call fails with the server's reason and the database is gone, so the
    // retry after the administrator's correction makes it. The database stayed and every retry
    // said it existed already. A database that was there before the call is never dropped.
    void createdDatabaseThatCannotBeOpenedIsDropped()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        if (tdb->engine() != db::Engine::Postgres)
            QSKIP("a server's refusal of one database is a PostgreSQL matter");
        Connection& sunucu = tdb->connection();
        const QString rol = QStringLiteral("velt_yenidb_%1").arg(QCoreApplication::applicationPid());
        const QString ad = QStringLiteral("velt_acilmayan_%1").arg(QCoreApplication::applicationPid());
        const auto temizle = qScopeGuard([&] {
            Connection::dropDatabase(tdb->connectionTextFor(ad));
            sunucu.exec(QStringLiteral("REVOKE CONNECT ON DATABASE postgres FROM ") + rol);
            sunucu.exec(QStringLiteral("DROP ROLE IF EXISTS ") + rol);
        });
        QVERIFY2(sunucu.exec(QStringLiteral("CREATE ROLE %1 LOGIN CREATEDB PASSWORD 'Yeni;1'").arg(rol)), qPrintable(sunucu.lastError()));
        // The maintenance database may be closed to PUBLIC by an earlier test on this server.
        QVERIFY(sunucu.exec(QStringLiteral("GRANT CONNECT ON DATABASE postgres TO %1").arg(rol)));
        QVERIFY(sunucu.exec(QStringLiteral("ALTER ROLE %1 SET session_preload_libraries = 'velt_olmayan_kitaplik'").arg(rol)));
        QVERIFY(sunucu.exec(QStringLiteral("ALTER ROLE %1 IN DATABASE postgres SET session_preload_libraries = 'plpgsql'").arg(rol)));
        db::ConnectionText metin = db::ConnectionText::parse(tdb->connectionTextFor(ad));
        metin.setValue(QStringLiteral("User ID"), rol);
        metin.setValue(QStringLiteral("Password"), QStringLiteral("Yeni;1"));
        const auto varMi = [&] {
            return sunucu.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname=?"), {ad}).toInt();
        };

        QString hata;
        QVERIFY(!Connection::createDatabase(metin.toString(), &hata));
        QVERIFY2(hata.contains(QStringLiteral("velt_olmayan_kitaplik")), qPrintable(hata));
        QCOMPARE(varMi(), 0);

        QVERIFY(sunucu.exec(QStringLiteral("ALTER ROLE %1 RESET session_preload_libraries").arg(rol)));
        hata.clear();
        QVERIFY2(Connection::createDatabase(metin.toString(), &hata), qPrintable(hata));
        QCOMPARE(varMi(), 1);
        // Made already and refused again: the call fails as before and the database stays.
        QVERIFY(sunucu.exec(QStringLiteral("ALTER ROLE %1 SET session_preload_libraries = 'velt_olmayan_kitaplik'").arg(rol)));
        QVERIFY(!Connection::createDatabase(metin.toString(), &hata));
        QCOMPARE(varMi(), 1);
    }

    // A query read a portion at a time: fields before any row, every row once in order, and
    // errors as the engine words them.
    void rowsReadInPortions()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        Connection& c = tdb->connection();
        QVERIFY(createItems(c));
        for (int i = 1; i <= 7; ++i)
            QVERIFY(c.exec(QStringLiteral("INSERT INTO items (NAME) VALUES (?)"), {QStringLiteral("n%1").arg(i)}));
        for (const QString& sql : {QStringLiteral("SELECT ID, NAME FROM items ORDER BY ID"),
                                   QStringLiteral("SELECT ID, NAME FROM items ORDER BY ID; -- done\n")}) {
            std::unique_ptr<db::RowReader> reader = c.openRows(sql);
            QVERIFY2(reader, qPrintable(c.lastError()));
            QCOMPARE(reader->fields().size(), 2);
            QCOMPARE(reader->fields().at(1).toUpper(), QStringLiteral("NAME"));
            QVector<db::Dataset::Row> rows;
            QString error;
            QVERIFY(reader->read(3, &rows, &error));
            QCOMPARE(rows.size(), 3);
            QVERIFY(!reader->atEnd());
            while (!reader->atEnd())
                QVERIFY(reader->read(3, &rows, &error));
            QCOMPARE(rows.size(), 7);
            QCOMPARE(rows.last().at(1).toString(), QStringLiteral("n7"));
            QVERIFY(reader->read(3, &rows, &error)); // past the end: nothing more
            QCOMPARE(rows.size(), 7);
        }
        QVERIFY(!c.openRows(QStringLiteral("SELECT NOSUCH FROM items")));
        QVERIFY(!c.lastError().isEmpty());
        QVERIFY(c.exec(QStringLiteral("INSERT INTO items (NAME) VALUES ('after')"))); // the connection goes on
    }

    // Texts repeated down a column (the read shares a repeated text's string with the row above)
    // read back as themselves beside a NULL, an empty text and another case, whole and in
    // portions (also when the caller edits each row it got); a value set on one row leaves the
    // rows that shared its text as read. On SQLite a blob and a number between equal texts stay a
    // blob and a number, and the texts after them texts.
    void repeatedTextsReadBackAsStored()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        Connection& c = tdb->connection();
        QVERIFY2(createItems(c), qPrintable(c.lastError()));
        const QVariantList names{QStringLiteral("çay"), QStringLiteral("çay"), QVariant(), QStringLiteral("çay"),
                                 QStringLiteral(""), QStringLiteral(""), QStringLiteral("ÇAY"), QStringLiteral("çay")};
        for (const QVariant& name : names)
            QVERIFY2(c.exec(QStringLiteral("INSERT INTO items (NAME) VALUES (?)"), {name}), qPrintable(c.lastError()));
        const QString sql = QStringLiteral("SELECT NAME, ID FROM items ORDER BY ID");
        const auto check = [&](const QVector<db::Dataset::Row>& rows) {
            QCOMPARE(rows.size(), names.size());
            for (int r = 0; r < rows.size(); ++r) {
                const QVariant& got = rows.at(r).at(0);
                QCOMPARE(got.isNull(), names.at(r).isNull());
                if (!got.isNull()) {
                    QCOMPARE(got.metaType().id(), int(QMetaType::QString));
                    QCOMPARE(got.toString(), names.at(r).toString());
                }
            }
        };
        db::Dataset whole = c.query(sql);
        check(whole.allRows());
        for (int portion : {1, 2, 3}) {
            std::unique_ptr<db::RowReader> reader = c.openRows(sql);
            QVERIFY2(reader, qPrintable(c.lastError()));
            QVector<db::Dataset::Row> rows;
            QString error;
            while (!reader->atEnd())
                QVERIFY2(reader->read(portion, &rows, &error), qPrintable(error));
            check(rows);
        }
        {
            // A caller that edits each row it was given before it asks for the next.
            std::unique_ptr<db::RowReader> reader = c.openRows(sql);
            QVERIFY2(reader, qPrintable(c.lastError()));
            QVector<db::Dataset::Row> rows;
            QString error;
            while (!reader->atEnd()) {
                const qsizetype from = rows.size();
                QVERIFY2(reader->read(1, &rows, &error), qPrintable(error));
                QVERIFY(rows.size() <= names.size());
                for (qsizetype r = from; r < rows.size(); ++r) {
                    QCOMPARE(rows[r].at(0).toString(), names.at(r).toString());
                    rows[r][0] = QStringLiteral("okundu");
                }
            }
            QCOMPARE(rows.size(), names.size());
        }
        QVERIFY(whole.moveTo(1));
        QVERIFY(whole.setValue(QStringLiteral("NAME"), QStringLiteral("su")));
        QCOMPARE(whole.valueAt(0, 0).toString(), QStringLiteral("çay"));
        QCOMPARE(whole.valueAt(1, 0).toString(), QStringLiteral("su"));
        QCOMPARE(whole.valueAt(3, 0).toString(), QStringLiteral("çay"));
        if (tdb->engine() != db::Engine::Sqlite)
            return;
        const db::Dataset mixed = c.query(QStringLiteral("SELECT CASE ID WHEN 2 THEN CAST(NAME AS BLOB) WHEN 7 THEN 7 ELSE NAME "
                                                         "END FROM items WHERE ID IN (1, 2, 4, 7, 8) ORDER BY ID"));
        QCOMPARE(mixed.recordCount(), 5);
        const QList<int> types{QMetaType::QString, QMetaType::QByteArray, QMetaType::QString, QMetaType::LongLong,
                               QMetaType::QString};
        for (int r = 0; r < 5; ++r) {
            QCOMPARE(mixed.valueAt(r, 0).metaType().id(), types.at(r));
            QCOMPARE(mixed.valueAt(r, 0).toByteArray(), r == 3 ? QByteArray("7") : QStringLiteral("çay").toUtf8());
        }
    }

    void parameterisedTextHoldsOneStatement()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        Connection& c = tdb->connection();
        QVERIFY(createItems(c));
        QVERIFY(c.exec(QStringLiteral("INSERT INTO items (NAME) VALUES ('kept')")));
        // A second statement after a parameterised one is refused whole, on both engines: none
        // of the text runs (one engine ran only the first, the other ran the second unbound),
        // and the caller hears of it.
        const QString twice[] = {QStringLiteral("INSERT INTO items (NAME) VALUES (?); DELETE FROM items"),
                                 QStringLiteral("INSERT INTO items (NAME) VALUES (?); INSERT INTO items (NAME) VALUES ('x')"),
                                 QStringLiteral("INSERT INTO items (NAME) VALUES (?) /* c */ ; ; SELECT 1")};
        for (const QString& sql : twice) {
            QVERIFY2(!c.exec(sql, {QStringLiteral("a")}), qPrintable(sql));
            QVERIFY(c.lastError().contains(QStringLiteral("tek ifade")));
            QCOMPARE(countRows(c), 1);
        }
        // Blanks, a closing semicolon and comments after the statement are not a second one.
        QVERIFY2(c.exec(QStringLiteral("INSERT INTO items (NAME) VALUES (?);  -- done\n"), {QStringLiteral("b")}),
                 qPrintable(c.lastError()));
        QCOMPARE(countRows(c), 2);
    }

    // Bound values come back with their types on both engines: integers, a fraction bound to an
    // integer column (rounded half away from zero), money, dates, bytes, texts with quotes and a
    // '?' inside a literal, NULLs; the same statement again reuses its preparation.
    void boundValuesComeBackTyped()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        Connection& c = tdb->connection();
        QVERIFY(c.exec(QStringLiteral("CREATE TABLE vals (%1, N integer, B bigint, M numeric(18,2), D double precision, "
                                      "T timestamp, Y bytea, S varchar(50))")
                           .arg(c.dialect().identityColumn(QStringLiteral("ID")))));
        if (tdb->engine() == db::Engine::Sqlite) // no bytea type there: a blob column
            QVERIFY(c.exec(QStringLiteral("DROP TABLE vals")) && c.exec(QStringLiteral(
                "CREATE TABLE vals (ID INTEGER PRIMARY KEY, N integer, B bigint, M numeric(18,2), D double precision, "
                "T timestamp, Y blob, S varchar(50))")));
        const QString insert = QStringLiteral("INSERT INTO vals (N, B, M, D, T, Y, S) VALUES (?, ?, ?, ?, ?, ?, ?)");
        const QDateTime when(QDate(2026, 3, 1), QTime(14, 5, 9));
        const QByteArray bytes("\x00\x01'\\\xff", 5);
        QVERIFY2(c.exec(insert, {7, qint64(1) << 40, 1234.5, 0.1, when, bytes, QStringLiteral("O'Neil ? çay")}),
                 qPrintable(c.lastError()));
        QVERIFY(c.exec(insert, {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}));
        QVERIFY(c.exec(insert, {2.5, -7, QStringLiteral("12.25"), 3, QDate(2026, 1, 2), QByteArray(), QString()}));
        const db::Dataset d = c.query(QStringLiteral("SELECT N, B, M, D, T, Y, S, 'a?' AS Q FROM vals WHERE ID > ? ORDER BY ID"),
                                      {0});
        QVERIFY2(d.recordCount() == 3, qPrintable(c.lastError()));
        const db::Dataset::Row first = d.allRows().at(0), empty = d.allRows().at(1), last = d.allRows().at(2);
        QCOMPARE(first.at(0).toInt(), 7);
        QCOMPARE(first.at(1).toLongLong(), qint64(1) << 40);
        QCOMPARE(first.at(2).toDouble(), 1234.5);
        QCOMPARE(first.at(3).toDouble(), 0.1);
        const QVariant t = first.at(4); // a date-time on PostgreSQL, its ISO text on SQLite
        QCOMPARE(t.metaType().id() == QMetaType::QDateTime
                     ? t.toDateTime()
                     : QDateTime::fromString(t.toString(), QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                 when);
        QCOMPARE(first.at(5).toByteArray(), bytes);
        QCOMPARE(first.at(6).toString(), QStringLiteral("O'Neil ? çay"));
        QCOMPARE(first.at(7).toString(), QStringLiteral("a?"));
        for (int i = 0; i < 7; ++i)
            QVERIFY2(empty.at(i).isNull(), qPrintable(QString::number(i)));
        if (tdb->engine() == db::Engine::Postgres) // SQLite keeps the fraction as it was bound
            QCOMPARE(last.at(0).toInt(), 3);
        QCOMPARE(last.at(1).toLongLong(), -7);
        QCOMPARE(last.at(2).toDouble(), 12.25);
        QCOMPARE(last.at(3).toDouble(), 3.0);
        QVERIFY(last.at(4).toString().startsWith(QStringLiteral("2026-01-02")));
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM vals WHERE S = ?"), {QStringLiteral("O'Neil ? çay")}).toInt(), 1);
    }

    // Each kind of value a record holds, bound in a full row beside the other kinds and read
    // back as stored. The same statement runs three rows in a row: the value, then NULL in every
    // column, then the value again beside a text longer than any before; the value also goes
    // through the insert routine. Numbers typed as "1.234,50" reach the connection as 1234.5.
    void valueKindsReadBackAsBound_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("stored"); // as read back; a null text for NULL
        QTest::newRow("integer") << "N" << QVariant(42) << "42";
        QTest::newRow("negative integer") << "N" << QVariant(-7) << "-7";
        QTest::newRow("flag") << "N" << QVariant(true) << "1";
        QTest::newRow("64-bit") << "B" << QVariant((qint64(1) << 40) + 7) << "1099511627783";
        QTest::newRow("decimal typed 1.234,50") << "M" << QVariant(1234.5) << "1234.50";
        QTest::newRow("large whole decimal") << "M" << QVariant(1234500000.0) << "1234500000.00";
        QTest::newRow("double") << "D" << QVariant(0.1 + 0.2) << "0.30000000000000004";
        QTest::newRow("small double") << "D" << QVariant(-1.25e-7) << "-1.25e-07";
        QTest::newRow("date") << "T" << QVariant(QDate(2026, 12, 24)) << "2026-12-24 00:00:00";
        QTest::newRow("date and time") << "T" << QVariant(QDateTime(QDate(2026, 12, 24), QTime(23, 5, 9)))
                                       << "2026-12-24 23:05:09";
        QTest::newRow("milliseconds") << "T" << QVariant(QDateTime(QDate(2026, 1, 2), QTime(9, 5, 7, 250)))
                                      << "2026-01-02 09:05:07.250";
        QTest::newRow("no date") << "T" << QVariant(QDate()) << QString();
        QTest::newRow("empty text") << "S" << QVariant(QStringLiteral("")) << "";
        QTest::newRow("NULL") << "S" << QVariant() << QString();
        QTest::newRow("Turkish text") << "S" << QVariant(QStringLiteral("çay ŞİŞE")) << "çay ŞİŞE";
        QTest::newRow("plain text") << "S" << QVariant(QStringLiteral("STOK-0001 ADET")) << "STOK-0001 ADET";
    }

    void valueKindsReadBackAsBound()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(QString, stored);
        VELT_OPEN_TEST_DATABASE(tdb);
        Connection& c = tdb->connection();
        QVERIFY2(c.exec(QStringLiteral("CREATE TABLE kinds (%1, K integer, N integer, B bigint, M numeric(18,2), "
                                       "D double precision, T timestamp, S varchar(40), L varchar(200))")
                            .arg(c.dialect().identityColumn(QStringLiteral("ID")))),
                 qPrintable(c.lastError()));
        const QStringList columns{"K", "N", "B", "M", "D", "T", "S", "L"};
        const QVariantList neighbours{0, 5, qint64(-1) << 35, 0.25, 2.5, QDateTime(QDate(2025, 6, 30), QTime(8, 0)),
                                      QStringLiteral("Ğİ"), QStringLiteral("kısa")};
        const auto row = [&](int key, bool nulls, const QString& longText) {
            QVariantList values = nulls ? QVariantList(columns.size()) : neighbours;
            values[0] = key;
            if (!nulls)
                values[columns.indexOf(column)] = value;
            if (!longText.isEmpty())
                values[7] = longText;
            return values;
        };
        const QString insert = QStringLiteral("INSERT INTO kinds (K, N, B, M, D, T, S, L) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        const QString longText = QString(150, u'ş') + QStringLiteral(" çay");
        QVERIFY2(c.exec(insert, row(1, false, {})), qPrintable(c.lastError()));
        QVERIFY2(c.exec(insert, row(2, true, {})), qPrintable(c.lastError()));
        QVERIFY2(c.exec(insert, row(3, false, longText)), qPrintable(c.lastError()));
        QVERIFY2(c.insert(QStringLiteral("kinds"), columns, row(4, false, {})) > 0, qPrintable(c.lastError()));
        const auto text = [&](const QVariant& v) {
            if (v.isNull())
                return QString();
            if (column == u"M")
                return QString::number(v.toDouble(), 'f', 2);
            if (column == u"D")
                return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
            if (v.metaType().id() == QMetaType::QDateTime) // PostgreSQL; SQLite keeps the ISO text
                return v.toDateTime().toString(v.toDateTime().time().msec() ? QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")
                                                                            : QStringLiteral("yyyy-MM-dd hh:mm:ss"));
            return v.toString();
        };
        const db::Dataset d = c.query(QStringLiteral("SELECT %1, L FROM kinds ORDER BY K").arg(column));
        QCOMPARE(d.recordCount(), 4);
        for (int r : {0, 2, 3}) {
            const QString got = text(d.allRows().at(r).at(0));
            QCOMPARE(got, stored);
            QCOMPARE(got.isNull(), stored.isNull());
        }
        QVERIFY(d.allRows().at(1).at(0).isNull());
        QVERIFY(d.allRows().at(1).at(1).isNull());
        QCOMPARE(d.allRows().at(2).at(1).toString(), longText);
        QCOMPARE(d.allRows().at(3).at(1).toString(), QStringLiteral("kısa"));
        if (!stored.isNull()) // found again by the value bound as it was
            QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM kinds WHERE %1 = ?").arg(column), {value}).toInt(), 3);
    }

    // Number texts at the edges read back as the numbers they are: the largest and smallest
    // 64-bit integers, exponents both ways, a negative fraction, a long numeric.
    void numbersReadBackExactly()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        Connection& c = tdb->connection();
        const bool pg = tdb->engine() == db::Engine::Postgres;
        const auto sayi = [&](const char* pgTur) { return pg ? QStringLiteral("CAST(? AS %1)").arg(QLatin1String(pgTur)) : QStringLiteral("?"); };
        const db::Dataset d = c.query(QStringLiteral("SELECT %1, %2, %3, %4, %5, %6")
                                          .arg(sayi("bigint"), sayi("bigint"), sayi("double precision"),
                                               sayi("double precision"), sayi("numeric(20,4)"), sayi("integer")),
                                      {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(), 1e21,
                                       -1.25e-7, 12345678901234.5678, -2147483647});
        QVERIFY2(d.recordCount() == 1, qPrintable(c.lastError()));
        const db::Dataset::Row r = d.allRows().at(0);
        QCOMPARE(r.at(0).toLongLong(), std::numeric_limits<qint64>::max());
        QCOMPARE(r.at(1).toLongLong(), std::numeric_limits<qint64>::min());
        QCOMPARE(r.at(2).toDouble(), 1e21);
        QCOMPARE(r.at(3).toDouble(), -1.25e-7);
        QCOMPARE(r.at(4).toDouble(), 12345678901234.5678);
        QCOMPARE(r.at(5).toInt(), -2147483647);
    }

    // A statement run while a query's rows are still being read in portions neither fails nor
    // cuts that read short.
    void statementsRunWhileRowsAreRead()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        Connection& c = tdb->connection();
        QVERIFY(createItems(c));
        for (int i = 1; i <= 20; ++i)
            QVERIFY(c.exec(QStringLiteral("INSERT INTO items (NAME) VALUES (?)"), {QStringLiteral("n%1").arg(i)}));
        std::unique_ptr<db::RowReader> reader = c.openRows(QStringLiteral("SELECT ID, NAME FROM items ORDER BY ID"));
        QVERIFY2(reader, qPrintable(c.lastError()));
        QVector<db::Dataset::Row> rows;
        QString error;
        QVERIFY(reader->read(5, &rows, &error));
        QCOMPARE(c.scalar(QStringLiteral("SELECT NAME FROM items WHERE ID = ?"), {rows.at(2).at(0)}).toString(),
                 QStringLiteral("n3"));
        QVERIFY2(c.exec(QStringLiteral("UPDATE items SET AMOUNT = ? WHERE ID = ?"), {1.5, rows.at(0).at(0)}),
                 qPrintable(c.lastError()));
        while (!reader->atEnd())
            QVERIFY2(reader->read(5, &rows, &error), qPrintable(error));
        QCOMPARE(rows.size(), 20);
        QCOMPARE(rows.last().at(1).toString(), QStringLiteral("n20"));
        reader.reset();
        QCOMPARE(c.scalar(QStringLiteral("SELECT AMOUNT FROM items WHERE ID = ?"), {rows.at(0).at(0)}).toDouble(), 1.5);
    }

    // With a cap, threads lease the pooled connections: a lease waits for one given back, or
    // answers none after its wait; a transaction a lease left open is rolled back on return.
    void cappedProviderLeasesConnections()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        QVERIFY(createItems(tdb->connection()));
        db::ConnectionProvider provider(tdb->connectionText(), 1, std::chrono::milliseconds(200));
        QCOMPARE(provider.maxConnections(), 1);
        Connection* first = nullptr;
        {
            db::ConnectionProvider::Lease held = provider.lease();
            QVERIFY(held.connection() && held.connection()->isOpen());
            first = held.connection();
            QVERIFY(first->begin());
            QVERIFY(first->exec(QStringLiteral("INSERT INTO items (NAME) VALUES (?)"), {QStringLiteral("left open")}));
            bool none = false;
            std::unique_ptr<QThread> other(QThread::create([&] { none = !provider.lease().connection(); }));
            other->start();
            QVERIFY(other->wait(10000));
            QVERIFY(none);
        }
        QCOMPARE(countRows(tdb->connection()), 0);
        Connection* second = nullptr;
        std::unique_ptr<QThread> later(QThread::create([&] {
            const db::ConnectionProvider::Lease l = provider.lease();
            second = l.connection();
            if (second)
                second->exec(QStringLiteral("INSERT INTO items (NAME) VALUES (?)"), {QStringLiteral("kept")});
        }));
        later->start();
        QVERIFY(later->wait(10000));
        QCOMPARE(second, first);
        QCOMPARE(provider.pooledConnections(), 1);
        QCOMPARE(countRows(tdb->connection()), 1);
    }

    // A server opens its pool ahead, on threads that end before the leases: within the cap, and
    // the leases of other threads use them at once, all of them side by side.
    void cappedProviderOpensItsPoolAhead()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        QVERIFY(createItems(tdb->connection()));
        const qsizetype before = QSqlDatabase::connectionNames().size();
        db::ConnectionProvider provider(tdb->connectionText(), 3, std::chrono::milliseconds(0));
        QCOMPARE(provider.openPool(2), 2);
        QCOMPARE(provider.pooledConnections(), 2);
        QCOMPARE(QSqlDatabase::connectionNames().size(), before + 2); // open before any lease
        QCOMPARE(provider.openPool(5), 1); // the cap's last one
        QCOMPARE(provider.openPool(5), 0);
        QCOMPARE(provider.pooledConnections(), 3);
        QCOMPARE(QSqlDatabase::connectionNames().size(), before + 3);

        QSemaphore leased, release;
        std::atomic<int> stored{0};
        std::vector<std::unique_ptr<QThread>> threads;
        for (int i = 0; i < 3; ++i) {
            threads.emplace_back(QThread::create([&, i] {
                const db::ConnectionProvider::Lease l = provider.lease(); // no wait: one is free
                if (l.connection() && l.connection()->isOpen()
                    && l.connection()->exec(QStringLiteral("INSERT INTO items (NAME) VALUES (?)"), {QStringLiteral("ç%1").arg(i)}))
                    ++stored;
                leased.release();
                release.acquire(); // all three held at once
            }));
            threads.back()->start();
        }
        leased.acquire(3);
        release.release(3);
        for (const auto& t : threads)
            QVERIFY(t->wait(10000));
        QCOMPARE(stored.load(), 3);
        QCOMPARE(countRows(tdb->connection()), 3);
        QCOMPARE(provider.pooledConnections(), 3);
        QCOMPARE(QSqlDatabase::connectionNames().size(), before + 3);
    }

    void providerClosesConnectionsOfLiveThreads()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        const qsizetype before = QSqlDatabase::connectionNames().size();
        auto provider = std::make_unique<db::ConnectionProvider>(tdb->connectionText());
        QVERIFY(provider->connection().isOpen()); // this thread's own
        // A thread that took its connection and lives on, as a server thread after its extension stopped.
        QSemaphore taken, release;
        bool open = false;
        std::unique_ptr<QThread> worker(QThread::create([&] {
            open = provider->connection().isOpen();
            taken.release();
            release.acquire();
        }));
        worker->start();
        taken.acquire();
        QVERIFY(open);
        QCOMPARE(QSqlDatabase::connectionNames().size(), before + 2);
        provider.reset();
        QCOMPARE(QSqlDatabase::connectionNames().size(), before);
        release.release(); // the thread ends later without a second close
        QVERIFY(worker->wait(10000));
        // A new provider, maybe at the old one's address, opens afresh in a thread that had one.
        db::ConnectionProvider again(tdb->connectionText());
        QVERIFY(again.connection().isOpen());
        QCOMPARE(again.connection().scalar(QStringLiteral("SELECT 1")).toInt(), 1);
        QCOMPARE(QSqlDatabase::connectionNames().size(), before + 1);
    }
};

QTEST_GUILESS_MAIN(TstDbConnection)
#include "tst_db_connection.moc"
