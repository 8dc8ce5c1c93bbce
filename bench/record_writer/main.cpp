// Writes 10,000 stock-movement rows (the columns the client's documents write) in one
// transaction through Tdata2 and through the engine's own C API (the statement prepared once, the
// values bound without a conversion that the engine does not need), on SQLite and (when
// VELT_TEST_PG names a server) on PostgreSQL, and prints both rates and their ratio with its goal.
#include "data2.h"

#include "dbupdate/firm_schema.h"
#include "testsupport/test_database.h"
#include "in_turn.h"
#include "raw_engine.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <vector>
#include <cstdio>
#include <memory>

namespace {

constexpr int kRows = 10000;

const QStringList kIntegers{"SIRA", "CHID", "FATURAID", "STOKID", "DEPOID", "ISLEMTIPI", "CFISNO", "DFISNO"};
const QStringList kTexts{"HAROZELKOD", "EVRAKNO", "BIRIM", "BIRIM2", "BIRIMAMBALAJ", "BIRIM2AMBALAJ", "ISLEMTIPIA",
                         "TIP", "EKACIKLAMA", "GC", "ACIKLAMA1"};
const QStringList kNumbers{"MIKTAR", "MIKTAR2", "FATURAFIYAT", "FATURAFIYAT2", "GIRENMIKTAR", "CIKANMIKTAR",
    "MIKTARAMBALAJ", "MIKTAR2AMBALAJ", "GIRENMIKTARAMBALAJ", "CIKANMIKTARAMBALAJ", "KDVORAN", "ISKONTO1ORAN",
    "ISKONTO2ORAN", "KALEMISKONTO1ORAN", "KALEMISKONTO2ORAN", "KALEMISKONTO3ORAN", "TEVKIFATYUZDE", "FIYAT", "FIYAT2",
    "FIYATxMIKTAR", "TOTAL", "CIKANTOTAL", "GIRENTOTAL", "CIKANTUTAR", "GIRENTUTAR", "TUTAR", "KDVMIKTAR",
    "KALEMISKONTO1MIKTAR", "KALEMISKONTO2MIKTAR", "KALEMISKONTO3MIKTAR", "ISKONTO1MIKTAR", "ISKONTO2MIKTAR",
    "TOPLAMISKONTO"};
const QStringList kDates{"TARIH", "FTARIH"};
const QString kFlag = QStringLiteral("DEPOZITO");

// Two characters at most: the narrowest of these columns (TIP, GC) is varchar(2) on PostgreSQL.
QString text(int column, int row) { return QString::number((row + column) % 100); }
double number(int column, int row) { return row * 0.25 + column; }
const QDate kDay(2026, 12, 16);

void collectRow(core::Tdata2& w, int row)
{
    w.listeleriSifirla();
    for (int i = 0; i < kIntegers.size(); ++i)
        w.ekleAlanN(kIntegers[i], row + i);
    for (int i = 0; i < kTexts.size(); ++i)
        w.ekleAlanA(kTexts[i], text(i, row));
    for (int i = 0; i < kNumbers.size(); ++i)
        w.ekleAlanF(kNumbers[i], number(i, row));
    for (const QString& d : kDates)
        w.ekleAlanD(d, kDay);
    w.ekleAlanB(kFlag, row % 2);
}

// The adders alone: the writer's own share of a row, without the database.
double listsOnly(db::Connection& c)
{
    core::Tdata2 w(c);
    QElapsedTimer t;
    t.start();
    for (int row = 0; row < kRows; ++row)
        collectRow(w, row);
    return kRows / (t.nsecsElapsed() / 1e9);
}

double throughWriter(db::Connection& c)
{
    core::Tdata2 w(c);
    QElapsedTimer t;
    t.start();
    db::Transaction tr(c);
    try {
        for (int row = 0; row < kRows; ++row) {
            collectRow(w, row);
            w.stokhareketEkle();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Tdata2: %s\n", e.what());
        return 0;
    }
    if (!tr.commit())
        return 0;
    return kRows / (t.nsecsElapsed() / 1e9);
}

QString insertText(const QString& mark)
{
    const QStringList columns = kIntegers + kTexts + kNumbers + kDates + QStringList{kFlag};
    QStringList marks;
    for (int i = 1; i <= columns.size(); ++i)
        marks << (mark == u"$" ? QStringLiteral("$%1").arg(i) : mark);
    return QStringLiteral("INSERT INTO stokhareket (%1) VALUES (%2)").arg(columns.join(u','), marks.join(u','));
}

// The row as texts, the way libpq sends parameters, written into one buffer kept from row to row
// (numbers by std::to_chars, the shortest exact form): `p` points at each value.
struct RowTexts {
    static constexpr int kRoom = 32; // the longest of these values is far shorter
    std::vector<char> buffer;
    std::vector<const char*> p;
    explicit RowTexts(int count) : buffer(size_t(count) * kRoom), p(size_t(count)) {}
    void fill(int row)
    {
        int k = 0;
        const auto put = [&](auto write) {
            char* at = buffer.data() + size_t(k) * kRoom;
            *write(at, at + kRoom - 1) = 0;
            p[size_t(k++)] = at;
        };
        const auto number = [&](auto v) { put([v](char* a, char* e) { return std::to_chars(a, e, v).ptr; }); };
        const auto literal = [&](const char* t) { put([t](char* a, char*) { return a + qstrlen(qstrcpy(a, t)); }); };
        for (int i = 0; i < kIntegers.size(); ++i)
            number(row + i);
        for (int i = 0; i < kTexts.size(); ++i)
            number((row + i) % 100); // the text of text(i, row)
        for (int i = 0; i < kNumbers.size(); ++i)
            number(::number(i, row));
        literal("2026-12-16 00:00:00");
        literal("2026-12-16 00:00:00");
        number(row % 2);
    }
};

// The raw side keeps its handle over the rounds, as the writer keeps its connection: both then
// write with the file's pages in their cache.
double sqliteRaw(sqlite3* h)
{
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = insertText(QStringLiteral("?")).toUtf8();
    sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr);
    QElapsedTimer t;
    t.start();
    sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (int row = 0; row < kRows; ++row) {
        int p = 1;
        for (int i = 0; i < kIntegers.size(); ++i)
            sqlite3_bind_int(st, p++, row + i);
        for (int i = 0; i < kTexts.size(); ++i) {
            const QByteArray v = text(i, row).toUtf8();
            sqlite3_bind_text(st, p++, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        }
        for (int i = 0; i < kNumbers.size(); ++i)
            sqlite3_bind_double(st, p++, number(i, row));
        for (int i = 0; i < kDates.size(); ++i)
            sqlite3_bind_text(st, p++, "2026-12-16 00:00:00", 19, SQLITE_STATIC);
        sqlite3_bind_int(st, p++, row % 2);
        if (sqlite3_step(st) != SQLITE_DONE) {
            std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(h));
            sqlite3_finalize(st);
            return 0;
        }
        sqlite3_reset(st);
    }
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    const double rate = kRows / (t.nsecsElapsed() / 1e9);
    sqlite3_finalize(st);
    return rate;
}

double postgresRaw(const db::ConnectionText& text)
{
    PGconn* pg = benchraw::connectPostgres(text);
    if (!pg)
        return 0;
    const QByteArray sql = (insertText(QStringLiteral("$")) + QStringLiteral(" RETURNING ID")).toUtf8();
    const int count = int(kIntegers.size() + kTexts.size() + kNumbers.size() + kDates.size() + 1);
    PQclear(PQprepare(pg, "ins", sql.constData(), count, nullptr));
    QElapsedTimer t;
    t.start();
    PQclear(PQexec(pg, "BEGIN"));
    RowTexts texts(count);
    for (int row = 0; row < kRows; ++row) {
        texts.fill(row);
        PGresult* r = PQexecPrepared(pg, "ins", count, texts.p.data(), nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            std::fprintf(stderr, "libpq: %s\n", PQerrorMessage(pg));
            PQclear(r);
            PQfinish(pg);
            return 0;
        }
        PQclear(r);
    }
    PQclear(PQexec(pg, "COMMIT"));
    const double rate = kRows / (t.nsecsElapsed() / 1e9);
    PQfinish(pg);
    return rate;
}

std::unique_ptr<testsupport::TestDatabase> firmDatabase(db::Engine engine)
{
    QString reason;
    auto d = testsupport::TestDatabase::create(engine, &reason);
    if (!d || !dbupdate::createFirmSchema(d->connection(), &reason)) {
        std::printf("%s skipped: %s\n", engine == db::Engine::Sqlite ? "SQLite" : "PostgreSQL", qPrintable(reason));
        return nullptr;
    }
    return d;
}

// Each side runs its rounds on emptied tables, in turn (benchraw::inTurn). The figure is the
// median of the rounds' ratios: a round takes a tenth of a second on SQLite (two on PostgreSQL),
// so both sides of a round meet the same load, and the ratio of the best rounds (printed beside
// it) moved by a fifth from run to run where the median stayed within a twentieth. On SQLite
// both files start each round with an empty journal, so that neither commit copies the
// emptying's pages into the file.
int roundsOf(db::Engine engine) { return engine == db::Engine::Sqlite ? 15 : 11; }

void run(db::Engine engine, const char* name)
{
    auto writer = firmDatabase(engine);
    auto raw = firmDatabase(engine);
    if (!writer || !raw)
        return;
    const double lists = listsOnly(writer->connection());
    sqlite3* rawHandle = nullptr;
    if (engine == db::Engine::Sqlite) {
        raw->connection().close();
        const QString file = db::Connection::sqliteFilePath(db::ConnectionText::parse(raw->connectionText()));
        if (sqlite3_open(file.toUtf8().constData(), &rawHandle) != SQLITE_OK)
            return;
    }
    const auto empty = [&] {
        writer->connection().exec(QStringLiteral("DELETE FROM stokhareket"));
        if (!rawHandle) {
            raw->connection().exec(QStringLiteral("DELETE FROM stokhareket"));
            return;
        }
        writer->connection().exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        sqlite3_exec(rawHandle, "DELETE FROM stokhareket; PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    };
    const benchraw::Rounds r = benchraw::inTurn(
        name, roundsOf(engine),
        [&] {
            empty();
            return throughWriter(writer->connection());
        },
        [&] {
            empty();
            return rawHandle ? sqliteRaw(rawHandle) : postgresRaw(db::ConnectionText::parse(raw->connectionText()));
        },
        false);
    sqlite3_close(rawHandle);
    std::printf("%-10s Tdata2 %8.0f rows/s   raw C API %8.0f rows/s (the best of %d rounds: %.2f)   writer/raw %.2f "
                "(the rounds' median; goal >= 0.85)   (lists alone %.0f rows/s)\n",
                name, r.system, r.raw, roundsOf(engine), r.bestRatio(), r.medianRatio, lists);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf("%d stokhareket rows, %lld columns, one transaction\n", kRows,
                qlonglong(kIntegers.size() + kTexts.size() + kNumbers.size() + kDates.size() + 1));
    run(db::Engine::Sqlite, "SQLite");
    run(db::Engine::Postgres, "PostgreSQL");
    return 0;
}
