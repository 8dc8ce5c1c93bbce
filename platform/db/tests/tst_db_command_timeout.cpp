// Command time-outs on a real database of the run's engine: a statement that runs long or waits
// for another connection's lock fails with the time-out message, a save that meets one leaves
// nothing written, and the connection goes on afterwards.
#include "db/connection.h"
#include "db/dialect.h"
#include "db/row_reader.h"
#include "testsupport/test_database.h"

#include <QTest>

using db::Connection;
using namespace std::chrono_literals;

namespace {

constexpr std::chrono::milliseconds kShort = 250ms;

// Counts far beyond what either engine reaches in a test's time.
const QString kEndless = QStringLiteral("WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 2000000000) "
                                        "SELECT COUNT(*) FROM n");

enum class Hold { Long, Lock };
enum class Path { Query, Exec, Rows };

bool seed(Connection& c)
{
    return c.exec(QStringLiteral("CREATE TABLE items (%1, NAME varchar(40))").arg(c.dialect().identityColumn(QStringLiteral("ID"))))
        && c.exec(QStringLiteral("INSERT INTO items (NAME) VALUES ('first')"));
}

// Another connection that holds the write lock on the first row until it rolls back.
struct LockHolder {
    Connection other;
    bool hold(const QString& text)
    {
        return other.open(text) && other.begin()
            && other.exec(QStringLiteral("UPDATE items SET NAME = 'held' WHERE ID = 1"));
    }
};

// Runs the statement the case names on `c`: its error, empty when it went through.
QString runHeld(Connection& c, Hold hold, Path path)
{
    const QString sql = hold == Hold::Long ? kEndless : QStringLiteral("UPDATE items SET NAME = 'waits' WHERE ID = 1");
    db::Dataset rows;
    switch (path) {
    case Path::Exec: return c.exec(sql) ? QString() : c.lastError();
    case Path::Query: return c.query(sql, rows) ? QString() : c.lastError();
    case Path::Rows: {
        std::unique_ptr<db::RowReader> reader = c.openRows(sql);
        if (!reader)
            return c.lastError();
        QVector<db::Dataset::Row> read;
        QString error;
        return reader->read(10, &read, &error) ? QString() : error;
    }
    }
    return {};
}

} // namespace

class TstDbCommandTimeout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void messageNamesTheSeconds_data()
    {
        QTest::addColumn<int>("milliseconds");
        QTest::addColumn<QString>("seconds");
        QTest::newRow("default") << 30000 << QStringLiteral("30");
        QTest::newRow("firm connection") << 360000 << QStringLiteral("360");
        QTest::newRow("fraction") << 250 << QStringLiteral("0,25");
        QTest::newRow("one and a half") << 1500 << QStringLiteral("1,5");
    }
    void messageNamesTheSeconds()
    {
        QFETCH(int, milliseconds);
        QFETCH(QString, seconds);
        QCOMPARE(Connection::timeoutMessage(std::chrono::milliseconds(milliseconds)),
                 QStringLiteral("Sorgu zaman aşımına uğradı: komut %1 saniyede tamamlanamadı").arg(seconds));
    }

    void valueAndScope()
    {
        Connection c;
        QCOMPARE(c.commandTimeout(), 30000ms);
        c.setCommandTimeout(360s);
        {
            db::CommandTimeoutScope scope(c, 900s);
            QCOMPARE(c.commandTimeout(), 900000ms);
        }
        QCOMPARE(c.commandTimeout(), 360000ms);
        c.setCommandTimeout(-5s);
        QCOMPARE(c.commandTimeout(), 0ms); // no limit
    }

    void statementPastItsTimeOutFails_data()
    {
        QTest::addColumn<Hold>("hold");
        QTest::addColumn<Path>("path");
        QTest::newRow("long query") << Hold::Long << Path::Query;
        QTest::newRow("long statement") << Hold::Long << Path::Exec;
        QTest::newRow("long read in portions") << Hold::Long << Path::Rows;
        QTest::newRow("write held by a lock") << Hold::Lock << Path::Exec;
        QTest::newRow("write with rows held by a lock") << Hold::Lock << Path::Query;
    }
    void statementPastItsTimeOutFails()
    {
        QFETCH(Hold, hold);
        QFETCH(Path, path);
        VELT_OPEN_TEST_DATABASE(tdb);
        Connection& c = tdb->connection();
        QVERIFY2(seed(c), qPrintable(c.lastError()));
        LockHolder holder;
        if (hold == Hold::Lock)
            QVERIFY2(holder.hold(tdb->connectionText()), qPrintable(holder.other.lastError()));
        {
            db::CommandTimeoutScope scope(c, kShort);
            QCOMPARE(runHeld(c, hold, path), Connection::timeoutMessage(kShort));
        }
        if (hold == Hold::Lock)
            QVERIFY(holder.other.rollback());
        // The connection goes on with its own time-out, and the row is as it was.
        QCOMPARE(c.commandTimeout(), Connection::kDefaultCommandTimeout);
        QCOMPARE(c.scalar(QStringLiteral("SELECT NAME FROM items WHERE ID = 1")).toString(), QStringLiteral("first"));
        QVERIFY2(c.exec(QStringLiteral("UPDATE items SET NAME = 'later' WHERE ID = 1")), qPrintable(c.lastError()));
    }

    // A logical save that meets a time-out rolls back whole: neither the row written before it
    // nor one written after it stays.
    void saveThatTimesOutLeavesNothing_data()
    {
        QTest::addColumn<Hold>("hold");
        QTest::newRow("long statement in the save") << Hold::Long;
        QTest::newRow("save held by a lock") << Hold::Lock;
    }
    void saveThatTimesOutLeavesNothing()
    {
        QFETCH(Hold, hold);
        VELT_OPEN_TEST_DATABASE(tdb);
        Connection& c = tdb->connection();
        QVERIFY2(seed(c), qPrintable(c.lastError()));
        LockHolder holder;
        if (hold == Hold::Lock)
            QVERIFY2(holder.hold(tdb->connectionText()), qPrintable(holder.other.lastError()));
        c.setCommandTimeout(kShort);
        bool saved = false;
        {
            db::Transaction save(c);
            if (save.started()) {
                c.insert(QStringLiteral("items"), {QStringLiteral("NAME")}, {QStringLiteral("before")});
                if (hold == Hold::Long)
                    c.exec(QStringLiteral("INSERT INTO items (NAME) SELECT 'x' FROM (") + kEndless + QStringLiteral(") s"));
                else
                    c.exec(QStringLiteral("UPDATE items SET NAME = 'waits' WHERE ID = 1"));
                c.insert(QStringLiteral("items"), {QStringLiteral("NAME")}, {QStringLiteral("after")});
                saved = save.commit();
            }
        }
        QVERIFY(!saved);
        QVERIFY2(c.lastError().contains(Connection::timeoutMessage(kShort)), qPrintable(c.lastError()));
        QVERIFY(!c.inTransaction());
        if (hold == Hold::Lock)
            QVERIFY(holder.other.rollback());
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM items")).toInt(), 1);
        QCOMPARE(c.scalar(QStringLiteral("SELECT NAME FROM items WHERE ID = 1")).toString(), QStringLiteral("first"));
        // The next save goes through.
        db::Transaction next(c);
        QVERIFY(next.started());
        QVERIFY(c.insert(QStringLiteral("items"), {QStringLiteral("NAME")}, {QStringLiteral("kept")}) > 0);
        QVERIFY2(next.commit(), qPrintable(c.lastError()));
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM items")).toInt(), 2);
    }

    // A time-out set inside a save that rolls back is set again afterwards: the server took it
    // back with the save.
    void timeOutOfARolledBackSaveIsSetAgain()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        Connection& c = tdb->connection();
        QVERIFY2(seed(c), qPrintable(c.lastError()));
        c.setCommandTimeout(0ms);
        QVERIFY(c.exec(QStringLiteral("SELECT 1")));
        QVERIFY(c.begin());
        c.setCommandTimeout(kShort);
        QVERIFY(c.exec(QStringLiteral("SELECT 1")));
        QVERIFY(c.rollback());
        QVERIFY(!c.exec(kEndless));
        QVERIFY2(c.lastError() == Connection::timeoutMessage(kShort), qPrintable(c.lastError()));
    }
};

QTEST_GUILESS_MAIN(TstDbCommandTimeout)
#include "tst_db_command_timeout.moc"
