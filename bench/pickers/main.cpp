// Times the statements of sec_cari (with balances), sec_stokdepomiktarli (one warehouse),
// sec_stoksiparisli, sec_kasatarihi and sec_cekbordrosu over 2,000 account and stock cards with
// 200,000 movements each (the account movements on 1,000 days, a tenth of them on each slip kind),
// on SQLite and (when VELT_TEST_PG names a server) on PostgreSQL, beside one plain GROUP BY over
// the same movements, and prints each statement's time, its CPU time in this process and in the
// server process, and its ratio to that GROUP BY, as medians of paired runs, beside the goal.
#include "client_context.h"
#include "sec_tanim.h"
#include "u_sec.h"

#include "db/dialect.h"
#include "dbupdate/firm_schema.h"
#include "testsupport/test_database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

constexpr int kKartlar = 2000;
constexpr int kHareketler = 200000;
constexpr int kDepolar = 10;
constexpr int kSiparisler = 2000;
constexpr int kGunler = 1000;
constexpr int kCekler = 5000;

// n rows 1..n from a recursive CTE that both engines run.
QString sayilar(int n)
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(n);
}

bool uret(db::Connection& c)
{
    const QStringList adimlar = {
        sayilar(kKartlar) + QStringLiteral("INSERT INTO chtanim (CHKOD, CHUNVAN, CHMUSTERITIP, AKTIF, SM) "
                                           "SELECT 'C' || i, 'CARI ' || i, 'Alıcı', 1, 0 FROM n"),
        sayilar(kKartlar) + QStringLiteral("INSERT INTO stoktanim (STOKKOD, STOKISIM, STOKSIRA, BIRIM, AKTIF) "
                                           "SELECT 'S' || i, 'STOK ' || i, i % 50, 'AD', 1 FROM n"),
        sayilar(kDepolar) + QStringLiteral("INSERT INTO depotanim (DEPOKOD, DEPOISIM, AKTIF, SM) "
                                           "SELECT 'D' || i, 'DEPO ' || i, 1, 0 FROM n"),
        // Kinds cycle through the four slip kinds and six cash-day groups; every seventh is a second
        // leg; slip legs carry a slip number shared by 40 neighbours and a cheque or note card.
        sayilar(kHareketler)
            + QStringLiteral("INSERT INTO carihareket (CHID, BORC, ALACAK, TARIH, TIP, SIRA, FISNO, CEKID, SENETID) "
                             "SELECT 1 + (i * 7919) % %1, i % 97, i % 89, %2, "
                             "CASE i % 10 WHEN 0 THEN 'M2' WHEN 1 THEN 'M3' WHEN 2 THEN 'Z2' WHEN 3 THEN 'Z3' "
                             "WHEN 4 THEN 'NT' WHEN 5 THEN 'BH' WHEN 6 THEN 'CT' WHEN 7 THEN 'FS' WHEN 8 THEN 'GG' "
                             "ELSE 'PT' END, CASE WHEN i % 7 = 0 THEN 2 ELSE 1 END, "
                             "CASE WHEN i % 10 < 4 THEN 1 + i / 40 END, "
                             "CASE WHEN i % 10 < 2 THEN 1 + i % %3 ELSE 0 END, "
                             "CASE WHEN i % 10 IN (2, 3) THEN 1 + i % %3 END FROM n")
                  .arg(kKartlar)
                  .arg(c.dialect().addDays(QStringLiteral("'2024-01-01 00:00:00'"), QStringLiteral("i % %1").arg(kGunler)))
                  .arg(kCekler),
        sayilar(kCekler) + QStringLiteral("INSERT INTO cektanim (CEKNO, TUTAR) SELECT 'C' || i, i % 1000 FROM n"),
        sayilar(kCekler) + QStringLiteral("INSERT INTO senettanim (SENETNO, TUTAR) SELECT 'S' || i, i % 500 FROM n"),
        sayilar(kHareketler) + QStringLiteral("INSERT INTO stokhareket (STOKID, DEPOID, GIRENMIKTAR, CIKANMIKTAR) "
                                              "SELECT 1 + (i * 7919) % %1, 1 + i % %2, i % 13, i % 7 FROM n")
                                   .arg(kKartlar)
                                   .arg(kDepolar),
        sayilar(kSiparisler) + QStringLiteral("INSERT INTO siparis (ONAY, DEPOID) SELECT (i % 3), 1 + i % %1 FROM n").arg(kDepolar),
        sayilar(kSiparisler * 5) + QStringLiteral("INSERT INTO sipariskalem (SIPARISID, STOKID, MIKTAR) "
                                                  "SELECT 1 + i % %1, 1 + (i * 31) % %2, 1 + i % 5 FROM n")
                                       .arg(kSiparisler)
                                       .arg(kKartlar),
        // A settled database: statistics, and on PostgreSQL the visibility map that index-only scans need.
        c.engine() == db::Engine::Postgres ? QStringLiteral("VACUUM ANALYZE") : QStringLiteral("ANALYZE")};
    for (const QString& sql : adimlar)
        if (!c.exec(sql)) {
            std::fprintf(stderr, "%s\n", qPrintable(c.lastError()));
            return false;
        }
    return true;
}

// One run of a statement with every row read: wall time, this process's CPU time (reading and
// converting the rows), the server process's CPU time (PostgreSQL on this computer) and the rows.
struct Kosu {
    double ms = -1, istemciMs = 0, sunucuMs = 0;
    qsizetype satir = 0;
};

double islemciMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The CPU time a local process has run, from the scheduler's nanosecond count; 0 when unknown.
double surecMs(qint64 pid)
{
    if (pid <= 0)
        return 0;
    QFile f(QStringLiteral("/proc/%1/schedstat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().split(' ').value(0).toDouble() / 1e6;
}

Kosu kos(db::Connection& c, const QString& sql, qint64 sunucu)
{
    Kosu k;
    const double cpu = islemciMs(), sunucuCpu = surecMs(sunucu);
    QElapsedTimer t;
    t.start();
    db::Dataset rows;
    if (!c.query(sql, rows)) {
        std::fprintf(stderr, "%s\n", qPrintable(c.lastError()));
        return k;
    }
    k.ms = t.nsecsElapsed() / 1e6;
    k.istemciMs = islemciMs() - cpu;
    k.sunucuMs = surecMs(sunucu) - sunucuCpu;
    k.satir = rows.recordCount();
    return k;
}

double ortanca(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

struct Olcum {
    const char* ad;
    QString sql, grup;
};

// Runs the statement and its GROUP BY in pairs, the order swapped every pair so that a load
// change on the machine touches both alike; prints medians: wall time, the CPU time of client and
// server, and the ratios of the pairs by wall time and by CPU time (steadier on a busy machine).
void karsilastir(db::Connection& c, const Olcum& o, int tur, qint64 sunucu)
{
    struct Dizi {
        QList<double> ms, istemci, sunucu;
        qsizetype satir = 0;
        void ekle(const Kosu& k)
        {
            ms << k.ms;
            istemci << k.istemciMs;
            sunucu << k.sunucuMs;
            satir = k.satir;
        }
        QString metin() const
        {
            return QStringLiteral("%1 ms (cpu client %2 + server %3, %4 rows)")
                .arg(ortanca(ms), 7, 'f', 1)
                .arg(ortanca(istemci), 6, 'f', 1)
                .arg(ortanca(sunucu), 6, 'f', 1)
                .arg(satir);
        }
    } a, b;
    QList<double> oran, cpuOran;
    for (int i = 0; i < tur; ++i) {
        Kosu x, y;
        if (i % 2) {
            y = kos(c, o.grup, sunucu);
            x = kos(c, o.sql, sunucu);
        } else {
            x = kos(c, o.sql, sunucu);
            y = kos(c, o.grup, sunucu);
        }
        if (x.ms < 0 || y.ms < 0)
            return;
        a.ekle(x);
        b.ekle(y);
        oran << x.ms / y.ms;
        cpuOran << (x.istemciMs + x.sunucuMs) / (y.istemciMs + y.sunucuMs);
    }
    std::printf("  %s\n      %s\n      GROUP BY %s\n      ratio %.2f (cpu %.2f; goal within 2x)\n", o.ad, qPrintable(a.metin()),
                qPrintable(b.metin()), ortanca(oran), ortanca(cpuOran));
}

// The server's plan with its timings (PostgreSQL), for finding where a statement's time goes.
void planYaz(db::Connection& c, const QString& sql)
{
    db::Dataset plan;
    if (!c.query(QStringLiteral("EXPLAIN (ANALYZE, BUFFERS) ") + sql, plan))
        return;
    for (plan.first(); !plan.eof(); plan.next())
        std::printf("      %s\n", qPrintable(plan.value(0).toString()));
}

void olc(db::Engine motor, const char* ad, const QString& suzgec, int tur, bool plan)
{
    QString neden;
    bool atla = false;
    auto tdb = testsupport::TestDatabase::create(motor, &neden, &atla);
    if (!tdb) {
        std::printf("%s: %s\n", ad, qPrintable(neden));
        return;
    }
    db::Connection& c = tdb->connection();
    if (!dbupdate::createFirmSchema(c, &neden) || !uret(c)) {
        std::printf("%s: set-up failed %s\n", ad, qPrintable(neden));
        return;
    }
    // The pickers' statements follow the firm connection's engine, as in the program; no centre filter.
    core::ClientContext ctx(std::make_unique<core::TableLoginValues>());
    if (!ctx.data.baglan(tdb->connectionText(), &neden)) {
        std::printf("%s: firm connection: %s\n", ad, qPrintable(neden));
        return;
    }
    // One server process per statement: parallel workers would make the plain GROUP BY's time
    // depend on how busy the machine's other cores are, and their CPU time would go uncounted.
    qint64 sunucu = 0;
    if (motor == db::Engine::Postgres) {
        c.exec(QStringLiteral("SET max_parallel_workers_per_gather = 0"));
        sunucu = c.scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong();
    }
    const QString cariGrup = QStringLiteral("SELECT CHID, SUM(BORC)-SUM(ALACAK) FROM carihareket GROUP BY CHID");
    const QString stokGrup = QStringLiteral(
        "SELECT STOKID, SUM(GIRENMIKTAR)-SUM(CIKANMIKTAR) FROM stokhareket GROUP BY STOKID");
    const QList<Olcum> olcumler = {
        {"sec_cari(0, \"\", false, 0)", core::cariTanimi(0, false).sqlMetni(), cariGrup},
        {"sec_stokdepomiktarli(false, 3)", core::stokDepoMiktarliTanimi(false, 3).sqlMetni(), stokGrup},
        {"sec_stokdepomiktarli(false, 0)", core::stokDepoMiktarliTanimi(false, 0).sqlMetni(), stokGrup},
        {"sec_stoksiparisli(false, 4)", core::stokSiparisliTanimi(false, 4).sqlMetni(), stokGrup},
        {"sec_kasatarihi()", core::kasaTarihiTanimi(c.dialect()).sqlMetni(),
         QStringLiteral("SELECT TARIH, SUM(ALACAK-BORC) FROM carihareket GROUP BY TARIH")},
        // The slips' main legs grouped into the same slips, with a date, a count and a sum each:
        // the same rows to read as the picker's, without its card joins, texts and order.
        {"sec_cekbordrosu(0)", core::cekBordrosuTanimi(0).sqlMetni(),
         QStringLiteral("SELECT FISNO, TIP, MIN(TARIH), COUNT(*), SUM(BORC) FROM carihareket "
                        "WHERE TIP IN ('M2', 'M3', 'Z2', 'Z3') AND FISNO IS NOT NULL AND SIRA = 1 GROUP BY FISNO, TIP")}};
    std::printf("%s: %d cards, %d movements each; medians of %d paired runs\n", ad, kKartlar, kHareketler, tur);
    for (const Olcum& o : olcumler) {
        if (!suzgec.isEmpty() && !QString::fromLatin1(o.ad).contains(suzgec))
            continue;
        karsilastir(c, o, tur, sunucu);
        if (plan && motor == db::Engine::Postgres) {
            planYaz(c, o.sql);
            planYaz(c, o.grup);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // bench_pickers [--runs N] [--plan] [--pg-only] [name part]: the statements whose name holds
    // the part, N pairs each (default 7), with the server's plans on PostgreSQL under --plan.
    QStringList args = app.arguments().mid(1);
    int tur = 7;
    const qsizetype at = args.indexOf(QStringLiteral("--runs"));
    if (at >= 0 && at + 1 < args.size()) {
        tur = std::max(1, args.at(at + 1).toInt());
        args.remove(at, 2);
    }
    const bool plan = args.removeAll(QStringLiteral("--plan")) > 0;
    const bool yalnizPg = args.removeAll(QStringLiteral("--pg-only")) > 0;
    const QString suzgec = args.value(0);
    if (!yalnizPg)
        olc(db::Engine::Sqlite, "SQLite", suzgec, tur, plan);
    if (!qEnvironmentVariableIsEmpty("VELT_TEST_PG"))
        olc(db::Engine::Postgres, "PostgreSQL", suzgec, tur, plan);
    return 0;
}
