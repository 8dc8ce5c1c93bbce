// Saves a 500-line transfer (1,000 stokhareket rows, 500 history rows) through WarehouseSlipStore
// with the negative-stock check, then saves it again, on a firm of 2,000 cards, 5 warehouses and
// 100,000 movement rows; the baseline writes the same rows through db::Connection in one
// transaction plus one grouped balance query. Prints the medians of 5 rounds and the ratios, on
// SQLite and, when VELT_BENCH_PG (or VELT_TEST_PG) names a server, on PostgreSQL.
#include "stock/warehouse_slip.h"

#include "client_context.h"
#include "login_values.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"
#include "testsupport/bench_engines.h"
#include "testsupport/test_database.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

// Compares saving a transfer slip through the store with writing equivalent rows directly. Each
// round builds a new slip, saves it, saves the same object again and then runs the baseline on it,
// so the three timings share one database that grows as they go. The slip takes its cards and
// warehouses from the id lists filled during setup, and its line count must not exceed the card
// count. Medians are taken only when all the rounds have succeeded.
constexpr int kKartlar = 2000, kDepolar = 5, kHareketler = 100000, kKalemler = 500, kTur = 5;

// Takes the list by value so that sorting leaves the caller's order alone. Five timings give the
// element at index 2; an even count would give the upper of the two middle values, and the list
// must not be empty.
double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

bool kur(db::Connection& c, QList<qint64>& depolar, QList<qint64>& kartlar)
{
    if (!c.begin())
        return false;
    for (int d = 0; d < kDepolar; ++d)
        depolar << c.insert(QStringLiteral("depotanim"), {QStringLiteral("DEPOKOD"), QStringLiteral("DEPOISIM"), QStringLiteral("AKTIF")},
                            {QStringLiteral("D%1").arg(d), QStringLiteral("DEPO %1").arg(d), 1});
    // Every tenth card has AMBALAJLIBIRIM set, matching the slip lines that carry a package unit.
    for (int k = 0; k < kKartlar; ++k)
        kartlar << c.insert(QStringLiteral("stoktanim"), {QStringLiteral("STOKKOD"), QStringLiteral("STOKISIM"), QStringLiteral("BIRIM"), QStringLiteral("AMBALAJLIBIRIM")},
                            {QStringLiteral("S%1").arg(k, 5, 10, QLatin1Char('0')), QStringLiteral("STOK %1").arg(k), QStringLiteral("ADET"), k % 10 == 0 ? 1 : 0});
    const QStringList kolonlar{QStringLiteral("STOKID"), QStringLiteral("DEPOID"), QStringLiteral("GIRENMIKTAR"), QStringLiteral("CIKANMIKTAR"),
                               QStringLiteral("ISLEMTIPI"), QStringLiteral("TIP"), QStringLiteral("TARIH")};
    const QDateTime tarih(QDate(2026, 12, 1), QTime(0, 0));
    // Each block of 2,000 movements covers every card in one warehouse, then the next block moves
    // to the next warehouse: h = 2001 is card 1 in warehouse 1. The 50 blocks give each card ten
    // rows per warehouse, with 1,000 in and 30 or 40 out. A balance of at least 960 stays far
    // above the 2 units a slip line moves, so the rounds do not run short of stock.
    for (int h = 0; h < kHareketler; ++h)
        c.insert(QStringLiteral("stokhareket"), kolonlar,
                 {kartlar[h % kKartlar], depolar[(h / kKartlar) % kDepolar], 100.0, h % 3 == 0 ? 10.0 : 0.0, 2, QStringLiteral("F1"), tarih}, QString());
    return c.commit();
}

// Builds a transfer of 2 units of each of the first 500 cards from the first warehouse to the
// second, with one history entry per line. Nothing is written here, so the caller can build it
// outside the timing.
stock::WarehouseSlip fis(const QList<qint64>& depolar, const QList<qint64>& kartlar)
{
    stock::WarehouseSlip f(stock::DepolarArasi);
    f.tarih = QDate(2026, 12, 17);
    f.evrakNo = QStringLiteral("BENCH");
    f.birinciDepo = depolar[0];
    f.ikinciDepo = depolar[1];
    for (int i = 0; i < kKalemler; ++i) {
        stock::DepoFisKalemi k;
        k.stokId = kartlar[i];
        k.stokKod = QStringLiteral("S%1").arg(i);
        k.birim = k.birim2 = QStringLiteral("ADET");
        k.miktar = k.miktar2 = 2;
        // Card ids follow insertion order, so these are the same cards that setup marked with
        // AMBALAJLIBIRIM.
        if (i % 10 == 0) {
            k.birimAmbalaj = QStringLiteral("KOLI");
            k.miktarAmbalaj = 1;
        }
        f.kalemEkle(k);
        f.gecmiseEkle({k.stokId, k.stokKod, QString(), 2, QStringLiteral("ADET")});
    }
    return f;
}

// The same rows through the connection alone, one transaction, plus one grouped balance query.
bool taban(db::Connection& c, const stock::WarehouseSlip& f)
{
    QStringList yerler;
    // The warehouse comes first because DEPOID=? stands before the IN list; with 500 lines the
    // query binds 501 values.
    QVariantList idler{f.birinciDepo};
    for (const stock::DepoFisKalemi& k : f.kalemler) {
        yerler << QStringLiteral("?");
        idler << k.stokId;
    }
    // The balances are fetched but not examined: the query is here for its cost, as the
    // counterpart of the stock check.
    db::Dataset bakiye;
    if (!c.query(QStringLiteral("SELECT STOKID, SUM(COALESCE(GIRENMIKTAR,0)-COALESCE(CIKANMIKTAR,0)) FROM stokhareket "
                                "WHERE DEPOID=? AND STOKID IN (%1) GROUP BY STOKID").arg(yerler.join(u',')),
                 bakiye, idler))
        return false;
    c.begin();
    // Eight columns are filled by five bound values, two literal zeros and the engine's own
    // expression for the current time. The returned number links the movement and history rows
    // below to this slip.
    const qint64 no = c.insert(QStringLiteral("depolararasihareket"),
                               QStringLiteral("TARIH,EVRAKNO,ISLEMTIPI,KAYNAKDEPOID,HEDEFDEPOID,KILITLI,KKULLANICI,KTARIHSAAT").split(u','),
                               {QDateTime(f.tarih, QTime(0, 0)), f.evrakNo, f.birinciDepo, f.ikinciDepo, QStringLiteral("bench")},
                               QStringLiteral("FISNO"), QStringLiteral("?,?,0,?,?,0,?,") + c.dialect().now());
    const QStringList kolonlar{QStringLiteral("DFISNO"), QStringLiteral("TARIH"), QStringLiteral("FTARIH"), QStringLiteral("EVRAKNO"),
                               QStringLiteral("ACIKLAMA1"), QStringLiteral("STOKID"), QStringLiteral("BIRIM"), QStringLiteral("BIRIM2"),
                               QStringLiteral("MIKTAR"), QStringLiteral("MIKTAR2"), QStringLiteral("ISLEMTIPI"), QStringLiteral("ISLEMTIPIA"),
                               QStringLiteral("TIP"), QStringLiteral("DEPOID"), QStringLiteral("GC"), QStringLiteral("GIRENMIKTAR"),
                               QStringLiteral("CIKANMIKTAR")};
    const QDateTime tarih(f.tarih, QTime(0, 0));
    for (const stock::DepoFisKalemi& k : f.kalemler)
        for (int yon = 0; yon < 2; ++yon)
            c.insert(QStringLiteral("stokhareket"), kolonlar,
                     {no, tarih, tarih, f.evrakNo, f.aciklama, k.stokId, k.birim, k.birim2, k.miktar, k.miktar2, 1,
                      QStringLiteral("Depo Yükleme"), QStringLiteral("D0"), yon ? f.ikinciDepo : f.birinciDepo,
                      yon ? QStringLiteral("Giriş") : QStringLiteral("Çıkış"), yon ? k.miktar : 0.0, yon ? 0.0 : k.miktar},
                     QString());
    for (const stock::DepoFisGecmisi& g : f.gecmis)
        c.insert(QStringLiteral("barkodhareketdetay"), {QStringLiteral("DFISNO"), QStringLiteral("STOKID"), QStringLiteral("MIKTAR")},
                 {no, g.stokId, g.miktar}, QString());
    return c.commit();
}

void run(db::Engine engine, const char* ad)
{
    QList<qint64> depolar, kartlar;
    auto tdb = dbupdate::benchFirmDatabase(engine, ad, [&](db::Connection& c) { return kur(c, depolar, kartlar); });
    if (!tdb)
        return;
    db::Connection& c = tdb->connection();
    auto login = std::make_unique<core::TableLoginValues>();
    // The right has to be set before the login values are moved into the context, since the
    // pointer is empty afterwards.
    login->moduleRights.insert(QStringLiteral("VELT_APPEXT_VELTTicari.dll|KISITLAMA_EKSISTOK"), QStringLiteral("0"));
    core::ClientContext context(std::move(login));
    stock::WarehouseSlipStore store(c);
    QList<double> yeni, tekrar, tabanlar;
    for (int tur = 0; tur < kTur; ++tur) {
        // A new slip every round makes the first save a first-time save; without it, later rounds
        // would measure a re-save twice. It is built before the timer starts.
        stock::WarehouseSlip f = fis(depolar, kartlar);
        QElapsedTimer t;
        t.start();
        // The stock check is part of the measured time, and the save runs only if the check lets
        // the slip through.
        const bool ilk = stock::eksiStokKontrol(store, f) && store.kaydet(f, QStringLiteral("bench"));
        yeni << t.nsecsElapsed() / 1e6;
        t.restart();
        // The same object goes in again, carrying whatever the first save left in it, which is
        // what makes this a re-save.
        const bool ikinci = stock::eksiStokKontrol(store, f) && store.kaydet(f, QStringLiteral("bench"));
        tekrar << t.nsecsElapsed() / 1e6;
        t.restart();
        const bool uc = taban(c, f);
        tabanlar << t.nsecsElapsed() / 1e6;
        // Any failure ends this engine's run without figures, because a round cut short would look
        // fast and distort the medians.
        if (!ilk || !ikinci || !uc) {
            std::printf("%s: a save failed: %s %s\n", ad, qPrintable(store.hata()), qPrintable(c.lastError()));
            return;
        }
    }
    const double b = median(tabanlar);
    std::printf("%-10s save %8.1f ms (%.2fx)   re-save %8.1f ms (%.2fx)   baseline %8.1f ms   [%d lines, %d rows, %d history; "
                "no goal set: figures only]\n",
                ad, median(yeni), median(yeni) / b, median(tekrar), median(tekrar) / b, b, kKalemler, 2 * kKalemler, kKalemler);
}

} // namespace

int main(int argc, char** argv)
{
    // Qt reads the platform name while QApplication is being constructed, so it must be set first;
    // the benchmark then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::runOnBothEngines(run);
    return 0;
}
