// The priced warehouse slip offscreen on the run's engine, answered through the dialog seam:
// the three kinds with their stored codes, rights and amount columns; the priced units, the
// merge and the refused unit without factors as one table; the cross calculation of the entry
// fields; a typed date left by Tab for the document number; reloading (the stored amounts, also
// where a typed amount is not quantity × the price of four decimals; no history), moving a line
// back, no F7; prices and amounts in the grid grouped and whole; the opener entries; and the
// screenshot.
#include "stock/depoarasihareketfiyatli2frm.h"
#include "stock/register_openers.h"

#include "depo_ornekleri.h"
#include "kart_ornekleri.h"
#include "pencere_testi.h"

#include "dbupdate/firm_test_database.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "grid/number_width.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>

using depoornek::s;
using stock::Tdepoarasihareketfiyatli2frm;
using ui::DialogSeam;

namespace {

QStringList gorulen() { return openertest::shownDialogs(); }

// Warehouses A and B; S1 with unit 2 KOLI of multiplier 12, S0 whose unit 2 has neither
// multiplier nor divisor; every right of the priced slips.
struct Ortam : depoornek::DepoFirmasi {
    qint64 s1, s0;
    Ortam(db::Connection& c, const QString& text) : DepoFirmasi(c, text, {"HAR_D4", "HAR_D5", "HAR_D6", "HAR_D1"})
    {
        db::Connection& d = f.baglanti();
        depoornek::Kart k1(QStringLiteral("S1"));
        k1.carpan2 = 12;
        s1 = depoornek::kart(d, k1);
        s0 = depoornek::kart(d, depoornek::Kart(QStringLiteral("S0")));
    }
    qint64 sayi(const QString& sql) { return depoornek::sayi(db(), sql); }

    // A priced window of kind 3, 4 or 5 with its warehouses chosen and its lines open.
    Tdepoarasihareketfiyatli2frm* acik(int tur)
    {
        auto* w = new Tdepoarasihareketfiyatli2frm(db());
        w->yeniFisAc(tur, QDate(2026, 12, 17));
        w->depoAta(1, a);
        if (tur == 3)
            w->depoAta(2, b);
        if (!w->kalemGirisiBaslat())
            qWarning("lines did not start");
        return w;
    }
};

// q at price p in unit `birim` (0 main, 1 unit 2); the amount as the cross calculation gives it.
bool satirEkle(Tdepoarasihareketfiyatli2frm* w, qint64 stok, const QString& q, const QString& p, int birim = 0)
{
    w->stokAta(stok);
    w->birimCombo->setCurrentIndex(birim);
    w->miktarEdit->setText(q);
    w->fiyatEdit->setText(p);
    return w->kalemOnayla();
}

} // namespace

class TestDepoarasihareketfiyatli2frm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    // 10 × 2.5 in each kind: header kind, row codes and the amount on the row's side; the right
    // asked is the kind's own; no history rows.
    void kinds_data()
    {
        QTest::addColumn<int>("tur");
        QTest::addColumn<int>("islemTipi");
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QStringList>("satirlar");
        const QString giris = s("TIP=D4|ISLEMTIPIA=Depo Girişi|GC=Giriş|GIRENMIKTAR=10|CIKANMIKTAR=0|FIYAT=2.5|FIYAT2=2.5|"
                                "TUTAR=25|TOTAL=25|GIRENTUTAR=25|GIRENTOTAL=25|CIKANTUTAR=0|CIKANTOTAL=0");
        const QString cikis = s("TIP=D5|ISLEMTIPIA=Depo Çıkışı|GC=Çıkış|GIRENMIKTAR=0|CIKANMIKTAR=10|FIYAT=2.5|FIYAT2=2.5|"
                                "TUTAR=25|TOTAL=25|GIRENTUTAR=0|GIRENTOTAL=0|CIKANTUTAR=25|CIKANTOTAL=25");
        QTest::newRow("transfer") << 3 << 4 << "D4" << s("Yeni Depolar Arası Hareket Fişi")
                                  << QStringList{s("TIP=D3|ISLEMTIPIA=Depo Hareket|GC=Çıkış|GIRENMIKTAR=0|CIKANMIKTAR=10|FIYAT=2.5|"
                                                   "FIYAT2=2.5|TUTAR=25|TOTAL=25|GIRENTUTAR=0|GIRENTOTAL=0|CIKANTUTAR=25|CIKANTOTAL=25"),
                                                 s("TIP=D3|ISLEMTIPIA=Depo Hareket|GC=Giriş|GIRENMIKTAR=10|CIKANMIKTAR=0|FIYAT=2.5|"
                                                   "FIYAT2=2.5|TUTAR=25|TOTAL=25|GIRENTUTAR=25|GIRENTOTAL=25|CIKANTUTAR=0|CIKANTOTAL=0")};
        QTest::newRow("entry") << 4 << 5 << "D5" << s("Yeni Depo Giriş Fişi") << QStringList{giris};
        QTest::newRow("exit") << 5 << 6 << "D6" << s("Yeni Depo Çıkış Fişi") << QStringList{cikis};
    }
    void kinds()
    {
        QFETCH(int, tur);
        QFETCH(int, islemTipi);
        QFETCH(QString, kod);
        QFETCH(QString, baslik);
        QFETCH(QStringList, satirlar);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        {
            Tdepoarasihareketfiyatli2frm kapali(o.db());
            kapali.yeniFisAc(tur, QDate(2026, 12, 17));
            QCOMPARE(kapali.windowTitle(), baslik);
        }
        std::unique_ptr<Tdepoarasihareketfiyatli2frm> w(o.acik(tur));
        QCOMPARE(w->yetkiKodu(), kod);
        QVERIFY(satirEkle(w.get(), o.s1, QStringLiteral("10"), QStringLiteral("2,5")));
        QCOMPARE(w->tutarToplam->text(), QStringLiteral("25,00"));
        // The kind's own right refused: nothing is written.
        o.f.c.set(QStringLiteral("HAR_") + kod, QStringLiteral("X"));
        QVERIFY(!w->fisKaydet());
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM depolararasihareket")), 0);
        // Only that code counts: the others refused, the save goes through.
        for (const char* k : {"HAR_D4", "HAR_D5", "HAR_D6"})
            o.f.c.set(QLatin1String(k), QLatin1String(k) == QStringLiteral("HAR_") + kod ? QStringLiteral("111111") : QStringLiteral("X"));
        QVERIFY(w->fisKaydet());
        QCOMPARE(o.sayi(QStringLiteral("SELECT ISLEMTIPI FROM depolararasihareket")), islemTipi);
        QCOMPARE(depoornek::satirlar(o.db(), QStringLiteral("SELECT TIP,ISLEMTIPIA,GC,GIRENMIKTAR,CIKANMIKTAR,FIYAT,FIYAT2,TUTAR,TOTAL,"
                                                             "GIRENTUTAR,GIRENTOTAL,CIKANTUTAR,CIKANTOTAL FROM stokhareket ORDER BY ID")),
                 satirlar);
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM barkodhareketdetay")), 0);
        QVERIFY(w->windowTitle().startsWith(QStringLiteral("A DEPO [")));
    }

    // Entries "q@p" (optionally "/u" for unit 2) into one slip: the lines and the stored row.
    void units_data()
    {
        QTest::addColumn<QStringList>("girisler");
        QTest::addColumn<QString>("stok"); // S1 or S0
        QTest::addColumn<QStringList>("kalemler"); // MIKTAR|FIYAT|MIKTAR2|FIYAT2|TUTAR per line
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("two boxes at 60") << QStringList{"2@60/u"} << "S1" << QStringList{"24|5|2|60|120"} << QString();
        QTest::newRow("main unit") << QStringList{"10@2,5"} << "S1" << QStringList{"10|2.5|10|2.5|25"} << QString();
        QTest::newRow("merge, main unit") << QStringList{"2@5", "3@6"} << "S1" << QStringList{"5|6|5|6|30"} << QString();
        // The merged line's main-unit price follows the new box price (60 / 12 = 5, then 72 / 12).
        QTest::newRow("merge, boxes") << QStringList{"1@60/u", "2@72/u"} << "S1" << QStringList{"36|6|3|72|216"} << QString();
        QTest::newRow("other unit, second line") << QStringList{"12@5", "1@60/u"} << "S1"
                                                 << QStringList{"12|5|12|5|60", "12|5|1|60|60"} << QString();
        QTest::newRow("rounded amount") << QStringList{"3@1,2345"} << "S1" << QStringList{"3|1.2345|3|1.2345|3.7"} << QString();
        QTest::newRow("unit without factors") << QStringList{"2@10/u"} << "S0" << QStringList{}
                                              << s("hata2:Belirtilen miktar geçersiz");
    }
    void units()
    {
        QFETCH(QStringList, girisler);
        QFETCH(QString, stok);
        QFETCH(QStringList, kalemler);
        QFETCH(QString, mesaj);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoarasihareketfiyatli2frm> w(o.acik(4));
        const qint64 id = stok == QLatin1String("S1") ? o.s1 : o.s0;
        for (const QString& g : girisler) {
            DialogSeam::instance().clear();
            const QString q = g.section(u'@', 0, 0), p = g.section(u'@', 1).section(u'/', 0, 0);
            const bool eklendi = satirEkle(w.get(), id, q, p, g.endsWith(QStringLiteral("/u")) ? 1 : 0);
            QCOMPARE(eklendi, mesaj.isEmpty());
        }
        if (!mesaj.isEmpty()) {
            QCOMPARE(gorulen(), QStringList{mesaj});
            QVERIFY(w->fis().kalemler.isEmpty());
            QVERIFY(w->fis().gecmis.isEmpty());
            return;
        }
        QStringList gercek;
        for (const stock::DepoFisKalemi& k : w->fis().kalemler)
            gercek << QStringLiteral("%1|%2|%3|%4|%5").arg(k.miktar).arg(k.fiyat).arg(k.miktar2).arg(k.fiyat2).arg(k.tutar);
        QCOMPARE(gercek, kalemler);
        QVERIFY(w->fisKaydet());
        QStringList kayitli = depoornek::satirlar(o.db(), QStringLiteral("SELECT MIKTAR,FIYAT,MIKTAR2,FIYAT2,TUTAR FROM stokhareket ORDER BY ID"));
        for (QString& k : kayitli)
            k = k.replace(QRegularExpression(QStringLiteral("[A-Z0-9]+=")), QString());
        QCOMPARE(kayitli, kalemler);
    }

    // The cross calculation: quantity or price give the amount; a typed amount gives the price.
    void crossCalculation()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoarasihareketfiyatli2frm> w(o.acik(4));
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->activateWindow();
        w->stokAta(o.s1);
        w->miktarEdit->setText(QStringLiteral("4"));
        w->fiyatEdit->setText(QStringLiteral("2,5"));
        QCOMPARE(w->tutarEdit->text(), QStringLiteral("10"));
        w->miktarEdit->setText(QStringLiteral("3"));
        QCOMPARE(w->tutarEdit->text(), QStringLiteral("7,5"));
        w->tutarEdit->setFocus();
        QTRY_VERIFY(w->tutarEdit->hasFocus());
        w->tutarEdit->selectAll();
        QTest::keyClicks(w->tutarEdit, QStringLiteral("100"));
        QCOMPARE(w->fiyatEdit->text(), QStringLiteral("33,3333"));
        // A price typed while the amount field has the focus leaves the amount alone.
        w->fiyatEdit->setText(QStringLiteral("40"));
        QCOMPARE(w->tutarEdit->text(), QStringLiteral("100"));
        // Enter along quantity, price and amount adds the line with the typed amount.
        w->fiyatEdit->setText(QStringLiteral("33,3333"));
        QTest::keyClick(w->tutarEdit, Qt::Key_Return);
        QCOMPARE(w->fis().kalemler.size(), 1);
        QCOMPARE(w->fis().kalemler[0].tutar, 100.0);
        QCOMPARE(w->fis().kalemler[0].fiyat2, 33.3333);
        QVERIFY(w->stokKodEdit->hasFocus());
        QVERIFY(w->fiyatEdit->text().isEmpty());
        QVERIFY(w->tutarEdit->text().isEmpty());
        // Enter in the quantity field moves on to the price; it adds nothing.
        w->stokAta(o.s1);
        w->miktarEdit->setFocus();
        QTest::keyClicks(w->miktarEdit, QStringLiteral("2"));
        QTest::keyClick(w->miktarEdit, Qt::Key_Return);
        QVERIFY(w->fiyatEdit->hasFocus());
        QTest::keyClick(w->fiyatEdit, Qt::Key_Return);
        QVERIFY(w->tutarEdit->hasFocus());
        QTest::keyClick(w->tutarEdit, Qt::Key_Escape);
        QVERIFY(w->fiyatEdit->hasFocus());
        QCOMPARE(w->fis().kalemler.size(), 1);
    }

    // A stored slip reopens priced: the stored amounts, no history; a line moved back
    // brings its price and amount; there is no F7; stepping stays within the kind.
    void reloadMoveBackAndKeys()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        openertest::Recorder kayit;
        o.f.c.table().stoktanim.yeniKartModalAc = kayit.entry(QStringLiteral("stoktanim.yeniKartModalAc"), qint64(0));
        qint64 no = 0;
        {
            std::unique_ptr<Tdepoarasihareketfiyatli2frm> w(o.acik(4));
            QVERIFY(satirEkle(w.get(), o.s1, QStringLiteral("3"), QStringLiteral("1,2345")));
            QVERIFY(w->fisKaydet());
            no = w->fis().fisNo;
            QVERIFY(!w->stokBul(stock::Tdepoarasihareket2frm::StokArama::YeniKart));
            QTest::keyClick(w->stokKodEdit, Qt::Key_F7);
            QVERIFY(kayit.calls.isEmpty());
        }
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM barkodhareketdetay")), 0);
        // A plain entry slip between: stepping of the priced entry does not see it.
        o.db().exec(QStringLiteral("INSERT INTO depolararasihareket (ISLEMTIPI,HEDEFDEPOID) VALUES (1,?)"), {o.a});

        Tdepoarasihareketfiyatli2frm w(o.db());
        QVERIFY(w.fisAc(no, 0));
        QCOMPARE(w.fis().islemTipi, 5);
        QCOMPARE(w.windowTitle(), s("A DEPO [Depo Giriş Fişi]"));
        QCOMPARE(w.fis().kalemler.size(), 1);
        QCOMPARE(w.fis().kalemler[0].tutar, 3.7); // the stored amount, not 3 × 1,2345
        QVERIFY(w.fis().gecmis.isEmpty());
        QCOMPARE(w.tutarToplam->text(), QStringLiteral("3,70"));
        QCOMPARE(w.kalemModeli()->text(0, QStringLiteral("FIYAT2")), QStringLiteral("1.2345"));
        QVERIFY(w.kalemiDuzeltmeyeTasi(0));
        QCOMPARE(w.miktarEdit->text(), QStringLiteral("3"));
        QCOMPARE(w.fiyatEdit->text(), QStringLiteral("1,2345"));
        QCOMPARE(w.tutarEdit->text(), QStringLiteral("3,7"));
        QVERIFY(w.fis().kalemler.isEmpty());
        QVERIFY(w.kalemOnayla());
        QCOMPARE(w.fis().kalemler[0].tutar, 3.7);
        QVERIFY(w.fisKaydet());
        DialogSeam::instance().clear();
        QVERIFY(!w.adim(true));
        QCOMPARE(gorulen(), QStringList{s("hata2:Bu ileriye doğru son evrak")});
    }

    // An amount typed into "Tutar" gives a price of four decimals; the slip opened again shows
    // and saves the typed amount, not quantity × that price (a cent or more off for a large
    // quantity), on every row of the slip.
    void typedAmountReloaded_data()
    {
        QTest::addColumn<int>("tur");
        QTest::addColumn<int>("birim");
        QTest::addColumn<QString>("miktar");
        QTest::addColumn<QString>("tutar");
        QTest::addColumn<double>("beklenen");
        QTest::newRow("entry, 1.100 pieces for 10.000,00") << 4 << 0 << "1.100" << "10.000,00" << 10000.0;
        QTest::newRow("exit, 2.750 boxes for 12.345,67") << 5 << 1 << "2.750" << "12.345,67" << 12345.67;
        QTest::newRow("transfer, 3.333 pieces for 1.000,00") << 3 << 0 << "3.333" << "1.000,00" << 1000.0;
    }
    void typedAmountReloaded()
    {
        QFETCH(int, tur);
        QFETCH(int, birim);
        QFETCH(QString, miktar);
        QFETCH(QString, tutar);
        QFETCH(double, beklenen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        if (tur == 5) // stock to take out of A
            o.db().exec(QStringLiteral("INSERT INTO stokhareket (STOKID,DEPOID,GIRENMIKTAR,CIKANMIKTAR) VALUES (?,?,40000,0)"),
                        {o.s1, o.a});
        qint64 no = 0;
        {
            std::unique_ptr<Tdepoarasihareketfiyatli2frm> w(o.acik(tur));
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            w->activateWindow();
            w->stokAta(o.s1);
            w->birimCombo->setCurrentIndex(birim);
            w->miktarEdit->setText(miktar);
            w->tutarEdit->setFocus();
            QTRY_VERIFY(w->tutarEdit->hasFocus());
            w->tutarEdit->selectAll();
            QTest::keyClicks(w->tutarEdit, tutar);
            QTest::keyClick(w->tutarEdit, Qt::Key_Return);
            QCOMPARE(w->fis().kalemler.size(), 1);
            QCOMPARE(w->fis().kalemler[0].tutar, beklenen);
            DialogSeam::instance().clear();
            QVERIFY2(w->fisKaydet(), qPrintable(gorulen().join(u'|')));
            no = w->fis().fisNo;
        }
        const QString satirTutarlari = QStringLiteral("SELECT COUNT(*) FROM stokhareket WHERE DFISNO=%1 AND TUTAR=%2");
        const qint64 satirSayisi = tur == 3 ? 2 : 1;
        QCOMPARE(o.sayi(satirTutarlari.arg(no).arg(beklenen, 0, 'f', 2)), satirSayisi);

        Tdepoarasihareketfiyatli2frm w(o.db());
        QVERIFY(w.fisAc(no, 0));
        QCOMPARE(w.fis().kalemler.size(), 1);
        QCOMPARE(w.fis().kalemler[0].tutar, beklenen);
        QCOMPARE(w.tutarToplam->text(), tutar);
        w.setDegisiklikVar(true);
        DialogSeam::instance().clear();
        QVERIFY2(w.fisKaydet(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(o.sayi(satirTutarlari.arg(no).arg(beklenen, 0, 'f', 2)), satirSayisi);
    }

    // Typed quantities, prices and their amounts show in the grid as typed, grouped and whole in
    // their columns (a price of 12.345.678,90 was cut to "12345678,9...", a quantity showed as
    // "1234,500"), before the save and after the slip is opened again; the stored quantity and
    // price are the typed ones.
    void gridShowsPricesWhole_data()
    {
        QTest::addColumn<QString>("miktar");
        QTest::addColumn<QString>("miktarGorunen");
        QTest::addColumn<QString>("fiyat");
        QTest::addColumn<QString>("gorunen");
        QTest::addColumn<QString>("tutarGorunen");
        QTest::addColumn<double>("kayitliMiktar");
        QTest::addColumn<double>("kayitli");
        QTest::newRow("big price") << "2" << "2,000" << "12.345.678,90" << "12.345.678,90" << "24.691.357,80" << 2.0
                                   << 12345678.9;
        QTest::newRow("four decimals") << "2" << "2,000" << "1.234,5678" << "1.234,5678" << "2.469,14" << 2.0
                                       << 1234.5678;
        QTest::newRow("decimal comma") << "2" << "2,000" << "12,5" << "12,50" << "25,00" << 2.0 << 12.5;
        QTest::newRow("grouped quantity") << "1.234,5" << "1.234,500" << "2" << "2,00" << "2.469,00" << 1234.5 << 2.0;
        QTest::newRow("big quantity") << "12.345.678,125" << "12.345.678,125" << "2" << "2,00" << "24.691.356,25"
                                      << 12345678.125 << 2.0;
    }
    void gridShowsPricesWhole()
    {
        QFETCH(QString, miktar);
        QFETCH(QString, miktarGorunen);
        QFETCH(QString, fiyat);
        QFETCH(QString, gorunen);
        QFETCH(QString, tutarGorunen);
        QFETCH(double, kayitliMiktar);
        QFETCH(double, kayitli);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        const auto bak = [&](Tdepoarasihareketfiyatli2frm& w) {
            const grid::GridModel& m = *w.kalemModeli();
            for (const auto& [sutun, metin] :
                 {std::pair{3, miktarGorunen}, std::pair{4, gorunen}, std::pair{5, tutarGorunen}}) {
                QCOMPARE(m.displayText(0, sutun), metin);
                QVERIFY2(w.kalemGrid()->columnWidth(m.modelColumnOf(sutun)) >= grid::cellWidth(w.kalemGrid(), metin),
                         qPrintable(metin));
            }
        };
        qint64 no = 0;
        {
            std::unique_ptr<Tdepoarasihareketfiyatli2frm> w(o.acik(4));
            QVERIFY(satirEkle(w.get(), o.s1, miktar, fiyat));
            bak(*w);
            if (QTest::currentTestFailed())
                return;
            QVERIFY2(w->fisKaydet(), qPrintable(gorulen().join(u'|')));
            no = w->fis().fisNo;
        }
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM stokhareket WHERE DFISNO=%1 AND FIYAT2=%2 AND MIKTAR2=%3")
                            .arg(no)
                            .arg(kayitli, 0, 'f', 4)
                            .arg(kayitliMiktar, 0, 'f', 3)),
                 1);
        Tdepoarasihareketfiyatli2frm w(o.db());
        QVERIFY(w.fisAc(no, 0));
        bak(w);
    }

    // The clerk types the slip's date (the day alone, with dots, as bare digits, or nothing on a
    // date left as it stands), tabs on and types the document number: every stored row has the
    // date as typed, not one with its month or year changed, and the number.
    void dateThenTabThenNumber_data()
    {
        QTest::addColumn<int>("ilkTus");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QDate>("tarih");
        const int yok = 0, home = Qt::Key_Home, hepsi = Qt::Key_A;
        QTest::newRow("day") << yok << QStringLiteral("24") << QDate(2026, 12, 24);
        QTest::newRow("dotted") << yok << QStringLiteral("05.01.2027") << QDate(2027, 1, 5);
        QTest::newRow("digits") << yok << QStringLiteral("05012027") << QDate(2027, 1, 5);
        QTest::newRow("tabbed through") << yok << QString() << QDate(2026, 12, 17);
        QTest::newRow("Home, digits") << home << QStringLiteral("25122026") << QDate(2026, 12, 25);
        QTest::newRow("Home, short year") << home << QStringLiteral("1.1.26") << QDate(2026, 1, 1);
        QTest::newRow("Home, two-digit year of next year") << home << QStringLiteral("5.1.27") << QDate(2027, 1, 5);
        QTest::newRow("all selected, leap day") << hepsi << QStringLiteral("29.02.2028") << QDate(2028, 2, 29);
    }
    void dateThenTabThenNumber()
    {
        QFETCH(int, ilkTus);
        QFETCH(QString, yazilan);
        QFETCH(QDate, tarih);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoarasihareketfiyatli2frm> w(o.acik(3));
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->tarihEdit->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(w->tarihEdit->hasFocus());
        if (ilkTus == Qt::Key_A)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        else if (ilkTus != 0)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(ilkTus));
        QTest::keyClicks(QApplication::focusWidget(), yazilan);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->evrakNoEdit);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("D002"));
        QCOMPARE(w->evrakNoEdit->text(), QStringLiteral("D002"));
        QCOMPARE(w->tarihEdit->date(), tarih);
        QVERIFY(satirEkle(w.get(), o.s1, QStringLiteral("2"), QStringLiteral("2,5")));
        DialogSeam::instance().clear();
        QVERIFY2(w->fisKaydet(), qPrintable(gorulen().join(u'|')));
        db::Dataset d;
        QVERIFY(o.db().query(QStringLiteral("SELECT TARIH, EVRAKNO FROM stokhareket WHERE DFISNO=?"), d, {w->fis().fisNo}));
        QCOMPARE(d.recordCount(), 2);
        for (d.first(); !d.eof(); d.next()) {
            QCOMPARE(d.dateTime(QStringLiteral("TARIH")).date(), tarih);
            QCOMPARE(d.text(QStringLiteral("EVRAKNO")), QStringLiteral("D002"));
        }
    }

    // A date no calendar has, typed and tabbed from: refused with the message, the slip's date
    // from before kept and the focus back in the date; the slip saved then stores that date.
    void impossibleDateRefused()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoarasihareketfiyatli2frm> w(o.acik(3));
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->tarihEdit->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(w->tarihEdit->hasFocus());
        DialogSeam::instance().clear();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("31.02.2026"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(gorulen().join(u'|').contains(s("Geçersiz tarih: 31.02.2026")));
        QTRY_VERIFY(w->tarihEdit->hasFocus());
        QCOMPARE(w->tarihEdit->date(), QDate(2026, 12, 17));
        QVERIFY(satirEkle(w.get(), o.s1, QStringLiteral("2"), QStringLiteral("2,5")));
        DialogSeam::instance().clear();
        QVERIFY2(w->fisKaydet(), qPrintable(gorulen().join(u'|')));
        db::Dataset d;
        QVERIFY(o.db().query(QStringLiteral("SELECT TARIH FROM stokhareket WHERE DFISNO=?"), d, {w->fis().fisNo}));
        QCOMPARE(d.recordCount(), 2);
        for (d.first(); !d.eof(); d.next())
            QCOMPARE(d.dateTime(QStringLiteral("TARIH")).date(), QDate(2026, 12, 17));
    }

    // The stock area's entries open the priced window: a new slip by window kind, a stored one.
    void openerEntries()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        stock::registerOpeners(o.f.c.table());
        QPointer<QWidget> yeni = o.f.c.table().depoarasihareketfiyatli2.yeniFisAc(5, QDate(2026, 12, 1));
        auto* w = qobject_cast<Tdepoarasihareketfiyatli2frm*>(yeni.data());
        QVERIFY(w);
        QCOMPARE(w->fis().islemTipi, 6);
        QCOMPARE(w->depo1Etiket->text(), s("Çıkış Deposu"));
        QCOMPARE(w->yetkiKodu(), QStringLiteral("D6"));
        w->depoAta(1, o.a);
        QVERIFY(w->kalemGirisiBaslat());
        QVERIFY(satirEkle(w, o.s1, QStringLiteral("1"), QStringLiteral("2")));
        QVERIFY(w->fisKaydet());
        const qint64 no = w->fis().fisNo;
        delete w;
        int yenilenen = 0;
        QPointer<QWidget> eski = o.f.c.table().depoarasihareketfiyatli2.fisAc(no, 0, [&yenilenen] { ++yenilenen; });
        auto* e = qobject_cast<Tdepoarasihareketfiyatli2frm*>(eski.data());
        QVERIFY(e);
        QCOMPARE(e->fis().kalemler.size(), 1);
        // The stored exit shows its own panel, not the transfer's two.
        QCOMPARE(e->depo1Etiket->text(), s("Çıkış Deposu"));
        QVERIFY(e->depo2Panel->isHidden());
        QVERIFY(e->close());
        QCOMPARE(yenilenen, 1);
    }

    // A priced slip reached through the plain slip's entry (a record link of a report) opens in
    // the priced window with its prices; in the plain window a line moved back and put again
    // lost its price and amount. A production slip is not opened there: its re-save would
    // have turned its rows into transfer rows.
    void plainEntryOpensPricedSlipPriced()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        stock::registerOpeners(o.f.c.table());
        qint64 no = 0;
        {
            std::unique_ptr<Tdepoarasihareketfiyatli2frm> w(o.acik(5));
            QVERIFY(satirEkle(w.get(), o.s1, QStringLiteral("3"), QStringLiteral("2,5")));
            QVERIFY(w->fisKaydet());
            no = w->fis().fisNo;
        }
        int yenilenen = 0;
        QPointer<QWidget> acilan = o.f.c.table().depoarasihareket2.fisAc(no, 0, [&yenilenen] { ++yenilenen; });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Tdepoarasihareketfiyatli2frm* fiyatli = nullptr;
        int duzPencere = 0;
        for (QWidget* p : QApplication::topLevelWidgets()) {
            if (auto* f = qobject_cast<Tdepoarasihareketfiyatli2frm*>(p); f && f->fis().fisNo == no)
                fiyatli = f;
            else if (auto* d = qobject_cast<stock::Tdepoarasihareket2frm*>(p); d && d->fis().fisNo == no)
                ++duzPencere;
        }
        QVERIFY(fiyatli);
        QCOMPARE(duzPencere, 0);
        QCOMPARE(fiyatli->fis().kalemler.value(0).fiyat2, 2.5);
        QVERIFY(fiyatli->kalemiDuzeltmeyeTasi(0));
        QCOMPARE(fiyatli->fiyatEdit->text(), QStringLiteral("2,5"));
        QVERIFY(fiyatli->kalemOnayla());
        QVERIFY(fiyatli->fisKaydet());
        QCOMPARE(depoornek::satirlar(o.db(), QStringLiteral("SELECT TIP,MIKTAR,FIYAT2,TUTAR FROM stokhareket WHERE DFISNO=?"), {no}),
                 QStringList{QStringLiteral("TIP=D5|MIKTAR=3|FIYAT2=2.5|TUTAR=7.5")});
        QVERIFY(fiyatli->close());
        QCOMPARE(yenilenen, 1); // the caller's refresh goes with the slip

        // A production slip (kind 3): refused, its rows as they were.
        const qint64 uretim = o.db().insert(QStringLiteral("depolararasihareket"),
                                            {QStringLiteral("ISLEMTIPI"), QStringLiteral("KAYNAKDEPOID"), QStringLiteral("HEDEFDEPOID")},
                                            {3, o.a, o.b}, QStringLiteral("FISNO"));
        QVERIFY(uretim > 0);
        DialogSeam::instance().clear();
        QVERIFY(!o.f.c.table().depoarasihareket2.fisAc(uretim, 0, {}));
        QCOMPARE(gorulen(), QStringList{s("hata:Üretim fişi bu pencerede açılamaz")});
    }

    // An amount typed wrong ("3O,00", a letter O) and confirmed with Enter is refused with
    // "Geçersiz sayı" and adds nothing; the corrected one is taken with its price.
    void mistypedAmountRefused()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoarasihareketfiyatli2frm> w(o.acik(4));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->stokAta(o.s1);
        QTest::keyClick(w->birimCombo, Qt::Key_Return);
        QTest::keyClicks(w->miktarEdit, QStringLiteral("3"));
        QTest::keyClick(w->miktarEdit, Qt::Key_Return);
        QTest::keyClicks(w->fiyatEdit, QStringLiteral("10"));
        QTest::keyClick(w->fiyatEdit, Qt::Key_Return);
        QVERIFY(w->tutarEdit->hasFocus());
        QTest::keyClicks(w->tutarEdit, QStringLiteral("3O,00"));
        DialogSeam::instance().clear();
        QTest::keyClick(w->tutarEdit, Qt::Key_Return);
        QCOMPARE(w->fis().kalemler.size(), 0);
        QCOMPARE(gorulen(), QStringList{s("hata:Geçersiz sayı")});
        QTest::keyClicks(w->tutarEdit, QStringLiteral("40"));
        QTest::keyClick(w->tutarEdit, Qt::Key_Return);
        QCOMPARE(w->fis().kalemler.size(), 1);
        QVERIFY(w->fisKaydet());
        QCOMPARE(depoornek::satirlar(o.db(), QStringLiteral("SELECT MIKTAR,FIYAT2,TUTAR FROM stokhareket WHERE DFISNO=?"),
                                     {w->fis().fisNo}),
                 QStringList{QStringLiteral("MIKTAR=3|FIYAT2=13.3333|TUTAR=40")});
    }

    void screenshot()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Ortam o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoarasihareketfiyatli2frm> w(o.acik(3));
        w->evrakNoEdit->setText(QStringLiteral("E-2026/18"));
        w->aciklamaEdit->setText(s("Fiyatlı sevk"));
        satirEkle(w.get(), o.s1, QStringLiteral("2"), QStringLiteral("60"), 1);
        satirEkle(w.get(), o.s1, QStringLiteral("1250"), QStringLiteral("4,75"));
        satirEkle(w.get(), o.s0, QStringLiteral("1"), QStringLiteral("12.345.678,90"));
        QVERIFY(w->fisKaydet());
        w->stokAta(o.s1);
        w->miktarEdit->setText(QStringLiteral("3"));
        w->fiyatEdit->setText(QStringLiteral("12,5"));
        QVERIFY(pencere::ekranGoruntusu(*w, "depoarasihareketfiyatli2frm"));
    }
};

QTEST_MAIN(TestDepoarasihareketfiyatli2frm)
#include "test_depoarasihareketfiyatli2frm.moc"
