// Price lookup: a firm database of 1,000 stock cards and 10 price lists of 100 dated,
// prioritised, overlapping sub-lists each with 100 lines (100,000 lines), written through
// PriceListStore, on SQLite and (when VELT_TEST_PG names a server) PostgreSQL. Times the list
// lookup (fiyat_listedegeri) and a whole sales line (fiyat_bul) for random accounts, cards and
// days, and the save of one sub-list of 1,000 lines, each against the same work run raw on
// db::Connection; best of three rounds, with the store/raw ratio of the rates.
#include "orders/order.h"
#include "pricing/price_list.h"

#include "bind_dbu.h"
#include "client_context.h"
#include "u_genel_fiyat.h"

#include "db/dialect.h"
#include "dbupdate/firm_schema.h"
#include "testsupport/test_database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kStocks = 1000;
constexpr int kLists = 10;
constexpr int kSubLists = 100;
constexpr int kLinesPerSub = 100;
constexpr int kAccounts = 200;
constexpr int kLookups = 3000;
constexpr int kSaves = 5;
constexpr int kRounds = 3;
constexpr int kBase = 1000; // card and account IDs start above the seeded ones
const QDate kFirstDay(2026, 1, 1);

// Calls one(0) to one(count - 1) in order and returns calls per second: 3,000 calls in 1.5 s give
// 2,000. The clock covers whatever the callable does, so set-up work belongs before the call. A
// callable that fails still counts as a call.
double rate(int count, const std::function<void(int)>& one)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < count; ++i)
        one(i);
    return count / (t.nsecsElapsed() / 1e9);
}

// Cards and accounts in statements of 200 rows, inside one transaction.
bool bulk(db::Connection& c, const QString& table, const QStringList& columns, int count,
          const std::function<QVariantList(int)>& row)
{
    // Every value is a bound parameter, so a full statement carries 200 times the column count:
    // 800 for the four stock columns, 1,400 for the seven account columns. Raise this only with
    // the engines' parameter limits in mind.
    constexpr int kPer = 200;
    // The placeholder group of one row, such as (?,?,?,?) for four columns; it is repeated n times
    // below. The row callback must return its values in the order of columns.
    const QString marks = u'(' + QStringList(columns.size(), QStringLiteral("?")).join(u',') + u')';
    db::Transaction tr(c);
    for (int from = 0; from < count; from += kPer) {
        // The last statement takes what is left, so a count that is not a multiple of 200 works
        // too; 1,000 cards make five full statements.
        const int n = std::min(kPer, count - from);
        QVariantList params;
        for (int i = from; i < from + n; ++i)
            params += row(i);
        if (!c.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(table, columns.join(u','))
                        + QStringList(n, marks).join(u','),
                    params)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(table), qPrintable(c.lastError()));
            return false;
        }
    }
    return tr.commit();
}

// Builds lines that depend on seed and k alone, so each run and both engines get the same data.
QList<pricing::ListeSatiri> rowsFor(int seed, int count)
{
    QList<pricing::ListeSatiri> rows;
    for (int k = 0; k < count; ++k) {
        pricing::ListeSatiri s;
        // 7 shares no factor with 1,000, so up to 1,000 lines of one seed hit different cards.
        // Seed 1 gives cards 1037, 1044, 1051 and so on, wrapping back to 1000 after 1999.
        s.stokId = kBase + (seed * 37 + k * 7) % kStocks;
        // The price runs from 10.12345 to 99.12345 and the first discount from 0 to 4. The two
        // discounts left empty are the ones rawSave writes as -1.
        s.deger = {10 + (seed + k) % 90 + 0.12345, double(k % 5), std::nullopt, std::nullopt};
        rows << s;
    }
    return rows;
}

// Ten lists of a hundred sub-lists: starts three days apart, each valid for 60 days (so about
// twenty overlap on a day), priorities 0-3, and the sub-list's hundred lines.
bool writeLists(pricing::PriceListStore& st, std::vector<std::vector<pricing::AltListe>>& subs,
                std::vector<qint64>& lists)
{
    // Sized up front because the loop below appends to subs[l] by index.
    subs.assign(kLists, {});
    lists.clear();
    for (int l = 0; l < kLists; ++l) {
        pricing::ListeBasligi b;
        b.kod = QStringLiteral("L%1").arg(l + 1);
        b.isim = QStringLiteral("LİSTE %1").arg(l + 1);
        QList<pricing::ListeSatiri> none;
        // With no sub-list and no lines this saves the header alone. b.id is read only after the
        // call, and the sub-lists need it.
        if (!st.kaydet(b, nullptr, none, QStringLiteral("bench")))
            return false;
        lists.push_back(b.id);
        for (int s = 0; s < kSubLists; ++s) {
            // Each list is shifted by one day against the one before. In the first list, day 200
            // lies in the sub-lists starting on days 141 to 198, which are s = 47 to 66, twenty of
            // them.
            const QDate ilk = kFirstDay.addDays(s * 3 + l);
            const QDate son = ilk.addDays(60);
            // The first sub-list comes from converting the plain list, the other 99 are added to
            // it, so the conversion has to come first. An id of zero or less means failure.
            const qint64 id = s == 0 ? st.altListeyeCevir(b.id, ilk, son) : st.yeniAltListe(b.id, 0, ilk, son, false);
            if (id <= 0)
                return false;
            pricing::AltListe a{id, ilk, son, s % 4, true};
            // The seed runs from 0 to 999 over all lists, so no two sub-lists begin at the same
            // card.
            QList<pricing::ListeSatiri> rows = rowsFor(l * kSubLists + s, kLinesPerSub);
            if (!st.kaydet(b, &a, rows, QStringLiteral("bench")))
                return false;
            // Kept in order of s, so that engineRun can pick a sub-list by its index later.
            subs[l].push_back(a);
        }
    }
    return true;
}

// Finds the one line that applies on a day: both bounds are inclusive and a NULL bound is open.
// Priority decides first, then a dated line beats an undated one, then the latest start, then the
// highest ID. On day 200 card 1442 is in sub-lists 59 (priority 3) and 66 (priority 2) of the
// first list; 59 ranks higher although 66 starts later.
const QString kRawList = QStringLiteral(
    "SELECT fk.FIYAT AS DEGER, fk.ALTLISTEID FROM fiyatlistekalem fk, fiyatliste f"
    " WHERE fk.STOKID=? AND fk.FIYATLISTEID=f.ID AND f.AKTIF=1 AND fk.FIYATLISTEID=?"
    " AND fk.FIYAT>=0 AND (fk.ILKTARIH IS NULL OR fk.ILKTARIH<=?) AND (fk.SONTARIH IS NULL OR fk.SONTARIH>=?)"
    " ORDER BY COALESCE(fk.ONCELIK,0) DESC,CASE WHEN fk.ILKTARIH IS NULL THEN 0 ELSE 1 END DESC,"
    " fk.ILKTARIH DESC,fk.ID DESC LIMIT 1");

// One prepared lookup. The store and the raw side run through the same picks, so their rates
// answer the same questions.
struct Pick {
    qint64 account, stock, list;
    QDate day;
};

// The rates and their ratio, with the ratio the work should reach beside it.
void report(const char* what, double store, double raw, double goal)
{
    // Both figures are rates, so higher is faster: a goal of 0.50 lets the store take up to twice
    // the raw time. A raw rate of zero prints a ratio of 0 instead of dividing by it.
    std::printf("  %-22s %9.0f /s   raw %9.0f /s   ratio %.2f (goal >= %.2f)\n", what, store, raw,
                raw > 0 ? store / raw : 0.0, goal);
}

// Orders: one sales order of 200 stock lines priced once through fiyat_bul, saved new and then
// saved again through OrderWriter, against the raw statements of the same rows.
constexpr int kOrderLines = 200;
constexpr int kOrderSaves = 5;

// The value list in rawLines follows this order position by position, 30 entries each; a column
// added or moved here must be added or moved there.
const QStringList kOrderLineColumns{"SIPARISID", "SIRA", "CHID", "EVRAKNO", "STOKID", "DEPOID", "GELIRGIDERID", "STOK",
                                    "BIRIM", "MIKTAR", "BIRIM2", "MIKTAR2", "FATURAFIYAT", "FATURAFIYAT2", "TARIH",
                                    "TERMINTARIH", "TESLIMTARIH", "ISLEMTIPI", "ISLEMTIPIA", "KDVORAN",
                                    "KALEMISKONTO1ORAN", "KALEMISKONTO2ORAN", "KALEMISKONTO3ORAN", "EKACIKLAMA", "FIYAT",
                                    "FIYAT2", "FIYATXMIKTAR", "TUTAR", "TOTAL", "FATURALASTIRILDI"};

// Runs after the price lists are written and the accounts linked to them, because the prices come
// from fiyat_bul. It is called while engineRun's ClientContext is still connected.
void orderRun(db::Connection& raw)
{
    const QDate day(2026, 6, 1);
    std::vector<double> prices(kOrderLines);
    for (int i = 0; i < kOrderLines; ++i) {
        double f = 0, i1 = 0, i2 = 0, i3 = 0;
        // Looked up before any clock starts, so the save times hold no price search. The discounts
        // found are dropped; the lines are written with zero discounts on both sides.
        core::fiyat_bul(kBase, kBase + i, false, f, i1, i2, i3, QDateTime(day, QTime(0, 0)));
        prices[size_t(i)] = f;
    }
    auto fill = [&](orders::OrderWriter& w) {
        // Emptied first, so that filling the same writer twice does not pile up lines.
        w.temizle();
        QVariantMap& b = w.baslik();
        b = {{"CHID", kBase}, {"SIPARISNO", "B-1"}, {"TARIH", day}, {"TESLIMTARIH", day}, {"TERMINTARIH", day},
             {"ISLEMTIPI", 2}, {"KDVDAHIL", 0}, {"ONAY", 0}, {"ISKONTO1ORAN", 0.0}, {"ISKONTO2ORAN", 0.0}};
        db::Dataset& rx = w.kalemler();
        for (int i = 0; i < kOrderLines; ++i) {
            rx.append();
            for (const auto& [f, v] : std::initializer_list<std::pair<const char*, QVariant>>{
                     {"KALEMTIP", 0}, {"ID", i + 1}, {"STOKID", kBase + i}, {"DEPOID", 0}, {"BIRIM", "ADET"},
                     {"BIRIM2", "ADET"}, {"MIKTAR", 3}, {"MIKTAR2", 3}, {"FIYAT", prices[size_t(i)]},
                     {"FIYAT2", prices[size_t(i)]}, {"TUTAR", 3 * prices[size_t(i)]}, {"KDVYUZDE", 18}, {"KI1", 0},
                     {"KI2", 0}, {"KI3", 0}, {"GELIRGIDERID", 0}, {"MIKTARAMBALAJ", 0}})
                rx.setValue(QLatin1String(f), v);
        }
    };
    // Writes the 200 lines with one INSERT each and opens no transaction of its own; rawNew and
    // rawAgain wrap it in theirs. A price of 10 gives 30 for the quantity of 3 and 35.4 with the
    // 18 percent added.
    auto rawLines = [&](qint64 id) {
        const QString sql = QStringLiteral("INSERT INTO sipariskalem (%1) VALUES (%2)")
                                .arg(kOrderLineColumns.join(u','), QStringList(kOrderLineColumns.size(), QStringLiteral("?")).join(u','));
        for (int i = 0; i < kOrderLines; ++i) {
            const double f = prices[size_t(i)];
            raw.exec(sql, {id, i + 1, kBase, QStringLiteral("B-1"), kBase + i, 0, 0, 1, QStringLiteral("ADET"), 3.0,
                           QStringLiteral("ADET"), 3.0, f, f, day, day, day, 2, QStringLiteral("Satış Sipariş"), 18.0, 0.0, 0.0,
                           0.0, QString(), f, f, 3 * f, 3 * f, 3 * f * 1.18, 0});
        }
    };
    // The names and headerValues below are parallel lists of 15. rawNew and rawAgain both split
    // this string at the commas, so it must hold no spaces.
    const QString header = QStringLiteral("CHID,SIPARISNO,TARIH,TESLIMTARIH,TERMINTARIH,ISLEMTIPI,ISLEMTIPIA,KDVDAHIL,ONAY,"
                                          "ISKONTO1ORAN,ISKONTO2ORAN,FATURALASTIRILDI,SIPARISTOPLAM,KDVTOPLAM,MATRAHTOPLAM");
    const QVariantList headerValues{kBase, QStringLiteral("B-1"), day, day, day, 2, QStringLiteral("Satış Sipariş"), 0, 0,
                                    0.0, 0.0, 0, 0.0, 0.0, 0.0};
    // Set by rawNew and used by rawAgain, which therefore changes the order inserted last; rawNew
    // has to run first.
    qint64 rawId = 0;
    auto rawNew = [&](int) {
        db::Transaction tr(raw);
        // The 15 header values and the user name take 16 placeholders; the 17th column,
        // KTARIHSAAT, gets the engine's own current-time expression instead of a bound value.
        rawId = raw.insert(QStringLiteral("siparis"), (header + QStringLiteral(",KKULLANICI,KTARIHSAAT")).split(u','),
                           headerValues + QVariantList{QStringLiteral("bench")}, QStringLiteral("ID"),
                           QStringLiteral("?,").repeated(headerValues.size() + 1) + raw.dialect().now());
        rawLines(rawId);
        tr.commit();
    };
    auto rawAgain = [&](int) {
        db::Transaction tr(raw);
        QStringList sets;
        for (const QString& k : header.split(u','))
            sets << k + QStringLiteral("=?");
        raw.exec(QStringLiteral("UPDATE siparis SET %1,DKULLANICI=?,DTARIHSAAT=%2 WHERE ID=?").arg(sets.join(u','), raw.dialect().now()),
                 headerValues + QVariantList{QStringLiteral("bench"), rawId});
        // The old lines go before the new ones are inserted; otherwise each pass would add another
        // 200 to the same order.
        raw.exec(QStringLiteral("DELETE FROM sipariskalem WHERE SIPARISID=?"), {rawId});
        rawLines(rawId);
        tr.commit();
    };
    // Both sides on the same connection, so that they pay the same commit.
    orders::OrderWriter w(raw);
    // Best rates by slot: 0 new order through the writer, 1 new order raw, 2 saved again through
    // the writer, 3 saved again raw.
    double best[4] = {0, 0, 0, 0};
    for (int round = 0; round < kRounds; ++round) {
        // New orders filled before the clock starts: the lines are the window's work, the save is timed.
        std::vector<std::unique_ptr<orders::OrderWriter>> yeni;
        // One writer per timed save, since saving one writer repeatedly is the other case,
        // measured with w below.
        for (int i = 0; i < kOrderSaves; ++i) {
            yeni.push_back(std::make_unique<orders::OrderWriter>(raw));
            fill(*yeni.back());
        }
        best[0] = std::max(best[0], rate(kOrderSaves, [&](int i) {
                               if (!yeni[size_t(i)]->kaydet(QStringLiteral("bench")))
                                   std::fprintf(stderr, "order save: %s\n", qPrintable(yeni[size_t(i)]->hata()));
                           }));
        // Done in the first round only and outside the clock; w then stays tied to that order, so
        // the later rounds save it again too.
        if (round == 0) { // the order the second save changes
            fill(w);
            w.kaydet(QStringLiteral("bench"));
        }
        best[1] = std::max(best[1], rate(kOrderSaves, rawNew));
        best[2] = std::max(best[2], rate(kOrderSaves, [&](int) {
                               if (!w.kaydet(QStringLiteral("bench")))
                                   std::fprintf(stderr, "order save again: %s\n", qPrintable(w.hata()));
                           }));
        best[3] = std::max(best[3], rate(kOrderSaves, rawAgain));
    }
    report("order save (200 lines)", best[0], best[1], 0.5);
    report("order saved again", best[2], best[3], 0.5);
}

void engineRun(db::Engine engine, const char* name)
{
    std::printf("%s:\n", name);
    QString reason;
    auto d = testsupport::TestDatabase::create(engine, &reason);
    db::Connection* raw = d ? &d->connection() : nullptr;
    // The filling runs only when the schema was created. Either failure is carried to the check
    // below by the text in reason, which must stay empty on success.
    if (d && dbupdate::createFirmSchema(*raw, &reason)
        && !(bulk(*raw, QStringLiteral("stoktanim"), {"ID", "STOKKOD", "FIYAT1", "AKTIF"}, kStocks,
                  [](int i) { return QVariantList{kBase + i, QStringLiteral("ST%1").arg(i, 5, 10, QLatin1Char('0')), 9.5, 1}; })
             && bulk(*raw, QStringLiteral("chtanim"),
                     {"ID", "CHKOD", "FIYATLISTEID", "FIYATKRITERI", "ISKONTO1VAR", "ISKONTO2VAR", "ISKONTO3VAR"}, kAccounts,
                     [](int i) { return QVariantList{kBase + i, QStringLiteral("C%1").arg(i), 0, 0, 0, 0, 0}; })))
        reason = QStringLiteral("filling failed");
    if (!d || !reason.isEmpty()) {
        std::printf("  skipped: %s\n\n", qPrintable(reason));
        return;
    }
    core::ClientContext context(std::make_unique<core::TableLoginValues>());
    if (!context.data.baglan(d->connectionText(), &reason)) {
        std::printf("  skipped: %s\n\n", qPrintable(reason));
        return;
    }
    // The store works on the context's own connection, while raw is the test database's; both
    // reach the same data, so each side must commit before the other can see its rows.
    pricing::PriceListStore st(context.data.FirmaConnection);
    std::vector<std::vector<pricing::AltListe>> subs;
    QElapsedTimer fill;
    fill.start();
    std::vector<qint64> lists;
    if (!writeLists(st, subs, lists)) {
        std::printf("  skipped: %s\n\n", qPrintable(st.hata()));
        return;
    }
    // The accounts were filled with list 0 because no list existed yet. Account i now gets list i
    // % 10, twenty accounts per list; the picks below use the same formula and must change with
    // it.
    for (int i = 0; i < kAccounts; ++i)
        raw->exec(QStringLiteral("UPDATE chtanim SET FIYATLISTEID=? WHERE ID=?"), {lists[i % kLists], kBase + i});
    // Gives PostgreSQL's planner statistics for the freshly filled tables before anything is
    // timed.
    if (engine == db::Engine::Postgres)
        raw->exec(QStringLiteral("ANALYZE"));
    std::printf("  written through the store: %lld lines in %.1f s\n",
                raw->scalar(QStringLiteral("SELECT COUNT(*) FROM fiyatlistekalem")).toLongLong(), fill.elapsed() / 1e3);

    // The fixed seed repeats the same accounts, cards and days in every run and on both engines.
    QRandomGenerator random(23);
    std::vector<Pick> picks(kLookups);
    for (Pick& p : picks) {
        const int a = random.bounded(kAccounts);
        p.account = kBase + a;
        p.list = lists[a % kLists];
        p.stock = kBase + random.bounded(kStocks);
        // Days 0 to 329 stay before the end of each list's last sub-list, day 357 for the first
        // list. The later lists start up to nine days in, so a few early picks can find no line.
        p.day = kFirstDay.addDays(random.bounded(330));
    }
    // Collects something from every lookup, and the test at the end reads it, so the results count
    // as used.
    double sink = 0;
    const QString account = QStringLiteral(
        "SELECT FIYATKRITERI,FIYATLISTEID,ALISFIYATLISTEID,ISKONTO1VAR,ISKONTO2VAR,ISKONTO3VAR FROM chtanim WHERE ID=?");
    const QString stock = QStringLiteral("SELECT ISKONTO1,ISKONTO2,ISKONTO3,FIYAT1,FIYAT2,FIYAT3,FIYAT4,FIYAT5,"
                                         "FIYATPERAKENDE,FIYATALIS FROM stoktanim WHERE ID=?");
    const QString special = QStringLiteral("SELECT ALISFIYAT,SATISFIYAT FROM fiyat WHERE STOKID=? AND CHID=? LIMIT 1");

    // The save: the header update, its log row, the sub-list's DELETE and update, 1,000 INSERTs.
    pricing::ListeBasligi header;
    st.basligiOku(lists[0], header);
    // The first list's sub-list with s = 50: it starts on day 150 and has priority 2. Both timed
    // saves rewrite this one.
    pricing::AltListe saved = subs[0][50];
    QList<pricing::ListeSatiri> thousand = rowsFor(4242, kStocks);
    // Replaces the scattered cards with 1000 to 1999 in order, one line per card. The sub-list
    // grows from 100 to 1,000 lines at the first save, so lookups from the second round on search
    // 900 more lines, on both sides alike.
    for (int k = 0; k < kStocks; ++k)
        thousand[k].stokId = kBase + k;
    auto rawSave = [&](int) {
        db::Transaction tr(*raw);
        const QString now = raw->dialect().now();
        raw->exec(QStringLiteral("UPDATE fiyatliste SET KOD=?,ISIM=?,AKTIF=?,KILITLI=0,SM=?,DKULLANICI=?,DTARIHSAAT=%1 WHERE ID=?").arg(now),
                  {header.kod, header.isim, 1, 0, QStringLiteral("bench"), header.id});
        raw->insert(QStringLiteral("log"), {QStringLiteral("TIP"), QStringLiteral("KARTID"), QStringLiteral("KULLANICI"), QStringLiteral("TARIHSAAT")},
                    {121, header.id, QStringLiteral("bench")}, QStringLiteral("ID"), QStringLiteral("?,?,?,") + now);
        raw->exec(QStringLiteral("DELETE FROM fiyatlistekalem WHERE FIYATLISTEID=? AND ALTLISTEID=?"), {header.id, saved.id});
        raw->exec(QStringLiteral("UPDATE fiyataltliste SET ILKTARIH=?,SONTARIH=?,ACIKLAMA='',ONCELIK=?,AKTIF=? WHERE ID=?"),
                  {pricing::gunDegeri(saved.ilk), pricing::gunDegeri(saved.son), saved.oncelik, 1, saved.id});
        // Dates and priority are repeated on every line because the lookup filters and sorts on
        // the line's own columns and never joins the sub-list table.
        for (const pricing::ListeSatiri& s : thousand)
            raw->exec(QStringLiteral("INSERT INTO fiyatlistekalem (STOKID,FIYATLISTEID,FIYAT,ISKONTO1,ISKONTO2,ISKONTO3,"
                                     "ALTLISTEID,ILKTARIH,SONTARIH,ONCELIK) VALUES (?,?,?,?,?,?,?,?,?,?)"),
                      {s.stokId, header.id, yuvarla(*s.deger[0], -4), yuvarla(*s.deger[1], -2), -1.0, -1.0, saved.id,
                       pricing::gunDegeri(saved.ilk), pricing::gunDegeri(saved.son), saved.oncelik});
        tr.commit();
    };

    double best[6] = {0, 0, 0, 0, 0, 0};
    // Keeps the fastest round per slot, as other load on the machine can only lower a rate. Even
    // slots hold the store's rates, odd ones the raw work they are compared with.
    auto keep = [&](int i, double v) { best[i] = std::max(best[i], v); };
    for (int round = 0; round < kRounds; ++round) {
        keep(0, rate(kLookups, [&](int i) {
                 const core::FiyatListesiBaglami b{picks[i].stock, picks[i].list, 0, picks[i].day};
                 sink += core::fiyat_listedegeri(b, 0, false);
             }));
        keep(1, rate(kLookups, [&](int i) {
                 const QDateTime day(picks[i].day, QTime(0, 0));
                 db::Dataset r;
                 // The day is bound twice, once against the start and once against the end, at
                 // midnight.
                 raw->query(kRawList, r, {picks[i].stock, picks[i].list, day, day});
                 sink += r.recordCount();
             }));
        keep(2, rate(kLookups, [&](int i) {
                 double fiyat = 0, i1 = 0, i2 = 0, i3 = 0;
                 core::fiyat_bul(picks[i].account, picks[i].stock, false, fiyat, i1, i2, i3,
                                 QDateTime(picks[i].day, QTime(10, 0)));
                 sink += fiyat;
             }));
        keep(3, rate(kLookups, [&](int i) {
                 const QDateTime day(picks[i].day, QTime(0, 0));
                 db::Dataset r;
                 // Reads account, card, special price and list line one after another without
                 // using one result to skip the next, so each raw sales line costs four
                 // statements.
                 raw->query(account, r, {picks[i].account});
                 raw->query(stock, r, {picks[i].stock});
                 raw->query(special, r, {picks[i].stock, picks[i].account});
                 raw->query(kRawList, r, {picks[i].stock, picks[i].list, day, day});
                 sink += r.recordCount();
             }));
        keep(4, rate(kSaves, [&](int) {
                 if (!st.kaydet(header, &saved, thousand, QStringLiteral("bench")))
                     std::fprintf(stderr, "save: %s\n", qPrintable(st.hata()));
             }));
        // Runs right after the store's save on the same sub-list and lines, so both replace 1,000
        // rows with 1,000, apart from the store's very first save.
        keep(5, rate(kSaves, rawSave));
    }
    report("fiyat_listedegeri", best[0], best[1], 0.5);
    report("fiyat_bul sales line", best[2], best[3], 0.5);
    report("sub-list save (1,000)", best[4], best[5], 0.5);
    orderRun(*raw);
    std::printf("\n");
    if (sink < 0)
        std::printf("%f\n", sink);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Line buffering shows each result as soon as it is printed, even when the output goes to a
    // pipe or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("%d lookups and %d saves per round, best of %d rounds; ratio = store rate / raw rate\n\n", kLookups,
                kSaves, kRounds);
    engineRun(db::Engine::Sqlite, "SQLite");
    // Without a usable server this prints a skipped line with the reason, and the program still
    // returns 0.
    engineRun(db::Engine::Postgres, "PostgreSQL");
    return 0;
}
