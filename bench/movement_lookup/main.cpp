// On a firm of 2,000 accounts and 1,000,000 earlier movements (two legs a transaction, one in ten
// moving one of 20,000 cheque cards, one of those in seven a return from collection): rewriting a
// stored transaction and deleting one through TransactionPoster, undoing a stored 500-cheque
// deposit slip through ChequeSlip and reading a cheque's history with the card window's statement,
// each against plain statements that find and change the same rows (the history: the same join;
// the undo: the same checks and the cards back in their latest remaining movement's state) on the
// engine's C API, prepared once. Then the rewrite, the delete and the history once more with the
// movement indexes dropped, to show what they buy. Medians, on SQLite and, when VELT_BENCH_PG (or
// VELT_TEST_PG) names a server, on PostgreSQL. Figures only.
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

constexpr int kCariler = 2000, kCekler = 20000, kHareketler = 1000000, kSlipCekleri = 500, kSlipler = 7;
constexpr int kIslemler = 50, kGrup = 10; // turns, and calls a turn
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
// legs are its second leg; every tenth transaction moves a cheque card, one in seven of them with
// M5 (back from collection), the others with M1.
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
                               "BORC, ALACAK, CEKID) SELECT i - 1 + i % 2, 2 - i % 2, CASE WHEN (i / 2) % 10 <> 0 THEN 'N2' "
                               "WHEN (i / 20) % 7 = 3 THEN 'M5' ELSE 'M1' END, 1 + (i / 2) % %1, %2, 2, 'Nakit', 'E' || (i / 2), "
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

// The program's and the plain side's milliseconds a call, in turns: each turn times `grup` calls
// of one side, then `grup` of the other (call j of a side gets index j), so that both see the same
// load and a turn is long enough for the clock; the median of `n` turns each.
void sureler(int n, int grup, const std::function<bool(int)>& program, const std::function<bool(int)>& ham, double* p,
             double* h, bool* tamam)
{
    QList<double> vp, vh;
    const auto tur = [&](const std::function<bool(int)>& is, int i, QList<double>& v) {
        QElapsedTimer t;
        t.start();
        for (int k = 0; k < grup && *tamam; ++k)
            *tamam = is(i * grup + k);
        v << t.nsecsElapsed() / 1e6 / grup;
    };
    for (int i = 0; i < n && *tamam; ++i) {
        tur(program, i, vp);
        tur(ham, i, vh);
    }
    *p = median(vp);
    *h = median(vh);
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

// The state each cheque code leaves its card in (the card-change table's), for the cards whose
// latest remaining movement sets one; the others go back to M1.
const QString kKalanDurum = QStringLiteral(
    "CASE h.TIP WHEN 'M1' THEN 'M1' WHEN 'K1' THEN 'F1' WHEN 'M2' THEN 'M2' WHEN 'M3' THEN 'M3' WHEN 'M4' THEN 'M4' "
    "WHEN 'M5' THEN 'M7' WHEN 'M6' THEN 'M8' WHEN 'M7' THEN 'M6' WHEN 'N8' THEN 'M5' WHEN 'P4' THEN 'M5' "
    "WHEN 'N7' THEN 'F3' WHEN 'K2' THEN 'F2' WHEN 'K3' THEN 'F4' END");
const QString kDurumKodlari = QStringLiteral("('M1','K1','M2','M3','M4','M5','M6','M7','N8','P4','N7','K2','K3')");
const QString kOdenmisDurumlar = QStringLiteral("('M3','M4','M8','M5','F3','F2','F4')");

// The plain undo of a slip, set-based: no card moved after its line and no leg locked, every card
// back in the state of its latest remaining movement and in leg 1's portfolio, the legs removed.
// The cards are set in each engine's quicker form: SQLite runs the row-value update once per card
// of the slip (its UPDATE ... FROM would scan every card), PostgreSQL joins the slip's legs (its
// row-value form runs the subquery once per card of the table).
bool hamGeriAl(benchraw::RawEngine& h, qint64 fisNo)
{
    if (h.run(QStringLiteral("BEGIN")) < 0)
        return false;
    const QString slip = QStringLiteral("s.TIP='M2' AND s.FISNO=? AND s.SIRA=");
    const QString engel =
        QStringLiteral("SELECT (SELECT COUNT(*) FROM carihareket s JOIN carihareket h ON h.CEKID=s.CEKID AND "
                       "(h.ID>s.ID OR h.ISLEMID>s.ISLEMID) WHERE ") +
        slip + QStringLiteral("2) + (SELECT COUNT(*) FROM carihareket s WHERE s.TIP='M2' AND s.FISNO=? AND "
                              "COALESCE(s.KILITLI,0)<>0)");
    const QString durum = QStringLiteral("COALESCE((SELECT ") + kKalanDurum +
                          QStringLiteral(" FROM carihareket h WHERE h.CEKID=s.CEKID AND h.SIRA=1 AND h.ISLEMID<>s.ISLEMID "
                                         "AND h.TIP IN ") +
                          kDurumKodlari + QStringLiteral(" ORDER BY h.ISLEMID DESC LIMIT 1), 'M1')");
    const QString odendi = QStringLiteral("CASE WHEN x.d IN ") + kOdenmisDurumlar + QStringLiteral(" THEN 1 ELSE 0 END");
    const QString kartlar =
        h.returnsKeys()
            ? QStringLiteral("UPDATE cektanim SET DURUM=x.d, ODENDIMI=") + odendi +
                  QStringLiteral(", PORTFOYID=x.p FROM (SELECT s.CEKID AS k, s.PORTFOYID AS p, ") + durum +
                  QStringLiteral(" AS d FROM carihareket s WHERE ") + slip + QStringLiteral("1) x WHERE cektanim.ID=x.k")
            : QStringLiteral("UPDATE cektanim SET (DURUM, ODENDIMI, PORTFOYID)=(SELECT x.d, ") + odendi +
                  QStringLiteral(", x.p FROM (SELECT s.PORTFOYID AS p, ") + durum +
                  QStringLiteral(" AS d FROM carihareket s WHERE s.CEKID=cektanim.ID AND ") + slip +
                  QStringLiteral("1) x) WHERE ID IN (SELECT s.CEKID FROM carihareket s WHERE ") + slip + QStringLiteral("1)");
    const QVariantList kartDegerleri = h.returnsKeys() ? QVariantList{fisNo} : QVariantList{fisNo, fisNo};
    const bool ok = h.rows(engel, {fisNo, fisNo}).value(0).value(0) == "0" && h.run(kartlar, kartDegerleri) >= 0 &&
                    h.run(QStringLiteral("DELETE FROM carihareket WHERE TIP='M2' AND FISNO=?"), {fisNo}) >= 0;
    return h.run(ok ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK")) >= 0 && ok;
}

// The cards of `kartlar` not in the state their latest remaining movement leaves (M7 after a
// return from collection, else M1) or not in portfolio 1.
qint64 yanlisKartlar(benchraw::RawEngine& h, const QList<qint64>& kartlar)
{
    return h.rows(QStringLiteral("SELECT COUNT(*) FROM cektanim c WHERE c.ID BETWEEN ? AND ? AND (c.PORTFOYID<>1 OR "
                                 "c.ODENDIMI<>0 OR c.DURUM<>CASE (SELECT h.TIP FROM carihareket h WHERE h.CEKID=c.ID AND "
                                 "h.SIRA=1 ORDER BY h.ISLEMID + 0 DESC LIMIT 1) WHEN 'M5' THEN 'M7' ELSE 'M1' END)"),
                  {kartlar.first(), kartlar.last()})
        .value(0)
        .value(0)
        .toLongLong();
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

// The rewrite, the delete and the history, program and plain side in turns of `grup` calls, on
// fresh transactions.
bool olc(db::Connection& c, benchraw::RawEngine& h, finance::TransactionPoster& poster, int tekrar, int grup, Olcum& o)
{
    const int n = tekrar * grup;
    QList<qint64> islemler;
    for (int i = 0; i < 4 * n; ++i) {
        islemler << poster.yeniKaydet(girdi(i, 25));
        if (islemler.last() <= 0) {
            std::fprintf(stderr, "posting: %s\n", qPrintable(poster.hata()));
            return false;
        }
    }
    bool tamam = true;
    const QString simdi = c.dialect().now();
    sureler(
        tekrar, grup, [&](int i) { return poster.duzeltKaydet(islemler[i], girdi(i, 30)); },
        [&](int i) { return hamDuzelt(h, simdi, islemler[n + i], 30); }, &o.duzelt, &o.hamDuzelt, &tamam);
    sureler(
        tekrar, grup, [&](int i) { return poster.sil(islemler[2 * n + i]); },
        [&](int i) { return hamSil(h, islemler[3 * n + i]); }, &o.sil, &o.hamSil, &tamam);
    const QString gecmis = finance::Tcekdetayfrm::hareketSql();
    sureler(
        tekrar, grup,
        [&](int i) {
            db::Dataset d;
            return c.query(gecmis, d, {1 + i * 37 % kCekler});
        },
        [&](int i) { return h.run(gecmis, {1 + i * 37 % kCekler}) >= 0; }, &o.gecmis, &o.hamGecmis, &tamam);
    if (!tamam)
        std::fprintf(stderr, "%s %s %s\n", qPrintable(poster.hata()), qPrintable(c.lastError()), qPrintable(h.error()));
    return tamam;
}

void satir(const char* ad, const char* is, double p, double h, double hedef)
{
    std::printf("%-10s %-22s %9.2f ms   plain statements %9.2f ms   (%.2fx, target within %.1fx)\n", ad, is, p, h,
                p / qMax(h, 1e-3), hedef);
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
    if (!olc(c, *ham, poster, kIslemler, kGrup, o))
        return;
    satir(ad, "rewrite a transaction", o.duzelt, o.hamDuzelt, 2);
    satir(ad, "delete a transaction", o.sil, o.hamSil, 2);
    satir(ad, "a cheque's history", o.gecmis, o.hamGecmis, 1.5);

    // Slips of 500 cards each: one undone through ChequeSlip, one by plain statements; both
    // leave every card in the state of its latest remaining movement.
    QList<double> geriAl, hamGeri;
    for (int tur = 0; tur < kSlipler; ++tur) {
        const QList<qint64> a = kartlar(1 + tur * 2 * kSlipCekleri, kSlipCekleri),
                            b = kartlar(1 + (tur * 2 + 1) * kSlipCekleri, kSlipCekleri);
        const qint64 noA = slipKaydet(c, a), noB = slipKaydet(c, b);
        if (noA == 0 || noB == 0)
            return;
        // The sides take turns to go first: the first after the two saves finds their rows new.
        const auto program = [&] {
            finance::ChequeSlip slip(c, 1, QStringLiteral("bench"));
            QElapsedTimer t;
            t.start();
            if (!slip.eskiBordroAc(noA) || !slip.iptal()) {
                std::printf("%s: slip undo failed: %s\n", ad, qPrintable(slip.hata()));
                return false;
            }
            geriAl << t.nsecsElapsed() / 1e6;
            return true;
        };
        const auto duz = [&] {
            QElapsedTimer t;
            t.start();
            if (!hamGeriAl(*ham, noB)) {
                std::printf("%s: plain undo failed: %s\n", ad, qPrintable(ham->error()));
                return false;
            }
            hamGeri << t.nsecsElapsed() / 1e6;
            return true;
        };
        if (!(tur % 2 ? duz() && program() : program() && duz()))
            return;
        if (yanlisKartlar(*ham, a) != 0 || yanlisKartlar(*ham, b) != 0) {
            std::printf("%s: an undo left a card in a wrong state\n", ad);
            return;
        }
    }
    satir(ad, "undo a 500-cheque slip", median(geriAl), median(hamGeri), 2);

    for (const QString& ix : kIndeksler)
        c.exec(QStringLiteral("DROP INDEX ") + ix);
    Olcum yok;
    if (!olc(c, *ham, poster, 5, 1, yok))
        return;
    std::printf("%-10s without the indexes: rewrite %.1f ms, delete %.1f ms, history %.1f ms\n", ad, yok.duzelt, yok.sil,
                yok.gecmis);
    std::printf("%-10s [%d movements, %d accounts, %d cheque cards, medians of %d turns of %d calls, %d slips]\n", ad,
                kHareketler, kCariler, kCekler, kIslemler, kGrup, kSlipler);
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
