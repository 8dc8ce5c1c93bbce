// Benchmark of the plain report: N rows of six columns in a SQLite file and a definition over
// them; prints the time from VELT_RPR_raporac_dosyadan to the main grid's first paint and the
// baseline of the same SELECT read through the sqlite3 C API into plain structs; then the same
// with two totalled columns and grouped subtotals over GRUP (1,000 distinct values), up to the
// first paint of both the main and the grouped grid. Each ratio is printed beside its goal.
#include "rpr/velt_rpr.h"

#include "db/connection.h"
#include "grid/grid_view.h"
#include "text/cp1254.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QVector>

#include <sqlite3.h>

#include <cstdio>

namespace {

const char* kSorgu = "SELECT ID, KOD, ISIM, TUTAR, GRUP, TARIH FROM rapordeneme ORDER BY ID";

QStringList tanim(bool toplamli)
{
    QStringList anahtarlar;
    if (toplamli)
        anahtarlar = {"ALTTOPLAMLAR=1001", "GRUPLUALTTOPLAMVAR=Evet", "GRUPLUALTTOPLAMGRUPLANANALANLAR=GRUP|",
                      "GRUPLUALTTOPLAMTOPLANANALANLAR=TUTAR|"};
    return QStringList{"<VELTTicari Rapor Tanımı>", "RAPORISIM=Deneme", "FORMBASLIK=Deneme Raporu", "FORMENI=600"}
           + anahtarlar + QStringList{
            "Basla ALANTANIM", "@ID,60,No,Kalin", "@KOD,80,Kod,Normal", "@ISIM,200,İsim,Normal",
            "@TUTAR,90,Tutar,Normal,,$2", "@GRUP,60,Grup,Normal", "@TARIH,120,Tarih,Normal", "Bitir",
            "Basla SQLKOD", QStringLiteral("@") + QLatin1String(kSorgu), "Bitir", "Bitir Rapor"};
}

bool uret(db::Connection& c, int n)
{
    return c.exec("CREATE TABLE rapordeneme (ID integer, KOD varchar(20), ISIM varchar(50), TUTAR double precision, "
                  "GRUP integer, TARIH timestamp)")
           && c.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                    "INSERT INTO rapordeneme SELECT i, 'K' || i, 'İSİM ' || (i * 7919 % %1), i * 1.25, "
                                    "i % 1000, '2024-01-01 10:00:00' FROM n")
                         .arg(n));
}

struct Satir {
    qint64 id;
    QString kod, isim;
    double tutar;
    qint64 grup;
    QString tarih;
};

QString metin(sqlite3_stmt* s, int i)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)), sqlite3_column_bytes(s, i));
}

qint64 hamOkuma(const QString& dosya, int* sayi)
{
    QElapsedTimer saat;
    saat.start();
    sqlite3* vt = nullptr;
    sqlite3_open_v2(dosya.toUtf8().constData(), &vt, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(vt, kSorgu, -1, &s, nullptr);
    QVector<Satir> satirlar;
    while (sqlite3_step(s) == SQLITE_ROW)
        satirlar.append({sqlite3_column_int64(s, 0), metin(s, 1), metin(s, 2), sqlite3_column_double(s, 3),
                         sqlite3_column_int64(s, 4), metin(s, 5)});
    sqlite3_finalize(s);
    sqlite3_close(vt);
    *sayi = int(satirlar.size());
    return saat.elapsed();
}

// Notes the first paint of each watched grid's viewport; `boyandi` is when all have painted.
class BoyaIzleyici : public QObject {
public:
    QElapsedTimer* saat = nullptr;
    QStringList izlenen;
    qint64 boyandi = -1;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (boyandi < 0 && e->type() == QEvent::Paint && o->parent() && qobject_cast<grid::GridView*>(o->parent())
            && izlenen.removeAll(o->parent()->objectName()) > 0 && izlenen.isEmpty())
            boyandi = saat->elapsed();
        return false;
    }
};

void olc(int n, bool toplamli)
{
    QTemporaryDir klasor;
    const QString baglanti = QStringLiteral("Provider=QSQLITE;Initial Catalog=bench;Data Source=sqlite:") + klasor.path();
    db::Connection::createDatabase(baglanti);
    db::Connection c;
    if (!c.open(baglanti) || !uret(c, n)) {
        std::printf("rows %d: database failed: %s\n", n, qPrintable(c.lastError()));
        return;
    }
    const QString dosya = klasor.filePath(QStringLiteral("deneme.velt"));
    QFile f(dosya);
    f.open(QIODevice::WriteOnly);
    f.write(text::toCp1254(tanim(toplamli).join(QStringLiteral("\r\n"))));
    f.close();

    int sayi = 0;
    const qint64 ilkHam = hamOkuma(klasor.filePath(QStringLiteral("bench.sqlite")), &sayi);

    QWidget ana;
    VELT_RPR_handle(&ana);
    VELT_RPR_ayar_adoconn(&c);
    QElapsedTimer saat;
    BoyaIzleyici izleyici;
    izleyici.saat = &saat;
    izleyici.izlenen = toplamli ? QStringList{"DBGrid1", "DBGrid4"} : QStringList{"DBGrid1"};
    qApp->installEventFilter(&izleyici);
    saat.start();
    QWidget* pencere = VELT_RPR_raporac_dosyadan(dosya.toUtf8().constData());
    const qint64 acilis = saat.elapsed();
    while (izleyici.boyandi < 0 && pencere && saat.elapsed() < 120000)
        QApplication::processEvents();
    qApp->removeEventFilter(&izleyici);
    // The baseline is the faster of a read before and one after the report.
    const qint64 ham = std::min(ilkHam, hamOkuma(klasor.filePath(QStringLiteral("bench.sqlite")), &sayi));
    std::printf("rows %8d%s: opener %6lld ms, first paint %6lld ms; raw sqlite3 read %6lld ms (%d rows); ratio %.2f (goal within %.1fx)\n", n,
                toplamli ? " (2 totals, grouped by 1000)" : "", acilis, izleyici.boyandi, ham, sayi,
                ham > 0 ? double(izleyici.boyandi) / double(ham) : 0.0, toplamli ? 3.5 : 2.5);
    VELT_RPR_rapor_tumunukapat();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int n = 1000000;
    if (argc > 1)
        n = QByteArray(argv[1]).toInt();
    olc(n, false);
    olc(n, true);
    return 0;
}
