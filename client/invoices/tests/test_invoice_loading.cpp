// Loading a stored document on the run's engine: the kind from its movement or its number, the
// header values, the stock lines signed in the document's direction (returned and deposit
// lines), the line warehouses, the cursor line, the income/expense lines, a merged invoice.
#include "invoices/document_kinds.h"
#include "invoices/invoice_lines.h"
#include "invoices/invoice_store.h"

#include "fatura_ornekleri.h"

#include "dbupdate/firm_test_database.h"

using namespace invoices;
using faturaornek::s;

namespace {

double alan(const db::Dataset& rx, int r, const char* f) { return db::Dataset::toNumber(rx.valueAt(r, rx.fieldIndex(QLatin1String(f)))); }

} // namespace

class TestInvoiceLoading : public QObject {
    Q_OBJECT
private slots:
    // The kind of a stored row, as one table.
    void kinds()
    {
        using namespace faturaornek;
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 ch = cari(c, s("K1"));
        struct {
            int islemTipi;
            const char* hareketTipi; // "" no movement row
            bool hareketSilinir;     // the movement row is gone
            const char* beklenen;
        } const durumlar[] = {
            {7, "F2", false, "I3"}, // a waybill never reads the movement (the decoy says F2)
            {2, "F4", false, "F4"}, // an invoice follows its movement
            {2, "F2", true, "F2"},  // movement gone: by the number
            {11, "F5", true, "F5"},
            {9, "", false, "FB"},
            {5, "", false, "I1"},
        };
        for (const auto& d : durumlar) {
            Belge b;
            b.cari = ch;
            b.islemTipi = d.islemTipi;
            b.hareketTipi = QLatin1String(d.hareketTipi);
            const qint64 id = belge(c, b);
            if (d.hareketSilinir)
                QVERIFY(c.exec(s("DELETE FROM carihareket WHERE ID=(SELECT CHISLEMID FROM fatura WHERE ID=?)"), {id}));
            InvoiceStore f(c);
            QVERIFY2(f.yukle(id), qPrintable(f.hata()));
            QCOMPARE(f.degerler().evrakTipi, QLatin1String(d.beklenen));
            if (irsaliyeMi(f.degerler().evrakTipi))
                QCOMPARE(f.cariIslemId(), 0);
        }
        InvoiceStore f(c);
        QVERIFY(!f.yukle(987654));
        QCOMPARE(f.hata(), s("Evrak bulunamadı!"));
    }

    // A stored sales invoice in warehouse A: a sold line, a returned line, two deposit lines,
    // one line in warehouse B, an income line; the cursor on the returned line.
    void salesInvoiceLines()
    {
        using namespace faturaornek;
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 a = depo(c, s("A")), b = depo(c, s("B"));
        const qint64 st = stok(c, s("ÇAY"));
        Belge bl;
        bl.cari = cari(c, s("K1"));
        bl.depo = a;
        const qint64 id = belge(c, bl);
        satir(c, id, {st, a, s("Çıkış"), 4, 12.5});
        const qint64 iade = satir(c, id, {st, a, s("Giriş"), 1.5, 12.5});
        satir(c, id, {st, a, s("Çıkış"), 2, 1.333, 0, true});
        satir(c, id, {st, a, s("Giriş"), 3, 1.333, 0, true});
        ekle(c, "gelirgiderkalem", {{s("FATURAID"), id}, {s("GELIRGIDERID"), 7}, {s("KALEMKOD"), s("NAKLİYE")},
                                    {s("KALEMISIM"), s("Nakliye")}, {s("BIRIM"), s("Adet")}, {s("MIKTAR"), 2},
                                    {s("FATURAFIYAT"), 25.555}, {s("KDVORAN"), 20}, {s("KALEMISKONTO1ORAN"), 5}});
        InvoiceStore f(c);
        f.setImlecKalemId(iade);
        QVERIFY2(f.yukle(id), qPrintable(f.hata()));
        const db::Dataset& rx = f.rx();
        QCOMPARE(rx.recordCount(), 5);
        QCOMPARE(f.degerler().depoId, a);
        QCOMPARE(f.degerler().aciklama, s("Mart satışı"));
        QCOMPARE(f.imlecSatiri(), 1);
        QVERIFY(!f.birdenFazlaDepo());
        const struct {
            int tip;
            double miktar, miktar2, tutar;
        } beklenen[] = {{0, 4, 4, 50}, {0, -1.5, -1.5, -18.75}, {2, 2, 2, 2.666}, {2, -3, -3, -3.999}, {1, 2, 2, 51.11}};
        for (int r = 0; r < 5; ++r) {
            QCOMPARE(int(alan(rx, r, "KALEMTIP")), beklenen[r].tip);
            QCOMPARE(alan(rx, r, "ID"), double(r + 1));
            QCOMPARE(alan(rx, r, "MIKTAR"), beklenen[r].miktar);
            QCOMPARE(alan(rx, r, "MIKTAR2"), beklenen[r].miktar2);
            QVERIFY2(qAbs(alan(rx, r, "TUTAR") - beklenen[r].tutar) < 1e-9, qPrintable(QString::number(r)));
            QCOMPARE(alan(rx, r, "DEPOID"), 0.0);
        }
        QCOMPARE(rx.valueAt(0, rx.fieldIndex(s("KOD"))).toString(), s("ÇAY"));
        QCOMPARE(alan(rx, 4, "GELIRGIDERID"), 7.0);
        QCOMPARE(alan(rx, 4, "KI1"), 5.0);
        QCOMPARE(alan(rx, 4, "KDVYUZDE"), 20.0);
        QCOMPARE(rx.valueAt(4, rx.fieldIndex(s("KOD"))).toString(), s("NAKLİYE"));
        // The totals follow the loaded lines.
        QVERIFY(f.toplamlar().genelToplam > 0);

        // One line elsewhere: its own warehouse, and no cursor line.
        satir(c, id, {st, b, s("Çıkış"), 1, 10});
        InvoiceStore g(c);
        g.setImlecKalemId(iade);
        QVERIFY(g.yukle(id));
        QVERIFY(g.birdenFazlaDepo());
        QCOMPARE(alan(g.rx(), 4, "DEPOID"), double(b));
        QCOMPARE(alan(g.rx(), 5, "KALEMTIP"), 1.0); // income/expense lines follow the stock lines
    }

    // A purchase invoice: a line going out of the firm is against its direction.
    void purchaseSignsAndMergedInvoice()
    {
        using namespace faturaornek;
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 a = depo(c, s("A"));
        const qint64 st = stok(c, s("ÇAY"));
        Belge bl;
        bl.cari = cari(c, s("K1"));
        bl.depo = a;
        bl.islemTipi = 1;
        bl.hareketTipi = s("F1");
        const qint64 id = belge(c, bl);
        satir(c, id, {st, a, s("Giriş"), 6, 2});
        satir(c, id, {st, a, s("Çıkış"), 1, 2});
        InvoiceStore f(c);
        QVERIFY(f.yukle(id));
        QCOMPARE(alan(f.rx(), 0, "MIKTAR"), 6.0);
        QCOMPARE(alan(f.rx(), 1, "MIKTAR"), -1.0);

        // A merged invoice reads its lines into brx and shows them summed; it has no single
        // warehouse.
        bl.islemTipi = 2;
        bl.hareketTipi = s("F2");
        bl.toplu = true;
        const qint64 toplu = belge(c, bl);
        satir(c, toplu, {st, a, s("Çıkış"), 1, 2});
        InvoiceStore g(c);
        QVERIFY(g.yukle(toplu));
        QVERIFY(g.degerler().topluFatura);
        QCOMPARE(g.degerler().depoId, 0);
        QCOMPARE(g.brx().recordCount(), 1);
        QCOMPARE(g.rx().recordCount(), 1);
        QCOMPARE(alan(g.rx(), 0, "MIKTAR"), 1.0);
    }
};

QTEST_MAIN(TestInvoiceLoading)
#include "test_invoice_loading.moc"
