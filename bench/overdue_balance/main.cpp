// Times ver_vadesigecmisbakiye on an account with 500, 2,000 and 8,000 sales documents against
// one statement that gives the same sum, on SQLite and (when VELT_TEST_PG names a server) on
// PostgreSQL, and prints the times and whether they agree. The statement takes each document's
// newer total as a running sum over the account's rows, which both engines run in one pass; on
// SQLite the correlated form it stands for (one sum per document) is timed too: PostgreSQL plans
// that form as a nested loop over every pair of rows and ran it for over 13 minutes at 2,000.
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

// The same sum with each document's newer total as a window sum: the rows ordered newest first,
// the total of the sales documents before the row.
const char* kWindowed =
    "SELECT COALESCE(SUM(CASE WHEN ?-n.NEWER<n.BORC THEN ?-n.NEWER ELSE n.BORC END),0) FROM"
    " (SELECT ID, BORC, TARIH, TIP, COALESCE(SUM(CASE WHEN TIP='F2' OR TIP='FB' THEN BORC ELSE 0 END)"
    "   OVER (ORDER BY TARIH DESC, ID DESC ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING),0) AS NEWER"
    "  FROM carihareket WHERE CHID=?) n"
    " WHERE (n.TIP='F2' OR n.TIP='FB') AND n.TARIH<? AND n.NEWER<=?";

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
        const double windowed = c.scalar(QString::fromLatin1(kWindowed), {balance, balance, 1, limit, balance}).toDouble();
        const double windowedMs = t.nsecsElapsed() / 1e6;
        std::printf("%-10s %5d documents: walk %8.1f ms, query %8.1f ms, same result %s (goal: the same "
                    "result)\n",
                    name, documents, walkMs, windowedMs, qAbs(walked - windowed) < 0.005 ? "yes" : "NO");
        if (engine != db::Engine::Sqlite)
            continue;
        t.restart();
        const double correlated = c.scalar(QString::fromLatin1(kCorrelated),
                                           {balance, balance, 1, 1, 1, limit, balance}).toDouble();
        std::printf("%-10s %5d documents: correlated form %9.1f ms, same result %s\n", name, documents,
                    t.nsecsElapsed() / 1e6, qAbs(walked - correlated) < 0.005 ? "yes" : "NO");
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
