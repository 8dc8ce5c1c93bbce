// Benchmarks: one run on SQLite and one on the PostgreSQL server that VELT_BENCH_PG (or the tests'
// VELT_TEST_PG) names, so each benchmark program's main is the same two lines.
#pragma once

#include "db/connection.h"

namespace testsupport {

// Calls `run` for SQLite, then for PostgreSQL when a server is named (else prints that it skips).
void runOnBothEngines(void (*run)(db::Engine engine, const char* name));

} // namespace testsupport
