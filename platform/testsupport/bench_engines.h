// Benchmarks: one run on SQLite and one on the PostgreSQL server that VELT_BENCH_PG (or the tests'
// VELT_TEST_PG) names, so each benchmark program's main is the same two lines.
#pragma once

#include "db/connection.h"

#include <QList>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <utility>

namespace testsupport {

// Calls `run` for SQLite (unless VELT_BENCH_ONLY_PG is set), then for PostgreSQL when a server is
// named (else prints that it skips).
void runOnBothEngines(void (*run)(db::Engine engine, const char* name));

// The median in milliseconds of `rounds` runs of `run`.
double medianMs(int rounds, const std::function<void()>& run);

// The fastest, median and slowest of several runs, in milliseconds.
struct Spread {
    double min = 0, median = 0, max = 0;
};
// `rounds` runs of `a` and of `b` taken in turn (a, b, a, b, ...), so that a shared machine whose
// speed drifts during the rounds slows both alike. `afterA`, untimed, follows each run of `a` (a
// window's event loop turning between two of a user's actions).
std::pair<Spread, Spread> pairedMs(int rounds, const std::function<void()>& a, const std::function<void()>& b,
                                   const std::function<void()>& afterA = {});

// Rows in batches of one multi-row INSERT each, so that a set-up does not take a round trip per
// row; a failed batch is printed.
void insertInBatches(db::Connection& c, const QString& table, const QStringList& fields, const QList<QVariantList>& rows);

} // namespace testsupport
