// The totals panel offscreen: its values with Turkish separators, the two row arrangements,
// the rows of a rate beside 1, 8 and 18, the deposit row and the unit lists; one screenshot
// per arrangement.
#include "invoices/fatura_toplam_paneli.h"
#include "invoices/invoice_lines.h"
#include "invoices/invoice_totals.h"

#include "pencere_testi.h"

#include "db/dataset.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QTest>

using namespace invoices;

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

db::Dataset satirlar(bool tevkifat)
{
    db::Dataset rx = yeniRx();
    const struct {
        int tip;
        double miktar, tutar, kdv, tev;
        const char* birim2;
        double ambalaj;
    } kalemler[] = {{StokKalemi, 10, 1000, 18, tevkifat ? 50.0 : 0.0, "Koli", 2},
                    {StokKalemi, 3, 234.5, 20, 0, "Adet", 0},
                    {GelirGiderKalemi, 1, 100, 8, 0, "Adet", 0},
                    {DepozitoKalemi, 2, 10, 0, 0, "Adet", 0}};
    for (const auto& k : kalemler) {
        rx.append();
        rx.setValue(s("KALEMTIP"), k.tip);
        rx.setValue(s("MIKTAR2"), k.miktar);
        rx.setValue(s("MIKTAR"), k.miktar);
        rx.setValue(s("BIRIM2"), s(k.birim2));
        rx.setValue(s("TUTAR"), k.tutar);
        rx.setValue(s("KDVYUZDE"), k.kdv);
        rx.setValue(s("TEVKIFAT"), k.tev);
        rx.setValue(s("KI1"), 10);
        rx.setValue(s("BIRIMAMBALAJ"), s("Koli"));
        rx.setValue(s("MIKTARAMBALAJ"), k.ambalaj);
    }
    return rx;
}

int ust(FaturaToplamPaneli& p, const char* ad) { return p.deger(s(ad))->y(); }
bool gorunur(FaturaToplamPaneli& p, const char* ad) { return !p.deger(s(ad))->isHidden(); }

} // namespace

class TestFaturaToplamPaneli : public QObject {
    Q_OBJECT
private slots:
    // The program's application font, as the windows are drawn in it.
    void initTestCase() { QApplication::setFont(QFont(s("Arial"), 8)); }

    void arrangements()
    {
        for (const bool tevkifat : {false, true}) {
            FaturaToplamPaneli p;
            const db::Dataset rx = satirlar(tevkifat);
            p.goster(toplamlariHesapla(rx, 5, 0, false, tevkifat), tevkifat);
            p.listeleriDoldur(rx);
            QCOMPARE(ust(p, "w4"), tevkifat ? 25 : 73);
            QCOMPARE(gorunur(p, "w111"), !tevkifat);
            QCOMPARE(gorunur(p, "w17"), tevkifat);
            QVERIFY(gorunur(p, "wdep"));
            QCOMPARE(p.deger(s("wdep"))->text(), s("10,00"));
            // The 20 % rows follow the 18 % ones, the rows after them one step lower.
            QCOMPARE(ust(p, "Matrah (%20)"), ust(p, "w15") + 16);
            QCOMPARE(ust(p, "w10"), ust(p, "Matrah (%20)") + 16);
            QCOMPARE(ust(p, "KDV (%20)"), ust(p, "w9") + 16);
            QVERIFY(ust(p, "w12") > ust(p, "wdep"));
            QCOMPARE(p.deger(s("w1"))->text(), s("1.334,50"));
            QCOMPARE(p.baslik(s("KDV (%20)"))->text(), s("KDV (%20)"));
            if (tevkifat) {
                QCOMPARE(p.deger(s("w17"))->text(), s("76,95"));
                QCOMPARE(ust(p, "w18"), ust(p, "w17") + 16);
            }
            QVERIFY(!p.listBox1()->isHidden());
            QVERIFY(!p.listBox2()->isHidden());
            // A refill after the next line keeps the lists where they are, inside the panel.
            const QRect yer = p.listBox1()->geometry();
            p.listeleriDoldur(rx);
            p.listeleriDoldur(rx);
            QCOMPARE(p.listBox1()->geometry(), yer);
            QVERIFY(yer.bottom() + 8 < p.height());
            QVERIFY(pencere::ekranGoruntusu(p, tevkifat ? "fatura_toplam_paneli_tevkifat" : "fatura_toplam_paneli"));
        }
    }
};

QTEST_MAIN(TestFaturaToplamPaneli)
#include "test_fatura_toplam_paneli.moc"
