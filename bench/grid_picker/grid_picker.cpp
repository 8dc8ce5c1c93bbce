// Benchmark of the grid picker: generates N stock rows in a SQLite file, opens the real picker
// window offscreen and prints the time to its first painted list, to a filtered list after a
// search text, and to a repainted list after scrolling to the end. No assertion: figures only.
#include "db/connection.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "scm_durum.h"
#include "secfrm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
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

bool uret(db::Connection& c, int n)
{
    return c.exec("CREATE TABLE stoktanim (ID integer, STOKKOD varchar(20), STOKISIM varchar(50), STOKSIRA integer, AKTIF smallint)")
           && c.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                    "INSERT INTO stoktanim SELECT i, 'K' || i, 'STOK KARTI ' || (i * 7919 % %1), i, 1 FROM n")
                         .arg(n));
}

void olc(int n)
{
    QTemporaryDir klasor;
    const QString metin = QStringLiteral("Provider=QSQLITE;Initial Catalog=bench;Data Source=sqlite:") + klasor.path();
    db::Connection::createDatabase(metin);
    db::Connection c;
    if (!c.open(metin) || !uret(c, n)) {
        std::printf("rows %d: database failed: %s\n", n, qPrintable(c.lastError()));
        return;
    }
    scm::durum().baglanti = &c;
    QElapsedTimer saat;
    BoyaIzleyici izleyici;
    izleyici.saat = &saat;
    qApp->installEventFilter(&izleyici);
    qint64 suzme = -1, kaydirma = -1, suzulen = -1;
    QTimer bekci;
    bekci.setInterval(1);
    QObject::connect(&bekci, &QTimer::timeout, [&] {
        auto* f = qobject_cast<scm::Tsecfrm*>(QApplication::activeModalWidget());
        if (!f || izleyici.boyandi < 0)
            return;
        bekci.stop();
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
    std::printf("rows %8d: first paint %6lld ms, filter \"K12345\" %5lld ms (%lld rows), clear and scroll to end %5lld ms\n",
                n, izleyici.boyandi, suzme, suzulen, kaydirma);
    scm::durum().baglanti = nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (int n : {100000, 1000000})
        olc(n);
    return 0;
}
