// For database tests of every module: `VELT_OPEN_FIRM_DATABASE(tdb);` in a Qt Test slot gives a
// fresh database of the run's engine with the current firm schema (target velt_firm_testdb).
#pragma once

#include "dbupdate/firm_schema.h"

#include "testsupport/test_database.h"

#include <cstdio>
#include <functional>
#include <memory>

// Declares `tdb` like VELT_OPEN_TEST_DATABASE with the firm schema, copied from a template that
// the process builds once; a failure fails the test.
#define VELT_OPEN_FIRM_DATABASE(var)                                                              \
    VELT_OPEN_PREPARED_TEST_DATABASE(var, QStringLiteral("firm schema"), &dbupdate::createFirmSchema)

namespace dbupdate {

// For benchmarks: a fresh database of `engine` with the firm schema and the rows `fill` writes
// (when given), or null after printing why under the engine's `name`.
inline std::unique_ptr<testsupport::TestDatabase>
benchFirmDatabase(db::Engine engine, const char* name, const std::function<bool(db::Connection&)>& fill = {})
{
    QString reason;
    bool skip = false;
    auto tdb = testsupport::TestDatabase::create(engine, &reason, &skip);
    if (tdb && !createFirmSchema(tdb->connection(), &reason))
        tdb.reset();
    if (!tdb) {
        std::printf("%s: %s\n", name, qPrintable(reason));
        return tdb;
    }
    if (fill && !fill(tdb->connection())) {
        std::printf("%s: set-up failed: %s\n", name, qPrintable(tdb->connection().lastError()));
        tdb.reset();
    }
    return tdb;
}

} // namespace dbupdate
