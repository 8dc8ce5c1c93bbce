// Prints the time of a full schema update run on a base-only and on an up-to-date firm database,
// per engine (PostgreSQL when VELT_TEST_PG names a server), with the catalogue queries issued.
#include "base_script.h"
#include "schema_update.h"

#include "testsupport/test_database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

void measure(dbupdate::SchemaUpdate& update, db::Connection& c, const char* engine, const char* state)
{
    QElapsedTimer timer;
    timer.start();
    const bool ok = update.run(c);
    std::printf("%-9s %-11s %8.3f s  checked %4d  changed %4d  failed %d  catalogue queries %d%s\n", engine, state,
                timer.nsecsElapsed() / 1e9, update.checked(), update.changed(), int(update.failures().size()),
                update.catalogueQueries(), ok ? "" : "  (ended early)");
}

void runEngine(db::Engine engine, const char* name)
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
    dbupdate::SchemaUpdate update;
    measure(update, tdb->connection(), name, "base-only");
    measure(update, tdb->connection(), name, "up-to-date");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    runEngine(db::Engine::Sqlite, "sqlite");
    runEngine(db::Engine::Postgres, "postgres");
    return 0;
}
