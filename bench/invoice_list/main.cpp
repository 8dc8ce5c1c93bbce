// Times the invoice list (offscreen) from its reload over the whole range to the first paint of
// its grid with the first page, over a firm of 1,000,000 documents in five years, 10,000
// accounts, 5 warehouses and 20 terminals; the baseline is the engine's own C API (sqlite3,
// libpq) reading the first page of the same query with the same values and order, limited to
// the page size, the two taken in turn. Beside them the full read and the footer's sums. Medians
// of 15 rounds on SQLite, and on PostgreSQL when VELT_BENCH_PG (or VELT_TEST_PG) names a server.
// An optional argument gives the document count.
#include "invoices/faturalistesi2frm.h"
#include "invoices/invoice_list.h"

#include "client_context.h"
#include "login_values.h"

#include "bind_dbu.h"
#include "db/connection.h"
#include "db/connection_text.h"
#include "dbupdate/firm_test_database.h"
#include "grid/group_view.h"
#include "testsupport/bench_engines.h"
#include "testsupport/test_database.h"
#include "ui/dialog_seam.h"
#include "raw_engine.h"

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kTur = 15;
constexpr int kToplamTur = 5; // the footer sums read the whole range
constexpr int kHesap = 10000;
constexpr int kDepo = 5;
constexpr int kTerminal = 20;
// Not constant because main may replace it; that has to happen before the first database is
// filled.
int evrakSayisi = 1000000;
// Both ends serve the generated dates and the window's range alike, so no document falls outside
// the listed period.
const QDate kIlk(2022, 1, 1);
const QDate kSon(2026, 12, 31);

QString s(const char* t) { return QString::fromUtf8(t); }

// Fills accounts, warehouses and terminals before the invoices, because each invoice row carries
// their IDs. Everything goes into one transaction, and the planner's statistics are refreshed
// after it.
void kur(db::Connection& c)
{
    c.begin();
    QList<QVariantList> satirlar;
    for (int i = 1; i <= kHesap; ++i)
        satirlar.append({QStringLiteral("120.%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Hesap %1").arg(i), i % 4});
    testsupport::insertInBatches(c, QStringLiteral("chtanim"), {"CHKOD", "CHUNVAN", "SM"}, satirlar);
    satirlar.clear();
    for (int i = 1; i <= kDepo; ++i)
        satirlar.append({QStringLiteral("D%1").arg(i), QStringLiteral("Depo %1").arg(i)});
    testsupport::insertInBatches(c, QStringLiteral("depotanim"), {"DEPOKOD", "DEPOISIM"}, satirlar);
    satirlar.clear();
    for (int i = 1; i <= kTerminal; ++i)
        satirlar.append({QStringLiteral("T%1").arg(i), QStringLiteral("Terminal %1").arg(i)});
    testsupport::insertInBatches(c, QStringLiteral("terminal"), {"KOD", "ISIM"}, satirlar);
    // The lowest ID is read back instead of assuming 1. The invoices then add an offset to it,
    // which relies on each table's IDs being consecutive.
    const qint64 ilkHesap = c.scalar(QStringLiteral("SELECT MIN(ID) FROM chtanim")).toLongLong();
    const qint64 ilkDepo = c.scalar(QStringLiteral("SELECT MIN(ID) FROM depotanim")).toLongLong();
    const qint64 ilkTerminal = c.scalar(QStringLiteral("SELECT MIN(ID) FROM terminal")).toLongLong();
    // Plus one because both end dates count: five years with one leap day give 1826 days.
    const int gunler = int(kIlk.daysTo(kSon)) + 1;
    const QStringList alanlar{"CHID",         "CHISLEMID", "ISLEMTIPI",   "ISLEMTIPIA", "FATURANO",   "TARIH",
                              "IRSALIYETARIH", "DURUM",    "DEPOID",      "TERMINALID", "MATRAHTOPLAM", "KDVTOPLAM",
                              "FATURATOPLAM", "ACIKLAMA",  "SAAT"};
    // Rows are built and sent 50,000 at a time, so memory holds one part and not the whole
    // million.
    constexpr int kParca = 50000;
    for (int bas = 0; bas < evrakSayisi; bas += kParca) {
        satirlar.clear();
        for (int i = bas; i < std::min(evrakSayisi, bas + kParca); ++i) {
            // Spreads the documents evenly in date order: of 1,000,000, number 500,000 lands 913
            // days in, on 2 July 2024, and the last one on 31 December 2026. The product is taken
            // in 64 bits because a larger document count from the command line would pass the int
            // range.
            const QDate gun = kIlk.addDays(qint64(i) * gunler / evrakSayisi);
            const int tip = i % 9 == 0 ? 6 : 2;
            // The values must stay in the order of alanlar. One document in 97 gets DURUM -1, and
            // one in three a terminal, the rest 0; as 3 and 20 share no factor, all twenty
            // terminals are still used. Document 12, for instance, has type 2, warehouse offset 2
            // and terminal offset 12.
            satirlar.append({ilkHesap + (i * 7919) % kHesap, i + 1, tip, tip == 6 ? s("Satış İrs.") : s("Satış"),
                             QStringLiteral("FF%1").arg(i, 8, 10, QLatin1Char('0')), QDateTime(gun, QTime(0, 0)),
                             QDateTime(gun, QTime(0, 0)), i % 97 == 0 ? -1 : 1, ilkDepo + i % kDepo,
                             i % 3 == 0 ? QVariant(ilkTerminal + i % kTerminal) : QVariant(0), 100.0, 18.0, 118.0,
                             QStringLiteral("Açıklama %1").arg(i % 1000), QStringLiteral("10:00")});
        }
        testsupport::insertInBatches(c, QStringLiteral("fatura"), alanlar, satirlar);
    }
    // The commit has to come first, as PostgreSQL refuses VACUUM inside a transaction. Fresh
    // statistics let the planner choose for the filled tables, to the benefit of both sides of the
    // comparison.
    c.commit();
    c.exec(c.engine() == db::Engine::Postgres ? QStringLiteral("VACUUM ANALYZE") : QStringLiteral("ANALYZE"));
}

// The first page through sqlite3 on a handle opened beforehand: the same text, its values bound
// as the connection binds them.
int sqliteIlkSayfa(sqlite3* h, const QString& sql, const QVariantList& degerler)
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, sql.toUtf8().constData(), -1, &st, nullptr);
    std::vector<QByteArray> tut;
    for (int i = 0; i < degerler.size(); ++i) {
        const QVariant& v = degerler.at(i);
        if (v.metaType().id() == QMetaType::QDateTime) {
            tut.push_back(v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toUtf8());
            // SQLite numbers its parameters from 1, hence i + 1, and SQLITE_TRANSIENT makes it
            // take its own copy of the text.
            sqlite3_bind_text(st, i + 1, tut.back().constData(), -1, SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(st, i + 1, v.toLongLong());
        }
    }
    int n = 0;
    const int kolon = sqlite3_column_count(st);
    // SQLite produces rows as it is stepped, so the loop must run to the end for the whole page to
    // be timed. The type is asked before the text is fetched, because fetching may convert the
    // value and leave its type undefined.
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int k = 0; k < kolon; ++k)
            if (sqlite3_column_type(st, k) == SQLITE_TEXT)
                (void)sqlite3_column_text(st, k);
        ++n;
    }
    sqlite3_finalize(st);
    return n;
}

// The first page through libpq on one connection made beforehand.
int pgIlkSayfa(PGconn* pg, const QString& sql, const QVariantList& degerler)
{
    // libpq wants numbered parameters, so "a=? and b>?" becomes "a=$1 and b>$2". Each question
    // mark is counted, even inside a quoted literal, so the query may use the character only as a
    // parameter mark.
    QString numarali;
    int no = 0;
    for (const QChar ch : sql)
        numarali += ch == u'?' ? QStringLiteral("$%1").arg(++no) : QString(ch);
    std::vector<QByteArray> metin;
    std::vector<const char*> p;
    for (const QVariant& v : degerler)
        metin.push_back(v.metaType().id() == QMetaType::QDateTime
                            ? v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toUtf8()
                            : v.toString().toUtf8());
    // These pointers borrow the buffers held by metin, which therefore has to outlive the call
    // below.
    for (const QByteArray& b : metin)
        p.push_back(b.constData());
    // Parameter types are left to the server and the results come as text. The call returns once
    // the complete result has arrived, so no row loop is needed to time the page.
    PGresult* r = PQexecParams(pg, numarali.toUtf8().constData(), int(p.size()), nullptr, p.data(), nullptr, nullptr, 0);
    // A failed query answers -1, which then shows up as the row count in the printed line.
    const int n = PQresultStatus(r) == PGRES_TUPLES_OK ? PQntuples(r) : -1;
    if (n < 0)
        std::printf("libpq: %s\n", PQresultErrorMessage(r));
    PQclear(r);
    return n;
}


// Fills the database through one connection, then opens the firm again through a client context,
// as the window reads from that one. The paired first-page timing comes first; the footer sums and
// the full read follow on the same data. Without a database for the engine it returns and prints
// nothing itself.
void calistir(db::Engine engine, const char* motor)
{
    auto tdb = dbupdate::benchFirmDatabase(engine, motor);
    if (!tdb)
        return;
    db::Connection& c = tdb->connection();
    QElapsedTimer kurulum;
    kurulum.start();
    kur(c);
    std::printf("%s: firm of %d documents set up in %.1f s\n", motor, evrakSayisi, kurulum.nsecsElapsed() / 1e9);
    core::ClientContext baglam(std::make_unique<core::TableLoginValues>());
    if (!baglam.data.baglan(tdb->connectionText())) {
        std::printf("%s: no firm connection\n", motor);
        return;
    }
    // Hands out a pointer into baglam, which is why it is set back to null before baglam goes out
    // of scope.
    dbu_ayar_adoconn(&baglam.data.FirmaConnection);

    invoices::Tfaturalistesi2frm f;
    // The window lives on the stack, so close() must not delete it.
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    f.resize(1400, 900);
    f.show();
    f.d1->setDate(kIlk);
    f.d2->setDate(kSon);

    // The same dates as set in the window, run through the list's own query builder with its page
    // size, so that the C API gets the text and values of the first page.
    const invoices::ListeKosulu k{kIlk, kSon, 0, 0};
    QVariantList degerler;
    const QString sql = invoices::InvoiceList::listeSorgusu(k, &degerler, invoices::InvoiceList::ilkSayfa);
    int temelSatir = 0;
    const db::ConnectionText metin = db::ConnectionText::parse(tdb->connectionText());
    sqlite3* h = nullptr;
    PGconn* pg = nullptr;
    // Just the tested engine's handle is opened. h stays null on PostgreSQL, and the timed
    // baseline picks its reader by that.
    if (engine == db::Engine::Sqlite)
        sqlite3_open_v2(db::Connection::sqliteFilePath(metin).toUtf8().constData(), &h, SQLITE_OPEN_READONLY, nullptr);
    else
        pg = benchraw::connectPostgres(metin);
    // The window's reload and the C API's page in turn, so that load drift slows both alike.
    const auto [boyama, temelSure] = testsupport::pairedMs(
        kTur,
        [&] {
            f.listele();
            // repaint() paints before it returns, whereas update() would only queue the paint and
            // leave it outside the measured time.
            f.cgridview->viewport()->repaint();
        },
        [&] { temelSatir = h ? sqliteIlkSayfa(h, sql, degerler) : pgIlkSayfa(pg, sql, degerler); });
    const double ilkBoyama = boyama.median, temel = temelSure.median;
    // Counted before the full read below, so it shows how many rows the timed reload had brought
    // in.
    const int sayfa = f.liste().veri().recordCount();
    if (h)
        sqlite3_close(h);
    if (pg)
        PQfinish(pg);

    QVariantList toplamDegerleri;
    const QString toplamSql = invoices::InvoiceList::toplamSorgusu(k, &toplamDegerleri);
    const double toplam = testsupport::medianMs(kToplamTur, [&] { baglam.data.FirmaConnection.query(toplamSql, toplamDegerleri); });
    QElapsedTimer tam;
    // Reloads before the clock starts, so the full read's figure covers only what okumayiTamamla
    // does beyond the reload.
    f.listele();
    tam.start();
    f.okumayiTamamla();
    const double tamOkuma = tam.nsecsElapsed() / 1e6;
    const int tumSatir = f.liste().veri().recordCount();

    const double oran = temel > 0 ? ilkBoyama / temel : 0;
    std::printf("%-10s first paint %8.1f ms (%d rows, %.1f-%.1f) | C API first page %8.1f ms (%d rows, %.1f-%.1f) | ratio "
                "%5.2f (target 2.5x: %s) | full read %9.1f ms (%d rows) | footer sums %8.1f ms\n",
                motor, ilkBoyama, sayfa, boyama.min, boyama.max, temel, temelSatir, temelSure.min, temelSure.max, oran,
                oran <= 2.5 ? "within" : "OVER", tamOkuma, tumSatir, toplam);
    f.close();
    dbu_ayar_adoconn(nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // atoi answers 0 for text that is no number, so such an argument ends up as the minimum of
    // 1000.
    if (argc > 1)
        evrakSayisi = std::max(1000, atoi(argv[1]));
    ui::DialogSeam::instance().setScripted(true);
    testsupport::runOnBothEngines(calistir);
    return 0;
}
