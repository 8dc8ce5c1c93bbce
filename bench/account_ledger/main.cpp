// Times LedgerStatement on a main account with four sub-accounts and 10,000, 100,000 and then
// 1,000,000 movements over three years (all rows, and the limited default of the 50 newest), and
// on a cash desk of 20,000 movements with counter legs. All rows are measured against the very
// statements the statement ran (the newest dates, the work table's fill, its index, the read
// back), replayed on the engine's C API, prepared once; the limited view against one plain SELECT
// of its rows joined to chtanim, read into a db::Dataset, with the plain sum its opening row needs.
// SQLite, and PostgreSQL when VELT_BENCH_PG (or VELT_TEST_PG) names a server. Prints each side's
// best time, rows, and the median ratio of rounds run in turn (nine, five at 1,000,000; the
// limited view 31 and 15).
#include "accounts/ledger_statement.h"

#include "db/connection.h"
#include "dbupdate/firm_test_database.h"
#include "db/dialect.h"
#include "testsupport/test_database.h"

#include "in_turn.h"
#include "raw_engine.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <functional>

namespace {

// The two sides of a figure run in turn, round by round, so that a moment of load on the shared
// machine falls on one round of both rather than on one side's rounds; the figure is the rounds'
// median ratio, and each side's best time is printed beside it. Both sides run once before the
// rounds (the system's run gives the statements the raw side replays).
struct Olcum {
    double ms = 0, temelMs = 0, oran = 0;
    int satir = 0, temelSatir = 0;
};

double sure(const std::function<int()>& calistir, int& satir)
{
    QElapsedTimer t;
    t.start();
    satir = calistir();
    return t.nsecsElapsed() / 1e6;
}

Olcum sirayla(int tur, const std::function<int()>& sistem, const std::function<int()>& temel)
{
    Olcum o;
    sure(sistem, o.satir);
    sure(temel, o.temelSatir);
    // inTurn compares rates: runs a second, so its median is raw time over system time.
    const benchraw::Rounds r = benchraw::inTurn(
        "", tur, [&] { return 1e3 / sure(sistem, o.satir); }, [&] { return 1e3 / sure(temel, o.temelSatir); }, false);
    o.ms = 1e3 / r.system;
    o.temelMs = 1e3 / r.raw;
    o.oran = r.medianRatio > 0 ? 1 / r.medianRatio : 0;
    return o;
}

qint64 kart(db::Connection& c, const QString& kod, const QString& tip, qint64 ana)
{
    const qint64 id = c.insert("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP"}, {kod, kod + QStringLiteral(" Ünvan"), tip});
    c.exec(QStringLiteral("UPDATE chtanim SET ANACHID=? WHERE ID=?"), {ana ? ana : id, id});
    return id;
}

QDateTime tarih(int i, int n) { return QDateTime(QDate(2024, 1, 1).addDays(qint64(i) * 1095 / n), QTime(0, 0)); }

// The main account and its four subs with `n` movements spread over them (made by the engine from
// a row counter, so that a million rows take seconds); a cash desk of 20,000 movements whose
// counter legs lie on a portfolio, an income/expense card or an account.
struct Kurulum {
    qint64 ana = 0, kasa = 0;
};
Kurulum kur(db::Connection& c, int n)
{
    Kurulum k;
    c.begin();
    k.ana = kart(c, QStringLiteral("ANA"), QStringLiteral("Alıcı"), 0);
    QStringList hesaplar{QString::number(k.ana)};
    for (int i = 1; i <= 4; ++i)
        hesaplar << QString::number(kart(c, QStringLiteral("ALT%1").arg(i), QStringLiteral("Alıcı"), k.ana));
    const QStringList kodlar{"F2", "N2", "M1", "B2", "C0", "F4", "P1"};
    const auto secim = [](const QString& ifade, const QStringList& degerler) {
        QString s = QStringLiteral("CASE ") + ifade;
        for (int i = 0; i < degerler.size(); ++i)
            s += QStringLiteral(" WHEN %1 THEN %2").arg(i).arg(degerler[i]);
        return s + QStringLiteral(" END");
    };
    QStringList tipler;
    for (const QString& t : kodlar)
        tipler << u'\'' + t + u'\'';
    // tarih(i, n): 2024-01-01 plus i * 1095 / n days; due 60 days later.
    const QString gun = QStringLiteral("(i * 1095 / %1)").arg(n);
    const db::Dialect& d = c.dialect();
    const db::CommandTimeoutScope uzun(c, std::chrono::milliseconds(0)); // a million rows at once
    c.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                          "INSERT INTO carihareket (CHID, TARIH, BORC, ALACAK, TIP, ACIKLAMA, EVRAKNO, VADETARIH) "
                          "SELECT %2, %3, CASE WHEN i % 3 <> 0 THEN 100 + i % 97 ELSE 0 END, "
                          "CASE WHEN i % 3 <> 0 THEN 0 ELSE 250 + i % 89 END, %4, 'Hareket ' || i, 'E' || i, %5 FROM n")
               .arg(n - 1)
               .arg(secim(QStringLiteral("i % 5"), hesaplar),
                    d.addDays(QStringLiteral("'2024-01-01 00:00:00'"), gun), secim(QStringLiteral("i % 7"), tipler),
                    d.addDays(QStringLiteral("'2024-01-01 00:00:00'"), gun + QStringLiteral(" + 60"))));
    k.kasa = kart(c, QStringLiteral("KASA"), QStringLiteral("Kasa"), 0);
    const qint64 karsi = kart(c, QStringLiteral("KARSI"), QStringLiteral("Alıcı"), 0);
    const qint64 portfoy = c.insert("portfoytanim", {"PORTFOYKOD", "PORTFOYISIM"}, {"P1", "Portföy"});
    const qint64 gg = c.insert("gelirgidertanim", {"KARTKODU", "KARTISMI"}, {"G1", "Kira"});
    constexpr int kKasa = 20000;
    for (int i = 0; i < kKasa; ++i) {
        const qint64 bacak = c.insert("carihareket", {"CHID", "TARIH", "ALACAK", "TIP", "PORTFOYID", "GELIRGIDERID"},
                                      {karsi, tarih(i, kKasa), 50.0, "N2", i % 3 == 0 ? portfoy : 0, i % 3 == 1 ? gg : 0});
        c.insert("carihareket", {"CHID", "TARIH", "BORC", "TIP", "KARSIID", "ACIKLAMA"},
                 {k.kasa, tarih(i, kKasa), 50.0, "N2", bacak, QStringLiteral("Kasa %1").arg(i)});
    }
    if (!c.commit())
        std::printf("  set-up failed: %s\n", qPrintable(c.lastError()));
    // Statistics and visibility as a working database has them: PostgreSQL's autovacuum gathers
    // both later, and without the visibility map the sums could not read the index alone.
    c.exec(c.engine() == db::Engine::Postgres ? QStringLiteral("VACUUM ANALYZE") : QStringLiteral("ANALYZE"));
    return k;
}

int ekstre(db::Connection& c, int tur, qint64 kart, bool alt, const QDate& baslangic, QStringList* komutlar = nullptr)
{
    accounts::LedgerStatement e(c);
    e.hesapTuru = tur;
    e.kartId = kart;
    e.altHesaplar = alt;
    e.baslangic = baslangic;
    db::Dataset d;
    if (!e.yukle(d))
        std::printf("  ledger failed: %s\n", qPrintable(e.hata()));
    if (komutlar)
        *komutlar = e.komutlar();
    return d.recordCount();
}

// The statements a ledger ran, replayed raw, each with the values it bound: the ledger names
// them on the comment line that follows its statement (the start date, the opening sum), as
// texts the engine reads for the parameter's type as it reads the system's. The rows of the
// last statement (the read back).
int tekrarla(benchraw::RawEngine& ham, const QStringList& komutlar)
{
    const QString isaret = QStringLiteral("-- ? = ");
    int satirlar = 0;
    for (int i = 0; i < komutlar.size(); ++i) {
        if (komutlar[i].startsWith(QLatin1String("--")))
            continue;
        QVariantList degerler;
        if (i + 1 < komutlar.size() && komutlar[i + 1].startsWith(isaret))
            for (const QString& t : komutlar[i + 1].mid(isaret.size()).split(QStringLiteral(", ")))
                degerler << t;
        satirlar = ham.run(komutlar[i], degerler);
        if (satirlar < 0) {
            std::printf("  raw replay failed: %s\n", qPrintable(ham.error()));
            return -1;
        }
    }
    return satirlar;
}

// The plain read of the same movements: joined to chtanim, by TARIH and ID, into a dataset.
int temel(db::Connection& c, const QString& kosul, const QDate& baslangic)
{
    db::Dataset d;
    c.query(QStringLiteral("SELECT c.ID,c.TARIH,c.ACIKLAMA,c.TIP,c.EVRAKNO,c.BORC,c.ALACAK,ch.CHUNVAN from carihareket c "
                           "join chtanim ch on c.CHID=ch.ID where ") +
                kosul + QStringLiteral(" and c.TARIH>=? ORDER BY c.TARIH,c.ID"),
            d, {QDateTime(baslangic, QTime(0, 0))});
    return d.recordCount();
}

// The least any limited view must read: its own rows, and the sum of every earlier movement that
// its opening row carries.
int temelAcilisli(db::Connection& c, const QString& kosul, const QDate& baslangic)
{
    db::Dataset d;
    c.query(QStringLiteral("SELECT SUM(COALESCE(c.BORC,0)-COALESCE(c.ALACAK,0)) as B from carihareket c "
                           "join chtanim ch on c.CHID=ch.ID where ") +
                kosul + QStringLiteral(" and c.TARIH<?"),
            d, {QDateTime(baslangic, QTime(0, 0))});
    return temel(c, kosul, baslangic);
}

void satir(const char* motor, int n, const char* ne, const Olcum& o, double sinir)
{
    std::printf("%-10s %7d  %-22s %9.1f ms %7d rows | baseline %8.1f ms %7d rows | ratio %5.2f (limit %.1fx: %s)\n", motor,
                n, ne, o.ms, o.satir, o.temelMs, o.temelSatir, o.oran, sinir, o.oran <= sinir ? "within" : "OVER");
}

void calistir(db::Engine engine, const char* motor)
{
    for (const int n : {10000, 100000, 1000000}) {
        auto tdb = dbupdate::benchFirmDatabase(engine, motor);
        if (!tdb)
            return;
        db::Connection& c = tdb->connection();
        const Kurulum k = kur(c, n);
        const QDate hepsi(2000, 1, 1);
        const QString anaKosul = QStringLiteral("ch.ANACHID=") + QString::number(k.ana);
        QString hata;
        const auto ham = benchraw::RawEngine::open(tdb->connectionText(), &hata);
        if (!ham) {
            std::printf("%s: no raw handle: %s\n", motor, qPrintable(hata));
            return;
        }
        const int tur = n < 1000000 ? 9 : 5;
        const int sinirliTur = n < 1000000 ? 31 : 15; // a few milliseconds a round: more rounds, a steadier median
        QStringList komutlar;
        satir(motor, n, "account, all rows",
              sirayla(tur, [&] { return ekstre(c, 1, k.ana, true, hepsi, &komutlar); },
                      [&] { return tekrarla(*ham, komutlar); }),
              1.3);

        accounts::LedgerStatement sinirli(c);
        sinirli.hesapTuru = 1;
        sinirli.kartId = k.ana;
        sinirli.altHesaplar = true;
        sinirli.hareketSayisiKontrol();
        sinirli.baslangicTarihiBul();
        // The limited view must read its own rows and sum every earlier movement for its opening
        // row, so that is its baseline.
        satir(motor, n, "account, limited",
              sirayla(sinirliTur, [&] { return ekstre(c, 1, k.ana, true, QDate()); },
                      [&] { return temelAcilisli(c, anaKosul, sinirli.baslangic); }),
              2);

        satir(motor, n, "cash desk, all rows",
              sirayla(tur, [&] { return ekstre(c, 2, k.kasa, false, hepsi, &komutlar); },
                      [&] { return tekrarla(*ham, komutlar); }),
              1.3);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray pg = qgetenv("VELT_BENCH_PG");
    if (!pg.isEmpty())
        qputenv("VELT_TEST_PG", pg);
    // VELT_BENCH_ONLY_PG=1 leaves SQLite out, for a run that looks at the server alone.
    if (qgetenv("VELT_BENCH_ONLY_PG").isEmpty())
        calistir(db::Engine::Sqlite, "SQLite");
    if (qgetenv("VELT_TEST_PG").isEmpty())
        std::printf("PostgreSQL skipped: set VELT_BENCH_PG\n");
    else
        calistir(db::Engine::Postgres, "PostgreSQL");
    return 0;
}
