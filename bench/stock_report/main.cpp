// Builds a firm through the new-database path (5,000 cards, 5 warehouses), fills 100,000 and then
// 1,000,000 stock movements, and times the stock code/title report's list (stokKodUnvanRaporSorgusu,
// all columns, read into a dataset) against the same statement (the grouped sums joined to the
// cards' columns) on the engine's C API, prepared once, 5 rounds each in turn: prints the list's
// min/median/max, the ratio of the medians and the process's peak memory, on SQLite and, when
// VELT_BENCH_PG (or VELT_TEST_PG) names a server, on PostgreSQL.
#include "stock/stok_kod_unvan_raporu.h"

#include "db/connection.h"
#include "dbupdate/firm_test_database.h"
#include "testsupport/bench_engines.h"
#include "testsupport/test_database.h"

#include "raw_engine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>

namespace {

// Times one report statement along two paths over the same data. A firm is first given warehouses
// and cards, whose ids are kept in two lists; the movement loader picks from these lists, so they
// must be filled before it runs. The movement count then grows in steps within one database, and
// after each step the list query and the raw handle run the same SQL text with the same bound
// values. Both row counts are printed, so a difference between the two paths shows at once.
constexpr int kKartlar = 5000, kDepolar = 5, kTur = 5, kToplu = 200;

// The process's peak resident memory in MiB (VmHWM).
double peakMiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // A line such as "VmHWM:   204800 kB" loses its six-character label, is trimmed and cut at the
    // space, and 204800 / 1024 gives 200 MiB. The kernel keeps this as a high-water mark, so a
    // later figure also covers the steps and engines run before it.
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

bool kartlarVeDepolar(db::Connection& c, QList<qint64>& kartlar, QList<qint64>& depolar)
{
    db::Transaction tx(c);
    for (int d = 0; d < kDepolar; ++d)
        depolar << c.insert(QStringLiteral("depotanim"), {QStringLiteral("DEPOKOD"), QStringLiteral("DEPOISIM"), QStringLiteral("AKTIF")},
                            {QStringLiteral("D%1").arg(d), QStringLiteral("DEPO %1").arg(d), 1});
    // Card 42 becomes S00042 with unit KG (42 % 3 is 0), OZELKOD1 OK0, FIYAT1 1.5 + 3 = 4.5 and
    // FIYAT2 2.25. Cards whose number divides by 5 get a null FIYAT2, so the report also meets
    // missing prices.
    for (int k = 0; k < kKartlar; ++k)
        kartlar << c.insert(QStringLiteral("stoktanim"),
                            {QStringLiteral("STOKKOD"), QStringLiteral("STOKISIM"), QStringLiteral("BIRIM"), QStringLiteral("OZELKOD1"),
                             QStringLiteral("FIYAT1"), QStringLiteral("FIYAT2")},
                            {QStringLiteral("S%1").arg(k, 5, 10, QLatin1Char('0')), QStringLiteral("STOK KARTI %1").arg(k),
                             k % 3 ? QStringLiteral("ADET") : QStringLiteral("KG"), QStringLiteral("OK%1").arg(k % 7), 1.5 + k % 13,
                             k % 5 ? QVariant(2.25) : QVariant()});
    return tx.commit();
}

// Movements from `from` up to `to`, many rows per statement; one card in ten has none.
bool hareketler(db::Connection& c, const QList<qint64>& kartlar, const QList<qint64>& depolar, int from, int to)
{
    QStringList satirlar;
    for (int i = 0; i < kToplu; ++i)
        satirlar << QStringLiteral("(?,?,?,?,?)");
    const QString toplu = QStringLiteral("INSERT INTO stokhareket (STOKID,DEPOID,GIRENMIKTAR,CIKANMIKTAR,TIP) VALUES ") + satirlar.join(u',');
    db::Transaction tx(c);
    QVariantList degerler;
    for (int h = from; h < to; ++h) {
        // 7919 shares no factor with 5000, so 5,000 consecutive movements hit each card index
        // once, in scattered order: h = 1 gives 2919, h = 2 gives 838. The product passes 32 bits
        // near the millionth movement, hence qint64.
        const int kart = int(qint64(h) * 7919 % kKartlar);
        // An index ending in 0 moves to its neighbour (4190 becomes 4191), which leaves those
        // cards without movements. Every fourth movement takes 3.5 out; the others bring 10 in.
        degerler << kartlar[kart % 10 ? kart : kart + 1] << depolar[h % kDepolar] << (h % 4 ? 10.0 : 0.0)
                 << (h % 4 ? 0.0 : 3.5) << QStringLiteral("F1");
        // Five values belong to each row, so 1,000 collected values fill the 200-row statement
        // exactly.
        if (degerler.size() == kToplu * 5) {
            if (!c.exec(toplu, degerler))
                return false;
            degerler.clear();
        }
    }
    // Rows short of a full batch go in singly. Both targets add a multiple of 200 rows, so this
    // loop runs only if the counts are changed.
    for (qsizetype i = 0; i < degerler.size(); i += 5)
        if (!c.exec(QStringLiteral("INSERT INTO stokhareket (STOKID,DEPOID,GIRENMIKTAR,CIKANMIKTAR,TIP) VALUES (?,?,?,?,?)"),
                    degerler.mid(i, 5)))
            return false;
    return tx.commit();
}

struct Olcum {
    double min, median, max;
};

Olcum olcum(const testsupport::Spread& s) { return {s.min, s.median, s.max}; }

void run(db::Engine engine, const char* ad)
{
    QList<qint64> kartlar, depolar;
    auto tdb = dbupdate::benchFirmDatabase(engine, ad, [&](db::Connection& c) { return kartlarVeDepolar(c, kartlar, depolar); });
    if (!tdb)
        return;
    db::Connection& c = tdb->connection();
    stock::StokRaporDurumu durum = stock::StokRaporDurumu::varsayilan();
    durum.sutunlar.fill(true);
    const stock::RaporSorgusu rapor = stock::stokKodUnvanRaporSorgusu(durum);
    const QString liste = rapor.satirlar.join(u'\n');
    QString hata;
    const auto ham = benchraw::RawEngine::open(tdb->connectionText(), &hata);
    if (!ham) {
        std::printf("%s: no raw handle: %s\n", ad, qPrintable(hata));
        return;
    }
    // Movements already stored; the second step adds only numbers 100,000 to 999,999.
    int dolu = 0;
    for (const int hedef : {100000, 1000000}) {
        QElapsedTimer yukleme;
        yukleme.start();
        if (!hareketler(c, kartlar, depolar, dolu, hedef)) {
            std::printf("%s: filling failed: %s\n", ad, qPrintable(c.lastError()));
            return;
        }
        dolu = hedef;
        // Fresh statistics let the planner choose for the new table size. The time spent here
        // counts towards the printed filling time.
        c.exec(engine == db::Engine::Sqlite ? QStringLiteral("ANALYZE") : QStringLiteral("ANALYZE stokhareket"));
        const double doldurma = yukleme.nsecsElapsed() / 1e9;
        int satirR = 0, satirG = 0;
        const auto [listeSure, hamSure] = testsupport::pairedMs(
            kTur,
            [&] {
                // The dataset lives inside the timed call, so building and freeing its rows are
                // part of each round.
                db::Dataset d;
                c.query(liste, d, rapor.degerler);
                satirR = d.recordCount();
            },
            [&] { satirG = ham->run(liste, rapor.degerler); });
        const Olcum r = olcum(listeSure), g = olcum(hamSure);
        std::printf("%-10s %7d movements  list %7.1f / %7.1f / %7.1f ms (%d rows)  raw %7.1f / %7.1f / %7.1f ms "
                    "(%d rows)  ratio %.2fx (goal within 1.5x)  peak %.0f MiB  [filled in %.1f s]\n",
                    ad, hedef, r.min, r.median, r.max, satirR, g.min, g.median, g.max, satirG, r.median / g.median, peakMiB(),
                    doldurma);
        // Output to a pipe is buffered in blocks; flushing shows this result before the much
        // longer next step begins.
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    testsupport::runOnBothEngines(run);
    return 0;
}
