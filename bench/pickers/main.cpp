// Times the statements of sec_cari (with balances), sec_stokdepomiktarli (one warehouse),
// sec_stoksiparisli, sec_kasatarihi and sec_cekbordrosu over 2,000 account and stock cards with
// 200,000 movements each (the account movements on 1,000 days, a tenth of them on each slip kind),
// on SQLite and (when VELT_TEST_PG names a server) on PostgreSQL, beside one plain GROUP BY over
// the same movements, and prints each statement's time and its ratio to that GROUP BY. Figures only.
#include "client_context.h"
#include "sec_tanim.h"
#include "u_sec.h"

#include "db/dialect.h"
#include "dbupdate/firm_schema.h"
#include "testsupport/test_database.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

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

// Milliseconds to run the statement and read every row; the best of three.
double sure(db::Connection& c, const QString& sql, qsizetype* satir)
{
    double enIyi = -1;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        db::Dataset rows;
        if (!c.query(sql, rows)) {
            std::fprintf(stderr, "%s\n", qPrintable(c.lastError()));
            return -1;
        }
        const double ms = t.nsecsElapsed() / 1e6;
        *satir = rows.recordCount();
        if (enIyi < 0 || ms < enIyi)
            enIyi = ms;
    }
    return enIyi;
}

void olc(db::Engine motor, const char* ad)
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
    struct Olcum {
        const char* ad;
        QString sql, grup;
    };
    const QString cariGrup = QStringLiteral("SELECT CHID, SUM(BORC)-SUM(ALACAK) FROM carihareket GROUP BY CHID");
    const QString stokGrup = QStringLiteral(
        "SELECT STOKID, SUM(GIRENMIKTAR)-SUM(CIKANMIKTAR) FROM stokhareket GROUP BY STOKID");
    const QList<Olcum> olcumler = {
        {"sec_cari(0, \"\", false, 0)", core::cariTanimi(0, false).sqlMetni(), cariGrup},
        {"sec_stokdepomiktarli(false, 3)", core::stokDepoMiktarliTanimi(false, 3).sqlMetni(), stokGrup},
        {"sec_stokdepomiktarli(false, 0)", core::stokDepoMiktarliTanimi(false, 0).sqlMetni(), stokGrup},
        {"sec_stoksiparisli(false, 4)", core::stokSiparisliTanimi(false, 4).sqlMetni(), stokGrup},
        {"sec_kasatarihi()", core::kasaTarihiTanimi().sqlMetni(),
         QStringLiteral("SELECT TARIH, SUM(ALACAK-BORC) FROM carihareket GROUP BY TARIH")},
        {"sec_cekbordrosu(0)", core::cekBordrosuTanimi(0).sqlMetni(),
         QStringLiteral("SELECT FISNO, TIP, COUNT(*) FROM carihareket GROUP BY FISNO, TIP")}};
    std::printf("%s: %d cards, %d movements each\n", ad, kKartlar, kHareketler);
    for (const Olcum& o : olcumler) {
        qsizetype satir = 0, grupSatir = 0;
        const double ms = sure(c, o.sql, &satir);
        const double grupMs = sure(c, o.grup, &grupSatir);
        std::printf("  %-32s %8.1f ms (%lld rows)   GROUP BY %8.1f ms   ratio %.2f\n", o.ad, ms, (long long)satir,
                    grupMs, grupMs > 0 ? ms / grupMs : 0.0);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    core::ClientContext ctx(std::make_unique<core::TableLoginValues>()); // no centre filter
    olc(db::Engine::Sqlite, "SQLite");
    if (!qEnvironmentVariableIsEmpty("VELT_TEST_PG"))
        olc(db::Engine::Postgres, "PostgreSQL");
    return 0;
}
