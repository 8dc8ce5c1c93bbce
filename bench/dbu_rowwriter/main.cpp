// Writes N rows (default 100,000) of a 15-column table inside one transaction through the VELT_DBU
// field-list writer and through the platform layer directly, on SQLite and (when VELT_TEST_PG is
// set) on PostgreSQL, and prints the rates and the library's added cost.
#include "dbu/velt_dbu.h"

#include "db/connection.h"
#include "db/dialect.h"
#include "testsupport/test_database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const QStringList kColumns{"KOD", "ISIM", "ACIKLAMA", "BIRIM", "GRUP", "MIKTAR", "DEPO", "SIRA", "AKTIF", "SATIS",
                           "FIYAT", "ISKONTO", "KDV", "TARIH", "KTARIHSAAT"};

bool createTable(db::Connection& c)
{
    const db::Dialect& d = c.dialect();
    const QString text = d.columnType(QStringLiteral("nvarchar(40)"));
    const QString number = d.columnType(QStringLiteral("float"));
    const QString date = d.columnType(QStringLiteral("datetime"));
    return c.exec(QStringLiteral("CREATE TABLE bench (%1, KOD %2, ISIM %2, ACIKLAMA %2, BIRIM %2, GRUP %2, "
                                 "MIKTAR int, DEPO int, SIRA int, AKTIF %3, SATIS %3, FIYAT %4, ISKONTO %4, KDV %4, "
                                 "TARIH %5, KTARIHSAAT %5)")
                      .arg(d.identityColumn(QStringLiteral("ID")), text, d.columnType(QStringLiteral("bit")),
                           number, date));
}

// One row's field list through the adders.
void collectRow(int i)
{
    {
        const QByteArray kod = "K" + QByteArray::number(i);
        VELT_DBU_hazirla();
        VELT_DBU_EkleAlanA("KOD", kod.constData());
        VELT_DBU_EkleAlanA("ISIM", "Çay bardağı");
        VELT_DBU_EkleAlanA("ACIKLAMA", "O'Neil's");
        VELT_DBU_EkleAlanA("BIRIM", "ADET");
        VELT_DBU_EkleAlanA("GRUP", "MUTFAK");
        VELT_DBU_EkleAlanN("MIKTAR", i);
        VELT_DBU_EkleAlanN("DEPO", 1);
        VELT_DBU_EkleAlanN("SIRA", -i);
        VELT_DBU_EkleAlanB("AKTIF", 1);
        VELT_DBU_EkleAlanB("SATIS", 0);
        VELT_DBU_EkleAlanF("FIYAT", 12.5 + i);
        VELT_DBU_EkleAlanF("ISKONTO", 0.05);
        VELT_DBU_EkleAlanF("KDV", 18);
        VELT_DBU_EkleAlanD("TARIH", 46000 + i % 365);
        VELT_DBU_EkleAlanDT("KTARIHSAAT", 46000.5 + i % 365);
    }
}

// Building the field lists alone, without writing: the library's own share of a row.
double listsOnly(int rows)
{
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < rows; ++i)
        collectRow(i);
    return double(t.nsecsElapsed()) / 1e9;
}

double viaLibrary(db::Connection& c, int rows)
{
    VELT_DBU_ayar_adoconn(&c);
    QElapsedTimer t;
    t.start();
    VELT_DBU_sqltransection_baslat();
    for (int i = 0; i < rows; ++i) {
        collectRow(i);
        if (VELT_DBU_ekle("bench") <= 0) {
            std::fprintf(stderr, "library insert failed: %s\n", VELT_DBU_ver_sonhata());
            return -1;
        }
    }
    if (VELT_DBU_sqltransection_kontrollubitir() != 1)
        return -1;
    return double(t.nsecsElapsed()) / 1e9;
}

QVariantList rowValues(int i)
{
    // Dates as the field lists bind them: UTC date-times, which need no time-zone lookup.
    static const QDateTime base(QDate(2025, 12, 9), QTime(0, 0), Qt::UTC);
    return {QStringLiteral("K") + QString::number(i), QStringLiteral("Çay bardağı"), QStringLiteral("O'Neil's"),
            QStringLiteral("ADET"), QStringLiteral("MUTFAK"), i, 1, -i, 1, 0, 12.5 + i, 0.05, 18.0,
            base.addDays(i % 365), base.addDays(i % 365).addSecs(43200)};
}

// The platform layer directly: Connection::insert, or (prepared) one VALUES text with '?'.
double viaPlatform(db::Connection& c, int rows, bool fixedText)
{
    QStringList marks;
    for (int i = 0; i < kColumns.size(); ++i)
        marks << QStringLiteral("?");
    const QString text = fixedText ? marks.join(u',') : QString();
    QElapsedTimer t;
    t.start();
    db::Transaction tr(c);
    for (int i = 0; i < rows; ++i) {
        const qint64 id = c.insert(QStringLiteral("bench"), kColumns, rowValues(i), QStringLiteral("ID"), text);
        if (id <= 0) {
            std::fprintf(stderr, "platform insert failed: %s\n", qPrintable(c.lastError()));
            return -1;
        }
    }
    if (!tr.commit())
        return -1;
    return double(t.nsecsElapsed()) / 1e9;
}

// One fresh database per path and round, so that no path writes into another's table.
double timed(db::Engine engine, QString* reason, const std::function<double(db::Connection&)>& path)
{
    bool skip = false;
    auto tdb = testsupport::TestDatabase::create(engine, reason, &skip);
    if (!tdb)
        return -1;
    if (!createTable(tdb->connection())) {
        *reason = tdb->connection().lastError();
        return -1;
    }
    return path(tdb->connection());
}

// Each path runs kRounds times, the paths alternating; the best round of each counts, so that
// neither the order of the paths nor a moment of load on a shared machine decides the ratio.
constexpr int kRounds = 3;

void run(db::Engine engine, const char* name, int rows)
{
    QString reason;
    const std::function<double(db::Connection&)> paths[] = {
        [&](db::Connection& c) { return viaLibrary(c, rows); },
        [&](db::Connection& c) { return viaPlatform(c, rows, false); },
        [&](db::Connection& c) { return viaPlatform(c, rows, true); },
    };
    double best[3] = {0, 0, 0}; // seconds of the fastest round per path
    for (int round = 0; round < kRounds; ++round)
        for (int p = 0; p < 3; ++p) {
            const double seconds = timed(engine, &reason, paths[p]);
            if (seconds <= 0) {
                std::printf("%-9s skipped or failed: %s\n", name, qPrintable(reason));
                return;
            }
            best[p] = round == 0 ? seconds : std::min(best[p], seconds);
        }
    const double library = best[0], platform = std::min(best[1], best[2]);
    std::printf("%-9s %d rows of 15 columns in one transaction, best of %d alternating rounds\n", name, rows,
                kRounds);
    std::printf("          VELT_DBU field lists      %9.0f rows/s\n", rows / library);
    std::printf("          Connection::insert        %9.0f rows/s\n", rows / best[1]);
    std::printf("          insert, VALUES text       %9.0f rows/s\n", rows / best[2]);
    std::printf("          field lists alone         %9.0f rows/s\n", rows / listsOnly(rows));
    std::printf("          library time / fastest platform time %.2f (added cost %+.0f%%; no goal set: figures only)\n",
                library / platform, (library / platform - 1) * 100);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    run(db::Engine::Sqlite, "sqlite", rows);
    if (qEnvironmentVariableIsSet("VELT_TEST_PG"))
        run(db::Engine::Postgres, "postgres", rows);
    else
        std::printf("postgres   skipped: VELT_TEST_PG not set\n");
    return 0;
}
