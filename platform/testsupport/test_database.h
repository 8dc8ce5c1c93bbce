// Test support: a fresh empty database on the engine the test run names, from one call, so that
// every database test runs unchanged on SQLite and on PostgreSQL.
//   VELT_TEST_ENGINE   sqlite (default) or postgres
//   VELT_TEST_PG       connection text of the test PostgreSQL server, without Initial Catalog
//   VELT_TEST_REQUIRE_PG=1  a missing server fails the test instead of skipping it (CI)
#pragma once

#include "db/connection.h"

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace testsupport {

class TestDatabase {
public:
    // A new empty database and an open connection to it on the calling thread. On failure
    // answers nullptr and sets *reason; *skip tells whether the engine is simply not set up.
    static std::unique_ptr<TestDatabase> create(db::Engine engine, QString* reason, bool* skip = nullptr);
    // A new database as `prepare` leaves one (a schema, say). The first call of a process for a
    // `key` prepares a template database once; every call gets a copy of it, which costs a small
    // part of preparing anew. The templates are dropped when the application object ends.
    using Preparation = std::function<bool(db::Connection& connection, QString* error)>;
    static std::unique_ptr<TestDatabase> createPrepared(db::Engine engine, const QString& key,
                                                        const Preparation& prepare, QString* reason,
                                                        bool* skip = nullptr);
    static db::Engine engineOfRun(); // from VELT_TEST_ENGINE
    ~TestDatabase();                 // closes and drops the database

    db::Engine engine() const { return engine_; }
    QString connectionText() const { return text_; }
    db::Connection& connection() { return *connection_; }
    // A connection text for another database on the same server or folder (created by caller).
    QString connectionTextFor(const QString& databaseName) const;

private:
    TestDatabase() = default;
    // Names a new database of `engine` (and makes the SQLite folder) without creating it.
    static std::unique_ptr<TestDatabase> named(db::Engine engine, QString* reason, bool* skip);
    // A named database that `make` creates from its connection text, with its connection open;
    // `failure` leads the error of a failed `make`.
    using Making = std::function<bool(const QString& connectionText, QString* error)>;
    static std::unique_ptr<TestDatabase> made(db::Engine engine, const QString& failure, const Making& make,
                                              QString* reason, bool* skip);
    static TestDatabase* preparedTemplate(db::Engine engine, const QString& key, const Preparation& prepare,
                                          QString* reason, bool* skip);
    db::Engine engine_ = db::Engine::None;
    QString text_;
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<db::Connection> connection_;
};

} // namespace testsupport

// In a Qt Test slot: `VELT_OPEN_TEST_DATABASE(tdb);` declares `tdb`, a fresh database of the
// run's engine; the test is skipped when that engine is not set up (failed under VELT_TEST_REQUIRE_PG).
#define VELT_OPEN_TEST_DATABASE(var)                                                              \
    VELT_TEST_DATABASE_FROM(var, testsupport::TestDatabase::create(testsupport::TestDatabase::engineOfRun(), \
                                                                   &reason_, &skip_))

// The same with a database that `prepare` has set up, copied from the process's template for `key`.
#define VELT_OPEN_PREPARED_TEST_DATABASE(var, key, prepare)                                       \
    VELT_TEST_DATABASE_FROM(var, testsupport::TestDatabase::createPrepared(                       \
                                     testsupport::TestDatabase::engineOfRun(), key, prepare, &reason_, &skip_))

#define VELT_TEST_DATABASE_FROM(var, creation)                                                    \
    std::unique_ptr<testsupport::TestDatabase> var;                                               \
    do {                                                                                          \
        QString reason_;                                                                          \
        bool skip_ = false;                                                                       \
        var = creation;                                                                           \
        if (!var) {                                                                               \
            if (skip_)                                                                            \
                QSKIP(qPrintable(reason_));                                                       \
            QFAIL(qPrintable(reason_));                                                           \
        }                                                                                         \
    } while (false)
