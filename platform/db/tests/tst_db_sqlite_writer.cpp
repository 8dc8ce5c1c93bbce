// The writer of a pool's SQLite file on a real database of the run's engine: whose units run on
// it, that a unit left open goes back clean, and that it closes with the last pool keeping it.
#include "db/connection.h"
#include "db/connection_provider.h"
#include "db/dialect.h"
#include "db/sqlite_writer.h"
#include "testsupport/test_database.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QTest>
#include <QThread>

#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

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

// What became of each unit of a group test.
enum class Failure { None, Statement, Thrown, Commit };
struct GroupRun {
    QList<bool> stored;
    QStringList errors;
};

// Makes the database fail the commit of a transaction that wrote a `cocuk` row (its parent row
// is missing and the check waits for the commit). SQLite checks it where the writer says so.
bool failCommitsWithAChild(Connection& c)
{
    const QString id = c.dialect().identityColumn(QStringLiteral("ID"));
    return c.exec(QStringLiteral("CREATE TABLE anne (%1)").arg(id))
           && c.exec(QStringLiteral("CREATE TABLE cocuk (ANNEID integer REFERENCES anne (ID) DEFERRABLE INITIALLY DEFERRED)"));
}

// The row of one unit, then what `how` makes of it.
void groupedWrites(Connection& w, const QString& name, Failure how)
{
    w.exec(QStringLiteral("INSERT INTO items (NAME) VALUES (?)"), {name});
    if (how == Failure::Statement)
        w.exec(QStringLiteral("INSERT INTO no_such_table (NAME) VALUES (?)"), {name});
    if (how == Failure::Thrown)
        throw std::runtime_error("record failed");
    if (how == Failure::Commit)
        w.exec(QStringLiteral("INSERT INTO cocuk (ANNEID) VALUES (?)"), {999});
}

// One unit through WriterUnit, or as a job through runWriterJob: answers whether its commit
// answered true, with the error beside.
bool groupedUnit(Connection& c, const QString& name, Failure how, bool asJob, QString* error)
{
    if (asJob)
        return db::runWriterJob(
            c,
            [&](Connection& w) {
                groupedWrites(w, name, how);
                return db::JobWrites::Keep;
            },
            error);
    db::WriterUnit u(c);
    if (!u.started()) {
        *error = u.lastError();
        return false;
    }
    groupedWrites(u.connection(), name, how);
    const bool ok = u.commit();
    *error = u.lastError();
    return ok;
}

// One unit a name, each on a thread of its own with a pooled connection; on SQLite they all
// queue for the writer, held by this thread, before any writes, so that they share one commit.
// The unit at `failing` fails as `how` says.
GroupRun runGroup(db::ConnectionProvider& pool, const QString& text, const QStringList& names, int failing, Failure how,
                  bool asJobs)
{
    GroupRun run{QList<bool>(names.size(), false), QStringList(names.size())};
    const db::ConnectionProvider::Lease own = pool.lease();
    auto held = std::make_unique<db::WriterLease>(*own.connection());
    if (held->connection().engine() == db::Engine::Sqlite) // it checks references where asked
        held->connection().exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < names.size(); ++i) {
        threads.emplace_back(QThread::create([&, i] {
            const db::ConnectionProvider::Lease l = pool.lease();
            try {
                run.stored[i] = groupedUnit(*l.connection(), names[i], i == failing ? how : Failure::None, asJobs, &run.errors[i]);
            } catch (const std::runtime_error& e) {
                run.errors[i] = QString::fromLatin1(e.what());
            }
        }));
        threads.back()->start();
    }
    QElapsedTimer wait;
    wait.start();
    while (&held->connection() != own.connection() && db::unitsWaitingForWriter(text) < names.size() && wait.elapsed() < 20000)
        QThread::msleep(2);
    held.reset();
    for (auto& t : threads)
        t->wait(60000);
    return run;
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

    // Three units queued for the writer share its commit on SQLite: a unit failing in the middle
    // takes back its own row only and says so; a commit that fails takes back all three, and
    // none answers true. Sent again, each is stored once. PostgreSQL commits each on its own.
    // The same for units handed to the writer's thread as jobs.
    void unitsQueuedForTheWriterShareItsCommit_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<bool>("asJobs");
        for (const bool asJobs : {false, true}) {
            const char* how = asJobs ? "jobs" : "units";
            QTest::addRow("%s, failed statement", how) << int(Failure::Statement) << asJobs;
            QTest::addRow("%s, thrown", how) << int(Failure::Thrown) << asJobs;
            QTest::addRow("%s, failed commit", how) << int(Failure::Commit) << asJobs;
        }
    }
    void unitsQueuedForTheWriterShareItsCommit()
    {
        QFETCH(int, failure);
        QFETCH(bool, asJobs);
        VELT_OPEN_TEST_DATABASE(tdb);
        Connection& c = tdb->connection();
        QVERIFY(createItems(c) && failCommitsWithAChild(c));
        const bool shared = tdb->engine() == db::Engine::Sqlite;
        db::ConnectionProvider pool(tdb->connectionText(), 4, std::chrono::milliseconds(10000));
        const QStringList sent{QStringLiteral("çay"), QStringLiteral("şeker"), QStringLiteral("ekmek")};
        const GroupRun first = runGroup(pool, tdb->connectionText(), sent, 1, Failure(failure), asJobs);
        const bool allFail = Failure(failure) == Failure::Commit && shared;
        QCOMPARE(first.stored, (QList<bool>{!allFail, false, !allFail}));
        for (int i = 0; i < sent.size(); ++i)
            QCOMPARE(first.errors[i].isEmpty(), first.stored[i]);
        QStringList stored;
        for (int i = 0; i < sent.size(); ++i)
            if (first.stored[i])
                stored << sent[i];
        QStringList found = names(c); // in the order the units took the writer
        found.sort();
        stored.sort();
        QCOMPARE(found, stored);
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM cocuk")).toInt(), 0);

        // The units not stored, sent again, are stored once each; the writer is left clean.
        QStringList resent = sent;
        for (const QString& name : std::as_const(stored))
            resent.removeOne(name);
        const GroupRun again = runGroup(pool, tdb->connectionText(), resent, -1, Failure::None, asJobs);
        QCOMPARE(again.stored, QList<bool>(resent.size(), true));
        QStringList all = names(c), expected = sent;
        all.sort();
        expected.sort();
        QCOMPARE(all, expected);
        const db::ConnectionProvider::Lease l = pool.lease();
        const db::WriterLease lease(*l.connection());
        QVERIFY(!lease.connection().inTransaction());
    }

    // Jobs of sessions on threads of their own run on one thread on SQLite, the writer's, and
    // each on its session's thread on PostgreSQL; every job is answered, a kept one stored once,
    // one taken back not at all.
    void jobsRunOnTheWritersThread()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        QVERIFY(createItems(tdb->connection()));
        const bool sqlite = tdb->engine() == db::Engine::Sqlite;
        db::ConnectionProvider pool(tdb->connectionText(), 4, std::chrono::milliseconds(10000));
        const QStringList sent{QStringLiteral("çay"), QStringLiteral("şeker"), QStringLiteral("ekmek"),
                               QStringLiteral("peynir"), QStringLiteral("zeytin"), QStringLiteral("simit")};
        const qsizetype n = sent.size();
        std::vector<std::thread::id> callers(n), runners(n);
        QList<bool> answered(n, false);
        QStringList errors(n);
        std::vector<std::unique_ptr<QThread>> threads;
        for (qsizetype i = 0; i < n; ++i) {
            threads.emplace_back(QThread::create([&, i] {
                const db::ConnectionProvider::Lease l = pool.lease();
                callers[i] = std::this_thread::get_id();
                answered[i] = db::runWriterJob(
                    *l.connection(),
                    [&, i](Connection& w) {
                        runners[i] = std::this_thread::get_id();
                        w.exec(QStringLiteral("INSERT INTO items (NAME) VALUES (?)"), {sent[i]});
                        return i == 2 ? db::JobWrites::TakeBack : db::JobWrites::Keep;
                    },
                    &errors[i]);
            }));
            threads.back()->start();
        }
        for (auto& t : threads)
            QVERIFY(t->wait(60000));
        QStringList expected;
        for (qsizetype i = 0; i < n; ++i) {
            QVERIFY2(answered[i], qPrintable(errors[i]));
            QCOMPARE(runners[i] == callers[i], !sqlite);
            QCOMPARE(runners[i], sqlite ? runners[0] : callers[i]);
            if (i != 2)
                expected << sent[i];
        }
        QStringList found = names(tdb->connection());
        found.sort();
        expected.sort();
        QCOMPARE(found, expected);
    }

    // A job still queued after its connection's time-out, the writer held meanwhile, runs on
    // its own connection.
    void aBusyWriterLeavesTheJobItsOwnConnection()
    {
        VELT_OPEN_TEST_DATABASE(tdb);
        if (tdb->engine() != db::Engine::Sqlite)
            QSKIP("PostgreSQL keeps no writer");
        QVERIFY(createItems(tdb->connection()));
        db::ConnectionProvider pool(tdb->connectionText(), 2, std::chrono::milliseconds(1000));
        const db::ConnectionProvider::Lease a = pool.lease(), b = pool.lease();
        auto held = std::make_unique<db::WriterLease>(*a.connection());
        Connection* ranOn = nullptr;
        bool stored = false;
        QString error;
        std::unique_ptr<QThread> t(QThread::create([&] {
            b.connection()->setCommandTimeout(std::chrono::milliseconds(100));
            stored = db::runWriterJob(
                *b.connection(),
                [&](Connection& w) {
                    ranOn = &w;
                    w.exec(QStringLiteral("INSERT INTO items (NAME) VALUES (?)"), {QStringLiteral("un")});
                    return db::JobWrites::Keep;
                },
                &error);
        }));
        t->start();
        // The job waits behind the held writer, then its own connection waits for the file's
        // write lock, which the held writer does not take: it runs there at once.
        QVERIFY(t->wait(10000));
        QVERIFY2(stored, qPrintable(error));
        QCOMPARE(ranOn, b.connection());
        held.reset();
        QCOMPARE(db::unitsWaitingForWriter(tdb->connectionText()), 0);
        QCOMPARE(names(tdb->connection()), QStringList{QStringLiteral("un")});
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
