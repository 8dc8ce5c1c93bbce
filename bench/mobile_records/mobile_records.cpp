// Mobile records: T terminals (default 200) each send M sales invoices of 5 lines (default 50)
// to the online mobile-records extension over loopback, one in ten twice; prints records per
// second, latency median and 99th percentile, checks replies and stored rows, and compares with
// the engine's own C API writing the same rows, one transaction per record, its statements
// prepared once (PostgreSQL: on as many connections side by side as the service may use). Arguments: M, T and
// the number of rounds (default 3), each a raw run and then a service run on fresh databases;
// the best of each is compared.
#include "db/connection.h"
#include "db/connection_text.h"
#include "dbupdate/firm_schema.h"
#include "settings_file.h"
#include "text/cp1254.h"
#include "velt_server_service.h"
#include "raw_engine.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QTime>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kLines = 5;

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The firm's cards: terminals, customers (one each) and kLines stock cards.
bool fillCards(db::Connection& c, int terminals)
{
    for (int i = 1; i <= terminals; ++i)
        if (c.insert(QStringLiteral("terminal"), {QStringLiteral("KOD"), QStringLiteral("ISIM"), QStringLiteral("DEPOID")},
                     {QStringLiteral("T%1").arg(i), QStringLiteral("Terminal %1").arg(i), 1}) <= 0
            || c.insert(QStringLiteral("chtanim"), {QStringLiteral("CHKOD"), QStringLiteral("CHUNVAN")},
                        {QStringLiteral("C%1").arg(i), QStringLiteral("Müşteri %1").arg(i)}) <= 0)
            return false;
    for (int i = 1; i <= kLines; ++i)
        if (c.insert(QStringLiteral("stoktanim"), {QStringLiteral("AMBALAJLIBIRIM")}, {0}) <= 0)
            return false;
    return true;
}

QByteArray record(int terminal, int n)
{
    QString line = QStringLiteral("SF;K;0|%1|%1|B%1-%2æ0æ0æææ|0|0").arg(terminal).arg(n);
    for (int l = 1; l <= kLines; ++l)
        line += QStringLiteral("|%1æ18æ%2æADETæ10,5æ0æxæ0æ0æ0æ").arg(l).arg(l + n % 3);
    return text::toCp1254(line) + "\r\n";
}

struct Figures {
    int records = 0, errors = 0, resendMismatch = 0;
    double perSecond = 0, median = 0, p99 = 0;
};

Figures terminalsRun(quint16 port, int terminals, int perTerminal, QList<qint64>& ids)
{
    QMutex mutex;
    QList<double> latencies;
    std::atomic<int> errors{0}, mismatch{0};
    QList<QThread*> threads;
    QElapsedTimer total;
    total.start();
    for (int t = 1; t <= terminals; ++t) {
        threads << QThread::create([&, t] {
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, port);
            if (!s.waitForConnected(10000)) {
                errors += perTerminal;
                return;
            }
            auto ask = [&](const QByteArray& line) -> QByteArray {
                s.write(line);
                while (!s.canReadLine())
                    if (!s.waitForReadyRead(60000))
                        return {};
                return s.readLine().trimmed();
            };
            for (int n = 0; n < perTerminal; ++n) {
                const QByteArray line = record(t, n);
                QElapsedTimer lt;
                lt.start();
                const QByteArray reply = ask(line);
                const double ms = lt.nsecsElapsed() / 1e6;
                if (!reply.startsWith("OK!")) {
                    ++errors;
                    continue;
                }
                if (n % 10 == 0 && ask(line) != reply)
                    ++mismatch;
                QMutexLocker lock(&mutex);
                latencies << ms;
                ids << reply.mid(3).chopped(1).toLongLong();
            }
            s.write("X\r\n");
            s.waitForBytesWritten(1000);
        });
        threads.last()->start();
    }
    for (QThread* t : threads) {
        while (!t->wait(10))
            QCoreApplication::processEvents(); // the service's listeners run on this thread
        delete t;
    }
    Figures f;
    f.perSecond = latencies.size() / (total.nsecsElapsed() / 1e9);
    std::sort(latencies.begin(), latencies.end());
    const auto pick = [&](double q) {
        return latencies.isEmpty() ? 0.0 : latencies.at(std::min<qsizetype>(latencies.size() - 1, qsizetype(q * latencies.size())));
    };
    f.records = int(latencies.size());
    f.median = pick(0.5);
    f.p99 = pick(0.99);
    f.errors = errors;
    f.resendMismatch = mismatch;
    return f;
}

// The statements of one record as the handler writes them, for the raw C API runs: prepared once
// per connection, the record's values bound to the marks ($1 used twice is one value on both
// engines). The rows carry every column the handler stores, with the same values for the
// bench's records: the header and account movement take their totals and creating user in
// their inserts, as the handler's do. `%NOW%` is the engine's own time.
const char* const kStatements[] = {
    "BEGIN",
    "INSERT INTO carihareket (CHID,ACIKLAMA,ISLEMTIPI,ISLEMTIPIA,EVRAKNO,ODENDIMI,ODENDIMIA,VADETARIH,TARIH,TERMINALID,"
    "ZIYARETID,HAROZELKOD,TIP,BORC,ALACAK,KKULLANICI,KTARIHSAAT) VALUES ($1,'Online Terminal Satış Faturası',1,'Fatura',"
    "$2,0,'Hayır',$3,$3,$1,0,'','F2',$4,0,$5,%NOW%) RETURNING ID",
    "INSERT INTO fatura (CHID,DEPOID,FATURANO,IRSALIYENO,ACIKLAMA,TARIH,VADETARIH,IRSALIYETARIH,SAAT,CH_CHUNVAN,CH_ADRES,"
    "CH_VERGIDAIRESI,CH_VERGINO,CH_ILI,CH_ILCESI,KDVDAHIL,KAPALIFATURA,YAZDIRILDI,CHISLEMID,ISKONTO1ORAN,ISKONTO2ORAN,"
    "ISLEMTIPI,ISLEMTIPIA,HAROZELKOD,OZELKOD,TERMINALID,ZIYARETID,DURUM,DURUMA,FATURATOPLAM,KDVTOPLAM,MATRAHTOPLAM,"
    "KKULLANICI,KTARIHSAAT) VALUES ($1,1,$2,$2,'Online Terminal Satış Faturası',$3,$3,$3,$4,$5,'','','','','',0,0,0,$6,"
    "0,0,2,'Satış','','',$1,0,1,'Faal',$7,$8,$9,$10,%NOW%) RETURNING ID",
    "INSERT INTO stokhareket (STOKID,DEPOID,ISLEMTIPI,ISLEMTIPIA,ACIKLAMA1,EVRAKNO,CHID,CHISLEMID,FATURAID,BIRIM,BIRIM2,"
    "FIYAT,FIYAT2,MIKTAR,MIKTAR2,TUTAR,TARIH,FTARIH,KDVORAN,KDVMIKTAR,ISKONTO1ORAN,ISKONTO2ORAN,ISKONTO1MIKTAR,"
    "ISKONTO2MIKTAR,KALEMISKONTO1ORAN,KALEMISKONTO2ORAN,KALEMISKONTO3ORAN,KALEMISKONTO1MIKTAR,KALEMISKONTO2MIKTAR,"
    "KALEMISKONTO3MIKTAR,SONKULLANMAID,TOPLAMISKONTO,TOTAL,CFISNO,DFISNO,OFISNO,CIKANMIKTAR,GIRENMIKTAR,GC,FIYATxMIKTAR,"
    "FATURAFIYAT,FATURAFIYAT2,GIRENTOTAL,CIKANTOTAL,GIRENTUTAR,CIKANTUTAR,BIRIMAMBALAJ,BIRIM2AMBALAJ,MIKTARAMBALAJ,"
    "MIKTAR2AMBALAJ,GIRENMIKTARAMBALAJ,CIKANMIKTARAMBALAJ,HAROZELKOD,TIP) VALUES ($1,1,2,'Fatura',"
    "'Online Terminal Satış İrsaliyesi',$2,$3,$4,$5,'ADET','ADET',10.5,10.5,$6,$6,$7,$8,$8,18,$9,0,0,0,0,0,0,0,0,0,0,0,0,"
    "$10,0,0,0,$6,0,'Çıkış',$7,10.5,10.5,0,$10,0,$7,'','',0,0,0,0,'','F2')",
    "COMMIT"};
enum Statement { Begin, Movement, Header, Line, Commit };

// A statement's text for an engine: its own time in place of %NOW%.
QByteArray statementText(const char* sql, bool postgres)
{
    return QByteArray(sql).replace("%NOW%", postgres ? "LOCALTIMESTAMP(0)" : "datetime('now', 'localtime')");
}

// One connection's statements: `exec` runs one with its values (integers, reals, or texts) and
// answers the ID it returned (or 0).
using Exec = std::function<qint64(Statement, std::initializer_list<QVariant>)>;

double r2(double x) { return std::round(x * 100) / 100; }

// The records r = first, first + step, ... of a raw run, one transaction each; line l of record r
// has the quantity the bench's terminals send (l + r % 3), at 10.5 with 18% VAT.
void rawRecords(int first, int step, int records, const Exec& exec)
{
    const QString day = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
    for (int r = first; r < records; r += step) {
        const QString no = QStringLiteral("R%1").arg(r);
        const qint64 c = r % 200 + 1;
        const QString user = QStringLiteral("T%1").arg(c);
        double brut = 0, net = 0;
        for (int l = 1; l <= kLines; ++l) {
            net += 10.5 * (l + r % 3);
            brut += 10.5 * (l + r % 3) * 1.18;
        }
        exec(Begin, {});
        const qint64 m = exec(Movement, {c, no, day, r2(brut), user});
        const QString time = QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
        const qint64 h = exec(Header, {c, no, day, time, QStringLiteral("Müşteri %1").arg(c), m, r2(brut),
                                       r2(brut - net), r2(net), user});
        for (int l = 1; l <= kLines; ++l) {
            const double q = l + r % 3;
            const double amount = r2(10.5 * q);
            const double vat = r2(amount * 0.18);
            exec(Line, {l, no, c, m, h, q, amount, day, vat, r2(amount + vat)});
        }
        exec(Commit, {});
    }
}

double sqliteRaw(const QString& file, int records)
{
    sqlite3* h = nullptr;
    if (sqlite3_open(file.toUtf8().constData(), &h) != SQLITE_OK)
        return 0;
    sqlite3_exec(h, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    const QByteArray sync = qgetenv("VELT_SQLITE_SYNCHRONOUS").trimmed().toUpper();
    if (!sync.isEmpty())
        sqlite3_exec(h, ("PRAGMA synchronous=" + sync).constData(), nullptr, nullptr, nullptr);
    std::vector<sqlite3_stmt*> prepared;
    for (const char* sql : kStatements) {
        sqlite3_stmt* st = nullptr;
        const QByteArray text = qstrcmp(sql, "BEGIN") == 0 ? QByteArray("BEGIN IMMEDIATE") : statementText(sql, false);
        if (sqlite3_prepare_v2(h, text.constData(), -1, &st, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "sqlite3: %s\n", sqlite3_errmsg(h));
        prepared.push_back(st);
    }
    QElapsedTimer t;
    t.start();
    rawRecords(0, 1, records, [&](Statement s, std::initializer_list<QVariant> values) -> qint64 {
        sqlite3_stmt* st = prepared[s];
        int i = 1;
        for (const QVariant& v : values) {
            if (v.metaType().id() == QMetaType::QString) {
                const QByteArray b = v.toString().toUtf8();
                sqlite3_bind_text(st, i++, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            } else if (v.metaType().id() == QMetaType::Double) {
                sqlite3_bind_double(st, i++, v.toDouble());
            } else {
                sqlite3_bind_int64(st, i++, v.toLongLong());
            }
        }
        qint64 id = 0;
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW)
            id = sqlite3_column_int64(st, 0);
        else if (rc != SQLITE_DONE)
            std::fprintf(stderr, "sqlite3: %s\n", sqlite3_errmsg(h));
        sqlite3_reset(st);
        return id;
    });
    const double rate = records / (t.nsecsElapsed() / 1e9);
    for (sqlite3_stmt* st : prepared)
        sqlite3_finalize(st);
    sqlite3_close(h);
    return rate;
}

PGconn* postgresConnection(const db::ConnectionText& text)
{
    PGconn* pg = benchraw::connectPostgres(text);
    if (!pg)
        return nullptr;
    for (int i = 0; i < int(std::size(kStatements)); ++i)
        PQclear(PQprepare(pg, QByteArray::number(i).constData(), statementText(kStatements[i], true).constData(), 0, nullptr));
    return pg;
}

// The server takes writers side by side: the records are shared out over as many connections as
// the service may open for its TCP extensions, each on a thread of its own.
double postgresRaw(const db::ConnectionText& text, int records, int connections)
{
    std::vector<PGconn*> pgs;
    for (int i = 0; i < connections; ++i)
        if (PGconn* pg = postgresConnection(text))
            pgs.push_back(pg);
    if (int(pgs.size()) != connections) {
        for (PGconn* pg : pgs)
            PQfinish(pg);
        return 0;
    }
    QElapsedTimer t;
    t.start();
    QList<QThread*> threads;
    for (int i = 0; i < connections; ++i) {
        PGconn* pg = pgs[size_t(i)];
        threads << QThread::create([=] {
            rawRecords(i, connections, records, [pg](Statement s, std::initializer_list<QVariant> values) -> qint64 {
                QByteArray texts[10];
                const char* p[10];
                int n = 0;
                for (const QVariant& v : values) {
                    texts[n] = v.toString().toUtf8();
                    p[n] = texts[n].constData();
                    ++n;
                }
                PGresult* r = PQexecPrepared(pg, QByteArray::number(int(s)).constData(), n, p, nullptr, nullptr, 0);
                if (PQresultStatus(r) != PGRES_TUPLES_OK && PQresultStatus(r) != PGRES_COMMAND_OK)
                    std::fprintf(stderr, "libpq: %s\n", PQresultErrorMessage(r));
                const qint64 id = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? atoll(PQgetvalue(r, 0, 0)) : 0;
                PQclear(r);
                return id;
            });
        });
        threads.last()->start();
    }
    for (QThread* th : threads) {
        th->wait();
        delete th;
    }
    const double rate = records / (t.nsecsElapsed() / 1e9);
    for (PGconn* pg : pgs)
        PQfinish(pg);
    return rate;
}

// The firm text of the settings file for a connection text.
QString firmText(const QString& connectionText)
{
    const db::ConnectionText t = db::ConnectionText::parse(connectionText);
    return QStringLiteral("VELTSERVERFIRMA|1|1|") + t.server() + u'|' + t.value(QStringLiteral("Initial Catalog")) + u'|'
           + t.value(QStringLiteral("User ID")) + u'|' + t.value(QStringLiteral("Password"))
           + QStringLiteral("|1|BENCH|Bench|2026|0|0000|0|");
}

bool firmDatabase(const QString& text, int terminals)
{
    QString error;
    db::Connection c;
    if (!db::Connection::createDatabase(text, &error) || !c.open(text) || !dbupdate::createFirmSchema(c, &error)
        || !fillCards(c, terminals)) {
        std::fprintf(stderr, "firm database: %s %s\n", qPrintable(error), qPrintable(c.lastError()));
        return false;
    }
    return true;
}

// Runs the terminals against the service over the firm database and checks what was stored.
// Answers the service's records per second, or -1 when a check failed.
double serviceRun(const QString& text, int terminals, int perTerminal)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("PLG")));
    QFile::copy(QStringLiteral(VELT_BENCH_PLUGIN), dir.filePath(QStringLiteral("PLG/VELT_TCPEXT_VELT4MOBILONLINE.so")));
    server::ServiceOptions options;
    options.folder = dir.path();
    options.adminPort = freePort();
    options.clientPort = freePort();
    options.adminAddress = options.clientAddress = options.tcpAddress = QHostAddress::LocalHost;
    options.tcpLimits.maxPerAddress = 0; // every terminal of the run comes from loopback
    options.tcpLimits.maxConnections = 0;
    const quint16 port = freePort();
    const server::SettingsFileFormat format(options.settingsFiles());
    format.write(dir.filePath(QStringLiteral("Firma.VELTSYS")), {firmText(text)});
    format.write(dir.filePath(QStringLiteral("TcpServer.VELTSYS")),
                 {QStringLiteral("VELTSERVERTCPSERVIS|FIRMA=1|PORT=%1|OTOMATIKBASLAT=1|DLL=VELT_TCPEXT_VELT4MOBILONLINE.dll|").arg(port)});
    server::VeltServerService service(options);
    service.start();
    QElapsedTimer wait;
    wait.start();
    for (QTcpSocket probe; wait.elapsed() < 10000; QThread::msleep(50)) {
        QCoreApplication::processEvents();
        probe.connectToHost(QHostAddress::LocalHost, port);
        if (probe.waitForConnected(200))
            break;
    }
    QList<qint64> ids;
    const Figures f = terminalsRun(port, terminals, perTerminal, ids);
    service.stop();

    db::Connection c;
    c.open(text);
    const qint64 headers = c.scalar(QStringLiteral("SELECT COUNT(*) FROM fatura")).toLongLong();
    const qint64 lines = c.scalar(QStringLiteral("SELECT COUNT(*) FROM stokhareket")).toLongLong();
    const qint64 expected = qint64(terminals) * perTerminal;
    QList<qint64> distinct = ids;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    const qint64 lost = std::max<qint64>(0, expected - headers);
    const qint64 duplicated = std::max<qint64>(0, headers - expected) + (ids.size() - distinct.size());
    std::printf("  service: %.1f records per second   latency median %.2f ms, p99 %.2f ms   (%d database "
                "connections at most)\n",
                f.perSecond, f.median, f.p99, options.tcpDatabaseConnections);
    std::printf("    replies not OK: %d, resends answered with another ID: %d\n", f.errors, f.resendMismatch);
    std::printf("    stored: %lld headers, %lld lines; lost %lld, duplicated %lld\n", headers, lines, lost, duplicated);
    const bool ok = f.errors == 0 && f.resendMismatch == 0 && lost == 0 && duplicated == 0 && lines == expected * kLines;
    return ok ? f.perSecond : -1;
}

// One engine's rounds: each makes fresh firm databases (`made` answers the raw and the service
// database's connection texts, `dropped` removes them), runs the raw C API and then the
// service, and the best of each counts, so that a slow moment of the shared disk does not
// decide the figure. False when a check of a round failed.
bool engineRounds(const QString& engine, double goal, int rounds, int terminals, int perTerminal,
                  const std::function<bool(int round, QString* raw, QString* service)>& made,
                  const std::function<double(const QString& raw, int records)>& rawRun,
                  const std::function<void()>& dropped)
{
    std::printf("%s: %d terminals x %d invoices of %d lines (one in ten sent twice), %d rounds\n", qPrintable(engine),
                terminals, perTerminal, kLines, rounds);
    double bestRaw = 0, bestService = 0;
    bool ok = true;
    for (int r = 1; r <= rounds && ok; ++r) {
        QString raw, service;
        if (!made(r, &raw, &service)) {
            dropped();
            ok = false;
            break;
        }
        const double base = rawRun(raw, terminals * perTerminal);
        std::printf("  round %d: raw C API: %.1f records per second\n", r, base);
        const double rate = serviceRun(service, terminals, perTerminal);
        std::printf("    this round's ratio %.2f\n", base > 0 ? rate / base : 0.0);
        dropped();
        ok = rate >= 0 && base > 0;
        bestRaw = std::max(bestRaw, base);
        bestService = std::max(bestService, rate);
    }
    std::printf("  best of rounds: service %.1f, raw C API baseline %.1f records per second; ratio %.2f (goal >= %.2f)\n",
                bestService, bestRaw, bestRaw > 0 ? bestService / bestRaw : 0.0, goal);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int perTerminal = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
    const int terminals = argc > 2 ? std::max(1, atoi(argv[2])) : 200;
    const int rounds = argc > 3 ? std::max(1, atoi(argv[3])) : 3;

    std::unique_ptr<QTemporaryDir> dir;
    const auto sqliteMade = [&](int, QString* raw, QString* service) {
        dir = std::make_unique<QTemporaryDir>();
        *service = QStringLiteral("Provider=QSQLITE;Initial Catalog=firma;Data Source=sqlite:") + dir->path();
        *raw = QStringLiteral("Provider=QSQLITE;Initial Catalog=ham;Data Source=sqlite:") + dir->path();
        return firmDatabase(*service, terminals) && firmDatabase(*raw, terminals);
    };
    const auto sqliteRawRun = [](const QString& raw, int records) {
        return sqliteRaw(db::Connection::sqliteFilePath(db::ConnectionText::parse(raw)), records);
    };
    bool ok = engineRounds(QStringLiteral("SQLite"), 0.70, rounds, terminals, perTerminal, sqliteMade, sqliteRawRun,
                           [&] { dir.reset(); });

    const QString pg = QString::fromLocal8Bit(qgetenv("VELT_BENCH_PG"));
    if (pg.isEmpty()) {
        std::printf("PostgreSQL skipped: set VELT_BENCH_PG\n");
        return ok ? 0 : 1;
    }
    QString pgRaw, pgService;
    const auto pgMade = [&](int round, QString* raw, QString* service) {
        db::ConnectionText text = db::ConnectionText::parse(pg);
        const QString base = QStringLiteral("velt_mobile_%1_%2_").arg(QCoreApplication::applicationPid()).arg(round);
        text.setValue(QStringLiteral("Initial Catalog"), base + QStringLiteral("raw"));
        *raw = pgRaw = text.toString();
        text.setValue(QStringLiteral("Initial Catalog"), base + QStringLiteral("firm"));
        *service = pgService = text.toString();
        return firmDatabase(pgRaw, terminals) && firmDatabase(pgService, terminals);
    };
    const auto pgDropped = [&] {
        db::Connection::dropDatabase(pgRaw);
        db::Connection::dropDatabase(pgService);
    };
    const auto pgRawRun = [](const QString& raw, int records) {
        return postgresRaw(db::ConnectionText::parse(raw), records, server::ServiceOptions().tcpDatabaseConnections);
    };
    ok &= engineRounds(QStringLiteral("PostgreSQL"), 0.50, rounds, terminals, perTerminal, pgMade, pgRawRun, pgDropped);
    return ok ? 0 : 1;
}
