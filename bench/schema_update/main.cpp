// Prints the time of a full schema update run on a base-only and on an up-to-date firm database,
// per engine (PostgreSQL when VELT_TEST_PG names a server), with the catalogue queries issued.
// An optional argument puts that many stock cards (default 250,000; a tenth as many terminals) in
// first; the up-to-date run is also timed on an empty database, for the ratio. The client's login
// check of the schema is timed too, on the base-only and on the up-to-date database, after the
// one reading of the schema definition that a process pays at its first use (timed first).
#include "base_script.h"
#include "schema_definition.h"
#include "schema_update.h"

#include "dbupdate/firm_schema.h"
#include "testsupport/test_database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

void measure(dbupdate::SchemaUpdate& update, db::Connection& c, const char* engine, const char* state)
{
    QElapsedTimer timer;
    timer.start();
    const bool ok = update.run(c);
    std::printf("%-9s %-11s %8.3f s  checked %4d  changed %4d  removed %d  failed %d  catalogue queries %d%s\n", engine, state,
                timer.nsecsElapsed() / 1e9, update.checked(), update.changed(), update.removedMovements(),
                int(update.failures().size()),
                update.catalogueQueries(), ok ? "" : "  (ended early)");
}

void measureLoginCheck(db::Connection& c, const char* engine, const char* state)
{
    QElapsedTimer timer;
    timer.start();
    const bool outdated = dbupdate::firmSchemaOutdated(c);
    std::printf("%-9s %-11s %8.3f ms login check (%s; goal: under 20 ms)\n", engine, state, timer.nsecsElapsed() / 1e6,
                outdated ? "outdated" : "current");
}

// The column lookup behind the client's text-field widths, read as each window opens: the index of
// the current schema built at its first use, then every column of the schema looked up once (the
// base-table lookup that knows no step's column beside it, for comparison).
void measureColumnLookup()
{
    const dbupdate::SchemaDefinition& schema = dbupdate::firmSchema();
    QList<std::pair<QString, QString>> columns;
    for (const QList<dbupdate::TableDef>* tables : {&schema.baseTables, &schema.createdTables})
        for (const dbupdate::TableDef& t : *tables)
            for (const dbupdate::ColumnDef& c : t.columns)
                columns.append({t.name, c.name});
    for (const dbupdate::AddColumnStep& step : schema.steps)
        columns.append({step.table, step.column.name});
    QElapsedTimer timer;
    timer.start();
    dbupdate::currentFirmColumnType(QStringLiteral("fatura"), QStringLiteral("FATURASIPARISNO"));
    const double first = timer.nsecsElapsed() / 1e6;
    int found = 0, foundInBase = 0;
    timer.restart();
    for (const auto& [table, column] : columns)
        found += !dbupdate::currentFirmColumnType(table, column).isEmpty();
    const double each = timer.nsecsElapsed() / 1e3 / columns.size();
    QString type;
    timer.restart();
    for (const auto& [table, column] : columns)
        foundInBase += dbupdate::firmSchemaColumn(table, column, &type);
    const double eachInBase = timer.nsecsElapsed() / 1e3 / columns.size();
    std::printf("column lookup: index built in %.3f ms, then %.2f us a column over %d (%d found; base-table lookup %.2f us, "
                "%d found; goal: a window's 100 widths under 1 ms)\n",
                first, each, int(columns.size()), found, eachInBase, foundInBase);
}

// Rows whose defaulted columns the run fills; one transaction, so the fill dominates the time.
bool addRows(db::Connection& c, int stockCards)
{
    db::Transaction transaction(c);
    for (int i = 0; i < stockCards; ++i) {
        if (c.insert("stoktanim", {"STOKKOD", "STOKISIM"}, {QStringLiteral("S%1").arg(i), QStringLiteral("Ürün %1").arg(i)}) < 0)
            return false;
        // Each terminal has its warehouse: without one, every run would copy the missing warehouse
        // into the return warehouses again after filling them, and no run would be up to date.
        if (i % 10 == 0 && c.insert("terminal", {"KOD", "ISIM", "DEPOID"}, {QString::number(i / 10), "El terminali", 1}) < 0)
            return false;
    }
    return transaction.commit();
}

void runEngine(db::Engine engine, const char* name, int stockCards)
{
    QString reason;
    bool skip = false;
    auto tdb = testsupport::TestDatabase::create(engine, &reason, &skip);
    if (!tdb) {
        std::printf("%-9s skipped: %s\n", name, qPrintable(reason));
        return;
    }
    QString error;
    if (!dbupdate::runBaseScript(tdb->connection(), nullptr, &error)) {
        std::printf("%-9s base script failed: %s\n", name, qPrintable(error));
        return;
    }
    if (!addRows(tdb->connection(), stockCards)) {
        std::printf("%-9s rows not added: %s\n", name, qPrintable(tdb->connection().lastError()));
        return;
    }
    measureLoginCheck(tdb->connection(), name, "base-only");
    dbupdate::SchemaUpdate update;
    measure(update, tdb->connection(), name, "base-only");
    measure(update, tdb->connection(), name, "up-to-date");
    measureLoginCheck(tdb->connection(), name, "up-to-date");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int stockCards = argc > 1 ? std::max(0, QString::fromLocal8Bit(argv[1]).toInt()) : 250000;
    QElapsedTimer timer;
    timer.start();
    const int steps = int(dbupdate::firmSchema().steps.size());
    std::printf("schema definition read once: %.3f ms (%d steps; goal: under 50 ms, paid at the client's first login)\n",
                timer.nsecsElapsed() / 1e6, steps);
    measureColumnLookup();
    for (const int cards : {0, stockCards}) {
        std::printf("%d stock cards, %d terminals (goal: an up-to-date database checked in under 2 s on SQLite)\n", cards, (cards + 9) / 10);
        runEngine(db::Engine::Sqlite, "sqlite", cards);
        runEngine(db::Engine::Postgres, "postgres", cards);
    }
    return 0;
}
