// On a firm of 2,000 accounts and 1,000,000 earlier movements (two legs a transaction, one in ten
// moving one of 20,000 cheque cards): rewriting a stored transaction and deleting one through
// TransactionPoster, undoing a stored 500-cheque deposit slip through ChequeSlip and reading a
// cheque's history with the card window's statement, each against plain statements that find and
// change the same rows (the history: the same join) on the engine's C API, prepared once. Then the rewrite, the delete and the history once
// more with the movement indexes dropped, to show what they buy. Medians, on SQLite and, when
// VELT_BENCH_PG (or VELT_TEST_PG) names a server, on PostgreSQL. Figures only.
#include "finance/cekdetayfrm.h"
#include "finance/cheque_slip.h"
#include "finance/transaction_poster.h"

#include "data2.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"
#include "testsupport/bench_engines.h"
#include "testsupport/test_database.h"

#include "raw_engine.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kCariler = 2000, kCekler = 20000, kHareketler = 1000000, kSlipCekleri = 500, kIslemler = 50;
const QDate kGun(2026, 12, 18);
const QStringList kIndeksler{"IX_carihareket_ISLEMID", "IX_carihareket_CEKID", "IX_carihareket_SENETID",
                             "IX_carihareket_FATURAID"};

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

QString sayilar(int n)
{
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(n);
}

bool calistir(db::Connection& c, const QStringList& adimlar)
{
    for (const QString& sql : adimlar)
        if (!c.exec(sql)) {
            std::fprintf(stderr, "%s\n", qPrintable(c.lastError()));
            return false;
        }
    return true;
}

// Legs i = 1..1M into an empty table, so that leg i gets ID i: odd legs open a transaction, even
// legs are its second leg; every tenth transaction moves a cheque card.
bool uret(db::Connection& c)
{
    const db::CommandTimeoutScope uzun(c, std::chrono::milliseconds(0)); // a million rows at once
    const QString gun = c.dialect().addDays(QStringLiteral("'2026-01-01 00:00:00'"), QStringLiteral("(i / 2) % 340"));
    return calistir(
        c, {sayilar(kCariler) + QStringLiteral("INSERT INTO chtanim (CHKOD, CHUNVAN, CHMUSTERITIP, AKTIF, SM) "
                                               "SELECT 'C' || i, 'CARI ' || i, 'Alıcı', 1, 0 FROM n"),
            sayilar(kCekler) + QStringLiteral("INSERT INTO cektanim (CEKNO, TUTAR, VADETARIH, CHID, PORTFOYID, BANKAISIM, "
                                              "BANKASUBE, HESAPNO, ODENDIMI, KAYITNO, DURUM) "
                                              "SELECT 'C' || i, 100 + i % 900, '2027-03-01 00:00:00', 1 + i % %1, 1, "
                                              "'BANKA', 'SUBE', 'H' || i, 0, i, 'M1' FROM n")
                                   .arg(kCariler),
            sayilar(kHareketler) +
                QStringLiteral("INSERT INTO carihareket (ISLEMID, SIRA, TIP, CHID, TARIH, ISLEMTIPI, ISLEMTIPIA, EVRAKNO, "
                               "BORC, ALACAK, CEKID) SELECT i - 1 + i % 2, 2 - i % 2, CASE WHEN (i / 2) % 10 = 0 THEN 'M1' "
                               "ELSE 'N2' END, 1 + (i / 2) % %1, %2, 2, 'Nakit', 'E' || (i / 2), "
                               "CASE i % 2 WHEN 1 THEN 0 ELSE 10 END, CASE i % 2 WHEN 1 THEN 10 ELSE 0 END, "
                               "CASE WHEN (i / 2) % 10 = 0 THEN 1 + (i / 20) % %3 ELSE 0 END FROM n")
                    .arg(kCariler)
                    .arg(gun)
                    .arg(kCekler),
            c.engine() == db::Engine::Postgres ? QStringLiteral("VACUUM ANALYZE") : QStringLiteral("ANALYZE")});
}

finance::TransactionInput girdi(int i, double tutar)
{
    finance::TransactionInput g;
    g.kod = QStringLiteral("N2");
    g.tarih = kGun;
    g.evrakNo = QStringLiteral("B%1").arg(i);
    g.aciklama = QStringLiteral("bench");
    g.tutar = tutar;
    g.cari1 = 1 + i % kCariler;
    g.kasa1 = 1;
    return g;
}

// Milliseconds of each call, the median of them.
double sure(int n, const std::function<bool(int)>& is, bool* tamam)
{
    QList<double> v;
    for (int i = 0; i < n && *tamam; ++i) {
        QElapsedTimer t;
        t.start();
        *tamam = is(i);
        v << t.nsecsElapsed() / 1e6;
    }
    return median(v);
}

// The plain rewrite: the legs by transaction, each updated by ID, the log row, the stamps.
bool hamDuzelt(benchraw::RawEngine& h, const QString& simdi, qint64 islem, double tutar)
{
    if (h.run(QStringLiteral("BEGIN")) < 0)
        return false;
    const QList<QByteArrayList> bacaklar =
        h.rows(QStringLiteral("SELECT ID, SIRA, KILITLI FROM carihareket WHERE ISLEMID=? ORDER BY SIRA, ID"), {islem});
    bool ok = !bacaklar.isEmpty();
    for (const QByteArrayList& b : bacaklar) {
        const bool bir = b.value(1).toInt() == 1;
        ok = ok && h.run(QStringLiteral("UPDATE carihareket SET BORC=?, ALACAK=?, ACIKLAMA=? WHERE ID=?"),
                         {bir ? 0.0 : tutar, bir ? tutar : 0.0, QStringLiteral("raw"), b.value(0).toLongLong()}) >= 0;
    }
    ok = ok && h.insert(QStringLiteral("INSERT INTO log (TIP, KARTID, KULLANICI) VALUES (?,?,?)") +
                            (h.returnsKeys() ? QStringLiteral(" RETURNING ID") : QString()),
                        {152, islem, QStringLiteral("bench")}) > 0;
    ok = ok && h.run(QStringLiteral("UPDATE carihareket SET DKULLANICI=?, DTARIHSAAT=%1 WHERE ISLEMID=?").arg(simdi),
                     {QStringLiteral("bench"), islem}) >= 0;
    return h.run(ok ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK")) >= 0 && ok;
}

bool hamSil(benchraw::RawEngine& h, qint64 islem)
{
    if (h.run(QStringLiteral("BEGIN")) < 0)
        return false;
    const bool ok = h.rows(QStringLiteral("SELECT COUNT(*) FROM carihareket WHERE ISLEMID=? AND KILITLI=1"), {islem})
                            .value(0)
                            .value(0) == "0" &&
                    h.run(QStringLiteral("DELETE FROM carihareket WHERE ISLEMID=?"), {islem}) >= 0;
    return h.run(ok ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK")) >= 0 && ok;
}

// The plain undo of a slip: each card's legs found by the card and removed, the card back in M1.
bool hamGeriAl(benchraw::RawEngine& h, const QList<qint64>& kartlar, qint64 fisNo)
{
    if (h.run(QStringLiteral("BEGIN")) < 0)
        return false;
    bool ok = true;
    for (qint64 k : kartlar)
        ok = ok && h.run(QStringLiteral("SELECT COUNT(ID) FROM carihareket WHERE ID>? AND CEKID=?"), {0, k}) == 1 &&
             h.run(QStringLiteral("DELETE FROM carihareket WHERE CEKID=? AND FISNO=? AND TIP='M2'"), {k, fisNo}) >= 0 &&
             h.run(QStringLiteral("UPDATE cektanim SET DURUM='M1', PORTFOYID=1 WHERE ID=?"), {k}) >= 0;
    return h.run(ok ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK")) >= 0 && ok;
}

QList<qint64> kartlar(int ilk, int n)
{
    QList<qint64> out;
    for (int i = 0; i < n; ++i)
        out << ilk + i;
    return out;
}

// A deposit slip of `n` cards stored through ChequeSlip; its number, or 0.
qint64 slipKaydet(db::Connection& c, const QList<qint64>& kartListesi)
{
    finance::ChequeSlip slip(c, 1, QStringLiteral("bench"));
    slip.yeniBordro(kGun);
    slip.setHedef(2);
    const qint64 no = slip.sonrakiBordroNo();
    if (slip.evraklariEkle(kartListesi) != kartListesi.size() || slip.kaydet(no) != finance::ChequeSlip::Sonuc::Tamam) {
        std::fprintf(stderr, "slip: %s\n", qPrintable(slip.hata()));
        return 0;
    }
    return no;
}

struct Olcum {
    double duzelt = 0, hamDuzelt = 0, sil = 0, hamSil = 0, gecmis = 0, hamGecmis = 0;
};

// The rewrite, the delete and the history, program and plain side, on fresh transactions.
bool olc(db::Connection& c, benchraw::RawEngine& h, finance::TransactionPoster& poster, int tekrar, Olcum& o)
{
    QList<qint64> islemler;
    for (int i = 0; i < 4 * tekrar; ++i) {
        islemler << poster.yeniKaydet(girdi(i, 25));
        if (islemler.last() <= 0) {
            std::fprintf(stderr, "posting: %s\n", qPrintable(poster.hata()));
            return false;
        }
    }
    bool tamam = true;
    o.duzelt = sure(tekrar, [&](int i) { return poster.duzeltKaydet(islemler[i], girdi(i, 30)); }, &tamam);
    const QString simdi = c.dialect().now();
    o.hamDuzelt = sure(tekrar, [&](int i) { return hamDuzelt(h, simdi, islemler[tekrar + i], 30); }, &tamam);
    o.sil = sure(tekrar, [&](int i) { return poster.sil(islemler[2 * tekrar + i]); }, &tamam);
    o.hamSil = sure(tekrar, [&](int i) { return hamSil(h, islemler[3 * tekrar + i]); }, &tamam);
    const QString gecmis = finance::Tcekdetayfrm::hareketSql();
    o.gecmis = sure(tekrar, [&](int i) { db::Dataset d; return c.query(gecmis, d, {1 + i * 37}); }, &tamam);
    o.hamGecmis = sure(tekrar, [&](int i) { return h.run(gecmis, {1 + i * 37}) >= 0; }, &tamam);
    if (!tamam)
        std::fprintf(stderr, "%s %s %s\n", qPrintable(poster.hata()), qPrintable(c.lastError()), qPrintable(h.error()));
    return tamam;
}

void satir(const char* ad, const char* is, double p, double h)
{
    std::printf("%-10s %-22s %9.2f ms   plain statements %9.2f ms   (%.2fx, target within 2x)\n", ad, is, p, h,
                p / qMax(h, 1e-3));
}

void run(db::Engine engine, const char* ad)
{
    auto tdb = dbupdate::benchFirmDatabase(engine, ad, [&](db::Connection& c) { return uret(c); });
    if (!tdb)
        return;
    db::Connection& c = tdb->connection();
    core::Tdata2 yazici(c);
    finance::TransactionPoster poster(yazici, c, QStringLiteral("bench"));
    QString hata;
    const auto ham = benchraw::RawEngine::open(tdb->connectionText(), &hata);
    if (!ham) {
        std::printf("%s: no raw handle: %s\n", ad, qPrintable(hata));
        return;
    }
    Olcum o;
    if (!olc(c, *ham, poster, kIslemler, o))
        return;
    satir(ad, "rewrite a transaction", o.duzelt, o.hamDuzelt);
    satir(ad, "delete a transaction", o.sil, o.hamSil);
    satir(ad, "a cheque's history", o.gecmis, o.hamGecmis);

    // Slips of 500 cards each: one undone through ChequeSlip, one by plain statements.
    QList<double> geriAl, hamGeri;
    for (int tur = 0; tur < 3; ++tur) {
        const QList<qint64> a = kartlar(1 + tur * 2 * kSlipCekleri, kSlipCekleri), b = kartlar(1 + (tur * 2 + 1) * kSlipCekleri, kSlipCekleri);
        const qint64 noA = slipKaydet(c, a), noB = slipKaydet(c, b);
        if (noA == 0 || noB == 0)
            return;
        finance::ChequeSlip slip(c, 1, QStringLiteral("bench"));
        QElapsedTimer t;
        t.start();
        if (!slip.eskiBordroAc(noA) || !slip.iptal()) {
            std::printf("%s: slip undo failed: %s\n", ad, qPrintable(slip.hata()));
            return;
        }
        geriAl << t.nsecsElapsed() / 1e6;
        t.restart();
        if (!hamGeriAl(*ham, b, noB)) {
            std::printf("%s: plain undo failed: %s\n", ad, qPrintable(ham->error()));
            return;
        }
        hamGeri << t.nsecsElapsed() / 1e6;
    }
    satir(ad, "undo a 500-cheque slip", median(geriAl), median(hamGeri));

    for (const QString& ix : kIndeksler)
        c.exec(QStringLiteral("DROP INDEX ") + ix);
    Olcum yok;
    if (!olc(c, *ham, poster, 5, yok))
        return;
    std::printf("%-10s without the indexes: rewrite %.1f ms, delete %.1f ms, history %.1f ms\n", ad, yok.duzelt, yok.sil,
                yok.gecmis);
    std::printf("%-10s [%d movements, %d accounts, %d cheque cards, medians of %d calls, 3 slips]\n", ad, kHareketler,
                kCariler, kCekler, kIslemler);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testsupport::runOnBothEngines(run);
    return 0;
}
