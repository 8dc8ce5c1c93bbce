// Invoice save: on a firm database of 2,000 stock cards, 500 accounts, one warehouse and 20,000
// stored invoices, saves N new 10-line sales invoices (default 2,000; one line discount, VAT
// excluded) through InvoiceStore, one transaction each, then re-saves a quarter of them. The
// baseline is the engine's own C API inserting the same rows with the same values (movement,
// header, ten stock rows and the movement's ISLEMID), one transaction each, with the journal
// mode and synchronous setting db::Connection uses, each statement prepared once and its values
// bound by their type (SQLite) or as the texts libpq sends (PostgreSQL). Rounds (default 3) run on fresh databases;
// the best of each is compared. PostgreSQL runs too when VELT_BENCH_PG names a server.
#include "invoices/invoice_lines.h"
#include "invoices/invoice_rows.h"
#include "invoices/invoice_store.h"

#include "db/connection.h"
#include "db/connection_text.h"
#include "dbupdate/firm_schema.h"
#include "raw_engine.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

using namespace invoices;

namespace {

constexpr int kLines = 10;

QString s(const char* t) { return QString::fromUtf8(t); }

// Invoice n: account, ten stock lines of 1..10 pieces with a 5 % line discount at VAT 18.
void fill(InvoiceStore& f, int n)
{
    f.yeniEvrak(s("F2"));
    InvoiceValues& v = f.degerler();
    v.cariId = n % 500 + 1;
    v.faturaNo = s("B%1").arg(n);
    v.tarih = v.irsaliyeTarih = v.vadeTarih = QDate(2026, 5, 1);
    v.depoId = 1;
    db::Dataset& rx = f.rx();
    for (int k = 0; k < kLines; ++k) {
        rx.append({StokKalemi, k + 1, (n * kLines + k) % 2000 + 1, 0});
        for (const auto& [alan, deger] : QList<QPair<const char*, QVariant>>{
                 {"MIKTAR", k + 1}, {"MIKTAR2", k + 1}, {"FIYAT", 12.5}, {"FIYAT2", 12.5}, {"TUTAR", 12.5 * (k + 1)},
                 {"KDVYUZDE", 18}, {"KI1", 5}, {"KI2", 0}, {"KI3", 0}, {"BIRIM", s("Adet")}, {"BIRIM2", s("Adet")}})
            rx.setValue(s(alan), deger);
    }
    f.toplamlariYenile();
}

// The rows of invoice n as the store writes them: movement, header, lines.
struct Rows {
    QVariantMap movement, header;
    QList<QVariantMap> lines;
};

Rows rowsOf(db::Connection& c, int n)
{
    InvoiceStore f(c);
    fill(f, n);
    Rows r;
    r.movement = kolonlariSec(SatirTuru::Hareket, hareketDegerleri(f.degerler(), f.toplamlar(), 0), true);
    r.movement.insert(s("KKULLANICI"), s("bench"));
    r.header = kolonlariSec(SatirTuru::Baslik, baslikDegerleri(f.degerler(), f.toplamlar(), 0, s("12:00:00")), true);
    r.header.insert(s("KKULLANICI"), s("bench"));
    for (int k = 0; k < kLines; ++k)
        r.lines << kolonlariSec(SatirTuru::Stok, stokSatiri(f.degerler(), f.rx(), k, k + 1, 0), true);
    return r;
}

// One engine's C API: run one of the texts below with its values and answer the first value of
// the row it returns (0 without one). Each engine keeps its statements prepared, one per text.
using Exec = std::function<qint64(int statement, const QVariantList& values)>;

QByteArray insertSql(const QString& table, const QVariantMap& row, bool returning, bool stamp)
{
    QStringList marks;
    for (int i = 1; i <= row.size(); ++i)
        marks << s("$%1").arg(i);
    const QString stampColumn = stamp ? s(", KTARIHSAAT") : QString(), stampValue = stamp ? s(", CURRENT_TIMESTAMP") : QString();
    return (s("INSERT INTO %1 (%2%3) VALUES (%4%5)").arg(table, row.keys().join(u','), stampColumn, marks.join(u','), stampValue)
            + (returning ? s(" RETURNING ID") : QString()))
        .toUtf8();
}

// The statements of an invoice, the same for every invoice (a row's columns are its map's keys).
enum Statement { Begin, Movement, MovementLink, Header, Line, Commit };

QList<QByteArray> statementTexts(Rows r)
{
    r.header.insert(s("CHISLEMID"), 0);
    r.lines.first().insert(s("FATURAID"), 0);
    return {"BEGIN", insertSql(s("carihareket"), r.movement, true, true),
            "UPDATE carihareket SET ISLEMID=$1 WHERE ID=$1", insertSql(s("fatura"), r.header, true, true),
            insertSql(s("stokhareket"), r.lines.first(), false, false), "COMMIT"};
}

// A row's values in the order of its statement's marks, dates as the ISO text both engines store.
QVariantList valuesOf(const QVariantMap& row)
{
    QVariantList p;
    for (const QVariant& v : row)
        p << (v.metaType().id() == QMetaType::QDateTime ? QVariant(v.toDateTime().toString(s("yyyy-MM-dd hh:mm:ss"))) : v);
    return p;
}

double rawRun(db::Connection& c, int invoices, const Exec& exec)
{
    // The rows and their values are made before the clock starts: the baseline times the writes alone.
    QList<Rows> all;
    for (int n = 0; n < invoices; ++n)
        all << rowsOf(c, n);
    QList<QVariantList> movements, headers, lines;
    for (const Rows& r : all) {
        movements << valuesOf(r.movement);
        Rows withKeys = r;
        withKeys.header.insert(s("CHISLEMID"), 0);
        headers << valuesOf(withKeys.header);
        for (QVariantMap line : r.lines) {
            line.insert(s("FATURAID"), 0);
            lines << valuesOf(line);
        }
    }
    // Where the keys the run learns go among the header's and a line's values.
    QVariantMap probeHeader = all.first().header, probeLine = all.first().lines.first();
    probeHeader.insert(s("CHISLEMID"), 0);
    probeLine.insert(s("FATURAID"), 0);
    const qsizetype linkAt = probeHeader.keys().indexOf(s("CHISLEMID"));
    const qsizetype invoiceAt = probeLine.keys().indexOf(s("FATURAID"));
    QElapsedTimer t;
    t.start();
    for (int n = 0; n < invoices; ++n) {
        exec(Begin, {});
        const qint64 ch = exec(Movement, movements[n]);
        exec(MovementLink, {ch});
        headers[n][linkAt] = ch;
        const qint64 id = exec(Header, headers[n]);
        for (int k = 0; k < kLines; ++k) {
            QVariantList& line = lines[n * kLines + k];
            line[invoiceAt] = id;
            exec(Line, line);
        }
        exec(Commit, {});
    }
    return invoices / (t.nsecsElapsed() / 1e9);
}

// The SQLite side binds each value by its type, as an application written for the engine would.
void sqliteBind(sqlite3_stmt* st, int index, const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Bool: sqlite3_bind_int64(st, index, v.toLongLong()); break;
    case QMetaType::Double: sqlite3_bind_double(st, index, v.toDouble()); break;
    default:
        if (v.isNull()) {
            sqlite3_bind_null(st, index);
        } else {
            const QByteArray b = v.toString().toUtf8();
            sqlite3_bind_text(st, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        }
    }
}

double sqliteRaw(db::Connection& c, const QString& file, int invoices)
{
    sqlite3* h = nullptr;
    if (sqlite3_open(file.toUtf8().constData(), &h) != SQLITE_OK)
        return 0;
    sqlite3_exec(h, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    const QByteArray sync = qgetenv("VELT_SQLITE_SYNCHRONOUS").trimmed().toUpper();
    if (!sync.isEmpty())
        sqlite3_exec(h, ("PRAGMA synchronous=" + sync).constData(), nullptr, nullptr, nullptr);
    std::vector<sqlite3_stmt*> prepared;
    for (const QByteArray& sql : statementTexts(rowsOf(c, 0))) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, sql == "BEGIN" ? "BEGIN IMMEDIATE" : sql.constData(), -1, &st, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "sqlite3: %s\n", sqlite3_errmsg(h));
        prepared.push_back(st);
    }
    const double rate = rawRun(c, invoices, [&](int statement, const QVariantList& p) -> qint64 {
        sqlite3_stmt* st = prepared[size_t(statement)];
        qint64 id = 0;
        for (int i = 0; i < p.size(); ++i)
            sqliteBind(st, i + 1, p[i]);
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW)
            id = sqlite3_column_int64(st, 0);
        else if (rc != SQLITE_DONE)
            std::fprintf(stderr, "sqlite3: %s\n", sqlite3_errmsg(h));
        sqlite3_reset(st);
        return id;
    });
    for (sqlite3_stmt* st : prepared)
        sqlite3_finalize(st);
    sqlite3_close(h);
    return rate;
}

double postgresRaw(db::Connection& c, const db::ConnectionText& text, int invoices)
{
    PGconn* pg = benchraw::connectPostgres(text);
    if (!pg)
        return 0;
    const QList<QByteArray> texts = statementTexts(rowsOf(c, 0));
    for (int i = 0; i < texts.size(); ++i)
        PQclear(PQprepare(pg, QByteArray::number(i).constData(), texts[i].constData(), 0, nullptr));
    const double rate = rawRun(c, invoices, [pg](int statement, const QVariantList& p) -> qint64 {
        // libpq takes parameters as texts, in the form the server reads.
        QList<QByteArray> texts;
        QList<const char*> values;
        for (const QVariant& v : p)
            texts << (v.isNull() ? QByteArray() : v.metaType().id() == QMetaType::Double
                          ? QByteArray::number(v.toDouble(), 'g', 17) : v.toString().toUtf8());
        for (qsizetype i = 0; i < p.size(); ++i)
            values << (p[i].isNull() ? nullptr : texts[i].constData());
        PGresult* r = PQexecPrepared(pg, QByteArray::number(statement).constData(), int(p.size()), values.constData(),
                                     nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK && PQresultStatus(r) != PGRES_COMMAND_OK)
            std::fprintf(stderr, "libpq: %s\n", PQresultErrorMessage(r));
        const qint64 id = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? atoll(PQgetvalue(r, 0, 0)) : 0;
        PQclear(r);
        return id;
    });
    PQfinish(pg);
    return rate;
}

// The store's figures: new invoices per second, then re-saves per second of a quarter of them.
// Negative when a check failed.
QPair<double, double> storeRun(db::Connection& c, int invoices)
{
    QList<qint64> ids;
    QElapsedTimer t;
    t.start();
    for (int n = 0; n < invoices; ++n) {
        InvoiceStore f(c);
        fill(f, n);
        if (!f.yeniKaydet(s("bench"))) {
            std::fprintf(stderr, "save: %s\n", qPrintable(f.hata()));
            return {-1, -1};
        }
        ids << f.id();
    }
    const double yeni = invoices / (t.nsecsElapsed() / 1e9);
    const int resaves = std::max(1, invoices / 4);
    t.restart();
    for (int i = 0; i < resaves; ++i) {
        InvoiceStore f(c);
        if (!f.yukle(ids[i]))
            return {-1, -1};
        InvoiceStore kaynak(c);
        fill(kaynak, i);
        f.rx() = kaynak.rx();
        f.toplamlariYenile();
        if (!f.duzeltKaydet(s("bench"))) {
            std::fprintf(stderr, "re-save: %s\n", qPrintable(f.hata()));
            return {-1, -1};
        }
    }
    const double duzelt = resaves / (t.nsecsElapsed() / 1e9);
    const qint64 lines = c.scalar(s("SELECT COUNT(*) FROM stokhareket WHERE FATURAID>0 AND EVRAKNO LIKE 'B%'")).toLongLong();
    if (lines != qint64(invoices) * kLines) {
        std::fprintf(stderr, "stored %lld lines, expected %lld\n", lines, qint64(invoices) * kLines);
        return {-1, -1};
    }
    return {yeni, duzelt};
}

// A fresh firm database with the cards and the stored invoices.
bool firmDatabase(const QString& text)
{
    QString error;
    db::Connection c;
    if (!db::Connection::createDatabase(text, &error) || !c.open(text) || !dbupdate::createFirmSchema(c, &error)) {
        std::fprintf(stderr, "firm database: %s %s\n", qPrintable(error), qPrintable(c.lastError()));
        return false;
    }
    const char* counts = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<%1) ";
    const QStringList fills = {
        s(counts).arg(2000) + s("INSERT INTO stoktanim (STOKKOD, STOKISIM, BIRIM) SELECT 'S'||i, 'Stok '||i, 'Adet' FROM n"),
        s(counts).arg(500) + s("INSERT INTO chtanim (CHKOD, CHUNVAN) SELECT 'C'||i, 'Cari '||i FROM n"),
        s("INSERT INTO depotanim (DEPOKOD, DEPOISIM) VALUES ('D1', 'Merkez')"),
        s(counts).arg(20000) + s("INSERT INTO carihareket (CHID, TIP, ISLEMTIPI, BORC, EVRAKNO, TARIH) "
                                 "SELECT i%500+1, 'F2', 1, 100, 'E'||i, '2026-01-01 00:00:00' FROM n"),
        s(counts).arg(20000) + s("INSERT INTO fatura (CHID, FATURANO, ISLEMTIPI, DURUM, CHISLEMID, TARIH) "
                                 "SELECT i%500+1, 'E'||i, 2, 1, i, '2026-01-01 00:00:00' FROM n"),
        s(counts).arg(20000 * kLines) + s("INSERT INTO stokhareket (STOKID, DEPOID, FATURAID, MIKTAR, TUTAR, EVRAKNO, "
                                          "ISLEMTIPI, GC) SELECT i%2000+1, 1, (i-1)/10+1, 1, 10, 'E', 2, 'Çıkış' FROM n"),
        s("UPDATE carihareket SET ISLEMID=ID"),
    };
    for (const QString& sql : fills)
        if (!c.exec(sql)) {
            std::fprintf(stderr, "fill: %s\n", qPrintable(c.lastError()));
            return false;
        }
    return true;
}

// One engine's rounds over fresh databases from `made` (store database, raw database).
bool engineRounds(const QString& engine, int rounds, int invoices,
                  const std::function<bool(int, QString*, QString*)>& made,
                  const std::function<double(db::Connection&, const QString&, int)>& raw, const std::function<void()>& dropped)
{
    std::printf("%s: %d new 10-line sales invoices, %d re-saved, %d rounds\n", qPrintable(engine), invoices,
                std::max(1, invoices / 4), rounds);
    double bestRaw = 0, bestNew = 0, bestResave = 0;
    for (int r = 1; r <= rounds; ++r) {
        QString storeText, rawText;
        if (!made(r, &storeText, &rawText))
            return false;
        db::Connection c, rc;
        c.open(storeText);
        rc.open(rawText);
        const double base = raw(rc, rawText, invoices);
        const auto [yeni, duzelt] = storeRun(c, invoices);
        c.close();
        rc.close();
        dropped();
        if (yeni < 0)
            return false;
        std::printf("  round %d: raw C API %.1f, InvoiceStore %.1f new (ratio %.2f), %.1f re-saves per second\n", r,
                    base, yeni, base > 0 ? yeni / base : 0.0, duzelt);
        bestRaw = std::max(bestRaw, base);
        bestNew = std::max(bestNew, yeni);
        bestResave = std::max(bestResave, duzelt);
    }
    std::printf("  best of rounds: InvoiceStore %.1f, raw C API %.1f invoices per second; ratio %.2f (goal >= 0.25); "
                "re-saves %.1f per second\n",
                bestNew, bestRaw, bestRaw > 0 ? bestNew / bestRaw : 0.0, bestResave);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int invoices = argc > 1 ? std::max(4, atoi(argv[1])) : 2000;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 3;

    std::unique_ptr<QTemporaryDir> dir;
    const auto sqliteMade = [&](int, QString* store, QString* raw) {
        dir = std::make_unique<QTemporaryDir>();
        *store = s("Provider=QSQLITE;Initial Catalog=firma;Data Source=sqlite:") + dir->path();
        *raw = s("Provider=QSQLITE;Initial Catalog=ham;Data Source=sqlite:") + dir->path();
        return firmDatabase(*store) && firmDatabase(*raw);
    };
    const auto sqliteRawRun = [](db::Connection& c, const QString& raw, int n) {
        return sqliteRaw(c, db::Connection::sqliteFilePath(db::ConnectionText::parse(raw)), n);
    };
    bool ok = engineRounds(s("SQLite"), rounds, invoices, sqliteMade, sqliteRawRun, [&] { dir.reset(); });

    const QString pg = QString::fromLocal8Bit(qgetenv("VELT_BENCH_PG"));
    if (pg.isEmpty()) {
        std::printf("PostgreSQL skipped: set VELT_BENCH_PG\n");
        return ok ? 0 : 1;
    }
    QString pgStore, pgRaw;
    const auto pgMade = [&](int round, QString* store, QString* raw) {
        db::ConnectionText text = db::ConnectionText::parse(pg);
        const QString base = s("velt_invoice_%1_%2_").arg(QCoreApplication::applicationPid()).arg(round);
        text.setValue(s("Initial Catalog"), base + s("store"));
        *store = pgStore = text.toString();
        text.setValue(s("Initial Catalog"), base + s("raw"));
        *raw = pgRaw = text.toString();
        return firmDatabase(pgStore) && firmDatabase(pgRaw);
    };
    const auto pgDropped = [&] {
        db::Connection::dropDatabase(pgStore);
        db::Connection::dropDatabase(pgRaw);
    };
    const auto pgRawRun = [](db::Connection& c, const QString& raw, int n) {
        return postgresRaw(c, db::ConnectionText::parse(raw), n);
    };
    ok &= engineRounds(s("PostgreSQL"), rounds, invoices, pgMade, pgRawRun, pgDropped);
    return ok ? 0 : 1;
}
