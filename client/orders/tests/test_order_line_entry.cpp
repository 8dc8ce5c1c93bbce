// The entry of an order line from its card without a window, on the run's engine and answered
// through the dialog seam: the stock card priced for each kind of account, the income card, a
// missing card, a barcode's package, the package unit and extra description asked before the
// commit (cancelled and given), the lines' warehouses and the base price of a moved-back line.
#include "orders/order_line_entry.h"

#include "siparis_ornekleri.h"

#include "yerel_dialog_sonuclari.h"

#include "dbupdate/firm_test_database.h"
#include "db/dataset.h"

using orders::Fiyatlama;
using orders::KalemGirisi;
using orders::OrderLineEntry;

using namespace siparistest;

class TestOrderLineEntry : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    // The tea card for a customer with a special price, one on the sales list and a supplier on
    // the purchase list: the price, VAT and units; the line warehouse stays, a missing card
    // leaves the entry as it was.
    void stockCard_data()
    {
        QTest::addColumn<QString>("cari");
        QTest::addColumn<bool>("alis");
        QTest::addColumn<double>("fiyat");
        QTest::newRow("special price") << "M2" << false << 8.5;
        QTest::newRow("sales list") << "M1" << false << 7.25;
        QTest::newRow("purchase list") << "T1" << true << 6.5;
    }
    void stockCard()
    {
        QFETCH(QString, cari);
        QFETCH(bool, alis);
        QFETCH(double, fiyat);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 ch = o.db().scalar(QStringLiteral("SELECT ID FROM chtanim WHERE CHKOD=?"), {cari}).toLongLong();
        const OrderLineEntry giris(o.db());
        KalemGirisi g;
        g.depoId = 4;
        g.miktar = 3;
        g.ekAciklama = s("eski");
        QVERIFY(giris.stokKarti(o.cay, Fiyatlama{ch, alis, QDate(2026, 12, 1)}, g));
        QCOMPARE(g.stokId, o.cay);
        QCOMPARE(g.kod, QStringLiteral("CAY"));
        QCOMPARE(g.isim, s("Rize çay 1 kg"));
        QCOMPARE(g.fiyat, fiyat);
        QCOMPARE(g.kdv, 8.0);
        QCOMPARE(g.birim, QStringLiteral("ADET"));
        QCOMPARE(g.birimler.liste(), (QStringList{"ADET", "KOLI"}));
        QCOMPARE(g.depoId, 4);
        QCOMPARE(g.miktar, 0.0);
        QVERIFY(g.ekAciklama.isEmpty());
        QVERIFY(!giris.stokKarti(o.cay + 1000, Fiyatlama{ch, alis, QDate(2026, 12, 1)}, g));
        QCOMPARE(g.stokId, o.cay);
        QCOMPARE(gorulen(), QStringList{});
    }

    // The income card: its code, name and VAT at quantity 1, no stock and no line warehouse.
    void incomeCard()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const OrderLineEntry giris(o.db());
        KalemGirisi g;
        g.stokId = o.cay;
        g.depoId = 4;
        QVERIFY(giris.hizmetKarti(o.nakliye, g));
        QCOMPARE(g.gelirGiderId, o.nakliye);
        QCOMPARE(g.stokId, 0);
        QCOMPARE(g.depoId, 0);
        QCOMPARE(g.kod, QStringLiteral("NAK"));
        QCOMPARE(g.isim, s("Nakliye"));
        QCOMPARE(g.kdv, 20.0);
        QCOMPARE(g.miktar, 1.0);
        QVERIFY(!giris.hizmetKarti(o.nakliye + 1000, g));
        QCOMPARE(g.gelirGiderId, o.nakliye);
    }

    // A barcode's slot picks package unit 1 or 2 of a packaged card; a card without packages
    // keeps the entry's.
    void barcodePackage()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const OrderLineEntry giris(o.db());
        for (auto [slot, birim] : {std::pair{1, "PAKET"}, std::pair{2, "KASA"}}) {
            KalemGirisi g;
            giris.barkodAmbalaji(o.paketli, static_cast<unsigned char>(slot), g);
            QCOMPARE(g.ambalajBirim, QLatin1String(birim));
            QCOMPARE(g.ambalajSayi, 1.0);
        }
        KalemGirisi g;
        giris.barkodAmbalaji(o.cay, 1, g);
        QVERIFY(g.ambalajBirim.isEmpty());
        QCOMPARE(g.ambalajSayi, 0.0);
    }

    // Before the commit: the package dialog cancelled clears the package and refuses, given it
    // sets unit and count; the extra description cancelled refuses, given it is taken; a card
    // without an extra description drops the entry's.
    void cardExtras()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 aciklamali = fiyattest::stokKarti(o.db(), QStringLiteral("KUTU"), {{QStringLiteral("EKTANIMEKACIKLAMA"), 1}});
        const OrderLineEntry giris(o.db());
        KalemGirisi g;
        g.stokId = o.paketli;
        g.ambalajBirim = QStringLiteral("PAKET");
        g.ambalajSayi = 5;
        g.ekAciklama = s("silinir");
        DialogSeam::instance().queueResult(core::kIptal, {}, {}, QLatin1String(core::yerel::ikincibirim));
        QVERIFY(!giris.kartEkleri(g));
        QVERIFY(g.ambalajBirim.isEmpty());
        QCOMPARE(g.ambalajSayi, 0.0);
        QVERIFY(g.ekAciklama.isEmpty());
        DialogSeam::instance().queueResult(core::kTamam, QVariantMap{{QStringLiteral("birimcombo"), 1}, {QStringLiteral("miktaredit"), QStringLiteral("2")}},
                                           {}, QLatin1String(core::yerel::ikincibirim));
        QVERIFY(giris.kartEkleri(g));
        QCOMPARE(g.ambalajBirim, QStringLiteral("KASA"));
        QCOMPARE(g.ambalajSayi, 2.0);

        KalemGirisi k;
        k.stokId = aciklamali;
        DialogSeam::instance().queueResult(scm::kRed, {}, {}, QStringLiteral("metin"));
        QVERIFY(!giris.kartEkleri(k));
        DialogSeam::instance().queueResult(scm::kKabul, s("kırmızı kutu"), {}, QStringLiteral("metin"));
        QVERIFY(giris.kartEkleri(k));
        QCOMPARE(k.ekAciklama, s("kırmızı kutu"));
        QCOMPARE(DialogSeam::instance().last().text, s("Stok Hareketi İçin Ek Açıklama Belirtin"));
        // No stock chosen: nothing asked, nothing refused.
        DialogSeam::instance().clear();
        KalemGirisi bos;
        QVERIFY(giris.kartEkleri(bos));
        QCOMPARE(gorulen(), QStringList{});
    }

    // The lines with their warehouses: a line of its own warehouse shows it, the others the
    // order's; the base price of a box of 12 at 60 is 5, a unit without factors keeps its price.
    void warehousesAndBasePrice()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 merkez = ekle(o.db(), "depotanim", {{QStringLiteral("DEPOKOD"), QStringLiteral("M")}, {QStringLiteral("DEPOISIM"), s("MERKEZ")},
                                                         {QStringLiteral("AKTIF"), 1}});
        const qint64 sube = ekle(o.db(), "depotanim", {{QStringLiteral("DEPOKOD"), QStringLiteral("B")}, {QStringLiteral("DEPOISIM"), s("ŞUBE")},
                                                       {QStringLiteral("AKTIF"), 1}});
        db::Dataset rx(orders::OrderLines::alanlar());
        for (const qint64 depo : {qint64(0), sube}) {
            rx.append();
            orders::OrderLines::satiraYaz(rx, {{"KOD", QStringLiteral("CAY")}, {"ISIM", s("Rize çay")}, {"BIRIM", QStringLiteral("ADET")},
                                               {"KI1", 10}, {"MIKTAR", 2.5}, {"FIYAT", 7.25}, {"TUTAR", 18.125}, {"DEPOID", depo}});
        }
        QCOMPARE(OrderLineEntry(o.db()).depoKalemleri(rx, merkez),
                 (QStringList{s("CAY|Rize çay|ADET|10|0|0|2.5|7.25|18.125|M|MERKEZ|"),
                              s("CAY|Rize çay|ADET|10|0|0|2.5|7.25|18.125|B|ŞUBE|")}));
        // A "|" inside a name shifted every column after it in the information list.
        orders::OrderLines::satiraYaz(rx, {{"ISIM", s("Çay | Şeker")}});
        QCOMPARE(OrderLineEntry(o.db()).depoKalemleri(rx, merkez).last(),
                 s("CAY|Çay ¦ Şeker|ADET|10|0|0|2.5|7.25|18.125|B|ŞUBE|"));
        KalemGirisi g;
        g.birimler.birim = QStringLiteral("ADET");
        g.birimler.ek[0] = {true, QStringLiteral("KOLI"), 12, 0};
        g.birimler.ek[1] = {true, QStringLiteral("BOS"), 0, 0};
        g.fiyat = 60;
        for (auto [birim, temel] : {std::pair{"KOLI", 5.0}, std::pair{"ADET", 60.0}, std::pair{"BOS", 60.0}}) {
            g.birim = QLatin1String(birim);
            QCOMPARE(OrderLineEntry::temelFiyat(g), temel);
        }
        g.depoId = sube;
        const KalemGirisi b = OrderLineEntry::bos(g);
        QCOMPARE(b.depoId, sube);
        QVERIFY(b.birim.isEmpty() && b.fiyat == 0);
    }
};

QTEST_MAIN(TestOrderLineEntry)
#include "test_order_line_entry.moc"
