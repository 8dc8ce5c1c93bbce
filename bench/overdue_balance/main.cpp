// Times ver_vadesigecmisbakiye on an account with 500, 2,000 and 8,000 sales documents against
// the statement with one correlated sum per document that it replaces, on SQLite and (when
// VELT_TEST_PG names a server) on PostgreSQL, and prints both times and whether they agree.
#include "client_context.h"
#include "u_genel_bakiye.h"

#include "dbupdate/firm_schema.h"
#include "testsupport/test_database.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

// The correlated form: per document the sum of the newer ones, in SQL.
const char* kCorrelated =
    "SELECT COALESCE(SUM(CASE WHEN ?-n.NEWER<c.BORC THEN ?-n.NEWER ELSE c.BORC END),0) FROM carihareket c,"
    " (SELECT c2.ID, COALESCE((SELECT SUM(c1.BORC) FROM carihareket c1 WHERE c1.CHID=? AND"
    "   ((c1.TARIH=c2.TARIH AND c1.ID>c2.ID) OR c1.TARIH>c2.TARIH) AND (c1.TIP='F2' OR c1.TIP='FB')),0) AS NEWER"
    "  FROM carihareket c2 WHERE c2.CHID=?) n"
    " WHERE n.ID=c.ID AND c.CHID=? AND (c.TIP='F2' OR c.TIP='FB') AND c.TARIH<? AND n.NEWER<=?";

void run(db::Engine engine, const char* name)
{
    for (const int documents : {500, 2000, 8000}) {
        QString reason;
        bool skip = false;
        auto tdb = testsupport::TestDatabase::create(engine, &reason, &skip);
        if (!tdb) {
            std::printf("%s: %s\n", name, qPrintable(reason));
            return;
        }
        db::Connection& c = tdb->connection();
        if (!dbupdate::createFirmSchema(c, &reason)) {
            std::printf("%s: %s\n", name, qPrintable(reason));
            return;
        }
        c.begin();
        const QDate today = QDate::currentDate();
        for (int i = 0; i < documents; ++i)
            c.insert("carihareket", {"CHID", "TIP", "BORC", "TARIH"},
                     {1, i % 3 ? "F2" : "FB", 100.0 + i % 7, QDateTime(today.addDays(-(i % 365)), QTime(9, 0))});
        c.commit();
        const double balance = documents * 50.0;
        core::ClientContext context(std::make_unique<core::TableLoginValues>());
        context.data.baglan(tdb->connectionText());

        QElapsedTimer t;
        t.start();
        const double walked = ver_vadesigecmisbakiye(1, 30, balance);
        const double walkMs = t.nsecsElapsed() / 1e6;
        t.restart();
        const QDateTime limit(today.addDays(-30), QTime(0, 0));
        const double correlated = c.scalar(QString::fromLatin1(kCorrelated),
                                           {balance, balance, 1, 1, 1, limit, balance}).toDouble();
        const double correlatedMs = t.nsecsElapsed() / 1e6;
        std::printf("%-10s %5d documents: walk %8.1f ms, correlated %9.1f ms, same result %s\n", name, documents,
                    walkMs, correlatedMs, qAbs(walked - correlated) < 0.005 ? "yes" : "NO");
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    run(db::Engine::Sqlite, "SQLite");
    run(db::Engine::Postgres, "PostgreSQL");
    return 0;
}
