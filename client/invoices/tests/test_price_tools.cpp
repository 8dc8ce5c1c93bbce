// The document tools without a window on the run's engine: card prices and price-list prices as
// one table, the discounts folded into prices, the document discount moved into a line
// discount, and the cards' withholding rates taken into the lines.
#include "invoices/header_options.h"
#include "invoices/invoice_lines.h"
#include "invoices/price_tools.h"

#include "fatura_ornekleri.h"

#include "dbupdate/firm_test_database.h"

using namespace invoices;
using faturaornek::s;

namespace {

double alan(const db::Dataset& rx, int r, const char* f) { return db::Dataset::toNumber(rx.valueAt(r, rx.fieldIndex(s(f)))); }

QDateTime gun(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

} // namespace

class TestPriceTools : public QObject {
    Q_OBJECT
private slots:
    // Which price each tool gives the lines, and what it counts.
    void prices()
    {
        using namespace faturaornek;
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const QDate tarih(2026, 3, 10);
        const qint64 cay = stok(c, s("ÇAY")), seker = stok(c, s("ŞEKER")), un = stok(c, s("UN"));
        c.exec(s("UPDATE stoktanim SET FIYAT1=0, FIYAT3=12.5, FIYATALIS=7.25 WHERE ID=?"), {cay});
        c.exec(s("UPDATE stoktanim SET FIYAT1=30, FIYAT3=31, FIYATALIS=20 WHERE ID=?"), {seker});
        const qint64 liste = ekle(c, "fiyatliste", {{s("KOD"), s("TOPTAN")}, {s("AKTIF"), 1}});
        const auto listeSatiri = [&](qint64 st, double fiyat, const QVariant& ilk, const QVariant& son, int oncelik) {
            ekle(c, "fiyatlistekalem", {{s("FIYATLISTEID"), liste}, {s("STOKID"), st}, {s("FIYAT"), fiyat},
                                        {s("ILKTARIH"), ilk}, {s("SONTARIH"), son}, {s("ONCELIK"), oncelik}});
        };
        // ÇAY: a line that ended yesterday outranks the valid ones; of those the higher priority wins.
        listeSatiri(cay, 99, gun(tarih.addDays(-30)), gun(tarih.addDays(-1)), 9);
        listeSatiri(cay, 14, QVariant(), QVariant(), 1);
        listeSatiri(cay, 15, gun(tarih.addDays(-5)), gun(tarih), 2);
        // ŞEKER: equal priorities, the later start wins; UN has only a line not set (-1).
        listeSatiri(seker, 40, gun(tarih.addDays(-20)), QVariant(), 3);
        listeSatiri(seker, 41, gun(tarih.addDays(-2)), QVariant(), 3);
        listeSatiri(un, -1, QVariant(), QVariant(), 5);

        struct Durum {
            const char* ad;
            int secim;                    // 0..6 card column, 7 the list
            qint64 listeId;
            int sayi;
            QList<double> fiyatlar;       // per line: ÇAY, ÇAY, ŞEKER, UN
        };
        const QList<Durum> durumlar{
            {"Fiyat 1: a card price of 0 is applied, each card counted once", 0, 0, 3, {0, 0, 30, 0}},
            {"Fiyat 3", 2, 0, 3, {12.5, 12.5, 31, 0}},
            {"Alış Fiyatı", 5, 0, 3, {7.25, 7.25, 20, 0}},
            {"the list: every line counted, -1 is no price", PriceTools::listeSecenegi, liste, 3, {15, 15, 41, 5}},
            {"a cancelled list picker: nothing", PriceTools::listeSecenegi, 0, 0, {5, 5, 5, 5}},
        };
        for (const Durum& d : durumlar) {
            db::Dataset rx = yeniRx();
            rxSatiri(rx, cay, 2, 5);
            rxSatiri(rx, cay, 3, 5);
            rxSatiri(rx, seker, 4, 5);
            rxSatiri(rx, un, 1, 5);
            PriceTools araclar(c, rx);
            const int sayi = d.secim < PriceTools::listeSecenegi ? araclar.kartFiyatlariniUygula(d.secim)
                                                                  : araclar.listeFiyatlariniUygula(d.listeId, tarih);
            QVERIFY2(sayi == d.sayi, qPrintable(s("%1: %2").arg(QLatin1String(d.ad)).arg(sayi)));
            for (int r = 0; r < rx.recordCount(); ++r) {
                QVERIFY2(alan(rx, r, "FIYAT") == d.fiyatlar[r] && alan(rx, r, "FIYAT2") == d.fiyatlar[r], d.ad);
                QVERIFY2(qAbs(alan(rx, r, "TUTAR") - d.fiyatlar[r] * alan(rx, r, "MIKTAR")) < 1e-9, d.ad);
            }
        }
        // The card's price rounded to 4 decimals, the amount to 2.
        db::Dataset rx = yeniRx();
        rxSatiri(rx, cay, 3, 5);
        QCOMPARE(PriceTools::stokFiyatiniUygula(rx, cay, 1.234567), 1);
        QCOMPARE(alan(rx, 0, "FIYAT"), 1.2346);
        QCOMPARE(alan(rx, 0, "TUTAR"), 3.7);
        QCOMPARE(PriceTools::stokFiyatiniUygula(rx, seker, 9), 0);
    }

    // Discounts folded into the prices, and a document discount moved into a line discount.
    void discounts()
    {
        db::Dataset rx = yeniRx();
        faturaornek::rxSatiri(rx, 1, 2, 100);
        faturaornek::rxSatiri(rx, 2, 3, 0);   // no price: no unit ratio
        faturaornek::rxSatiri(rx, 3, 24, 10); // a box of 12 at 120 entered as 2 boxes
        rx.moveTo(0);
        rx.setValue(s("KI1"), 10);
        rx.setValue(s("KI2"), 5);
        rx.moveTo(1);
        rx.setValue(s("KI1"), 10);
        rx.moveTo(2);
        rx.setValue(s("MIKTAR2"), 2);
        rx.setValue(s("FIYAT2"), 120);
        rx.setValue(s("KI1"), 50);
        QCOMPARE(PriceTools::yansitmaSorusu(s("10100")),
                 s("Cari İskonto 1,Kalem İskonto 1 değerleri fiyatlara yansıtılıp sıfırlanacak. Onaylıyor musunuz?"));
        double i1 = 10, i2 = 20;
        PriceTools::iskontolariFiyataYansit(rx, s("10100"), i1, i2);
        QCOMPARE(alan(rx, 0, "FIYAT"), 81.0);
        QCOMPARE(alan(rx, 0, "FIYAT2"), 81.0);
        QCOMPARE(alan(rx, 0, "TUTAR"), 162.0);
        QCOMPARE(alan(rx, 0, "KI1"), 0.0);
        QCOMPARE(alan(rx, 0, "KI2"), 5.0); // not chosen: kept
        QCOMPARE(alan(rx, 1, "FIYAT"), 0.0);
        QCOMPARE(alan(rx, 1, "KI1"), 10.0); // the line without a price stays as it was
        QCOMPARE(alan(rx, 2, "FIYAT"), 4.5);
        QCOMPARE(alan(rx, 2, "FIYAT2"), 54.0);
        QCOMPARE(alan(rx, 2, "TUTAR"), 108.0);
        QCOMPARE(i1, 0.0);
        QCOMPARE(i2, 20.0);

        QCOMPARE(PriceTools::tasimaSorusu(2, 5.5, 3),
                 s("Cari İskonto 2 Değeri (%5,5) kalemlere İskonto 3 olarak yansıtılacak, onaylıyor musunuz?"));
        i2 = 5;
        PriceTools::cariIskontoyuKalemeTasi(rx, 2, 3, i1, i2);
        for (int r = 0; r < rx.recordCount(); ++r)
            QCOMPARE(alan(rx, r, "KI3"), 5.0);
        QCOMPARE(i2, 0.0);
        QCOMPARE(alan(rx, 0, "KI2"), 5.0);
    }

    // The cards' withholding rates: differing lines take them, a line without a card gets 0.
    void withholdingRates()
    {
        using namespace faturaornek;
        VELT_OPEN_FIRM_DATABASE(tdb);
        db::Connection& c = tdb->connection();
        const qint64 a = stok(c, s("HİZMET")), b = stok(c, s("ÇAY"));
        c.exec(s("UPDATE stoktanim SET TEVKIFATVAR=1, TEVKIFATYUZDE=50 WHERE ID=?"), {a});
        c.exec(s("UPDATE stoktanim SET TEVKIFATVAR=0, TEVKIFATYUZDE=0 WHERE ID=?"), {b});
        db::Dataset rx = yeniRx();
        rxSatiri(rx, a, 1, 10);
        rxSatiri(rx, a, 1, 10);
        rxSatiri(rx, b, 1, 10);
        rxSatiri(rx, 0, 1, 10); // an income/expense line
        const double onceki[] = {0, 50.001, 20, 70};
        for (int r = 0; r < rx.recordCount(); ++r) {
            rx.moveTo(r);
            rx.setValue(s("TEVKIFAT"), onceki[r]);
        }
        QCOMPARE(HeaderOptions::kartTevkifatlariniUygula(c, rx), 3); // 50.001 equals 50 in hundredths
        const double sonra[] = {50, 50.001, 0, 0};
        for (int r = 0; r < rx.recordCount(); ++r)
            QCOMPARE(alan(rx, r, "TEVKIFAT"), sonra[r]);

        const qint64 t = ekle(c, "terminal", {{s("KOD"), s("P01")}, {s("ISIM"), s("Ayşe Çelik")}});
        QCOMPARE(HeaderOptions::terminalMetni(c, t), s("(P01) Ayşe Çelik"));
        QCOMPARE(HeaderOptions::terminalMetni(c, 0), QString());
        c.exec(s("DELETE FROM terminal WHERE ID=?"), {t});
        QCOMPARE(HeaderOptions::terminalMetni(c, t), QString());
    }
};

QTEST_MAIN(TestPriceTools)
#include "test_price_tools.moc"
