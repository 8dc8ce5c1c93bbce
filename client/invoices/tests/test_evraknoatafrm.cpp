// The number window offscreen on the run's engine with real keys: a number typed and confirmed
// with Enter reaches the header, its lines and its movement and the cursor goes to the next row;
// leaving a changed row posts it; a change left open at "Tamam" is dropped; a locked row takes
// nothing; the row colours, the closing document, the empty list, and a screenshot.
#include "invoices/evraknoatafrm.h"
#include "invoices/invoice_list.h"

#include "fatura_ornekleri.h"
#include "kart_ornekleri.h"
#include "pencere_testi.h"

#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "ui/dialog_seam.h"

#include <QPushButton>

using faturaornek::s;
using invoices::Tevraknoatafrm;
using ui::DialogSeam;

namespace {

const QDate kGun(2026, 3, 1);

struct Belgeler {
    ornek::Firma f;
    qint64 a, b, c, kilitli, irsaliye, stok;
    Belgeler(db::Connection& baglanti, const QString& text) : f(baglanti, text)
    {
        f.c.set(s("HAR_I2"), s("111111"));
        const qint64 ch = faturaornek::cari(db(), s("120.01"));
        a = belge(ch, 2, 0, 0);
        b = belge(ch, 2, 1, 0);
        c = belge(ch, 2, 2, 0);
        kilitli = belge(ch, 2, 3, 1);
        irsaliye = belge(ch, 6, 4, 0);
        stok = faturaornek::satir(db(), a, {});
    }
    db::Connection& db() { return f.baglanti(); }
    qint64 belge(qint64 ch, int tip, int gun, int kilit)
    {
        const qint64 hareket = tip == 6 ? 0 : faturaornek::hareket(db(), ch, 10, s("F2"), kGun);
        return faturaornek::ekle(db(), "fatura", {{s("CHID"), ch}, {s("CHISLEMID"), hareket}, {s("ISLEMTIPI"), tip},
                                                  {s("ISLEMTIPIA"), tip == 6 ? s("Satış İrs.") : s("Satış")},
                                                  {s("FATURANO"), s("A%1").arg(gun)}, {s("IRSALIYENO"), s("I%1").arg(gun)},
                                                  {s("TARIH"), QDateTime(kGun.addDays(gun), QTime(0, 0))},
                                                  {s("DURUM"), 1}, {s("KILITLI"), kilit}, {s("FATURATOPLAM"), 118}});
    }
    QString no(qint64 id) { return db().scalar(s("SELECT FATURANO FROM fatura WHERE ID=?"), {id}).toString(); }
    void hazirla(Tevraknoatafrm& w, const QList<qint64>& idler)
    {
        QVariantList degerler;
        w.sorguAta(invoices::InvoiceList::numaraAtamaSorgusu(idler, &degerler), degerler);
    }
};

// The cell of `alan` on view row `satir` made current.
void hucre(Tevraknoatafrm* w, int satir, const char* alan)
{
    w->DBGrid1->setFocus();
    w->DBGrid1->setCurrentIndex(w->model->index(satir, w->model->defColumnOfField(QLatin1String(alan))));
}

// Typing into the current cell: the first key opens its editor, the rest go there.
void yaz(Tevraknoatafrm* w, const QString& metin)
{
    for (int i = 0; i < metin.size(); ++i)
        QTest::sendKeyEvent(QTest::Click, i == 0 ? static_cast<QWidget*>(w->DBGrid1) : QApplication::focusWidget(),
                            Qt::Key_unknown, QString(metin.at(i)), Qt::NoModifier);
}

} // namespace

class TestEvraknoatafrm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
        DialogSeam::instance().setScripted(true);
    }
    void init() { DialogSeam::instance().clear(); }

    void typingNumbers()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Belgeler d(tdb->connection(), tdb->connectionText());
        Tevraknoatafrm& w = invoices::evraknoatafrm();
        d.hazirla(w, {d.a, d.b, d.c, d.kilitli});
        pencere::Betiksiz betiksiz;
        int satirSonra = -1;
        bool kilitliDuzenlenir = true;
        pencere::modaldaYap([&](QWidget* p) {
            auto* f = static_cast<Tevraknoatafrm*>(p);
            QCOMPARE(f->size(), QSize(792, 636));
            hucre(f, 0, "FATURANO");
            yaz(f, s("FF'0042"));
            pencere::tus(Qt::Key_Return);
            QTRY_COMPARE(f->DBGrid1->currentIndex().row(), 1);
            satirSonra = f->DBGrid1->currentIndex().row();
            // Row 2's waybill number typed, then the row left upwards: posted.
            hucre(f, 1, "IRSALIYENO");
            yaz(f, s("İ9"));
            pencere::tus(Qt::Key_Tab);
            // Row 3 typed and left open when "Tamam" is clicked: dropped.
            hucre(f, 2, "FATURANO");
            yaz(f, s("KAYBOLUR"));
            const int k = f->model->defColumnOfField(s("FATURANO"));
            kilitliDuzenlenir = f->model->flags(f->model->index(3, k)) & Qt::ItemIsEditable;
            f->kapat->click();
        }, nullptr);
        w.numaraAtamaAc(d.b);
        QCOMPARE(satirSonra, 1);
        QCOMPARE(d.no(d.a), s("FF'0042"));
        QCOMPARE(d.db().scalar(s("SELECT EVRAKNO FROM stokhareket WHERE ID=?"), {d.stok}).toString(), s("FF'0042"));
        QCOMPARE(d.db().scalar(s("SELECT IRSALIYENO FROM fatura WHERE ID=?"), {d.b}).toString(), s("İ9"));
        QCOMPARE(d.db().scalar(s("SELECT c.EVRAKNO FROM carihareket c, fatura f WHERE c.ID=f.CHISLEMID AND f.ID=?"), {d.b})
                     .toString(),
                 s("A1"));
        QCOMPARE(d.no(d.c), s("A2"));
        QVERIFY(!kilitliDuzenlenir);
        QCOMPARE(w.kapanisId(), d.c);
    }

    // A clerk types the numbers of a run of documents as the grid offers them: number, Enter, the
    // next number, Enter. Each Enter goes on by one document once the events have settled, so
    // every document takes its own number in date order (the Enter the cell passed on to the
    // grid went on a second time, skipping a document and giving the next number to the one
    // after it).
    void enterTypesNumbersInOrder()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Belgeler d(tdb->connection(), tdb->connectionText());
        Tevraknoatafrm& w = invoices::evraknoatafrm();
        const QList<qint64> sirada{d.a, d.b, d.c, d.irsaliye};
        d.hazirla(w, sirada);
        pencere::Betiksiz betiksiz;
        QList<int> satirlar;
        pencere::modaldaYap([&](QWidget* p) {
            auto* f = static_cast<Tevraknoatafrm*>(p);
            hucre(f, 0, "FATURANO");
            for (const char* no : {"ŞF-0099", "ŞF-0100", "şf-0101"}) {
                yaz(f, s(no));
                pencere::tus(Qt::Key_Return);
                QTest::qWait(50); // the cell's queued commit and every move it makes
                satirlar << f->DBGrid1->currentIndex().row();
            }
            f->kapat->click();
        }, nullptr);
        w.numaraAtamaAc(d.a);
        QCOMPARE(satirlar, (QList<int>{1, 2, 3}));
        QCOMPARE(d.no(d.a), s("ŞF-0099"));
        QCOMPARE(d.no(d.b), s("ŞF-0100"));
        QCOMPARE(d.no(d.c), s("şf-0101"));
        QCOMPARE(d.no(d.irsaliye), s("A4"));
    }

    // A number longer than its column's 100 characters (a paste gone wrong) is refused on both
    // engines with the reason, the document keeps its numbers and the cell shows them again; 100
    // characters are taken whole.
    void numberPastItsColumnRefused_data()
    {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<int>("uzunluk");
        QTest::addColumn<QString>("neden");
        QTest::newRow("invoice number of 101")
            << s("FATURANO") << 101
            << s("Fatura No en fazla 100 karakter olabilir; girilen metin 101 karakter. Lütfen kısaltın.");
        QTest::newRow("waybill number of 120")
            << s("IRSALIYENO") << 120
            << s("İrsaliye No en fazla 100 karakter olabilir; girilen metin 120 karakter. Lütfen kısaltın.");
        QTest::newRow("invoice number of 100") << s("FATURANO") << 100 << QString();
    }
    void numberPastItsColumnRefused()
    {
        QFETCH(QString, alan);
        QFETCH(int, uzunluk);
        QFETCH(QString, neden);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Belgeler d(tdb->connection(), tdb->connectionText());
        Tevraknoatafrm& w = invoices::evraknoatafrm();
        d.hazirla(w, {d.a, d.b});
        const QString uzun = QString(s("ŞF-")).leftJustified(uzunluk, u'9');
        const auto satirNo = [&] { return d.db().scalar(s("SELECT EVRAKNO FROM stokhareket WHERE ID=?"), {d.stok}); };
        const QVariant satirdaki = satirNo();
        pencere::Betiksiz betiksiz;
        QString hucredeki;
        pencere::modaldaYap([&](QWidget* p) {
            auto* f = static_cast<Tevraknoatafrm*>(p);
            hucre(f, 0, alan.toLatin1().constData());
            yaz(f, uzun);
            DialogSeam::instance().setScripted(true); // the refusal recorded, not shown
            pencere::tus(Qt::Key_Return);
            QTest::qWait(50);
            hucredeki = f->model->index(0, f->model->defColumnOfField(alan)).data().toString();
            f->kapat->click();
        }, nullptr);
        w.numaraAtamaAc(d.a);
        const QString kayitli =
            d.db().scalar(s("SELECT ") + alan + s(" FROM fatura WHERE ID=?"), {d.a}).toString();
        const QString eski = alan == s("FATURANO") ? s("A0") : s("I0");
        QStringList mesajlar;
        for (const ui::ShownDialog& g : DialogSeam::instance().shown())
            mesajlar << g.text;
        if (neden.isEmpty()) {
            QCOMPARE(kayitli, uzun);
            return;
        }
        QVERIFY2(mesajlar.contains(neden), qPrintable(mesajlar.join(u'|')));
        QCOMPARE(kayitli, eski);
        QCOMPARE(hucredeki, eski);
        QCOMPARE(satirNo(), satirdaki);
    }

    // The grid starts on the given document; the colours of a waybill-kind row; an empty list
    // shows the failure and keeps the given ID.
    void openingAndColours()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Belgeler d(tdb->connection(), tdb->connectionText());
        d.db().exec(s("UPDATE fatura SET ISLEMTIPI=8 WHERE ID=?"), {d.irsaliye});
        Tevraknoatafrm& w = invoices::evraknoatafrm();
        d.hazirla(w, {d.a, d.irsaliye});
        QColor renk, normal, sagda;
        { // the window shown for real
            pencere::Betiksiz betiksiz;
            pencere::modaldaYap([&](QWidget* p) {
                auto* f = static_cast<Tevraknoatafrm*>(p);
                QCOMPARE(f->DBGrid1->currentSourceRow(), 1);
                renk = f->model->index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color();
                sagda = f->model->index(1, 6).data(Qt::BackgroundRole).value<QBrush>().color();
                normal = f->model->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color();
                QVERIFY(pencere::ekranGoruntusu(*f, "evraknoatafrm"));
                f->close();
            });
            w.numaraAtamaAc(d.irsaliye);
        }
        QCOMPARE(renk, QColor(0, 128, 128));
        QVERIFY(sagda != renk);
        QVERIFY(normal != renk);
        QCOMPARE(w.kapanisId(), d.irsaliye);

        DialogSeam::instance().clear();
        d.db().exec(s("UPDATE fatura SET DURUM=-1"));
        w.numaraAtamaAc(d.a);
        QCOMPARE(w.kapanisId(), d.a);
        QCOMPARE(pencere::metinler(s("yerel_basarisiz")), QStringList{s("Giriş Seçilmedi ya da Liste Boş")});
        QVERIFY(pencere::metinler(s("evraknoata")).isEmpty());
    }
};

QTEST_MAIN(TestEvraknoatafrm)
#include "test_evraknoatafrm.moc"
