// Benchmarks on both engines: the PostgreSQL server of a benchmark run, as the tests name it.
#include "testsupport/bench_engines.h"

#include <QByteArray>

#include <cstdio>

namespace testsupport {

void runOnBothEngines(void (*run)(db::Engine engine, const char* name))
{
    const QByteArray pg = qgetenv("VELT_BENCH_PG");
    if (!pg.isEmpty() && qgetenv("VELT_TEST_PG").isEmpty())
        qputenv("VELT_TEST_PG", pg);
    run(db::Engine::Sqlite, "SQLite");
    if (qgetenv("VELT_TEST_PG").isEmpty())
        std::printf("PostgreSQL skipped: set VELT_BENCH_PG or VELT_TEST_PG\n");
    else
        run(db::Engine::Postgres, "PostgreSQL");
}

} // namespace testsupport
