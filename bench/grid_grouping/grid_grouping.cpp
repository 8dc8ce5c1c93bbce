// Benchmark of the grid's grouping layer: N rows in a SQLite file, read into a dataset, then
// grouped by two text columns (about 1,000 and 20 values) with a sum and a count. Prints the time
// from the rows' query to the grouped grid's first paint (and the grouping alone), and the
// baseline: the same groups and sums by GROUP BY ... ORDER BY read through the sqlite3 C API.
#include "db/connection.h"
#include "db/dataset.h"
#include "grid/grid_model.h"
#include "grid/group_model.h"
#include "grid/group_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QVector>

#include <sqlite3.h>

#include <cstdio>

namespace {

// Returns false at the first statement that fails, so the insert never runs on a missing table.
// 7919 shares no factor with 1000, so any 1,000 rows in a row hit each CARI value once but in
// scattered order, while DEPO stays the same for runs of seven rows. Row 8 gets CARİ 352 (63352 %
// 1000), Depo 1 (8 / 7) and TUTAR 0.08.
bool uret(db::Connection& c, int n)
{
    return c.exec("CREATE TABLE hareket (ID integer, CARI varchar(20), DEPO varchar(20), TUTAR double precision)")
           && c.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                    "INSERT INTO hareket SELECT i, 'CARİ ' || (i * 7919 % 1000), 'Depo ' || (i / 7 % 20), "
                                    "i * 0.01 FROM n")
                         .arg(n));
}

struct Grup {
    QString cari, depo;
    double toplam;
    qint64 sayi;
};

// The clock covers opening the file, preparing, stepping, converting each text to QString and
// closing, so the baseline also ends with its groups held in memory.
qint64 hamGruplama(const QString& dosya, int* grupSayisi)
{
    QElapsedTimer saat;
    saat.start();
    sqlite3* vt = nullptr;
    sqlite3_open_v2(dosya.toUtf8().constData(), &vt, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(vt, "SELECT CARI, DEPO, SUM(TUTAR), COUNT(ID) FROM hareket GROUP BY CARI, DEPO ORDER BY CARI, DEPO",
                       -1, &s, nullptr);
    QVector<Grup> gruplar;
    // SQLite's text pointer is good only until the next step, so the value is copied into a
    // QString at once.
    auto metin = [&](int i) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)), sqlite3_column_bytes(s, i));
    };
    while (sqlite3_step(s) == SQLITE_ROW)
        gruplar.append({metin(0), metin(1), sqlite3_column_double(s, 2), sqlite3_column_int64(s, 3)});
    // The statement goes first: sqlite3_close refuses to close a handle that still has an
    // unfinalized statement.
    sqlite3_finalize(s);
    sqlite3_close(vt);
    *grupSayisi = int(gruplar.size());
    return saat.elapsed();
}

// Works as a filter on the whole application, so it must compare the receiver with hedef to pass
// over paints of other widgets. boyandi is -1 until the first matching paint and is not
// overwritten afterwards.
class BoyaIzleyici : public QObject {
public:
    QWidget* hedef = nullptr;
    QElapsedTimer* saat = nullptr;
    qint64 boyandi = -1;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (boyandi < 0 && o == hedef && e->type() == QEvent::Paint)
            boyandi = saat->elapsed();
        // False lets the event travel on, so the paint still happens.
        return false;
    }
};

void olc(int n)
{
    // Declared before the connection so that it is destroyed after it, and the folder is removed
    // once the connection is gone.
    QTemporaryDir klasor;
    const QString metin = QStringLiteral("Provider=QSQLITE;Initial Catalog=bench;Data Source=sqlite:") + klasor.path();
    db::Connection::createDatabase(metin);
    db::Connection c;
    if (!c.open(metin) || !uret(c, n)) {
        std::printf("rows %d: database failed: %s\n", n, qPrintable(c.lastError()));
        return;
    }
    grid::GridModel satirlar;
    QList<grid::ColumnDef> kolonlar;
    for (const char* alan : {"ID", "CARI", "DEPO", "TUTAR"}) {
        grid::ColumnDef k;
        k.field = k.caption = QLatin1String(alan);
        kolonlar << k;
    }
    satirlar.setColumns(kolonlar);
    grid::GroupModel gruplar(&satirlar);
    // Column numbers follow the order of kolonlar: 3 is TUTAR and 0 is ID. The sum and the count
    // match SUM(TUTAR) and COUNT(ID) in the raw query, so a change on one side needs the same
    // change on the other.
    gruplar.setSummary(3, grid::SummaryPosition::Footer, grid::Summary::Sum);
    gruplar.setSummary(3, grid::SummaryPosition::GroupRow, grid::Summary::Sum);
    gruplar.setSummary(0, grid::SummaryPosition::GroupRow, grid::Summary::Count);
    gruplar.setSummaryFormat(3, QStringLiteral(",0.00"));
    grid::GroupGrid kontrol;
    kontrol.setModels(&satirlar, &gruplar);
    kontrol.resize(900, 600);
    kontrol.show();
    // Lets the empty grid do its first paints before the filter is installed; otherwise one of
    // those could be taken for the grouped paint.
    QApplication::processEvents();

    QElapsedTimer saat;
    BoyaIzleyici izleyici;
    izleyici.hedef = kontrol.view()->viewport();
    izleyici.saat = &saat;
    qApp->installEventFilter(&izleyici);
    // The clock runs from the query, as the raw side's does: the rows read, shown and grouped.
    saat.start();
    db::Dataset veri;
    c.query(QStringLiteral("SELECT ID, CARI, DEPO, TUTAR FROM hareket"), veri);
    // The readings come from one running clock, so the stages are differences. With 900 after the
    // query, 950 once shown and 1400 after grouping, the output gives query 900, shown 50 and
    // grouping 450.
    const qint64 sorgu = saat.elapsed();
    satirlar.setDataset(&veri);
    const qint64 okuma = saat.elapsed();
    gruplar.setGrouping({1, 2});
    const qint64 gruplama = saat.elapsed() - okuma;
    // Asks for a paint even if grouping scheduled none. The wait ends after 120 seconds at the
    // latest, and boyandi is then printed as -1.
    kontrol.view()->viewport()->update();
    while (izleyici.boyandi < 0 && saat.elapsed() < 120000)
        QApplication::processEvents();
    qApp->removeEventFilter(&izleyici);

    int grupSayisi = 0;
    // Takes the smaller of two runs, so one slow pass does not flatter the grid's ratio.
    const qint64 ham = std::min(hamGruplama(klasor.filePath(QStringLiteral("bench.sqlite")), &grupSayisi),
                                hamGruplama(klasor.filePath(QStringLiteral("bench.sqlite")), &grupSayisi));
    std::printf("rows %8d: read %6lld ms (query %lld, shown %lld), grouping %6lld ms, first paint %6lld ms from the query "
                "(%d groups, %d outer); sqlite3 GROUP BY %6lld ms (%d groups); ratio %.2f (goal within 2x)\n",
                n, okuma, sorgu, okuma - sorgu, gruplama, izleyici.boyandi, gruplar.groupCount(), gruplar.rowCount(), ham,
                grupSayisi, ham > 0 ? double(izleyici.boyandi) / double(ham) : 0.0);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // An argument that is not a number becomes 0, and the recursive query still inserts its
    // starting row, so the table then holds one row.
    int n = 1000000;
    if (argc > 1)
        n = QByteArray(argv[1]).toInt();
    olc(n);
    return 0;
}
