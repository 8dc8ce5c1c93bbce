// The price work area on 20,000 active cards: load them, add a card price, a sub-list and an
// account column, count the changes and save 2,000 changed cells; the baseline runs the same
// queries, copies the same rows and writes the same statements in one transaction through
// db::Connection alone. Prints each step's time and ratio, on SQLite and, when VELT_BENCH_PG (or
// VELT_TEST_PG) names a server, on PostgreSQL.
#include "calisma_alani.h"
#include "fiyat_kaydedici.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "dbupdate/firm_test_database.h"
#include "testsupport/bench_engines.h"
#include "testsupport/test_database.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

// Compares the work area with plain queries on one seeded database per engine. kur fills the
// tables, then run times four steps of the work area with ms, which restarts the clock at each
// reading. taban repeats the four steps on the same connection, so it starts from the prices the
// work area has just saved. Both sides pick their cells by the same arithmetic, and figures are
// printed only when both saves succeed and both counts equal kDegisen.
constexpr int kKartlar = 20000, kDegisen = 2000;

// All 20,000 cards get their own price, the even ones (10,000) also a sub-list line and every
// fourth (5,000) an account line. Card 8 gets 4.0, 3.2 and 2.4, card 7 only 3.5.
bool kur(db::Connection& c)
{
    // One transaction spans the 35,003 inserts; without it each would commit on its own.
    if (!c.begin())
        return false;
    for (int k = 1; k <= kKartlar; ++k) {
        // Padding to five digits (S00001 to S20000) makes text order equal number order; STOKSIRA
        // is 0 on every card, so the code alone decides the sort.
        c.exec(QStringLiteral("INSERT INTO stoktanim (ID,STOKKOD,STOKISIM,STOKSIRA,AKTIF,FIYAT1) VALUES (?,?,?,0,1,?)"),
               {k, QStringLiteral("S%1").arg(k, 5, 10, QLatin1Char('0')), QStringLiteral("STOK %1").arg(k), k * 0.5});
        if (k % 2 == 0)
            c.exec(QStringLiteral("INSERT INTO fiyatlistekalem (FIYATLISTEID,ALTLISTEID,STOKID,FIYAT) VALUES (1,2,?,?)"), {k, k * 0.4});
        if (k % 4 == 0)
            c.exec(QStringLiteral("INSERT INTO fiyat (CHID,STOKID,SATISFIYAT) VALUES (500,?,?)"), {k, k * 0.3});
    }
    // The IDs 1, 2 and 500 must match those in the lines above and in the columns run() asks for.
    c.exec(QStringLiteral("INSERT INTO fiyatliste (ID,KOD,ISIM,AKTIF) VALUES (1,'L1','Liste',1)"));
    c.exec(QStringLiteral("INSERT INTO fiyataltliste (ID,FIYATLISTEID,ACIKLAMA,ONCELIK,AKTIF) VALUES (2,1,'Alt',1,1)"));
    c.exec(QStringLiteral("INSERT INTO chtanim (ID,CHKOD,CHUNVAN,AKTIF) VALUES (500,'C500','Cari',1)"));
    return c.commit();
}

// Changes 2,000 cells: a third in each column, new and existing lines both.
void degistir(db::Dataset& rx, int artis)
{
    const QStringList alanlar{QStringLiteral("FIYAT1"), QStringLiteral("D1X2"), QStringLiteral("C500")};
    for (int i = 0; i < kDegisen; ++i) {
        // With 20,000 records the last index is 1999 * 7 = 13993, so no row comes up twice and
        // each pass changes a different cell.
        rx.moveTo(i * 7 % rx.recordCount());
        rx.setValue(alanlar[i % 3], 1000.0 + i + artis);
    }
}

double ms(QElapsedTimer& t)
{
    const double v = t.nsecsElapsed() / 1e6;
    t.restart();
    return v;
}

// The raw run: the same reads into datasets and row copies, the count, and the writes.
bool taban(db::Connection& c, double sure[4])
{
    QElapsedTimer t;
    t.start();
    db::Dataset kart = c.query(QStringLiteral("SELECT ID,STOKKOD,STOKISIM,OZELKOD1,OZELKOD2,OZELKOD3,AKTIF FROM stoktanim"
                                              " WHERE AKTIF=1 ORDER BY STOKSIRA,STOKKOD"));
    QVector<db::Dataset::Row> satirlar;
    // Maps a card's ID to its index in satirlar; the index is taken before the row is appended, so
    // it equals the size at that moment.
    QHash<qint64, int> satirOf;
    for (const db::Dataset::Row& r : kart.allRows()) {
        satirOf.insert(r.value(0).toLongLong(), int(satirlar.size()));
        // Cell 0 is the running number, 1 the card ID, 2 to 7 the other queried columns and 8 a
        // false flag, so the price cells start at 9.
        satirlar << (db::Dataset::Row{satirlar.size() + 1} + r + db::Dataset::Row{false});
    }
    sure[0] = ms(t);
    const QStringList sorgular{QStringLiteral("SELECT ID,COALESCE(FIYAT1,0) AS FIYAT FROM stoktanim WHERE AKTIF=1"),
                               QStringLiteral("SELECT STOKID AS ID,FIYAT FROM fiyatlistekalem WHERE FIYATLISTEID=1 AND ALTLISTEID=2"),
                               QStringLiteral("SELECT STOKID AS ID,SATISFIYAT AS FIYAT FROM fiyat WHERE CHID=500")};
    // Adds a current and an original cell per price column: 9 and 10, 11 and 12, 13 and 14. Cards
    // without a price keep both empty, which compares as unchanged.
    for (db::Dataset::Row& r : satirlar)
        r.resize(r.size() + 6);
    for (int k = 0; k < 3; ++k) {
        db::Dataset d = c.query(sorgular[k]);
        for (const db::Dataset::Row& q : d.allRows()) {
            const int s = satirOf.value(q.value(0).toLongLong(), -1);
            if (s >= 0)
                satirlar[s][9 + 2 * k] = satirlar[s][10 + 2 * k] = q.value(1).toDouble();
        }
    }
    sure[1] = ms(t);
    // Adds 2000 where degistir added 1000, so these values differ from the ones already saved and
    // the count can reach kDegisen again.
    for (int i = 0; i < kDegisen; ++i)
        satirlar[i * 7 % satirlar.size()][9 + 2 * (i % 3)] = 2000.0 + i;
    int n = 0;
    for (const db::Dataset::Row& r : satirlar)
        for (int k = 0; k < 3; ++k)
            n += r.value(9 + 2 * k).toString() != r.value(10 + 2 * k).toString();
    sure[2] = ms(t);
    db::Transaction tr(c);
    for (const db::Dataset::Row& r : satirlar) {
        const qint64 stok = r.value(1).toLongLong();
        if (r.value(9).toString() != r.value(10).toString())
            c.exec(QStringLiteral("UPDATE stoktanim SET FIYAT1=? WHERE ID=?"), {r.value(9), stok});
        if (r.value(11).toString() != r.value(12).toString()) {
            // Looks the line up first, because the row copy does not hold its ID; the lowest ID
            // wins when a card has several.
            db::Dataset k = c.query(QStringLiteral("SELECT fk.ID FROM fiyatlistekalem fk,fiyataltliste fa WHERE fk.ALTLISTEID=fa.ID"
                                                   " AND fa.FIYATLISTEID=? AND fk.STOKID=? AND fa.ID=? ORDER BY fk.ID LIMIT 1"),
                                    {1, stok, 2});
            if (k.isEmpty())
                c.exec(QStringLiteral("INSERT INTO fiyatlistekalem (FIYATLISTEID,ALTLISTEID,STOKID,FIYAT,ISKONTO1,ISKONTO2,ISKONTO3)"
                                      " VALUES (1,2,?,?,-1,-1,-1)"), {stok, r.value(11)});
            else
                c.exec(QStringLiteral("UPDATE fiyatlistekalem SET FIYAT=? WHERE ID=?"), {r.value(11), k.integer(QStringLiteral("ID"))});
        }
        if (r.value(13).toString() != r.value(14).toString()) {
            db::Dataset k = c.query(QStringLiteral("SELECT ID FROM fiyat WHERE CHID=500 AND STOKID=? ORDER BY ID LIMIT 1"), {stok});
            if (k.isEmpty())
                c.exec(QStringLiteral("INSERT INTO fiyat (CHID,STOKID,SATISFIYAT) VALUES (500,?,?)"), {stok, r.value(13)});
            else
                c.exec(QStringLiteral("UPDATE fiyat SET SATISFIYAT=? WHERE ID=?"), {r.value(13), k.integer(QStringLiteral("ID"))});
        }
    }
    const bool tamam = tr.commit();
    sure[3] = ms(t);
    return tamam && n == kDegisen;
}

void run(db::Engine engine, const char* ad)
{
    auto tdb = dbupdate::benchFirmDatabase(engine, ad, [&](db::Connection& c) { return kur(c); });
    if (!tdb)
        return;
    db::Connection& c = tdb->connection();
    double alan[4] = {}, ham[4] = {};
    fiyatyonetim::FiyatCalismaAlani a(&c);
    QElapsedTimer t;
    t.start();
    a.stokKartlariYukle();
    alan[0] = ms(t);
    // The three fields are added before a single rebuild, and the prices are loaded after it. They
    // are the FIYAT1, D1X2 and C500 that degistir writes to.
    a.kolonAlaniEkle(0, 1, 0);
    a.kolonAlaniEkle(1, 1, 2);
    a.kolonAlaniEkle(2, 500, 0);
    a.tabloYenidenKur();
    a.kolonYukle(0, 1, 0);
    a.kolonYukle(1, 1, 2);
    a.kolonYukle(2, 500, 0);
    alan[1] = ms(t);
    // The edits are timed together with the count, as they are in taban.
    degistir(a.rx, 0);
    const int n = a.degisenSayisi();
    alan[2] = ms(t);
    fiyatyonetim::FiyatKaydedici k(a);
    const bool kaydedildi = k.kaydet(a.kolonlar());
    alan[3] = ms(t);
    // taban runs last and only after a good save, so its writes cannot affect the work area's
    // times.
    if (!kaydedildi || n != kDegisen || !taban(c, ham)) {
        std::printf("%s: a step failed (%d changed): %s\n", ad, n, qPrintable(k.hata()));
        return;
    }
    const char* adimlar[4] = {"load", "3 columns", "count", "save 2000"};
    // The floor of 0.001 ms keeps the division defined; 30 ms against 12 ms prints 2.50x.
    for (int i = 0; i < 4; ++i)
        std::printf("%-10s %-10s %8.1f ms   raw %8.1f ms   (%.2fx; goal within 3x)\n", ad, adimlar[i], alan[i], ham[i], alan[i] / qMax(ham[i], 0.001));
}

} // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, which is when Qt picks its platform;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::runOnBothEngines(run);
    return 0;
}
