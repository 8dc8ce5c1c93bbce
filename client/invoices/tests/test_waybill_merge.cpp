// Waybills into invoices without a window, on the run's engine: the list of an account's
// waybills with its ticks and kind test, the waybill lines read in list order and summed, a
// merged sales invoice saved over its waybills and read back, and the conversion of a waybill
// in place with a failure that leaves the stored waybill as it was.
#include "invoices/invoice_lines.h"
#include "invoices/invoice_store.h"
#include "invoices/waybill_merge.h"

#include "db/connection.h"
#include "dbupdate/firm_test_database.h"
#include "irsaliye_ornekleri.h"

#include <QTest>

#include <cmath>

using namespace invoices;

namespace {

using irsaliyeornek::ekle;
using irsaliyeornek::gun;
using irsaliyeornek::s;
using irsaliyeornek::Satir;

struct Ortam {
    db::Connection& c;
    qint64 ana = 0, alt = 0, baska = 0, stok = 0, depo1 = 0, depo2 = 0;
    explicit Ortam(db::Connection& baglanti) : c(baglanti)
    {
        ana = ekle(c, "chtanim", {{s("CHKOD"), s("MERKEZ")}, {s("CHUNVAN"), s("Merkez Gıda")}, {s("AKTIF"), 1}});
        c.exec(s("UPDATE chtanim SET ANACHID=ID WHERE ID=?"), {ana});
        alt = ekle(c, "chtanim", {{s("CHKOD"), s("ŞUBE")}, {s("CHUNVAN"), s("Şube Gıda")}, {s("ANACHID"), ana}, {s("AKTIF"), 1}});
        baska = ekle(c, "chtanim", {{s("CHKOD"), s("BAŞKA")}, {s("CHUNVAN"), s("Başka")}, {s("AKTIF"), 1}});
        c.exec(s("UPDATE chtanim SET ANACHID=ID WHERE ID=?"), {baska});
        stok = ekle(c, "stoktanim", {{s("STOKKOD"), s("ÇAY-1")}, {s("STOKISIM"), s("Rize Çayı")}, {s("BIRIM"), s("Adet")}, {s("AKTIF"), 1}});
        depo1 = ekle(c, "depotanim", {{s("DEPOKOD"), s("D1")}, {s("DEPOISIM"), s("Merkez")}, {s("AKTIF"), 1}});
        depo2 = ekle(c, "depotanim", {{s("DEPOKOD"), s("D2")}, {s("DEPOISIM"), s("Şube")}, {s("AKTIF"), 1}});
    }
    qint64 irsaliye(int tip, qint64 cari, const QDateTime& tarih, const QList<Satir>& satirlar, int durum = 1)
    {
        return irsaliyeornek::irsaliye(c, tip, cari, stok, tarih, satirlar, durum);
    }
    QVariant deger(const QString& sql, const QVariantList& p = {}) { return c.scalar(sql, p); }
};

double sayi(const db::Dataset& d, int r, const char* alan)
{
    return db::Dataset::toNumber(d.valueAt(r, d.fieldIndex(QLatin1String(alan))));
}

// The merged lines in `f` saved as a new invoice of `cari` numbered `no` on 10 March.
bool birlesikKaydet(InvoiceStore& f, qint64 cari, const QString& no)
{
    InvoiceValues& v = f.degerler();
    v.cariId = cari;
    v.faturaNo = no;
    v.tarih = v.irsaliyeTarih = v.vadeTarih = QDate(2026, 3, 10);
    v.topluFatura = true;
    f.toplamlariYenile();
    return f.yeniKaydet(s("ahmet"));
}

} // namespace

Q_DECLARE_METATYPE(QList<QList<irsaliyeornek::Satir>>)

class TestWaybillMerge : public QObject {
    Q_OBJECT
private slots:
    // A main account lists its sub-accounts' waybills, a sub-account only its own; the kind box
    // and the range filter, cancelled and merged waybills stay out; nothing is ticked at first.
    void listCoversSubAccounts()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection());
        const qint64 a = o.irsaliye(6, o.ana, gun(3, 1), {{5, 10, o.depo1}});
        const qint64 b = o.irsaliye(6, o.alt, gun(3, 31).addSecs(15 * 3600), {{5, 10, o.depo1}}); // late on the last day
        o.irsaliye(8, o.ana, gun(3, 3), {{1, 10, o.depo1}});
        o.irsaliye(6, o.ana, gun(3, 4), {{1, 10, o.depo1}}, -1);
        o.irsaliye(6, o.ana, gun(3, 5), {{1, 10, o.depo1}}, -2);
        o.irsaliye(6, o.ana, gun(4, 1), {{1, 10, o.depo1}});
        o.irsaliye(6, o.baska, gun(3, 2), {{1, 10, o.depo1}});
        WaybillMerge m(o.c);
        QVERIFY(m.irsaliyeleriListele(o.ana, 0, QDate(2026, 3, 1), QDate(2026, 3, 31)));
        QCOMPARE(m.liste().recordCount(), 2);
        QCOMPARE(m.liste().valueAt(0, m.liste().fieldIndex(s("FATURAID"))).toLongLong(), a);
        QCOMPARE(m.liste().valueAt(1, m.liste().fieldIndex(s("FATURAID"))).toLongLong(), b);
        QCOMPARE(m.liste().valueAt(1, m.liste().fieldIndex(s("CHUNVAN"))).toString(), s("Şube Gıda"));
        QCOMPARE(m.liste().valueAt(0, m.liste().fieldIndex(s("SECILI"))).toInt(), -1);
        QCOMPARE(m.seciliSayisi(), 0);
        QVERIFY(m.irsaliyeleriListele(o.alt, 0, QDate(2026, 3, 1), QDate(2026, 3, 31)));
        QCOMPARE(m.liste().recordCount(), 1);
        QVERIFY(m.irsaliyeleriListele(o.ana, 1, QDate(2026, 3, 1), QDate(2026, 3, 31))); // sales returns
        QCOMPARE(m.liste().recordCount(), 1);
        QVERIFY(m.irsaliyeleriListele(o.ana, 2, QDate(2026, 3, 1), QDate(2026, 3, 31)));
        QVERIFY(m.liste().isEmpty());
    }

    // The kind test over the ticked rows: nothing, one kind, two kinds; the ticks, the count and
    // the latest waybill date.
    void kindOfTickedRows_data()
    {
        QTest::addColumn<QList<int>>("tipler");
        QTest::addColumn<QList<int>>("secili");
        QTest::addColumn<int>("tip");
        QTest::newRow("nothing ticked") << QList<int>{6, 6} << QList<int>{-1, 0} << 0;
        QTest::newRow("sales waybills") << QList<int>{6, 6, 6} << QList<int>{1, -1, 1} << 2;
        QTest::newRow("one purchase waybill") << QList<int>{5} << QList<int>{1} << 1;
        QTest::newRow("purchase returns") << QList<int>{7, 7} << QList<int>{1, 1} << 3;
        QTest::newRow("mixed kinds") << QList<int>{6, 8} << QList<int>{1, 1} << -1;
        QTest::newRow("mixed back and forth") << QList<int>{6, 8, 6} << QList<int>{1, 1, 1} << -1;
        QTest::newRow("an unticked other kind") << QList<int>{8, 6, 6} << QList<int>{-1, 1, 1} << 2;
    }
    void kindOfTickedRows()
    {
        QFETCH(QList<int>, tipler);
        QFETCH(QList<int>, secili);
        QFETCH(int, tip);
        VELT_OPEN_FIRM_DATABASE(tdb);
        WaybillMerge m(tdb->connection());
        db::Dataset& l = m.liste();
        for (int i = 0; i < tipler.size(); ++i) {
            l.append();
            l.last();
            l.setValue(s("ISLEMTIPI"), tipler[i]);
            l.setValue(s("SECILI"), secili[i]);
            l.setValue(s("FATURAID"), 100 + i);
            l.setValue(s("TARIH"), QDate(2026, 3, 1 + i));
        }
        QCOMPARE(m.faturaTipiBul(), tip);
        QCOMPARE(m.seciliSayisi(), int(secili.count(1)));
        QCOMPARE(WaybillMerge::faturaKodu(tip), tip > 0 ? s("F") + QString::number(tip) : QString());
        m.tumunuIsaretle();
        QCOMPARE(m.seciliSayisi(), tipler.size());
        QCOMPARE(m.sonIrsaliyeTarihi(), QDate(2026, 3, int(tipler.size())));
        m.isaretDegistir(0);
        QCOMPARE(m.seciliSayisi(), tipler.size() - 1);
        QCOMPARE(m.seciliIdler().value(0), tipler.size() > 1 ? 101 : 0);
        m.isaretleriKaldir();
        QCOMPARE(m.seciliSayisi(), 0);
        QCOMPARE(l.valueAt(0, l.fieldIndex(s("SECILI"))).toInt(), 0);
        QCOMPARE(m.faturaTipiBul(), 0);
    }

    // The warehouse of the first lines is taken only when it changes exactly once along the list.
    void warehouseOfFirstLines_data()
    {
        QTest::addColumn<QList<int>>("depolar"); // 1 or 2: the first line's warehouse per waybill
        QTest::addColumn<int>("beklenen");       // 0: several
        QTest::newRow("one warehouse") << QList<int>{1, 1, 1} << 1;
        QTest::newRow("two warehouses") << QList<int>{1, 2} << 0;
        QTest::newRow("there and back") << QList<int>{2, 1, 2} << 0;
    }
    void warehouseOfFirstLines()
    {
        QFETCH(QList<int>, depolar);
        QFETCH(int, beklenen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection());
        QList<qint64> idler;
        for (int d : depolar)
            idler << o.irsaliye(6, o.ana, gun(3, 1), {{1, 10, d == 1 ? o.depo1 : o.depo2}, {1, 10, o.depo2}});
        db::Dataset brx = yeniBrx();
        qint64 depo = -1;
        QString hata;
        QVERIFY2(WaybillMerge::irsaliyeKalemleriniOku(o.c, idler, true, brx, depo, hata), qPrintable(hata));
        QCOMPARE(depo, beklenen == 0 ? 0 : o.depo1);
        QCOMPARE(brx.recordCount(), 2 * depolar.size());
    }

    // Three sales waybills (5 @ 10, 5 @ 10, 3 @ 12 of one stock) give two summed lines; brx keeps
    // the list's order. Saved as F2 the waybills are marked and their rows belong to the invoice
    // with their IDs; read back the invoice shows the same lines and its waybills in brx.
    void mergedInvoiceSavedAndReadBack()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection());
        const qint64 w1 = o.irsaliye(6, o.ana, gun(3, 1), {{5, 10, o.depo1}});
        const qint64 w2 = o.irsaliye(6, o.alt, gun(3, 2), {{5, 10, o.depo1}});
        const qint64 w3 = o.irsaliye(6, o.ana, gun(3, 3), {{3, 12, o.depo1}});
        const QList<qint64> sidler = [&] {
            QList<qint64> r;
            const db::Dataset d = o.c.query(s("SELECT ID FROM stokhareket ORDER BY ID"));
            for (int i = 0; i < d.recordCount(); ++i)
                r << db::Dataset::toInteger(d.valueAt(i, 0));
            return r;
        }();
        InvoiceStore f(o.c);
        f.yeniEvrak(s("F2"));
        qint64 depo = 0;
        QString hata;
        QVERIFY(WaybillMerge::irsaliyeKalemleriniOku(o.c, {w3, w1, w2}, true, f.brx(), depo, hata));
        QCOMPARE(db::Dataset::toInteger(f.brx().valueAt(0, f.brx().fieldIndex(s("IRSALIYEID")))), w3);
        QCOMPARE(WaybillMerge::irsaliyeIdleri(f.brx()), (QList<qint64>{w3, w1, w2}));
        QCOMPARE(depo, o.depo1);
        WaybillMerge::birlesikKalemleriKur(f.brx(), f.rx());
        const auto satirlariDenetle = [](const db::Dataset& rx) {
            QCOMPARE(rx.recordCount(), 2);
            // The first appearance decides the order; the 3 @ 12 came first here.
            const int onluk = sayi(rx, 0, "FIYAT") == 10 ? 0 : 1;
            QCOMPARE(sayi(rx, onluk, "MIKTAR"), 10.0);
            QCOMPARE(sayi(rx, onluk, "MIKTAR2"), 10.0);
            QCOMPARE(sayi(rx, onluk, "TUTAR"), 100.0);
            QCOMPARE(sayi(rx, 1 - onluk, "MIKTAR"), 3.0);
            QCOMPARE(sayi(rx, 1 - onluk, "FIYAT2"), 12.0);
            QCOMPARE(sayi(rx, 1 - onluk, "TUTAR"), 36.0);
            QCOMPARE(sayi(rx, 1 - onluk, "KDVYUZDE"), 18.0);
        };
        satirlariDenetle(f.rx());
        QCOMPARE(sayi(f.rx(), 0, "FIYAT"), 12.0);

        QVERIFY2(birlesikKaydet(f, o.ana, s("FT-2026-0007")), qPrintable(f.hata()));
        const qint64 fatura = f.id();
        const db::Dataset irs = o.c.query(s("SELECT ID,DURUM,DURUMA,IRSFATURAID FROM fatura WHERE ID<>? ORDER BY ID"), {fatura});
        QCOMPARE(irs.recordCount(), 3);
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(db::Dataset::toInteger(irs.valueAt(r, 1)), -2);
            QCOMPARE(db::Dataset::toText(irs.valueAt(r, 2)), s("İrs."));
            QCOMPARE(db::Dataset::toInteger(irs.valueAt(r, 3)), fatura);
        }
        const db::Dataset satirlar =
            o.c.query(s("SELECT ID,FATURAID,SIRA,ISLEMTIPI,IRSALIYEID,TIP FROM stokhareket ORDER BY ID"));
        QCOMPARE(satirlar.recordCount(), 3);
        const QList<qint64> kaynak{w1, w2, w3};
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(db::Dataset::toInteger(satirlar.valueAt(r, 0)), sidler[r]); // the same rows
            QCOMPARE(db::Dataset::toInteger(satirlar.valueAt(r, 1)), fatura);
            QCOMPARE(db::Dataset::toInteger(satirlar.valueAt(r, 2)), 0);
            QCOMPARE(db::Dataset::toInteger(satirlar.valueAt(r, 3)), 2);
            QCOMPARE(db::Dataset::toInteger(satirlar.valueAt(r, 4)), kaynak[r]);
            QCOMPARE(db::Dataset::toText(satirlar.valueAt(r, 5)), s("F2"));
        }
        QCOMPARE(o.deger(s("SELECT BORC FROM carihareket WHERE ID=?"), {f.cariIslemId()}).toDouble(), 136.0 * 1.18);

        InvoiceStore okunan(o.c);
        QVERIFY2(okunan.yukle(fatura), qPrintable(okunan.hata()));
        QVERIFY(okunan.degerler().topluFatura);
        QCOMPARE(okunan.degerler().depoId, 0);
        QCOMPARE(okunan.brx().recordCount(), 3);
        QCOMPARE(WaybillMerge::irsaliyeIdleri(okunan.brx()), kaynak);
        satirlariDenetle(okunan.rx());
    }

    // Sales waybills merged into an F2 and saved: lines of other units stay apart, a deposit
    // taken back keeps its sign, and the invoice adds up to its waybills' rows to the cent.
    // Read back, the invoice shows the same lines.
    // A waybill row whose stock card was deleted refuses the read of the whole merge, naming its
    // waybill and the card, with brx left empty: a new merge over the waybills and a stored
    // merged invoice opened again (its row names the waybill it came from), whose stored header
    // and rows stay as they were.
    void missingStockCardRefused_data()
    {
        QTest::addColumn<bool>("kayitli");
        QTest::newRow("new merge") << false;
        QTest::newRow("stored merged invoice") << true;
    }
    void missingStockCardRefused()
    {
        QFETCH(bool, kayitli);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection());
        const qint64 w1 = o.irsaliye(6, o.ana, gun(3, 2), {{5, 10, o.depo1}});
        const qint64 w2 = o.irsaliye(6, o.ana, gun(3, 3), {{3, 12, o.depo1}, {2, 7.5, o.depo1}});
        const qint64 kart = irsaliyeornek::ekle(o.c, "stoktanim", {{s("STOKKOD"), s("ŞEKER-5")}, {s("STOKISIM"), s("Toz Şeker")},
                                                                   {s("BIRIM"), s("Adet")}, {s("AKTIF"), 1}});
        const qint64 satir = o.deger(s("SELECT MAX(ID) FROM stokhareket WHERE FATURAID=?"), {w2}).toLongLong();
        QVERIFY(o.c.exec(s("UPDATE stokhareket SET STOKID=? WHERE ID=?"), {kart, satir}));
        QList<qint64> idler{w1, w2};
        qint64 fatura = 0;
        if (kayitli) {
            InvoiceStore f(o.c);
            f.yeniEvrak(s("F2"));
            qint64 depo = 0;
            QString hata;
            QVERIFY2(WaybillMerge::irsaliyeKalemleriniOku(o.c, idler, true, f.brx(), depo, hata), qPrintable(hata));
            WaybillMerge::birlesikKalemleriKur(f.brx(), f.rx());
            QVERIFY2(birlesikKaydet(f, o.ana, s("FT-0042")), qPrintable(f.hata()));
            fatura = f.id();
            idler = {fatura};
        }
        QVERIFY(o.c.exec(s("DELETE FROM stoktanim WHERE ID=?"), {kart}));
        const QVariant toplam = o.deger(s("SELECT CAST(FATURATOPLAM AS float) FROM fatura WHERE ID=?"), {kayitli ? fatura : w2});

        db::Dataset brx = yeniBrx();
        qint64 depo = -1;
        QString hata;
        QVERIFY(!WaybillMerge::irsaliyeKalemleriniOku(o.c, idler, !kayitli, brx, depo, hata));
        QCOMPARE(hata, s("İ-3 numaralı irsaliyedeki bir kalemin stok kartı (ID %1) bulunamadı. İşleme devam "
                         "edilmeyecek").arg(kart));
        QCOMPARE(brx.recordCount(), 0);
        QCOMPARE(depo, 0);
        if (kayitli) {
            InvoiceStore okunan(o.c);
            QVERIFY(!okunan.yukle(fatura));
            QCOMPARE(okunan.hata(), hata);
        }
        QCOMPARE(o.deger(s("SELECT CAST(FATURATOPLAM AS float) FROM fatura WHERE ID=?"), {kayitli ? fatura : w2}), toplam);
        QCOMPARE(o.deger(s("SELECT COUNT(*) FROM stokhareket WHERE STOKID=?"), {kart}).toLongLong(), 1);
        QCOMPARE(o.deger(s("SELECT COUNT(*) FROM stokhareket")).toLongLong(), 3);
    }

    void mergeKeepsUnitsSignsAndCents_data()
    {
        QTest::addColumn<QList<QList<Satir>>>("irsaliyeler");
        QTest::addColumn<QString>("kalemler"); // KALEMTIP BIRIM2 MIKTAR2 TUTAR per line
        QTest::addColumn<double>("toplam");    // FATURATOPLAM
        const auto koli = [](double m, double f) { return Satir{m, f, 0, "KOLİ"}; };
        const auto depozito = [](double m, double f, bool ters) { return Satir{m, f, 0, "Adet", true, ters}; };
        QTest::newRow("KOLİ and Adet lines became one line")
            << QList<QList<Satir>>{{koli(2, 10)}, {{5, 10, 0}}} << s("0 KOLİ 2 20|0 Adet 5 50") << 82.6;
        QTest::newRow("a deposit taken back lost its sign")
            << QList<QList<Satir>>{{{5, 10, 0}, depozito(4, 3, false)}, {depozito(3, 2, true)}}
            << s("0 Adet 5 50|2 Adet 4 12|2 Adet -3 -6") << 65.0;
        QTest::newRow("the invoice a cent off its waybills")
            << QList<QList<Satir>>{{{1, 0.335, 0}}, {{1, 0.335, 0}}, {{1, 0.335, 0}}} << s("0 Adet 3 1.02") << 1.2;
    }
    void mergeKeepsUnitsSignsAndCents()
    {
        QFETCH(QList<QList<Satir>>, irsaliyeler);
        QFETCH(QString, kalemler);
        QFETCH(double, toplam);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection());
        QList<qint64> idler;
        for (int i = 0; i < irsaliyeler.size(); ++i) {
            QList<Satir> satirlar = irsaliyeler[i];
            for (Satir& r : satirlar)
                r.depo = o.depo1;
            idler << o.irsaliye(6, o.ana, gun(3, i + 1), satirlar);
        }
        const auto satirlariYaz = [](const db::Dataset& rx) {
            QStringList r;
            for (int i = 0; i < rx.recordCount(); ++i)
                r << QStringList{QString::number(sayi(rx, i, "KALEMTIP")), db::Dataset::toText(rx.valueAt(i, rx.fieldIndex(s("BIRIM2")))),
                                 QString::number(sayi(rx, i, "MIKTAR2")), QString::number(sayi(rx, i, "TUTAR"))}
                         .join(u' ');
            return r.join(u'|');
        };
        InvoiceStore f(o.c);
        f.yeniEvrak(s("F2"));
        qint64 depo = 0;
        QString hata;
        QVERIFY(WaybillMerge::irsaliyeKalemleriniOku(o.c, idler, true, f.brx(), depo, hata));
        WaybillMerge::birlesikKalemleriKur(f.brx(), f.rx());
        QCOMPARE(satirlariYaz(f.rx()), kalemler);
        QVERIFY2(birlesikKaydet(f, o.ana, s("FT-2026-0009")), qPrintable(f.hata()));
        QCOMPARE(o.deger(s("SELECT FATURATOPLAM FROM fatura WHERE ID=?"), {f.id()}).toDouble(), toplam);
        // The stored rows add up to the header: goods with their VAT, deposits by their side.
        const double satirToplami =
            o.deger(s("SELECT SUM(CASE WHEN COALESCE(DEPOZITO,0)=0 THEN TOTAL WHEN GC='Çıkış' THEN TUTAR ELSE -TUTAR END) "
                      "FROM stokhareket WHERE FATURAID=?"),
                    {f.id()})
                .toDouble();
        QCOMPARE(std::round(satirToplami * 100) / 100, toplam);
        InvoiceStore okunan(o.c);
        QVERIFY2(okunan.yukle(f.id()), qPrintable(okunan.hata()));
        QCOMPARE(satirlariYaz(okunan.rx()), kalemler);
    }

    // Sales waybills saved as the window saves them, their lines with a VAT rate of decimals
    // (set with F6 from a VAT amount, or typed "8,5"), line discounts and part boxes, merged
    // into an F2: the merged lines keep each rate and add up the boxes as stored (1,5 boxes
    // each were shown as 2), and the invoice's VAT and total are its waybills'.
    void mergeKeepsRatesOfDecimals_data()
    {
        QTest::addColumn<double>("kdv");
        QTest::addColumn<double>("iskonto");
        QTest::addColumn<double>("koli"); // boxes on each waybill's line
        QTest::newRow("8,5 % VAT, 1,5 boxes") << 8.5 << 0.0 << 1.5;
        QTest::newRow("18,52 % VAT, 12,5 % off, a quarter box") << 18.52 << 12.5 << 0.25;
        QTest::newRow("whole 18 % VAT, 10 % off, 2 boxes") << 18.0 << 10.0 << 2.0;
    }
    void mergeKeepsRatesOfDecimals()
    {
        QFETCH(double, kdv);
        QFETCH(double, iskonto);
        QFETCH(double, koli);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection());
        QList<qint64> idler;
        double kdvToplami = 0, toplam = 0;
        for (int i = 0; i < 2; ++i) {
            InvoiceStore w(o.c);
            w.yeniEvrak(s("I2"));
            InvoiceValues& v = w.degerler();
            v.cariId = o.ana;
            v.faturaNo = s("İ-%1").arg(i + 1);
            v.tarih = v.irsaliyeTarih = v.vadeTarih = QDate(2026, 3, i + 1);
            v.depoId = o.depo1;
            faturaornek::rxSatiri(w.rx(), o.stok, 3 + i, 10); // VAT in whole cents on both
            w.rx().setValue(s("KDVYUZDE"), kdv);
            w.rx().setValue(s("KI1"), iskonto);
            w.rx().setValue(s("BIRIMAMBALAJ"), s("KOLİ"));
            w.rx().setValue(s("MIKTARAMBALAJ"), koli);
            w.toplamlariYenile();
            QVERIFY2(w.yeniKaydet(s("ahmet")), qPrintable(w.hata()));
            idler << w.id();
            kdvToplami += w.toplamlar().kdvToplam;
            toplam += w.toplamlar().genelToplam;
        }
        InvoiceStore f(o.c);
        f.yeniEvrak(s("F2"));
        qint64 depo = 0;
        QString hata;
        QVERIFY(WaybillMerge::irsaliyeKalemleriniOku(o.c, idler, true, f.brx(), depo, hata));
        WaybillMerge::birlesikKalemleriKur(f.brx(), f.rx());
        QCOMPARE(f.rx().recordCount(), 1);
        QCOMPARE(sayi(f.rx(), 0, "KDVYUZDE"), kdv);
        QCOMPARE(sayi(f.rx(), 0, "KI1"), iskonto);
        QCOMPARE(sayi(f.rx(), 0, "MIKTARAMBALAJ"), 2 * koli);
        QVERIFY2(birlesikKaydet(f, o.ana, s("FT-2026-0010")), qPrintable(f.hata()));
        QCOMPARE(f.toplamlar().kdvToplam, std::round(kdvToplami * 100) / 100);
        QCOMPARE(o.deger(s("SELECT CAST(FATURATOPLAM AS float) FROM fatura WHERE ID=?"), {f.id()}).toDouble(),
                 std::round(toplam * 100) / 100);
        InvoiceStore okunan(o.c);
        QVERIFY2(okunan.yukle(f.id()), qPrintable(okunan.hata()));
        QCOMPARE(sayi(okunan.rx(), 0, "KDVYUZDE"), kdv);
        QCOMPARE(sayi(okunan.rx(), 0, "MIKTARAMBALAJ"), 2 * koli);
        QCOMPARE(okunan.toplamlar().kdvToplam, f.toplamlar().kdvToplam);
    }

    // A new sales waybill saved and converted at once: one movement with its own ISLEMID, the
    // creator and server time, the header an F2 with its movement, the stock rows 'Fatura' F2.
    // A stored waybill whose conversion fails (the movement cannot be written) stays a waybill
    // with its lines, and the store still holds it as such.
    void conversionInPlace()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection());
        InvoiceStore f(o.c);
        f.yeniEvrak(s("I2"));
        InvoiceValues& v = f.degerler();
        v.cariId = o.ana;
        v.faturaNo = s("FT-9");
        v.tarih = QDate(2026, 3, 12);
        v.irsaliyeTarih = QDate(2026, 3, 10);
        v.vadeTarih = QDate(2026, 4, 12);
        v.depoId = o.depo1;
        v.harOzelKod = s("BÖLGE");
        db::Dataset& rx = f.rx();
        rx.append();
        for (const auto& [k, d] : std::initializer_list<std::pair<const char*, QVariant>>{
                 {"KALEMTIP", 0}, {"ID", 1}, {"STOKID", o.stok}, {"DEPOID", 0}, {"BIRIM", s("Adet")},
                 {"BIRIM2", s("Adet")}, {"MIKTAR", 4}, {"MIKTAR2", 4}, {"FIYAT", 25}, {"FIYAT2", 25},
                 {"TUTAR", 100}, {"KDVYUZDE", 0}, {"KI1", 0}, {"KI2", 0}, {"KI3", 0}})
            rx.setValue(QLatin1String(k), d);
        f.toplamlariYenile();
        QVERIFY2(f.irsaliyeyiFaturalastir(s("ahmet")), qPrintable(f.hata()));
        const qint64 id = f.id();
        QCOMPARE(f.degerler().evrakTipi, s("F2"));
        const db::Dataset ch = o.c.query(s("SELECT ID,ISLEMID,BORC,ALACAK,TIP,EVRAKNO,KKULLANICI,KTARIHSAAT,TARIH,"
                                           "HAROZELKOD FROM carihareket"));
        QCOMPARE(ch.recordCount(), 1);
        QCOMPARE(ch.integer(s("ISLEMID")), ch.integer(s("ID")));
        QCOMPARE(f.cariIslemId(), ch.integer(s("ID")));
        QCOMPARE(ch.number(s("BORC")), 100.0);
        QCOMPARE(ch.number(s("ALACAK")), 0.0);
        QCOMPARE(ch.text(s("TIP")), s("F2"));
        QCOMPARE(ch.text(s("EVRAKNO")), s("FT-9"));
        QCOMPARE(ch.text(s("KKULLANICI")), s("ahmet"));
        QVERIFY(!ch.isNull(s("KTARIHSAAT")));
        QCOMPARE(ch.dateTime(s("TARIH")).date(), QDate(2026, 3, 12));
        QCOMPARE(ch.text(s("HAROZELKOD")), s("BÖLGE"));
        const db::Dataset h = o.c.query(s("SELECT CHISLEMID,ISLEMTIPI,ISLEMTIPIA,DKULLANICI,DTARIHSAAT,IRSALIYETARIH "
                                          "FROM fatura WHERE ID=?"),
                                        {id});
        QCOMPARE(h.integer(s("CHISLEMID")), ch.integer(s("ID")));
        QCOMPARE(h.integer(s("ISLEMTIPI")), 2);
        QCOMPARE(h.text(s("ISLEMTIPIA")), s("Satış"));
        QCOMPARE(h.text(s("DKULLANICI")), s("ahmet"));
        QVERIFY(!h.isNull(s("DTARIHSAAT")));
        QCOMPARE(h.dateTime(s("IRSALIYETARIH")).date(), QDate(2026, 3, 10));
        const db::Dataset sh = o.c.query(s("SELECT ISLEMTIPI,ISLEMTIPIA,TIP FROM stokhareket WHERE FATURAID=?"), {id});
        QCOMPARE(sh.recordCount(), 1);
        QCOMPARE(sh.integer(s("ISLEMTIPI")), 2);
        QCOMPARE(sh.text(s("ISLEMTIPIA")), s("Fatura"));
        QCOMPARE(sh.text(s("TIP")), s("F2"));
        QVERIFY(!f.irsaliyeyiFaturalastir(s("ahmet"))); // an invoice now: nothing to convert

        // A stored I4 whose conversion cannot write its movement.
        InvoiceStore g(o.c);
        const qint64 iade = o.irsaliye(8, o.ana, gun(3, 5), {{2, 30, o.depo1}});
        QVERIFY(g.yukle(iade));
        QCOMPARE(g.degerler().evrakTipi, s("I4"));
        g.degerler().depoId = o.depo1;
        g.degerler().faturaNo = s("FT-10");
        const QList<QVariant> once{o.deger(s("SELECT COUNT(*) FROM carihareket")),
                                   o.deger(s("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=?"), {iade}),
                                   o.deger(s("SELECT MAX(ID) FROM stokhareket WHERE FATURAID=?"), {iade})};
        QVERIFY(o.c.exec(s("ALTER TABLE carihareket RENAME TO carihareket_yok")));
        const bool yazildi = g.irsaliyeyiFaturalastir(s("ahmet"));
        QVERIFY(o.c.exec(s("ALTER TABLE carihareket_yok RENAME TO carihareket")));
        QVERIFY(!yazildi);
        QVERIFY(!g.hata().isEmpty());
        QCOMPARE(g.degerler().evrakTipi, s("I4"));
        QCOMPARE(g.id(), iade);
        QCOMPARE(g.cariIslemId(), 0);
        const db::Dataset k = o.c.query(s("SELECT ISLEMTIPI,CHISLEMID,FATURANO,DURUM FROM fatura WHERE ID=?"), {iade});
        QCOMPARE(k.integer(s("ISLEMTIPI")), 8);
        QCOMPARE(k.integer(s("CHISLEMID")), 0);
        QCOMPARE(k.text(s("FATURANO")), QString());
        QCOMPARE(k.integer(s("DURUM")), 1);
        QCOMPARE(o.deger(s("SELECT COUNT(*) FROM carihareket")), once[0]);
        QCOMPARE(o.deger(s("SELECT COUNT(*) FROM stokhareket WHERE FATURAID=?"), {iade}), once[1]);
        QCOMPARE(o.deger(s("SELECT MAX(ID) FROM stokhareket WHERE FATURAID=?"), {iade}), once[2]);
        QCOMPARE(o.deger(s("SELECT ISLEMTIPI FROM stokhareket WHERE FATURAID=?"), {iade}).toInt(), 4);
    }
};

QTEST_GUILESS_MAIN(TestWaybillMerge)
#include "test_waybill_merge.moc"
