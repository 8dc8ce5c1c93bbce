// Benchmarks on both engines: the PostgreSQL server of a benchmark run, as the tests name it.
#include "testsupport/bench_engines.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace testsupport {

// Runs a benchmark on each engine and supplies the timing and row-filling helpers it needs. An
// already set VELT_TEST_PG wins over VELT_BENCH_PG; otherwise the latter is copied into it and
// stays set for the rest of the process. medianMs and pairedMs both time single runs with msOf and
// reduce them with spreadOf.
void runOnBothEngines(void (*run)(db::Engine engine, const char* name))
{
    const QByteArray pg = qgetenv("VELT_BENCH_PG");
    if (!pg.isEmpty() && qgetenv("VELT_TEST_PG").isEmpty())
        qputenv("VELT_TEST_PG", pg);
    if (qgetenv("VELT_BENCH_ONLY_PG").isEmpty())
        run(db::Engine::Sqlite, "SQLite");
    if (qgetenv("VELT_TEST_PG").isEmpty())
        std::printf("PostgreSQL skipped: set VELT_BENCH_PG or VELT_TEST_PG\n");
    else
        run(db::Engine::Postgres, "PostgreSQL");
}

namespace {
// Takes its own copy to sort. An even count gives the upper middle value, not an average: 4, 1, 3,
// 2 sorts to 1, 2, 3, 4 and index 2 gives 3. No times give all zeros.
Spread spreadOf(std::vector<double> times)
{
    if (times.empty())
        return {};
    std::sort(times.begin(), times.end());
    return {times.front(), times[times.size() / 2], times.back()};
}

double msOf(const std::function<void()>& run)
{
    QElapsedTimer t;
    t.start();
    run();
    return t.nsecsElapsed() / 1e6;
}
} // namespace

double medianMs(int rounds, const std::function<void()>& run)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i)
        times.push_back(msOf(run));
    return spreadOf(std::move(times)).median;
}

std::pair<Spread, Spread> pairedMs(int rounds, const std::function<void()>& a, const std::function<void()>& b,
                                   const std::function<void()>& afterA)
{
    std::vector<double> ta, tb;
    for (int i = 0; i < rounds; ++i) {
        ta.push_back(msOf(a));
        // Runs between the two timings, so its cost counts for neither; an empty function is
        // skipped.
        if (afterA)
            afterA();
        tb.push_back(msOf(b));
    }
    return {spreadOf(std::move(ta)), spreadOf(std::move(tb))};
}

void insertInBatches(db::Connection& c, const QString& table, const QStringList& fields, const QList<QVariantList>& rows)
{
    constexpr int kBatch = 200;
    // One row's placeholders: three fields give "(?,?,?)".
    const QString one = u'(' + QStringList(QList<QString>(fields.size(), QStringLiteral("?"))).join(u',') + u')';
    // 450 rows go out as 200, 200 and 50.
    for (qsizetype i = 0; i < rows.size(); i += kBatch) {
        const int n = int(std::min<qsizetype>(kBatch, rows.size() - i));
        QVariantList p;
        // Values are laid end to end, so each row must hold one value per field, in the order of
        // `fields`.
        for (int j = 0; j < n; ++j)
            p += rows[i + j];
        const QString sql = QStringLiteral("INSERT INTO ") + table + u'(' + fields.join(u',') + QStringLiteral(") VALUES ")
                            + QStringList(QList<QString>(n, one)).join(u',');
        // A failure does not stop the loop; later batches are still tried.
        if (!c.exec(sql, p))
            std::printf("insert failed: %s\n", qPrintable(c.lastError()));
    }
}

} // namespace testsupport
