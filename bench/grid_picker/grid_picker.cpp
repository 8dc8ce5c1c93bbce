// Benchmark of the grid picker: generates N stock rows in a SQLite file (with and without an index
// on the sort column) and opens the real picker window offscreen in a fresh process, so that no
// page of the file sits in that process's cache. Prints the time to the first painted list, until
// every row has arrived, to a filtered list after a search text typed once all rows are there, and
// to a repainted list after scrolling to the end. No assertion: figures beside their goal.
#include "db/connection.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "scm_durum.h"
#include "secfrm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

QStringList tanim()
{
    return {"BASLIK=Stok Kartı", "ARAMA=11", "SONUC=ID", "ARAMAALAN=STOKKOD", "FORMENI=600",
            "METINACIKLAMA=Stok Kodu / Stok İsmi", "Basla SQLKOD", "\t@SELECT s.ID,s.STOKKOD,s.STOKISIM,s.STOKSIRA",
            " @from stoktanim s", " @where s.AKTIF=1", "\t@ORDER BY s.STOKSIRA", "Bitir SQLKOD", "Basla ALANLAR",
            "\t@STOKKOD,80,Stok Kodu,Kalin,Acik Kirmizi", "\t@STOKISIM,300,Stok Cinsi,Normal,Normal", "Bitir ALANLAR",
            "Bitir SECIM"};
}

QString connectionText(const QString& folder)
{
    return QStringLiteral("Provider=QSQLITE;Initial Catalog=bench;Data Source=sqlite:") + folder;
}

// Records the first paint of a grid's list once armed.
class BoyaIzleyici : public QObject {
public:
    QElapsedTimer* saat = nullptr;
    qint64 boyandi = -1;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (boyandi < 0 && e->type() == QEvent::Paint && o->parent() && qobject_cast<grid::GridView*>(o->parent()))
            boyandi = saat->elapsed();
        return false;
    }
};

bool uret(db::Connection& c, int n, bool index)
{
    return c.exec("CREATE TABLE stoktanim (ID integer, STOKKOD varchar(20), STOKISIM varchar(50), STOKSIRA integer, AKTIF smallint)")
           && c.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                    "INSERT INTO stoktanim SELECT i, 'K' || i, 'STOK KARTI ' || (i * 7919 % %1), i, 1 FROM n")
                         .arg(n))
           && (!index || c.exec("CREATE INDEX IX_stoktanim_STOKSIRA ON stoktanim (STOKSIRA)"));
}

// The measurement itself, in the child process over the folder's database.
int olc(const QString& klasor, const char* baslik)
{
    db::Connection c;
    if (!c.open(connectionText(klasor))) {
        std::printf("%s: open failed: %s\n", baslik, qPrintable(c.lastError()));
        return 1;
    }
    scm::durum().baglanti = &c;
    QElapsedTimer saat;
    BoyaIzleyici izleyici;
    izleyici.saat = &saat;
    qApp->installEventFilter(&izleyici);
    qint64 hepsi = -1, suzme = -1, kaydirma = -1, suzulen = -1, satir = 0;
    QTimer bekci;
    bekci.setInterval(1);
    QObject::connect(&bekci, &QTimer::timeout, [&] {
        auto* f = qobject_cast<scm::Tsecfrm*>(QApplication::activeModalWidget());
        if (!f || izleyici.boyandi < 0 || !f->liste()->hepsiOkundu())
            return;
        bekci.stop();
        hepsi = saat.elapsed();
        satir = f->liste()->model().rowCount();
        QElapsedTimer t;
        t.start();
        f->e1->setText(QStringLiteral("K12345")); // filters as typing would
        f->dbgrid1->viewport()->repaint();
        suzme = t.elapsed();
        suzulen = f->liste()->model().rowCount();
        f->e1->clear();
        t.restart();
        f->dbgrid1->scrollToBottom();
        f->dbgrid1->viewport()->repaint();
        kaydirma = t.elapsed();
        f->kapatClick();
    });
    bekci.start();
    saat.start();
    QString deger, yazi;
    scm::Tsecfrm f;
    f.secimYap(tanim(), deger, yazi, {}, {}, false);
    qApp->removeEventFilter(&izleyici);
    std::printf("%s: first paint %6lld ms, all %lld rows in %6lld ms, then filter \"K12345\" %5lld ms (%lld rows), "
                "clear and scroll to end %5lld ms (goal: first paint within 200 ms at 1M rows without the index)\n",
                baslik, izleyici.boyandi, satir, hepsi, suzme, suzulen, kaydirma);
    scm::durum().baglanti = nullptr;
    return 0;
}

void hazirlaVeOlc(const QString& program, int n, bool index)
{
    QTemporaryDir klasor;
    const QString metin = connectionText(klasor.path());
    db::Connection::createDatabase(metin);
    {
        db::Connection c;
        if (!c.open(metin) || !uret(c, n, index)) {
            std::printf("rows %d: database failed: %s\n", n, qPrintable(c.lastError()));
            return;
        }
    }
    const QString baslik = QStringLiteral("rows %1, %2").arg(n, 8).arg(index ? "index on sort column" : "no index           ");
    QProcess cocuk;
    cocuk.setProcessChannelMode(QProcess::ForwardedChannels);
    cocuk.start(program, {QStringLiteral("--olc"), klasor.path(), baslik});
    cocuk.waitForFinished(-1);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 4 && args.at(1) == QStringLiteral("--olc"))
        return olc(args.at(2), qPrintable(args.at(3)));
    std::printf("each case opens the picker in a fresh process\n");
    for (int n : {100000, 1000000})
        for (bool index : {false, true})
            hazirlaVeOlc(app.applicationFilePath(), n, index);
    return 0;
}
