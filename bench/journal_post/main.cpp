// Posts 10,000 account transactions (a mix of N1, N2, B2, B3, C5 and C0) through
// TransactionPoster on a firm of 500 accounts, 5 cash desks, 5 bank accounts and 100,000
// earlier legs; the baseline writes the same legs with their links and stamps on the engine's C
// API (statements prepared once), one transaction each. Prints transactions per second for both and their
// ratio, medians of 5 rounds, on SQLite and, when VELT_BENCH_PG (or VELT_TEST_PG) names a
// server, on PostgreSQL. An argument gives another number of transactions per round.
#include "finance/transaction_poster.h"

#include "data2.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "dbupdate/firm_test_database.h"
#include "testsupport/bench_engines.h"
#include "testsupport/test_database.h"

#include "raw_engine.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kCariler = 500, kKasalar = 5, kBankalar = 5, kEskiBacaklar = 100000, kTur = 5;
int islemSayisi = 10000;

struct Kartlar {
    QList<qint64> cari, kasa, banka;
};

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

bool kur(db::Connection& c, Kartlar& k)
{
    if (!c.begin())
        return false;
    const auto kart = [&c](const QString& kod) { return c.insert(QStringLiteral("chtanim"), {QStringLiteral("CHKOD")}, {kod}); };
    for (int i = 0; i < kCariler; ++i)
        k.cari << kart(QStringLiteral("C%1").arg(i));
    for (int i = 0; i < kKasalar; ++i)
        k.kasa << kart(QStringLiteral("K%1").arg(i));
    for (int i = 0; i < kBankalar; ++i)
        k.banka << kart(QStringLiteral("B%1").arg(i));
    const QStringList kolonlar{QStringLiteral("CHID"), QStringLiteral("TIP"), QStringLiteral("SIRA"), QStringLiteral("BORC"),
                               QStringLiteral("ALACAK"), QStringLiteral("TARIH"), QStringLiteral("ISLEMTIPI")};
    const QDateTime tarih(QDate(2026, 11, 1), QTime(0, 0));
    for (int h = 0; h < kEskiBacaklar; ++h)
        c.insert(QStringLiteral("carihareket"), kolonlar,
                 {k.cari[h % kCariler], QStringLiteral("N2"), 1 + h % 2, h % 2 ? 10.0 : 0.0, h % 2 ? 0.0 : 10.0, tarih, 2},
                 QString());
    return c.commit();
}

finance::TransactionInput girdi(const Kartlar& k, int i)
{
    static const char* kodlar[] = {"N1", "N2", "B2", "B3", "C5", "C0"};
    finance::TransactionInput g;
    g.kod = QString::fromLatin1(kodlar[i % 6]);
    g.tarih = QDate(2026, 12, 17);
    g.evrakNo = QStringLiteral("E%1").arg(i);
    g.aciklama = QStringLiteral("bench");
    g.tutar = 10 + i % 97;
    g.cari1 = k.cari[i % kCariler];
    g.cari2 = k.cari[(i + 7) % kCariler];
    g.kasa1 = k.kasa[i % kKasalar];
    g.banka1 = k.banka[i % kBankalar];
    g.dekontTarafi = finance::DekontTarafi(i % 2);
    return g;
}

// The cards of legs 1 and 2 of the bench's codes (leg 2 0 for the voucher).
std::pair<qint64, qint64> kartlar(const finance::TransactionInput& g)
{
    if (g.kod == QLatin1String("N1")) return {g.kasa1, g.cari1};
    if (g.kod == QLatin1String("N2")) return {g.cari1, g.kasa1};
    if (g.kod == QLatin1String("B2")) return {g.cari1, g.banka1};
    if (g.kod == QLatin1String("B3")) return {g.banka1, g.cari1};
    if (g.kod == QLatin1String("C5")) return {g.cari1, g.cari2};
    return {g.cari1, 0};
}

// The same legs on the engine alone, one transaction each.
bool ham(benchraw::RawEngine& h, const QString& simdi, const finance::TransactionInput& g)
{
    static const QString bacak = QStringLiteral(
        "INSERT INTO carihareket (ISLEMID,KARSIID,SIRA,TIP,CHID,TARIH,VADETARIH,ISLEMTIPI,ISLEMTIPIA,ACIKLAMA,EVRAKNO,"
        "ODENDIMI,ODENDIMIA,BORC,ALACAK) VALUES (?,?,?,?,?,?,?,?,?,?,?,1,'Evet',?,?)");
    const QString ekle = h.returnsKeys() ? bacak + QStringLiteral(" RETURNING ID") : bacak;
    const auto [bir, iki] = kartlar(g);
    const bool dekont = iki == 0;
    const QDateTime t(g.tarih, QTime(0, 0));
    const int tip = dekont ? 10 : g.kod.startsWith(u'B') ? 9 : g.kod == QLatin1String("C5") ? 10 : 2;
    const QString tipA = dekont ? QStringLiteral("B.Dekont") : tip == 9 ? QStringLiteral("Havale")
                                                                        : tip == 10 ? QStringLiteral("Virman") : QStringLiteral("Nakit");
    const bool alacak = !dekont || g.dekontTarafi == finance::DekontTarafi::Alacaklandirma;
    if (h.run(QStringLiteral("BEGIN")) < 0)
        return false;
    const qint64 l1 = h.insert(ekle, {QVariant(), QVariant(), 1, g.kod, bir, t, t, tip, tipA, g.aciklama, g.evrakNo,
                                      alacak ? 0.0 : g.tutar, alacak ? g.tutar : 0.0});
    qint64 l2 = 0;
    if (!dekont)
        l2 = h.insert(ekle, {l1, l1, 2, g.kod, iki, t, t, tip, tipA, g.aciklama, g.evrakNo, g.tutar, 0.0});
    const bool ok = l1 > 0 && l2 >= 0 &&
                    h.run(QStringLiteral("UPDATE carihareket SET ISLEMID=?, KARSIID=? WHERE ID=?"),
                          {l1, l2 > 0 ? QVariant(l2) : QVariant(), l1}) >= 0 &&
                    h.run(QStringLiteral("UPDATE carihareket SET KKULLANICI=?, KTARIHSAAT=%1, HAROZELKOD=?, TERMINALID=?, "
                                         "NAKITDAGILIM=?, KILITLI=? WHERE ID IN (?,?) AND ISLEMID=?")
                              .arg(simdi),
                          {QStringLiteral("bench"), QStringLiteral(""), 0, QStringLiteral(""), 0, l1, l2, l1}) >= 0;
    return h.run(ok ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK")) >= 0 && ok;
}

void run(db::Engine engine, const char* ad)
{
    Kartlar k;
    auto tdb = dbupdate::benchFirmDatabase(engine, ad, [&](db::Connection& c) { return kur(c, k); });
    if (!tdb)
        return;
    db::Connection& c = tdb->connection();
    core::Tdata2 yazici(c);
    finance::TransactionPoster poster(yazici, c, QStringLiteral("bench"));
    QString hata;
    const auto hamMotor = benchraw::RawEngine::open(tdb->connectionText(), &hata);
    if (!hamMotor) {
        std::printf("%s: no raw handle: %s\n", ad, qPrintable(hata));
        return;
    }
    const QString simdi = c.dialect().now();
    QList<double> posterHizi, hamHizi;
    for (int tur = 0; tur < kTur; ++tur) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < islemSayisi; ++i)
            if (poster.yeniKaydet(girdi(k, i)) <= 0) {
                std::printf("%s: a posting failed: %s\n", ad, qPrintable(poster.hata()));
                return;
            }
        posterHizi << islemSayisi / (t.nsecsElapsed() / 1e9);
        t.restart();
        for (int i = 0; i < islemSayisi; ++i)
            if (!ham(*hamMotor, simdi, girdi(k, i))) {
                std::printf("%s: a raw posting failed: %s\n", ad, qPrintable(hamMotor->error()));
                return;
            }
        hamHizi << islemSayisi / (t.nsecsElapsed() / 1e9);
    }
    const double p = median(posterHizi), h = median(hamHizi);
    std::printf("%-10s poster %8.0f tx/s   raw %8.0f tx/s   ratio %.2f (goal >= 0.30)   [%d transactions x %d rounds, %d earlier legs]\n",
                ad, p, h, p / h, islemSayisi, kTur, kEskiBacaklar);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]).toInt() > 0)
        islemSayisi = QByteArray(argv[1]).toInt();
    testsupport::runOnBothEngines(run);
    return 0;
}
