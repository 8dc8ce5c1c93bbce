// Line pricing: firm databases with 1,000 stock cards and 10,000 invoices and with 100,000 of
// each (a price-list line per card, special prices for every fifth account), on SQLite and
// (when VELT_TEST_PG names a server) on PostgreSQL. Times one invoice line (fiyat_bul,
// ver_carikdvyuzde, kalem_tutarhesapla) and one number proposal (evrakno_faturayeni): lines and
// proposals per second, median and 99th percentile, against the same statements run raw on
// db::Connection, and the large database against the small one.
#include "bind_dbu.h"
#include "client_context.h"
#include "u_genel.h"

#include "dbupdate/firm_schema.h"
#include "testsupport/test_database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kAccounts = 200;
constexpr int kBase = 1000; // card IDs start above the seeded cards
constexpr int kLines = 3000;
constexpr int kNumbers = 1000;
const QDate kDay(2026, 12, 16);
constexpr int kRounds = 5;

struct Figures {
    double perSecond = 0, medianUs = 0, p99Us = 0;
};

Figures timed(int count, const std::function<void(int)>& one)
{
    std::vector<qint64> ns(count);
    QElapsedTimer total;
    total.start();
    for (int i = 0; i < count; ++i) {
        QElapsedTimer t;
        t.start();
        one(i);
        ns[i] = t.nsecsElapsed();
    }
    const double seconds = total.nsecsElapsed() / 1e9;
    std::sort(ns.begin(), ns.end());
    return {count / seconds, ns[count / 2] / 1e3, ns[std::min(count - 1, count * 99 / 100)] / 1e3};
}

// Rows in statements of 200, inside one transaction.
bool bulk(db::Connection& c, const QString& table, const QStringList& columns, int count,
          const std::function<QVariantList(int)>& row)
{
    constexpr int kPer = 200;
    const QString marks = u'(' + QStringList(columns.size(), QStringLiteral("?")).join(u',') + u')';
    db::Transaction tr(c);
    for (int from = 0; from < count; from += kPer) {
        const int n = std::min(kPer, count - from);
        QVariantList params;
        for (int i = from; i < from + n; ++i)
            params += row(i);
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(table, columns.join(u','))
            + QStringList(n, marks).join(u',');
        if (!c.exec(sql, params)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(table), qPrintable(c.lastError()));
            return false;
        }
    }
    return tr.commit();
}

bool fill(db::Connection& c, int stocks, int invoices)
{
    return c.exec(QStringLiteral("INSERT INTO fiyatliste (ID, KOD, AKTIF) VALUES (1, 'SATIS', 1)"))
        && bulk(c, QStringLiteral("chtanim"),
                {"ID", "CHKOD", "FIYATLISTEID", "FIYATKRITERI", "ISKONTO1VAR", "ISKONTO2VAR", "KDVKRITERI",
                 "EFATURA_KULLANIYOR"},
                kAccounts, [](int i) { return QVariantList{kBase + i, QStringLiteral("C%1").arg(i), 1, 0, 1, 1, 1, 0}; })
        && bulk(c, QStringLiteral("stoktanim"),
                {"ID", "STOKKOD", "FIYAT1", "FIYATALIS", "ISKONTO1", "ISKONTO2", "KDVYUZDE", "KDVYUZDE2"}, stocks,
                [](int i) { return QVariantList{kBase + i, QStringLiteral("ST%1").arg(i, 6, 10, QLatin1Char('0')),
                                                10.5 + i % 90, 7.25, 5, 2, 20, 10}; })
        && bulk(c, QStringLiteral("fiyatlistekalem"),
                {"FIYATLISTEID", "STOKID", "FIYAT", "ISKONTO1", "ISKONTO2", "ISKONTO3", "ONCELIK"}, stocks,
                [](int i) { return QVariantList{1, kBase + i, 12.345678 + i % 50, 3, QVariant(), -1, 1}; })
        && bulk(c, QStringLiteral("fiyat"), {"STOKID", "CHID", "SATISFIYAT"}, stocks,
                [](int i) { return QVariantList{kBase + i, kBase + (i % (kAccounts / 5)) * 5, 9.99}; })
        && bulk(c, QStringLiteral("fatura"), {"FATURANO", "ISLEMTIPI", "CHID"}, invoices,
                [](int i) { return QVariantList{QStringLiteral("A%1").arg(i + 1, 6, 10, QLatin1Char('0')),
                                                i % 7 == 0 ? 1 : 2, kBase + i % kAccounts}; });
}

// The statements of one line as fiyat_bul and ver_carikdvyuzde run them for these accounts
// (list, discount flags 1 and 2, VAT criterion 1), straight on the connection.
struct RawLine {
    db::Connection& c;
    const QString account = QStringLiteral(
        "SELECT FIYATKRITERI,FIYATLISTEID,ALISFIYATLISTEID,ISKONTO1VAR,ISKONTO2VAR,ISKONTO3VAR FROM chtanim WHERE ID=?");
    const QString stock = QStringLiteral("SELECT ISKONTO1,ISKONTO2,ISKONTO3,FIYAT1,FIYAT2,FIYAT3,FIYAT4,FIYAT5,"
                                         "FIYATPERAKENDE,FIYATALIS FROM stoktanim WHERE ID=?");
    const QString special =
        QStringLiteral("SELECT ALISFIYAT,SATISFIYAT FROM fiyat WHERE STOKID=? AND CHID=? LIMIT 1");
    const QString criterion = QStringLiteral("SELECT KDVKRITERI FROM chtanim WHERE ID=?");
    const QString rate = QStringLiteral("SELECT KDVYUZDE2 AS ORAN FROM stoktanim WHERE ID=?");
    QString list(const char* column) const
    {
        return QStringLiteral("SELECT fk.%1 AS DEGER, fk.ALTLISTEID FROM fiyatlistekalem fk, fiyatliste f"
                              " WHERE fk.STOKID=? AND fk.FIYATLISTEID=f.ID AND f.AKTIF=1 AND fk.FIYATLISTEID=?"
                              " AND fk.%1>=0"
                              " AND (fk.ILKTARIH IS NULL OR fk.ILKTARIH<=?) AND (fk.SONTARIH IS NULL OR fk.SONTARIH>=?)"
                              " ORDER BY COALESCE(fk.ONCELIK,0) DESC,CASE WHEN fk.ILKTARIH IS NULL THEN 0 ELSE 1 END DESC,"
                              " fk.ILKTARIH DESC,fk.ID DESC LIMIT 1")
            .arg(QLatin1String(column));
    }
    const QString price = list("FIYAT"), discount1 = list("ISKONTO1"), discount2 = list("ISKONTO2");

    double run(qint64 ch, qint64 st)
    {
        const QDateTime day(kDay, QTime(0, 0));
        db::Dataset r;
        c.query(account, r, {ch});
        c.query(stock, r, {st});
        c.query(discount1, r, {st, 1, day, day});
        c.query(discount2, r, {st, 1, day, day});
        c.query(special, r, {st, ch});
        if (r.isEmpty())
            c.query(price, r, {st, 1, day, day});
        c.query(criterion, r, {ch});
        c.query(rate, r, {st});
        return r.recordCount();
    }
};

struct Run {
    Figures line, rawLine, number, rawNumber;
};

// One firm database, filled, with the accounts and cards its lines pick.
struct Firm {
    std::unique_ptr<testsupport::TestDatabase> d;
    std::vector<std::pair<qint64, qint64>> picks;
};

std::unique_ptr<Firm> prepare(db::Engine engine, int stocks, int invoices)
{
    QString reason;
    auto f = std::make_unique<Firm>();
    f->d = testsupport::TestDatabase::create(engine, &reason);
    if (f->d && dbupdate::createFirmSchema(f->d->connection(), &reason) && !fill(f->d->connection(), stocks, invoices))
        reason = QStringLiteral("filling failed");
    // A PostgreSQL firm database in use has statistics (autovacuum analyses it); a fresh one not yet.
    if (f->d && reason.isEmpty() && engine == db::Engine::Postgres)
        f->d->connection().exec(QStringLiteral("ANALYZE"));
    if (!f->d || !reason.isEmpty()) {
        std::printf("  skipped: %s\n", qPrintable(reason));
        return nullptr;
    }
    QRandomGenerator random(17);
    f->picks.resize(kLines);
    for (auto& p : f->picks)
        p = {kBase + random.bounded(kAccounts), kBase + random.bounded(stocks)};
    return f;
}

// Keeps, figure by figure, the round with the best median.
void keepBest(Figures& kept, const Figures& f)
{
    if (kept.medianUs == 0 || f.medianUs < kept.medianUs)
        kept = f;
}

void keepBest(Run& kept, const Run& r)
{
    keepBest(kept.line, r.line);
    keepBest(kept.rawLine, r.rawLine);
    keepBest(kept.number, r.number);
    keepBest(kept.rawNumber, r.rawNumber);
}

// One round on a firm: its lines and proposals, each beside the same statements raw.
bool round(Firm& f, Run& r)
{
    QString reason;
    core::ClientContext context(std::make_unique<core::TableLoginValues>());
    if (!context.data.baglan(f.d->connectionText(), &reason)) {
        std::printf("  skipped: %s\n", qPrintable(reason));
        return false;
    }
    const auto& picks = f.picks;
    double sink = 0;
    auto line = [&](int i) {
        double fiyat = 0, i1 = 0, i2 = 0, i3 = 0;
        core::fiyat_bul(picks[i].first, picks[i].second, false, fiyat, i1, i2, i3, QDateTime(kDay, QTime(11, 0)));
        const double kdv = core::ver_carikdvyuzde(picks[i].first, picks[i].second);
        core::KalemTutarlari t;
        core::kalem_tutarhesapla(false, yuvarla(fiyat * 3), kdv < 0 ? 20 : kdv, 0, 0, i1, i2, i3, 0, t);
        sink += t.brut;
    };
    RawLine raw{f.d->connection()};
    const QString newest = QStringLiteral(
        "SELECT f.FATURANO AS EVRAKNO FROM fatura f, chtanim ch WHERE f.CHID=ch.ID AND f.ISLEMTIPI IN (2,3,9,11,12,14,6,7)"
        " AND f.FATURANO<>'' AND (ch.EFATURA_KULLANIYOR IS NULL OR ch.EFATURA_KULLANIYOR=0) AND SUBSTR(f.FATURANO,1,?)=?"
        " ORDER BY f.ID DESC LIMIT 1");
    r.line = timed(kLines, line);
    r.rawLine = timed(kLines, [&](int i) { sink += raw.run(picks[i].first, picks[i].second); });
    r.number = timed(kNumbers, [&](int) { sink += core::evrakno_faturayeni(false, QStringLiteral("A")).size(); });
    r.rawNumber = timed(kNumbers, [&](int) {
        db::Dataset ds;
        raw.c.query(newest, ds, {1, QStringLiteral("A")});
        sink += ds.recordCount();
    });
    if (sink < 0)
        std::printf("%f\n", sink);
    return true;
}

void print(const char* what, const Figures& f, const Figures& raw)
{
    std::printf("  %-7s %8.0f /s  median %7.1f us  p99 %7.1f us   raw %8.0f /s  median %7.1f us  p99 %7.1f us"
                "   median/raw %.2f\n",
                what, f.perSecond, f.medianUs, f.p99Us, raw.perSecond, raw.medianUs, raw.p99Us,
                raw.medianUs > 0 ? f.medianUs / raw.medianUs : 0.0);
}

void engineRun(db::Engine engine, const char* name)
{
    const int sizes[2][2] = {{1000, 10000}, {100000, 100000}};
    std::unique_ptr<Firm> firms[2];
    for (int s = 0; s < 2; ++s)
        if (!(firms[s] = prepare(engine, sizes[s][0], sizes[s][1])))
            return;
    // The two firms take turns round by round, each side of a round beside its raw statements.
    // The goal's ratio is taken within each round (the large firm's median over the small one's
    // of the same round) and the median of the rounds' ratios counts, so a moment of load on a
    // shared machine does not decide it; the figures shown are each firm's best round.
    Run runs[2];
    std::vector<double> lineRatios, numberRatios;
    for (int r = 0; r < kRounds; ++r) {
        Run now[2];
        for (int s = 0; s < 2; ++s) {
            if (!round(*firms[s], now[s]))
                return;
            keepBest(runs[s], now[s]);
        }
        lineRatios.push_back(now[1].line.medianUs / now[0].line.medianUs);
        numberRatios.push_back(now[1].number.medianUs / now[0].number.medianUs);
    }
    for (int s = 0; s < 2; ++s) {
        std::printf("%s, %d stock cards, %d invoices (best round):\n", name, sizes[s][0], sizes[s][1]);
        print("line", runs[s].line, runs[s].rawLine);
        print("number", runs[s].number, runs[s].rawNumber);
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("%s large/small, median of %d rounds' ratios: line %.2f, number %.2f (goal within 2x)\n\n", name,
                kRounds, median(lineRatios), median(numberRatios));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // figures show as they come, also into a file
    std::printf("%d lines (fiyat_bul, ver_carikdvyuzde, kalem_tutarhesapla) and %d proposals (evrakno_faturayeni)"
                " per database, %d rounds\n\n",
                kLines, kNumbers, kRounds);
    engineRun(db::Engine::Sqlite, "SQLite");
    engineRun(db::Engine::Postgres, "PostgreSQL");
    return 0;
}
