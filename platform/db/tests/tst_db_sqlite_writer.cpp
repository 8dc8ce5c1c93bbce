// The writer of a pool's SQLite file on a real database of the run's engine: whose units run on
// it, that a unit left open goes back clean, and that it closes with the last pool keeping it.
#include "db/connection.h"
#include "db/connection_provider.h"
#include "db/dialect.h"
#include "db/sqlite_writer.h"
#include "testsupport/test_database.h"

#include <QSqlDatabase>
#include <QTest>
#include <QThread>

#include <memory>
#include <stdexcept>

using db::Connection;

namespace {

bool createItems(Connection& c)
{
    return c.exec(QStringLiteral("CREATE TABLE items (%1, NAME varchar(40))").arg(c.dialect().identityColumn(QStringLiteral("ID"))));
}

QStringList names(Connection& c)
{
    QStringList out;
    db::Dataset d = c.query(QStringLiteral("SELECT NAME FROM items ORDER BY ID"));
    for (d.first(); !d.eof(); d.next())
        out << d.text(QStringLiteral("NAME"));
    return out;
}

// One unit of writes through the lease of `c`: the row, then the commit unless it is to fail.
enum class Outcome { Commit, FailedStatement, Thrown, LeftOpen };
void unit(Connection& c, const QString& name, Outcome outcome)
{
    const QString insert = QStringLiteral("INSERT INTO items (NAME) VALUES (?)");
    const db::WriterLease lease(c);
    Connection& w = lease.connection();
    if (outcome == Outcome::LeftOpen) { // ends before its commit, with no guard of its own
        w.begin();
        w.exec(insert, {name});
        return;
    }
    db::Transaction tx(w);
    w.exec(insert, {name});
    if (outcome == Outcome::FailedStatement)
        w.exec(QStringLiteral("INSERT INTO no_such_table (NAME) VALUES (?)"), {name});
    if (outcome == Outcome::Thrown)
        throw std::runtime_error("record failed");
    tx.commit();
}

} // namespace

class TstDbSqliteWriter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The units of two pooled connections run on one writer beside them on SQLite, on their
    // own connections on PostgreSQL; a connection in a transaction keeps its unit.
    void unitsOfPooledConnectionsShareTheFilesWriter()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        db::ConnectionProvider pool(tdb->connectionText(), 2, std::chrono::milliseconds(1000));
        const db::ConnectionProvider::Lease a = pool.lease(), b = pool.lease();
        QVERIFY(a.connection() && a.connection()->isOpen() && b.connection() && b.connection()->isOpen());
        Connection *ofA = nullptr, *ofB = nullptr;
        {
            const db::WriterLease lease(*a.connection());
            ofA = &lease.connection();
            QVERIFY(ofA->isOpen());
        }
        {
            const db::WriterLease lease(*b.connection());
            ofB = &lease.connection();
        }
        if (tdb->engine() == db::Engine::Sqlite) {
            QCOMPARE(ofA, ofB);
            QVERIFY(ofA != a.connection() && ofA != b.connection());
            const db::WriterLease outer(*a.connection());
            const db::WriterLease inner(outer.connection()); // the writer's own unit passes
            QCOMPARE(&inner.connection(), ofA);
        } else {
            QCOMPARE(ofA, a.connection());
            QCOMPARE(ofB, b.connection());
        }
        QVERIFY(a.connection()->begin());
        {
            const db::WriterLease lease(*a.connection());
            QCOMPARE(&lease.connection(), a.connection());
        }
        QVERIFY(a.connection()->rollback());
        // Without a pool keeping a writer, a unit runs on its own connection.
        Connection alone;
        QVERIFY(alone.open(tdb->connectionText() + QStringLiteral(";Application Name=alone")));
        const db::WriterLease lease(alone);
        QCOMPARE(&lease.connection(), &alone);
    }

    // A failed unit between two good ones: the good ones stay, nothing of the failed one, and
    // the writer goes back to the next unit out of any transaction.
    void aFailedUnitLeavesTheWriterClean_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::newRow("failed statement") << int(Outcome::FailedStatement);
        QTest::newRow("thrown") << int(Outcome::Thrown);
        QTest::newRow("left open") << int(Outcome::LeftOpen);
    }
    void aFailedUnitLeavesTheWriterClean()
    {
        QFETCH(int, outcome);
        VELT_OPEN_TEST_DATABASE(tdb);
        QVERIFY(createItems(tdb->connection()));
        db::ConnectionProvider pool(tdb->connectionText(), 2, std::chrono::milliseconds(1000));
        const db::ConnectionProvider::Lease a = pool.lease(), b = pool.lease();
        unit(*a.connection(), QStringLiteral("çay"), Outcome::Commit);
        try {
            unit(*b.connection(), QStringLiteral("şeker"), Outcome(outcome));
        } catch (const std::runtime_error&) {
        }
        {
            const db::WriterLease lease(*a.connection());
            QVERIFY(!lease.connection().inTransaction());
        }
        unit(*a.connection(), QStringLiteral("ekmek"), Outcome::Commit);
        QCOMPARE(names(tdb->connection()), (QStringList{QStringLiteral("çay"), QStringLiteral("ekmek")}));
    }

    // A unit finds the writer busy for its whole time-out: it writes on its own connection.
    void aBusyWriterLeavesTheUnitItsOwnConnection()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        if (tdb->engine() != db::Engine::Sqlite)
            QSKIP("PostgreSQL keeps no writer");
        QVERIFY(createItems(tdb->connection()));
        db::ConnectionProvider pool(tdb->connectionText(), 2, std::chrono::milliseconds(1000));
        const db::ConnectionProvider::Lease a = pool.lease(), b = pool.lease();
        const db::WriterLease held(*a.connection());
        Connection* other = nullptr;
        bool stored = false;
        std::unique_ptr<QThread> t(QThread::create([&] {
            b.connection()->setCommandTimeout(std::chrono::milliseconds(100));
            const db::WriterLease lease(*b.connection());
            other = &lease.connection();
            stored = other->exec(QStringLiteral("INSERT INTO items (NAME) VALUES (?)"), {QStringLiteral("un")});
        }));
        t->start();
        QVERIFY(t->wait(10000));
        QCOMPARE(other, b.connection());
        QVERIFY(stored);
        QCOMPARE(names(held.connection()), QStringList{QStringLiteral("un")});
    }

    // The writer's connection closes when the last pool keeping it goes.
    void theWriterClosesWithItsLastPool()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        const qsizetype before = QSqlDatabase::connectionNames().size();
        auto first = std::make_unique<db::ConnectionProvider>(tdb->connectionText(), 1, std::chrono::milliseconds(1000));
        auto second = std::make_unique<db::ConnectionProvider>(tdb->connectionText(), 1, std::chrono::milliseconds(1000));
        {
            const db::ConnectionProvider::Lease l = first->lease();
            const db::WriterLease lease(*l.connection());
            QVERIFY(lease.connection().isOpen());
        }
        const qsizetype writer = tdb->engine() == db::Engine::Sqlite ? 1 : 0;
        QCOMPARE(QSqlDatabase::connectionNames().size(), before + 1 + writer);
        first.reset();
        QCOMPARE(QSqlDatabase::connectionNames().size(), before + writer); // the second pool keeps it
        second.reset();
        QCOMPARE(QSqlDatabase::connectionNames().size(), before);
    }
};

QTEST_GUILESS_MAIN(TstDbSqliteWriter)
#include "tst_db_sqlite_writer.moc"
