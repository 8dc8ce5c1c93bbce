// The order window's amount campaigns offscreen on the run's engine: the band offered in the
// real campaign picker, its free goods added once however often it is applied, the message when
// nothing fits, the campaign lines saved with the order; no trace file is written.
#include "orders/siparisfrm.h"

#include "pencere_testi.h"
#include "sec_test_yardim.h"
#include "siparis_ornekleri.h"

#include "dbupdate/firm_test_database.h"
#include "ui/dialog_seam.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using orders::Tsiparisfrm;
using ui::DialogSeam;

using namespace siparistest;

namespace {

qint64 sayi(db::Connection& c, const QString& sql) { return db::Dataset::toInteger(c.scalar(sql)); }

// The campaign lines of the window's table: "quantity price KAMPANYATIP" each.
QStringList kampanyaSatirlari(Tsiparisfrm* w)
{
    QStringList l;
    db::Dataset& rx = w->satirlar().rx();
    for (rx.first(); !rx.eof(); rx.next())
        if (rx.integer(QStringLiteral("KAMPANYATIP")) != 0)
            l << QStringLiteral("%1 %2 %3").arg(rx.number(QStringLiteral("MIKTAR"))).arg(rx.number(QStringLiteral("FIYAT")))
                     .arg(rx.integer(QStringLiteral("KAMPANYATIP")));
    return l;
}

// An active kind-3 campaign `kod` of application value `sekil` (1 "Sıfır Fiyatlı Mal Fazlası")
// on the goods total, with one band of 10 % on `urun` from `min` to `max`; the band line's ID.
qint64 kampanya(Ortam& o, const QString& kod, qint64 urun, double min, double max, int sekil = 1)
{
    const qint64 k = ekle(o.db(), "kampanyatanim",
                          {{QStringLiteral("KOD"), kod}, {QStringLiteral("ISIM"), s("Kış kampanyası")},
                           {QStringLiteral("AKTIF"), 1}, {QStringLiteral("TARIHSECIM"), 0}, {QStringLiteral("KAMPANYATIP"), 3},
                           {QStringLiteral("K4TOPLAMKRITERI"), 0}, {QStringLiteral("K4STOKSECIM"), 0},
                           {QStringLiteral("K4ISKONTOUYGULAMASEKLI"), sekil}});
    return ekle(o.db(), "kampanyatanimkalem",
                {{QStringLiteral("KAMPANYAID"), k}, {QStringLiteral("TIP"), 7}, {QStringLiteral("STOKID"), urun},
                 {QStringLiteral("MINTUTAR"), min}, {QStringLiteral("MAXTUTAR"), max}, {QStringLiteral("ISKONTO1"), 10},
                 {QStringLiteral("ISKONTO2"), -1}, {QStringLiteral("ISKONTO3"), -1}});
}

} // namespace

class TestOrderCampaigns : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    void applyTwiceSaveAndNoFit()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 bardak = fiyattest::stokKarti(o.db(), QStringLiteral("BARDAK"),
                                                   {{QStringLiteral("STOKISIM"), s("Çay bardağı")}, {QStringLiteral("FIYAT2"), 45},
                                                    {QStringLiteral("KDVYUZDE"), 20}});
        const qint64 bant = kampanya(o, QStringLiteral("K1"), bardak, 1000, 5000);
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->show();
        QVERIFY(stokSatiri(w.get(), o.cay, QStringLiteral("200"), QStringLiteral("10")));
        QVERIFY(w->kampanyaEylemi->isEnabled());

        // The campaign picker is the real window, answered by a person offscreen.
        DialogSeam::instance().setScripted(false);
        sectest::Gorunum g;
        sectest::pencereyle([&] { QVERIFY(w->tutarKampanyalariUygula()); },
                            sectest::resimle("siparisfrm_kampanya_secimi", sectest::tikle(1, {"K1"})), &g);
        QVERIFY2(g.acildi, qPrintable(gorulen().join(u'/')));
        QCOMPARE(g.baslik, s("Uygun Kampanya Kartları"));
        QCOMPARE(g.kolonDegerleri(1), QStringList{"K1"});
        QCOMPARE(kampanyaSatirlari(w.get()), QStringList{"4 0 7"});
        QCOMPARE(etiket(w.get(), "Mal Toplamı"), s("2.000,00"));
        // Applied again: the earlier free goods go first, so they are not doubled.
        sectest::pencereyle([&] { w->tutarKampanyalariUygula(); }, sectest::tikle(1, {"K1"}));
        QCOMPARE(kampanyaSatirlari(w.get()), QStringList{"4 0 7"});
        QCOMPARE(w->satirlar().rx().recordCount(), 2);
        DialogSeam::instance().setScripted(true);
        QVERIFY(pencere::ekranGoruntusu(*w, "siparisfrm_kampanya"));

        // Saved with the order as an ordinary line (the line table has no campaign columns).
        QVERIFY(w->siparisKaydet(false, false));
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM sipariskalem")), 2);
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT MIKTAR FROM sipariskalem WHERE STOKID=%1 AND FATURAFIYAT=0").arg(bardak)), 4);
        db::Dataset& rx = w->satirlar().rx();
        rx.last();
        QCOMPARE(rx.integer(QStringLiteral("KAMPANYAID")), bant); // kept in the table handed to a conversion

        // The goods line cut below the band: nothing fits, the earlier campaign line is gone.
        DialogSeam::instance().clear();
        w->satirlar().rx().first();
        w->satirlar().rx().setValue(QStringLiteral("TUTAR"), 900);
        QVERIFY(!w->tutarKampanyalariUygula());
        QCOMPARE(gorulen(), (QStringList{s("bekleme:Lütfen Bekleyin"), s("hata:Evrağınıza Uygun Kampanya Bulunamadı")}));
        QCOMPARE(kampanyaSatirlari(w.get()), QStringList{});
        QVERIFY(!QFile::exists(QStringLiteral("DBU_SQLKOD")));
        QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("DBU_SQLKOD.txt"))));
        w->setDegisiklikVar(false);
    }

    // Lines typed "292,08", "461,78" and "246,14" make 1.000,00: a band from 1.000 is offered
    // (their binary sum falls a hair short of it); 10 % buys 2 BARDAK at 45, saved and read back.
    void bandAtTypedTotal()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 bardak = fiyattest::stokKarti(o.db(), QStringLiteral("BARDAK"),
                                                   {{QStringLiteral("STOKISIM"), s("Çay bardağı")}, {QStringLiteral("FIYAT2"), 45},
                                                    {QStringLiteral("KDVYUZDE"), 20}});
        const qint64 seker = fiyattest::stokKarti(o.db(), s("ŞEKER"), {{QStringLiteral("STOKISIM"), s("Toz şeker")}});
        const qint64 incir = fiyattest::stokKarti(o.db(), s("İNCİR"), {{QStringLiteral("STOKISIM"), s("Kuru incir")}});
        kampanya(o, QStringLiteral("K1"), bardak, 1000, 5000);
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->show();
        QVERIFY(stokSatiri(w.get(), o.cay, QStringLiteral("1"), s("292,08")));
        QVERIFY(stokSatiri(w.get(), seker, QStringLiteral("1"), s("461,78")));
        QVERIFY(stokSatiri(w.get(), incir, QStringLiteral("1"), s("246,14")));
        QCOMPARE(etiket(w.get(), "Mal Toplamı"), s("1.000,00"));
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, QStringLiteral("sec"));
        QVERIFY2(w->tutarKampanyalariUygula(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(kampanyaSatirlari(w.get()), QStringList{"2 0 7"});
        QVERIFY(w->siparisKaydet(false, false));
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM sipariskalem")), 4);
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT MIKTAR FROM sipariskalem WHERE STOKID=%1 AND FATURAFIYAT=0").arg(bardak)), 2);
    }

    // A saved order opened again holds its free goods as ordinary lines: applying the campaign
    // once more replaces them rather than adding them twice, for the zero-priced and the
    // 100 %-discounted kind; a line of the same product sold at its price stays. Saved through
    // the window and read back.
    void storedOrderAppliedAgain_data()
    {
        QTest::addColumn<int>("sekil");
        QTest::addColumn<QString>("bedava"); // the stored free line: "FATURAFIYAT KALEMISKONTO1ORAN"
        QTest::newRow("zero-priced") << 1 << QStringLiteral("0 0");
        QTest::newRow("100 % discount") << 2 << QStringLiteral("45 100");
    }
    void storedOrderAppliedAgain()
    {
        QFETCH(int, sekil);
        QFETCH(QString, bedava);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 bardak = fiyattest::stokKarti(o.db(), QStringLiteral("BARDAK"),
                                                   {{QStringLiteral("STOKISIM"), s("Çay bardağı")}, {QStringLiteral("FIYAT2"), 45},
                                                    {QStringLiteral("KDVYUZDE"), 20}});
        kampanya(o, QStringLiteral("K1"), bardak, 1000, 5000, sekil);
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->show();
        QVERIFY(stokSatiri(w.get(), o.cay, QStringLiteral("200"), QStringLiteral("10")));
        QVERIFY(stokSatiri(w.get(), bardak, QStringLiteral("1"), QStringLiteral("45"))); // sold, not given
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, QStringLiteral("sec"));
        QVERIFY(w->tutarKampanyalariUygula());
        QVERIFY(w->siparisKaydet(false, false));
        const qint64 id = sayi(o.db(), QStringLiteral("SELECT MAX(ID) FROM siparis"));
        const QString bedavaSatir = QStringLiteral("SELECT COUNT(*) FROM sipariskalem WHERE STOKID=%1 AND MIKTAR=4").arg(bardak);
        QCOMPARE(sayi(o.db(), bedavaSatir), 1);
        w.reset();

        for (int kez = 0; kez < 2; ++kez) {
            std::unique_ptr<Tsiparisfrm> w2(new Tsiparisfrm(o.db()));
            w2->setAttribute(Qt::WA_DeleteOnClose, false);
            QVERIFY(w2->siparisAc(id, false));
            w2->show();
            QCOMPARE(w2->satirlar().rx().recordCount(), 3);
            DialogSeam::instance().clear();
            DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, QStringLiteral("sec"));
            QVERIFY2(w2->tutarKampanyalariUygula(), qPrintable(gorulen().join(u'|')));
            QCOMPARE(kampanyaSatirlari(w2.get()).size(), 1);
            QCOMPARE(w2->satirlar().rx().recordCount(), 3);
            QCOMPARE(etiket(w2.get(), "Mal Toplamı"), sekil == 1 ? s("2.045,00") : s("2.225,00"));
            QVERIFY(w2->siparisKaydet(false, false));
            QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM sipariskalem WHERE SIPARISID=%1").arg(id)), 3);
            QCOMPARE(sayi(o.db(), bedavaSatir), 1);
            db::Dataset d;
            QVERIFY(o.db().query(QStringLiteral("SELECT FATURAFIYAT,KALEMISKONTO1ORAN FROM sipariskalem WHERE STOKID=? AND "
                                                "MIKTAR=4"),
                                 d, {bardak}));
            QCOMPARE(QStringLiteral("%1 %2").arg(d.number(QStringLiteral("FATURAFIYAT"))).arg(d.number(QStringLiteral("KALEMISKONTO1ORAN"))),
                     bedava);
            QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM sipariskalem WHERE STOKID=%1 AND MIKTAR=1 AND "
                                                 "FATURAFIYAT=45 AND KALEMISKONTO1ORAN=0").arg(bardak)),
                     1);
        }
    }

    // The product of a campaign entered by hand after the campaign gave it free is a line of its
    // own, at its price or at 0: merged into the free goods, it was charged with them or went
    // when the campaign was applied again. Saved through the window and read back.
    void enteredLineStaysApartFromFreeGoods()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 bardak = fiyattest::stokKarti(o.db(), QStringLiteral("BARDAK"),
                                                   {{QStringLiteral("STOKISIM"), s("Çay bardağı")}, {QStringLiteral("FIYAT2"), 45},
                                                    {QStringLiteral("KDVYUZDE"), 20}});
        kampanya(o, QStringLiteral("K1"), bardak, 1000, 5000);
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->show();
        QVERIFY(stokSatiri(w.get(), o.cay, QStringLiteral("200"), QStringLiteral("10")));
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, QStringLiteral("sec"));
        QVERIFY(w->tutarKampanyalariUygula());
        DialogSeam::instance().clear();
        QVERIFY(stokSatiri(w.get(), bardak, QStringLiteral("1"), QStringLiteral("45")));
        QCOMPARE(gorulen(), QStringList{}); // nothing asked: the free goods are no line to change
        onay(false); // "Hayır": the line at 45 keeps its price
        QVERIFY(stokSatiri(w.get(), bardak, QStringLiteral("2"), QStringLiteral("0")));
        QCOMPARE(w->satirlar().rx().recordCount(), 4);
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, QStringLiteral("sec"));
        QVERIFY(w->tutarKampanyalariUygula());
        QCOMPARE(kampanyaSatirlari(w.get()), QStringList{"4 0 7"});
        QCOMPARE(w->satirlar().rx().recordCount(), 4);
        QVERIFY(w->siparisKaydet(false, false));
        db::Dataset d;
        QVERIFY(o.db().query(QStringLiteral("SELECT MIKTAR,FATURAFIYAT FROM sipariskalem WHERE STOKID=? ORDER BY SIRA"), d,
                             {bardak}));
        QStringList satirlar;
        for (d.first(); !d.eof(); d.next())
            satirlar << QStringLiteral("%1 %2").arg(d.number(QStringLiteral("MIKTAR"))).arg(d.number(QStringLiteral("FATURAFIYAT")));
        QCOMPARE(satirlar, (QStringList{"1 45", "2 0", "4 0"}));
    }

    // A line moved back into the entry and not committed: the campaigns refuse with the reason
    // (they found the bands without it, and their emptied entry lost it); committed, they run
    // and the order stores every line.
    void campaignsWaitForAMovedLine()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 kupa = fiyattest::stokKarti(o.db(), QStringLiteral("KUPA"),
                                                 {{QStringLiteral("STOKISIM"), s("Çay kupası")}, {QStringLiteral("FIYAT2"), 15},
                                                  {QStringLiteral("KDVYUZDE"), 20}});
        kampanya(o, QStringLiteral("K3"), kupa, -1, -1);
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->show();
        QVERIFY(stokSatiri(w.get(), o.cay, QStringLiteral("1"), QStringLiteral("300")));
        onay(false); // "Hayır": the other price is a line of its own
        QVERIFY(stokSatiri(w.get(), o.cay, QStringLiteral("1"), QStringLiteral("150")));
        QCOMPARE(w->satirlar().rx().recordCount(), 2);
        w->kalemGrid()->setCurrentSourceRow(0);
        QVERIFY(w->kalemiDuzeltmeyeTasi());
        DialogSeam::instance().clear();
        QVERIFY(!w->tutarKampanyalariUygula());
        QCOMPARE(gorulen(), QStringList{s("hata:Düzeltme alanlarına taşınan kalem henüz kaydedilmedi. Önce kalemi Enter ile "
                                          "kaydedin.")});
        QCOMPARE(w->satirlar().rx().recordCount(), 1);
        onay(false);
        QVERIFY(w->kalemOnayla(false));
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, QStringLiteral("sec"));
        QVERIFY(w->tutarKampanyalariUygula());
        QCOMPARE(kampanyaSatirlari(w.get()), QStringList{"3 0 7"}); // 10 % of 450 buys 3 at 15
        QVERIFY(w->siparisKaydet(false, false));
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM sipariskalem")), 3);
    }

    // The free goods moved back into the entry and committed stay the campaign's line: applying
    // the campaign again replaces them instead of giving them twice, whether the clerk kept the
    // quantity or typed another. Saved through the window and read back.
    void movedFreeGoodsStayTheCampaigns_data()
    {
        QTest::addColumn<QString>("miktar"); // typed into the moved line's quantity; empty: kept
        QTest::newRow("committed as it was") << QString();
        QTest::newRow("quantity typed again") << s("12,5");
    }
    void movedFreeGoodsStayTheCampaigns()
    {
        QFETCH(QString, miktar);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 bardak = fiyattest::stokKarti(o.db(), QStringLiteral("BARDAK"),
                                                   {{QStringLiteral("STOKISIM"), s("Çay bardağı")}, {QStringLiteral("FIYAT2"), 45},
                                                    {QStringLiteral("KDVYUZDE"), 20}});
        kampanya(o, QStringLiteral("K1"), bardak, 1000, 5000);
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->show();
        QVERIFY(stokSatiri(w.get(), o.cay, QStringLiteral("200"), QStringLiteral("10")));
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, QStringLiteral("sec"));
        QVERIFY(w->tutarKampanyalariUygula());
        QCOMPARE(kampanyaSatirlari(w.get()), QStringList{"4 0 7"});
        w->kalemGrid()->setCurrentSourceRow(1);
        QVERIFY(w->kalemiDuzeltmeyeTasi());
        QCOMPARE(w->stok.kod->text(), QStringLiteral("BARDAK"));
        if (!miktar.isEmpty()) {
            w->stok.miktar->clear();
            QTest::keyClicks(w->stok.miktar, miktar);
        }
        DialogSeam::instance().clear();
        QVERIFY2(w->kalemOnayla(false), qPrintable(gorulen().join(u'|')));
        QCOMPARE(w->satirlar().rx().recordCount(), 2);
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, QStringLiteral("sec"));
        QVERIFY(w->tutarKampanyalariUygula());
        QCOMPARE(kampanyaSatirlari(w.get()), QStringList{"4 0 7"});
        QCOMPARE(w->satirlar().rx().recordCount(), 2);
        QVERIFY(w->siparisKaydet(false, false));
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT COUNT(*) FROM sipariskalem")), 2);
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT SUM(MIKTAR) FROM sipariskalem WHERE STOKID=%1").arg(bardak)), 4);
    }

    // A goods total of 449,96 at 10 % is 44,996 free: 2 units of a product at 15, floored before
    // any rounding (45,00 would buy 3); saved with the order and read back.
    void freeUnitsFlooredUnrounded()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const qint64 kupa = fiyattest::stokKarti(o.db(), QStringLiteral("KUPA"),
                                                 {{QStringLiteral("STOKISIM"), s("Çay kupası")}, {QStringLiteral("FIYAT2"), 15},
                                                  {QStringLiteral("KDVYUZDE"), 20}});
        kampanya(o, QStringLiteral("K2"), kupa, -1, -1);
        std::unique_ptr<Tsiparisfrm> w(o.yeni(2, o.musteri));
        w->show();
        QVERIFY(stokSatiri(w.get(), o.cay, QStringLiteral("1"), QStringLiteral("449,96")));
        QCOMPARE(etiket(w.get(), "Mal Toplamı"), s("449,96"));
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, QStringLiteral("sec"));
        QVERIFY(w->tutarKampanyalariUygula());
        QCOMPARE(kampanyaSatirlari(w.get()), QStringList{"2 0 7"});
        QVERIFY(w->siparisKaydet(false, false));
        QCOMPARE(sayi(o.db(), QStringLiteral("SELECT MIKTAR FROM sipariskalem WHERE STOKID=%1").arg(kupa)), 2);
    }
};

QTEST_MAIN(TestOrderCampaigns)
#include "test_order_campaigns.moc"
