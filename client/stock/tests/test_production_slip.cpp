// The production slip on the run's engine: the header and the six rows of two inputs and one
// output, the balances they move, base quantities and prices of units, the merges, re-save and
// a failure forced among the rows, loading and deleting (store and window), the window's checks,
// costing, barcodes, the differences, the preview, a recipe applied twice, and the screenshot.
#include "uretim_test_ortami.h"
#include "pencere_testi.h"

#include "stock/imalatgirisfrm.h"
#include "stock/package_count.h"
#include "stock/production_slip.h"
#include "stock/receteuygulafrm.h"
#include "stock/register_openers.h"
#include "stock/stock_units.h"

#include "alana_gir.h"

#include "dbupdate/firm_test_database.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"
#include "yerel_dialog_sonuclari.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>

using namespace uretimtest;
using stock::ImalatKalemi;
using stock::ProductionSlip;
using stock::ProductionSlipStore;
using ui::DialogSeam;

namespace {

// A firm with flour, sugar and bread, a source warehouse and a process warehouse.
struct Uretim {
    ornek::Firma f;
    qint64 un, seker, ekmek, kaynak, islem;
    Uretim(testsupport::TestDatabase& tdb) : f(tdb.connection(), tdb.connectionText())
    {
        db::Connection& c = f.baglanti();
        un = stokKarti(c, QStringLiteral("UN"), QStringLiteral("UN"), QStringLiteral("KG"),
                       {{QStringLiteral("BIRIM2KULLANILIYOR"), 1}, {QStringLiteral("BIRIM2"), QStringLiteral("GR")},
                        {QStringLiteral("BIRIM2BOLEN"), 1000}, {QStringLiteral("BIRIM3KULLANILIYOR"), 1},
                        {QStringLiteral("BIRIM3"), QStringLiteral("KOLI")}, {QStringLiteral("BIRIM3CARPAN"), 12},
                        {QStringLiteral("BIRIM4KULLANILIYOR"), 1}, {QStringLiteral("BIRIM4"), QStringLiteral("BOS")},
                        {QStringLiteral("FIYATALIS"), 2.5}, {QStringLiteral("FIYAT1"), 4}});
        seker = stokKarti(c, QStringLiteral("SEKER"), s("ŞEKER"), QStringLiteral("KG"), {{QStringLiteral("FIYATALIS"), 3}});
        ekmek = stokKarti(c, QStringLiteral("EKMEK"), QStringLiteral("EKMEK"), QStringLiteral("ADET"),
                          {{QStringLiteral("FIYAT1"), 1.5}});
        kaynak = depo(c, QStringLiteral("D1"), QStringLiteral("ANA DEPO"));
        islem = depo(c, QStringLiteral("I1"), s("İMALAT DEPOSU"), 3);
    }
    db::Connection& c() { return f.baglanti(); }
    qint64 sayi(const QString& sql) { return f.sayi(sql); }
    // What a new slip's window waits for: shown or made active before its warehouses are chosen,
    // or made active after (where the focus the choice leaves matters).
    enum Bekleme { Beklemeden, Gorunene, Etkinlesene, SecimdenSonraEtkinlesene };
    bool bekledi = true; // the last wait of acikPencere came to its end
    // A new slip's window with both warehouses chosen, its lines open, after the wait asked for
    // (whether it came in `bekledi`).
    stock::Timalatgirisfrm* acikPencere(Bekleme bekleme = Beklemeden)
    {
        auto* w = new stock::Timalatgirisfrm(c());
        w->yeniFisAc();
        const auto etkinlesin = [this, w] {
            w->activateWindow();
            bekledi = QTest::qWaitForWindowActive(w);
        };
        bekledi = true;
        if (bekleme == Gorunene)
            bekledi = QTest::qWaitForWindowExposed(w);
        else if (bekleme == Etkinlesene)
            etkinlesin();
        w->kaynakDepoSecildi(kaynak);
        w->islemDepoSecildi(islem);
        if (bekleme == SecimdenSonraEtkinlesene)
            etkinlesin();
        return w;
    }
    double bakiye(qint64 stok, qint64 depoId)
    {
        return c().scalar(QStringLiteral("SELECT COALESCE(SUM(COALESCE(GIRENMIKTAR,0)-COALESCE(CIKANMIKTAR,0)),0) FROM stokhareket "
                                          "WHERE STOKID=? AND DEPOID=?"),
                          {stok, depoId}).toDouble();
    }
    ImalatKalemi kalem(qint64 stok, double q, double fiyat, const QString& birim = QStringLiteral("KG"))
    {
        ImalatKalemi k;
        k.stokId = stok;
        k.birim = k.temelBirim = birim;
        k.miktar = k.temelMiktar = q;
        k.fiyat = k.temelFiyat = fiyat;
        k.tutar = q * fiyat;
        return k;
    }
    ProductionSlip ikiGirisBirCikis()
    {
        ProductionSlip p;
        p.tarih = QDate(2026, 12, 17);
        p.evrakNo = QStringLiteral("U-1");
        p.aciklama = s("GÜNLÜK ÜRETİM");
        p.kaynakDepo = kaynak;
        p.islemDepo = islem;
        p.kalemEkle(stock::ImalatGiris, kalem(un, 2, 4));
        p.kalemEkle(stock::ImalatGiris, kalem(seker, 1, 3));
        p.kalemEkle(stock::ImalatCikis, kalem(ekmek, 3, 5, QStringLiteral("ADET")));
        return p;
    }
};

// The rows of a slip as "STOKID DEPOID GC TIP ISLEMTIPI ISLEMTIPIA GIREN CIKAN GIRENTUTAR CIKANTUTAR".
QStringList satirlar(db::Connection& c, qint64 fisNo)
{
    QStringList out;
    const db::Dataset d = c.query(QStringLiteral("SELECT * FROM stokhareket WHERE DFISNO=? ORDER BY ID"), {fisNo});
    for (int r = 0; r < d.recordCount(); ++r) {
        const auto v = [&d, r](const char* f) { return db::Dataset::toText(d.valueAt(r, d.fieldIndex(QLatin1String(f)))); };
        out << QStringList{v("STOKID"), v("DEPOID"), v("GC"), v("TIP"), v("ISLEMTIPI"), v("ISLEMTIPIA"),
                           QString::number(db::Dataset::toNumber(d.valueAt(r, d.fieldIndex(QStringLiteral("GIRENMIKTAR"))))),
                           QString::number(db::Dataset::toNumber(d.valueAt(r, d.fieldIndex(QStringLiteral("CIKANMIKTAR"))))),
                           QString::number(db::Dataset::toNumber(d.valueAt(r, d.fieldIndex(QStringLiteral("GIRENTUTAR"))))),
                           QString::number(db::Dataset::toNumber(d.valueAt(r, d.fieldIndex(QStringLiteral("CIKANTUTAR")))))}
                   .join(u' ');
    }
    return out;
}

// A store whose n-th row write fails, as a refused statement would.
class BozukStore : public ProductionSlipStore {
public:
    using ProductionSlipStore::ProductionSlipStore;
    int bozukSatir = -1;
    int yazilan = 0;

protected:
    bool satirEkle(const QVariantMap& satir, QString& hata) override
    {
        if (yazilan++ == bozukSatir) {
            QVariantMap kotu = satir;
            kotu.insert(QStringLiteral("OLMAYANKOLON"), 1);
            return ProductionSlipStore::satirEkle(kotu, hata);
        }
        return ProductionSlipStore::satirEkle(satir, hata);
    }
};

stock::StokBirimleri birimler(const QVariantMap& kart) { return stock::StokBirimleri::oku(kart); }

} // namespace

class TestProductionSlip : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    // Two inputs and one output: one header of kind 3 and the six rows in their order; the
    // balances move through the process warehouse.
    void twoInputsOneOutput()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        ProductionSlip p = u.ikiGirisBirCikis();
        ProductionSlipStore store(u.c());
        QVERIFY2(store.kaydet(p), qPrintable(store.hata()));
        QVERIFY(p.fisNo > 0);
        QCOMPARE(u.sayi("SELECT COUNT(*) FROM depolararasihareket"), 1);
        const db::Dataset h = u.c().query(QStringLiteral("SELECT * FROM depolararasihareket"));
        QCOMPARE(h.integer(QStringLiteral("ISLEMTIPI")), 3);
        QCOMPARE(h.integer(QStringLiteral("KAYNAKDEPOID")), u.kaynak);
        QCOMPARE(h.integer(QStringLiteral("HEDEFDEPOID")), u.islem);
        QCOMPARE(h.text(QStringLiteral("EVRAKNO")), QStringLiteral("U-1"));
        const QString k = QString::number(u.kaynak), i = QString::number(u.islem);
        const QString un = QString::number(u.un), sk = QString::number(u.seker), ek = QString::number(u.ekmek);
        QCOMPARE(satirlar(u.c(), p.fisNo), (QStringList{
            un + u' ' + k + s(" Çıkış U1 10 İmalat Girişi 0 2 0 8"), un + u' ' + i + s(" Giriş U1 10 İmalat Girişi 2 0 8 0"),
            sk + u' ' + k + s(" Çıkış U1 10 İmalat Girişi 0 1 0 3"), sk + u' ' + i + s(" Giriş U1 10 İmalat Girişi 1 0 3 0"),
            ek + u' ' + i + s(" Çıkış U2 11 İmalat Çıkışı 0 3 0 15"), ek + u' ' + k + s(" Giriş U2 11 İmalat Çıkışı 3 0 15 0")}));
        QCOMPARE(u.bakiye(u.un, u.kaynak), -2.0);
        QCOMPARE(u.bakiye(u.un, u.islem), 2.0);
        QCOMPARE(u.bakiye(u.ekmek, u.kaynak), 3.0);
        QCOMPARE(u.bakiye(u.ekmek, u.islem), -3.0);
        const db::Dataset r = u.c().query(QStringLiteral("SELECT * FROM stokhareket WHERE DFISNO=? ORDER BY ID"), {p.fisNo});
        QCOMPARE(r.text(QStringLiteral("EVRAKNO")), QStringLiteral("U-1"));
        QCOMPARE(r.text(QStringLiteral("ACIKLAMA1")), s("GÜNLÜK ÜRETİM"));
        QCOMPARE(r.dateTime(QStringLiteral("FTARIH")).date(), QDate(2026, 12, 17));
        QCOMPARE(r.number(QStringLiteral("FATURAFIYAT")), 4.0);
        QCOMPARE(r.number(QStringLiteral("FIYATxMIKTAR")), 8.0);
        QCOMPARE(r.number(QStringLiteral("TOTAL")), 8.0);

        // Loaded back: each side from its "Çıkış" rows, in row order.
        ProductionSlip okunan;
        QVERIFY(store.yukle(p.fisNo, okunan));
        QCOMPARE(okunan.kalemler[0].size(), 2);
        QCOMPARE(okunan.kalemler[1].size(), 1);
        QCOMPARE(okunan.kalemler[0][1].stokIsim, s("ŞEKER"));
        QCOMPARE(okunan.kalemler[0][1].id, 2);
        QCOMPARE(okunan.kalemler[1][0].tutar, 15.0);
        QCOMPARE(okunan.kaynakDepo, u.kaynak);
        QCOMPARE(okunan.tarih, QDate(2026, 12, 17));
    }

    // The base quantity and price of an entered line by unit.
    void units_data()
    {
        QTest::addColumn<int>("birim");
        QTest::addColumn<double>("q");
        QTest::addColumn<double>("tutar");
        QTest::addColumn<QString>("birimAdi");
        QTest::addColumn<double>("temelMiktar");
        QTest::addColumn<double>("temelFiyat");
        QTest::newRow("base unit") << 0 << 2.0 << 8.0 << "KG" << 2.0 << 4.0;
        QTest::newRow("divisor 1000") << 1 << 500.0 << 10.0 << "GR" << 0.5 << 20.0;
        QTest::newRow("multiplier 12") << 2 << 2.0 << 24.0 << "KOLI" << 24.0 << 1.0;
        QTest::newRow("both factors 0") << 3 << 5.0 << 10.0 << "BOS" << 0.0 << 0.0;
    }
    void units()
    {
        QFETCH(int, birim);
        QFETCH(double, q);
        QFETCH(double, tutar);
        QFETCH(QString, birimAdi);
        QFETCH(double, temelMiktar);
        QFETCH(double, temelFiyat);
        const stock::StokBirimleri b = birimler({{QStringLiteral("BIRIM"), QStringLiteral("KG")},
                                                 {QStringLiteral("BIRIM2KULLANILIYOR"), 1}, {QStringLiteral("BIRIM2"), QStringLiteral("GR")},
                                                 {QStringLiteral("BIRIM2BOLEN"), 1000}, {QStringLiteral("BIRIM3KULLANILIYOR"), 1},
                                                 {QStringLiteral("BIRIM3"), QStringLiteral("KOLI")}, {QStringLiteral("BIRIM3CARPAN"), 12},
                                                 {QStringLiteral("BIRIM4KULLANILIYOR"), 1}, {QStringLiteral("BIRIM4"), QStringLiteral("BOS")}});
        const ImalatKalemi k = stock::girisKalemi(b, birim, q, q == 0 ? 0 : tutar / q, tutar);
        QCOMPARE(k.birim, birimAdi);
        QCOMPARE(k.temelBirim, QStringLiteral("KG"));
        QCOMPARE(k.temelMiktar, temelMiktar);
        QCOMPARE(k.temelFiyat, temelFiyat);
    }

    // Merging: the same card, unit and package add up with amount = sum × last price on 2
    // decimals; another unit or package unit is another line; a recipe line merges by price.
    void merges()
    {
        ProductionSlip p;
        ImalatKalemi a;
        a.stokId = 7;
        a.birim = QStringLiteral("KG");
        a.miktar = a.temelMiktar = 1;
        a.fiyat = 3.333;
        a.tutar = 3.333;
        p.kalemEkle(0, a);
        a.miktar = a.temelMiktar = 2;
        a.fiyat = 1.111;
        a.tutar = 2.222;
        QCOMPARE(p.kalemEkle(0, a), 0);
        QCOMPARE(p.kalemler[0][0].miktar, 3.0);
        QCOMPARE(p.kalemler[0][0].fiyat, 1.111);
        QCOMPARE(p.kalemler[0][0].tutar, 3.33);
        ImalatKalemi b = a;
        b.birim = QStringLiteral("GR");
        QCOMPARE(p.kalemEkle(0, b), 1);
        b.birimAmbalaj = QStringLiteral("KOLI");
        b.miktarAmbalaj = 2;
        QCOMPARE(p.kalemEkle(0, b), 2);
        QCOMPARE(p.kalemler[0][2].id, 3);
        b.miktarAmbalaj = -2;
        p.kalemEkle(0, b);
        QCOMPARE(p.kalemler[0][2].miktarAmbalaj, 0.0);

        ImalatKalemi r;
        r.stokId = 9;
        r.birim = QStringLiteral("ADET");
        r.miktar = 2;
        r.fiyat = 1.25;
        p.receteKalemiEkle(1, r);
        p.receteKalemiEkle(1, r);
        r.fiyat = 1.5;
        p.receteKalemiEkle(1, r);
        QCOMPARE(p.kalemler[1].size(), 2);
        QCOMPARE(p.kalemler[1][0].miktar, 4.0);
        QCOMPARE(p.kalemler[1][0].temelMiktar, 4.0);
        QCOMPARE(p.kalemler[1][0].tutar, 5.0);
        QCOMPARE(p.kalemler[1][1].temelBirim, QStringLiteral("ADET"));
        QCOMPARE(p.kalemler[1][1].tutar, 3.0);
    }

    // Saving again replaces every row; a failure forced among the rows keeps the stored slip.
    void resaveAndFailure()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        ProductionSlip p = u.ikiGirisBirCikis();
        BozukStore store(u.c());
        QVERIFY(store.kaydet(p));
        p.kalemSil(stock::ImalatGiris, 1);
        p.aciklama = QStringLiteral("DEĞİŞTİ");
        QVERIFY(store.kaydet(p));
        QCOMPARE(u.sayi("SELECT COUNT(*) FROM stokhareket"), 4);
        QCOMPARE(u.sayi("SELECT COUNT(*) FROM depolararasihareket"), 1);
        const QStringList once = satirlar(u.c(), p.fisNo);

        p.kalemEkle(stock::ImalatGiris, u.kalem(u.seker, 5, 1));
        p.aciklama = QStringLiteral("BOZUK");
        store.yazilan = 0;
        store.bozukSatir = 3;
        QVERIFY(!store.kaydet(p));
        QVERIFY(!store.hata().isEmpty());
        QCOMPARE(satirlar(u.c(), p.fisNo), once);
        QCOMPARE(u.c().scalar(QStringLiteral("SELECT ACIKLAMA FROM depolararasihareket")).toString(), s("DEĞİŞTİ"));

        // A new slip that fails keeps no header and no number.
        ProductionSlip yeni = u.ikiGirisBirCikis();
        store.yazilan = 0;
        store.bozukSatir = 0;
        QVERIFY(!store.kaydet(yeni));
        QCOMPARE(yeni.fisNo, 0);
        QCOMPARE(u.sayi("SELECT COUNT(*) FROM depolararasihareket"), 1);

        QVERIFY(store.sil(p.fisNo));
        QCOMPARE(u.sayi("SELECT COUNT(*) FROM stokhareket"), 0);
        QCOMPARE(u.sayi("SELECT COUNT(*) FROM depolararasihareket"), 0);
    }

    // The window's save checks in their order, and what a quantity of 0 or below does.
    void windowChecks()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        auto* w = new stock::Timalatgirisfrm(u.c());
        w->yeniFisAc();
        QCOMPARE(w->mod(), int(stock::Timalatgirisfrm::Bos));
        QVERIFY(!w->bolum(0).kutu->isVisible());
        // The empty slip: its fields from the top, its buttons at the bottom.
        QVERIFY(pencere::ekranGoruntusu(*w, "imalat_fisi_bos"));
        QVERIFY(w->tarihEdit()->mapTo(w, QPoint(0, 0)).y() < 40);
        QVERIFY(w->islemDepoEdit()->mapTo(w, QPoint(0, 0)).y() < 140);
        QVERIFY(w->dugme(QStringLiteral("Kapat"))->mapTo(w, QPoint(0, 0)).y() > w->height() - 60);
        const auto girdi = [w](int taraf, qint64 stok, double q, double fiyat) {
            w->stokSecildi(taraf, stok);
            w->bolum(taraf).miktar->setValue(q);
            w->bolum(taraf).fiyat->setValue(fiyat);
            return w->kalemEkle(taraf);
        };
        struct Adim {
            std::function<void()> hazirla;
            const char* mesaj;
        };
        const QList<Adim> adimlar{
            {[] {}, "İmalat Kaynak Deposu Seçmelisiniz"},
            {[w, &u] { w->kaynakDepoSecildi(u.kaynak); }, "İmalat İşlem Deposu Seçmelisiniz"},
            {[w, &u] { w->islemDepoSecildi(u.islem); }, "Henüz bir giriş yapmadınız. Bu şekilde kaydedemezsiniz"},
            {[&] { QVERIFY(girdi(1, u.ekmek, 3, 5)); }, "İmalata giriş yapmadan çıkış yapamazsınız. Fiş kaydedilemedi"},
        };
        for (const Adim& a : adimlar) {
            a.hazirla();
            DialogSeam::instance().clear();
            QVERIFY(!w->fisKaydet());
            QCOMPARE(gorulen(), QStringList{s("hata:") + s(a.mesaj)});
        }
        QCOMPARE(w->mod(), int(stock::Timalatgirisfrm::Yeni));
        QCOMPARE(w->kaynakDepoEdit()->text(), QStringLiteral("D1"));
        QCOMPARE(u.sayi("SELECT COUNT(*) FROM depolararasihareket"), 0);

        DialogSeam::instance().clear();
        QVERIFY(!girdi(0, u.un, 0, 4));
        QCOMPARE(gorulen(), QStringList{s("hata2:Miktar kayıt için geçersiz")});
        QVERIFY(w->fis().kalemler[0].isEmpty());
        QVERIFY(girdi(0, u.un, -2, 4));
        QCOMPARE(w->fis().kalemler[0][0].tutar, -8.0);
        DialogSeam::instance().clear();
        w->bolum(0).miktar->setValue(1);
        QVERIFY(!w->kalemEkle(0));
        QCOMPARE(gorulen(), QStringList{s("hata2:Stok kartı seçili değil")});
        QVERIFY(w->degisiklikVar());
        DialogSeam::instance().clear();
        QVERIFY(w->fisKaydet());
        QCOMPARE(gorulen(), QStringList{s("bilgi2:Fiş Kaydedildi")});
        QVERIFY(!w->degisiklikVar());
        QCOMPARE(u.sayi("SELECT COUNT(*) FROM stokhareket"), 4);
        QCOMPARE(u.bakiye(u.un, u.kaynak), 2.0); // a negative input moves the other way
        QCOMPARE(w->mod(), int(stock::Timalatgirisfrm::Yeni)); // "Fişi Sil" only after F3
        delete w;
    }

    // The window's rows for 500 g of a kilogram card with amount 10: MIKTAR2 500, MIKTAR 0.5,
    // FIYAT2 0.02, FIYAT 20; F3 loads the slip back; the amount typed sets the price.
    void windowUnitsAndReload()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        SeciciKur secici;
        auto* w = u.acikPencere(Uretim::Gorunene);
        QVERIFY(u.bekledi);
        w->stokSecildi(0, u.un);
        QCOMPARE(w->bolum(0).birim->count(), 4);
        w->bolum(0).birim->setCurrentIndex(1);
        w->bolum(0).miktar->setValue(500);
        w->bolum(0).tutar->setFocus();
        w->bolum(0).tutar->setValue(10);
        QCOMPARE(w->bolum(0).fiyat->value(), 0.02);
        QTest::keyClick(w->bolum(0).tutar, Qt::Key_Return);
        QCOMPARE(w->fis().kalemler[0].size(), 1);
        w->stokSecildi(1, u.ekmek);
        w->bolum(1).miktar->setValue(4);
        w->bolum(1).fiyat->setValue(2);
        QCOMPARE(w->bolum(1).tutar->value(), 8.0);
        QVERIFY(w->kalemEkle(1));
        QVERIFY(w->fisKaydet());
        const db::Dataset r = u.c().query(QStringLiteral("SELECT * FROM stokhareket WHERE ISLEMTIPI=10 ORDER BY ID"));
        QCOMPARE(r.number(QStringLiteral("MIKTAR2")), 500.0);
        QCOMPARE(r.number(QStringLiteral("MIKTAR")), 0.5);
        QCOMPARE(r.number(QStringLiteral("FIYAT2")), 0.02);
        QCOMPARE(r.number(QStringLiteral("FIYAT")), 20.0);
        QCOMPARE(r.text(QStringLiteral("BIRIM2")), QStringLiteral("GR"));
        QCOMPARE(r.text(QStringLiteral("BIRIM")), QStringLiteral("KG"));
        const qint64 fisNo = w->fis().fisNo;

        auto* ikinci = new stock::Timalatgirisfrm(u.c());
        ikinci->yeniFisAc();
        // F3 opens the slip picker; left unanswered it chooses nothing and the window stays empty.
        DialogSeam::instance().clear();
        QTest::keyClick(ikinci->tarihEdit(), Qt::Key_F3);
        QCOMPARE(pencere::gorulenTurler(), QStringList{QLatin1String(core::yerel::secim)});
        QCOMPARE(ikinci->mod(), int(stock::Timalatgirisfrm::Bos));
        QVERIFY(ikinci->fisYukle(fisNo));
        QCOMPARE(ikinci->mod(), int(stock::Timalatgirisfrm::Kayitli));
        QCOMPARE(ikinci->bolum(0).tablo.text(QStringLiteral("BIRIM")), QStringLiteral("GR"));
        QCOMPARE(ikinci->bolum(0).tablo.number(QStringLiteral("MIKTAR")), 500.0);
        QCOMPARE(ikinci->bolum(1).tablo.number(QStringLiteral("TUTAR")), 8.0);
        QCOMPARE(ikinci->islemDepoEdit()->text(), QStringLiteral("I1"));
        QVERIFY(ikinci->dugme(QStringLiteral("Fişi Sil"))->isVisible());
        QCOMPARE(ikinci->bolum(0).miktarToplami->text(), QStringLiteral("500"));
        delete ikinci;
        delete w;
    }

    // Lines typed the way a clerk types them: each Enter walks into the next number box with its
    // text selected, so "1.500" or "12,5" replaces the "0,000" there; F5 stores what was typed.
    void typedLikeAClerk()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        SeciciKur secici;
        auto* w = u.acikPencere(Uretim::Etkinlesene);
        QVERIFY(u.bekledi);
        stock::Timalatgirisfrm::Bolum& b = w->bolum(0);
        const auto yaz = [](QWidget* alan, const QString& metin) {
            QVERIFY(alan->hasFocus());
            QTest::keyClicks(alan, metin);
            QTest::keyClick(alan, Qt::Key_Return);
        };
        // 1.500 GR for an amount of 12: the price per gram follows, the base price per kilogram.
        secici.siradaki({u.un});
        yaz(b.stokKod, QStringLiteral("un"));
        QTest::keyClick(b.birim, Qt::Key_Down);
        yaz(b.birim, QString());
        yaz(b.miktar, QStringLiteral("1.500"));
        yaz(b.fiyat, QString());
        yaz(b.tutar, QStringLiteral("12"));
        // 12,5 KG at 2,4: the amount follows.
        secici.siradaki({u.un});
        yaz(b.stokKod, QStringLiteral("un"));
        yaz(b.birim, QString());
        yaz(b.miktar, QStringLiteral("12,5"));
        yaz(b.fiyat, QStringLiteral("2,4"));
        QCOMPARE(b.tutar->value(), 30.0);
        yaz(b.tutar, QString());
        QCOMPARE(w->fis().kalemler[0].size(), 2);
        // The quantity total and the wastage the Turkish way.
        QCOMPARE(b.miktarToplami->text(), QStringLiteral("1512,5"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("fire"))->text(), QStringLiteral("1512,5"));
        QTest::keyClick(b.stokKod, Qt::Key_F5);
        const db::Dataset r = u.c().query(QStringLiteral("SELECT * FROM stokhareket WHERE GC=? ORDER BY ID"), {s("Çıkış")});
        QCOMPARE(r.recordCount(), 2);
        QCOMPARE(r.text(QStringLiteral("BIRIM2")), QStringLiteral("GR"));
        QCOMPARE(r.number(QStringLiteral("MIKTAR2")), 1500.0);
        QCOMPARE(r.number(QStringLiteral("MIKTAR")), 1.5);
        QCOMPARE(r.number(QStringLiteral("FIYAT2")), 0.008);
        QCOMPARE(r.number(QStringLiteral("FIYAT")), 8.0);
        QCOMPARE(r.number(QStringLiteral("TUTAR")), 12.0);
        const db::Dataset k = u.c().query(QStringLiteral("SELECT * FROM stokhareket WHERE GC=? ORDER BY ID DESC"), {s("Çıkış")});
        QCOMPARE(k.text(QStringLiteral("BIRIM2")), QStringLiteral("KG"));
        QCOMPARE(k.number(QStringLiteral("MIKTAR2")), 12.5);
        QCOMPARE(k.number(QStringLiteral("FIYAT2")), 2.4);
        QCOMPARE(k.number(QStringLiteral("TUTAR")), 30.0);
        delete w;
    }

    // The lines' grid groups quantities, prices and amounts as the invoice lines do; quantities
    // keep their three decimals; the stored line is the one typed.
    void gridGroupsPricesAndAmounts()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        SeciciKur secici;
        std::unique_ptr<stock::Timalatgirisfrm> w(u.acikPencere(Uretim::Etkinlesene));
        QVERIFY(u.bekledi);
        stock::Timalatgirisfrm::Bolum& b = w->bolum(0);
        secici.siradaki({u.un});
        QTest::keyClicks(b.stokKod, QStringLiteral("un"));
        QTest::keyClick(b.stokKod, Qt::Key_Return);
        QTest::keyClick(b.birim, Qt::Key_Return);
        for (auto [alan, metin] : {std::pair{b.miktar, "1.500,25"}, std::pair{b.fiyat, "1.234,5"}, std::pair{b.tutar, ""}}) {
            QTest::keyClicks(alan, QLatin1String(metin));
            QTest::keyClick(alan, Qt::Key_Return);
        }
        const QAbstractItemModel* m = b.grid->model();
        QCOMPARE((QStringList{m->index(0, 3).data().toString(), m->index(0, 4).data().toString(), m->index(0, 5).data().toString()}),
                 (QStringList{QStringLiteral("1.500,250"), QStringLiteral("1.234,500"), QStringLiteral("1.852.058,63")}));
        QTest::keyClick(b.stokKod, Qt::Key_F5);
        const db::Dataset r = u.c().query(QStringLiteral("SELECT MIKTAR2,FIYAT2,TUTAR FROM stokhareket WHERE GC=?"), {s("Çıkış")});
        QCOMPARE(r.recordCount(), 1);
        QCOMPARE(r.number(QStringLiteral("MIKTAR2")), 1500.25);
        QCOMPARE(r.number(QStringLiteral("FIYAT2")), 1234.5);
        QCOMPARE(r.number(QStringLiteral("TUTAR")), 1852058.63);
    }

    // A warehouse code that is not found, or typed and left by Tab without a look-up, gives way
    // to the warehouse the slip keeps: the field shows the warehouse the save stores to.
    void warehouseFieldShowsKeptWarehouse_data()
    {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<int>("tus"); // Enter looks the code up (nothing found); Tab leaves; F5 saves
        QTest::newRow("source, unknown code, Enter") << s("kaynakdepo") << s("YOK") << int(Qt::Key_Return);
        QTest::newRow("process, Turkish unknown code, Enter") << s("islemdepo") << s("çğş") << int(Qt::Key_Return);
        QTest::newRow("source, the process code, Tab") << s("kaynakdepo") << s("I1") << int(Qt::Key_Tab);
        QTest::newRow("process, the source code, Tab") << s("islemdepo") << s("D1") << int(Qt::Key_Tab);
        QTest::newRow("source, the process code, F5 in the field") << s("kaynakdepo") << s("I1") << int(Qt::Key_F5);
    }
    void warehouseFieldShowsKeptWarehouse()
    {
        QFETCH(QString, alan);
        QFETCH(QString, yazilan);
        QFETCH(int, tus);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        SeciciKur secici;
        std::unique_ptr<stock::Timalatgirisfrm> w(u.acikPencere(Uretim::Etkinlesene));
        QVERIFY(u.bekledi);
        stock::Timalatgirisfrm::Bolum& b = w->bolum(0);
        secici.siradaki({u.un});
        QTest::keyClicks(b.stokKod, QStringLiteral("un"));
        QTest::keyClick(b.stokKod, Qt::Key_Return);
        QTest::keyClick(b.birim, Qt::Key_Return);
        QTest::keyClicks(b.miktar, QStringLiteral("12,5"));
        QTest::keyClick(b.miktar, Qt::Key_Return);
        QTest::keyClick(b.fiyat, Qt::Key_Return);
        QTest::keyClick(b.tutar, Qt::Key_Return);
        QCOMPARE(w->fis().kalemler[0].size(), 1);
        auto* kod = w->findChild<QLineEdit*>(alan);
        kod->setFocus();
        kod->selectAll();
        pencere::harfleriYaz(yazilan);
        QTest::keyClick(kod, Qt::Key(tus));
        if (tus != Qt::Key_F5)
            QTest::keyClick(b.stokKod, Qt::Key_F5);
        QCOMPARE(w->findChild<QLineEdit*>(s("kaynakdepo"))->text(), s("D1"));
        QCOMPARE(w->findChild<QLineEdit*>(s("islemdepo"))->text(), s("I1"));
        QCOMPARE(u.c().scalar(s("SELECT COUNT(*) FROM stokhareket WHERE GC=? AND DEPOID=? AND MIKTAR=12.5"),
                              {s("Çıkış"), u.kaynak}).toLongLong(), 1);
    }

    // A stock code typed over the entry row's card and left by Tab, or looked up and not found,
    // gives way to that card's code on either side: the field showed SEKER beside the name UN
    // while Enter on the amount added UN. A code looked up is the card the line gets.
    void stockCodeFieldShowsEntryCard_data()
    {
        QTest::addColumn<int>("taraf");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<int>("tus"); // Enter looks the code up (nothing found); Tab leaves
        QTest::newRow("input, another card's code, Tab") << 0 << s("SEKER") << int(Qt::Key_Tab);
        QTest::newRow("input, unknown Turkish code, Enter") << 0 << s("çğş") << int(Qt::Key_Return);
        QTest::newRow("output, another card's code, Tab") << 1 << s("EKMEK") << int(Qt::Key_Tab);
    }
    void stockCodeFieldShowsEntryCard()
    {
        QFETCH(int, taraf);
        QFETCH(QString, yazilan);
        QFETCH(int, tus);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        SeciciKur secici;
        std::unique_ptr<stock::Timalatgirisfrm> w(u.acikPencere(Uretim::Etkinlesene));
        QVERIFY(u.bekledi);
        stock::Timalatgirisfrm::Bolum& b = w->bolum(taraf);
        secici.siradaki({u.un});
        b.stokKod->setFocus();
        QTest::keyClicks(b.stokKod, QStringLiteral("un"));
        QTest::keyClick(b.stokKod, Qt::Key_Return);
        QCOMPARE(b.stokIsim->text(), QStringLiteral("UN"));
        b.stokKod->setFocus();
        b.stokKod->selectAll();
        pencere::harfleriYaz(yazilan);
        QTest::keyClick(b.stokKod, Qt::Key(tus));
        if (tus == Qt::Key_Return)
            b.miktar->setFocus();
        QCOMPARE(b.stokKod->text(), QStringLiteral("UN"));
        b.miktar->setValue(2);
        b.fiyat->setValue(3);
        w->tutarEnter(taraf);
        QCOMPARE(w->fis().kalemler[taraf].value(0).stokId, u.un);
        // Looked up, the code typed gives its card.
        b.stokKod->setFocus();
        QTest::keyClicks(b.stokKod, QStringLiteral("seker"));
        secici.siradaki({u.seker});
        QTest::keyClick(b.stokKod, Qt::Key_Return);
        QCOMPARE(b.stokKod->text(), QStringLiteral("SEKER"));
        QCOMPARE(b.stokIsim->text(), s("ŞEKER"));
        b.miktar->setValue(1);
        w->tutarEnter(taraf);
        if (taraf == 1) { // a slip needs an input
            w->stokSecildi(0, u.seker);
            w->bolum(0).miktar->setValue(1);
            w->tutarEnter(0);
        }
        QVERIFY(w->fisKaydet());
        QCOMPARE(u.c().scalar(s("SELECT COUNT(*) FROM stokhareket WHERE STOKID=? AND MIKTAR=2"), {u.un}).toLongLong(), 2);
        QCOMPARE(u.c().scalar(s("SELECT COUNT(*) FROM stokhareket WHERE STOKID=? AND ISLEMTIPI=?"), {u.seker, taraf == 0 ? 10 : 11})
                     .toLongLong(), 2);
    }

    // The header's document number and description take at most their columns' widths as they
    // are typed (20 and 255), so a long number saves on every engine and is stored as shown.
    void headerTextsTakeColumnWidths()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        auto* w = u.acikPencere();
        const QString no = QStringLiteral("IML-2026-12-25-SABAH-VARDIYA-01");
        const QString aciklama = s("günlük ekmek üretimi, fırın 2 ").repeated(10);
        QTest::keyClicks(w->evrakNoEdit(), no);
        w->aciklamaEdit()->setFocus();
        w->aciklamaEdit()->insert(aciklama); // as pasted
        QCOMPARE(w->evrakNoEdit()->text(), no.left(20));
        QCOMPARE(w->aciklamaEdit()->text(), aciklama.left(255));
        w->fis().kalemler[0] << u.kalem(u.un, 2, 4);
        QVERIFY(w->fisKaydet());
        QCOMPARE(u.c().scalar(QStringLiteral("SELECT EVRAKNO FROM depolararasihareket")).toString(), no.left(20));
        QCOMPARE(u.c().scalar(QStringLiteral("SELECT ACIKLAMA FROM depolararasihareket")).toString(), aciklama.left(255));
        QCOMPARE(u.c().scalar(QStringLiteral("SELECT MIN(ACIKLAMA1) FROM stokhareket")).toString(), aciklama.left(255));
        delete w;
    }

    // A mistyped amount on either side ("7,5x", "1,2,3") is refused with "Geçersiz sayı" when
    // Enter would add the line: no line with another amount, the entry row kept; the amount
    // typed again is the one F5 stores.
    void mistypedAmountRefused()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        SeciciKur secici;
        auto* w = u.acikPencere(Uretim::SecimdenSonraEtkinlesene);
        QVERIFY(u.bekledi);
        const auto yaz = [](QWidget* alan, const QString& metin) {
            core::alanaGir(alan);
            QTest::keyClicks(alan, metin);
            QTest::keyClick(alan, Qt::Key_Return);
            QApplication::processEvents(); // the refusal's message comes from the event loop
        };
        for (const int taraf : {0, 1}) {
            stock::Timalatgirisfrm::Bolum& b = w->bolum(taraf);
            secici.siradaki({taraf == 0 ? u.seker : u.ekmek});
            yaz(b.stokKod, taraf == 0 ? QStringLiteral("sek") : QStringLiteral("ekm"));
            yaz(b.miktar, QStringLiteral("2"));
            yaz(b.fiyat, QStringLiteral("3"));
            for (const QString& yanlis : {QStringLiteral("7,5x"), QStringLiteral("1,2,3")}) {
                DialogSeam::instance().clear();
                yaz(b.tutar, yanlis);
                QCOMPARE(gorulen(), QStringList{s("hata:Geçersiz sayı")});
                QVERIFY(w->fis().kalemler[taraf].isEmpty());
                QCOMPARE(b.stokIsim->text(), taraf == 0 ? s("ŞEKER") : QStringLiteral("EKMEK"));
            }
            yaz(b.tutar, QStringLiteral("7,5"));
            QCOMPARE(w->fis().kalemler[taraf].size(), 1);
        }
        QTest::keyClick(w->bolum(0).stokKod, Qt::Key_F5);
        db::Dataset r = u.c().query(QStringLiteral("SELECT STOKID,TUTAR,FIYAT2 FROM stokhareket WHERE GC=? ORDER BY ID"),
                                          {s("Çıkış")});
        QCOMPARE(r.recordCount(), 2);
        for (r.first(); !r.eof(); r.next()) {
            QCOMPARE(r.number(QStringLiteral("TUTAR")), 7.5);
            QCOMPARE(r.number(QStringLiteral("FIYAT2")), 3.75);
        }
        delete w;
    }

    // Quantity × price past the amount field's limit (an output's 9.999.999) is refused when the
    // line is added: the field had cut the amount to its limit, and the line would have recorded
    // another amount and base price than the ones entered. Within the limit the line is stored.
    void amountPastLimitRefused()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        SeciciKur secici;
        auto* w = u.acikPencere(Uretim::SecimdenSonraEtkinlesene);
        QVERIFY(u.bekledi);
        const auto yaz = [](QWidget* alan, const QString& metin) {
            core::alanaGir(alan);
            QTest::keyClicks(alan, metin);
            QTest::keyClick(alan, Qt::Key_Return);
            QApplication::processEvents();
        };
        stock::Timalatgirisfrm::Bolum& g = w->bolum(0);
        secici.siradaki({u.seker});
        yaz(g.stokKod, QStringLiteral("sek"));
        yaz(g.miktar, QStringLiteral("2"));
        yaz(g.fiyat, QStringLiteral("3"));
        yaz(g.tutar, QString());
        stock::Timalatgirisfrm::Bolum& b = w->bolum(1);
        secici.siradaki({u.ekmek});
        yaz(b.stokKod, QStringLiteral("ekm"));
        yaz(b.miktar, QStringLiteral("1.000"));
        yaz(b.fiyat, QStringLiteral("12.345,678"));
        DialogSeam::instance().clear();
        yaz(b.tutar, QString());
        QCOMPARE(gorulen().size(), 1);
        QVERIFY2(gorulen().first().startsWith(s("hata2:Tutar en fazla")), qPrintable(gorulen().join(u'|')));
        QVERIFY(w->fis().kalemler[1].isEmpty());
        QCOMPARE(b.stokIsim->text(), QStringLiteral("EKMEK"));
        yaz(b.miktar, QStringLiteral("100"));
        DialogSeam::instance().clear();
        yaz(b.tutar, QString());
        QCOMPARE(gorulen(), QStringList{});
        QCOMPARE(w->fis().kalemler[1].size(), 1);
        QTest::keyClick(w->bolum(0).stokKod, Qt::Key_F5);
        const db::Dataset r = u.c().query(QStringLiteral("SELECT TUTAR,FIYAT,MIKTAR FROM stokhareket WHERE ISLEMTIPI=11 AND GC=?"),
                                          {s("Çıkış")});
        QCOMPARE(r.recordCount(), 1);
        QCOMPARE(r.number(QStringLiteral("MIKTAR")), 100.0);
        QCOMPARE(r.number(QStringLiteral("TUTAR")), 1234567.8);
        QCOMPARE(r.number(QStringLiteral("FIYAT")), 12345.678);
        delete w;
    }

    // An amount typed over a small quantity whose price (amount / quantity) passes the price
    // field's limit of 999.999 is refused when Enter would add the line: the field had cut the
    // price to its limit, and the line stored that price beside the typed amount (0,125 for
    // 1.234.567,891 kept 999.999, a line worth 124.999,88 by its price). A quantity that brings
    // the price within the limit stores the typed amount and the price it gives.
    void priceFromAmountPastLimitRefused_data()
    {
        QTest::addColumn<int>("taraf");
        QTest::addColumn<QString>("kucukMiktar");
        QTest::addColumn<QString>("tutar");
        QTest::addColumn<QString>("miktar");
        QTest::addColumn<double>("fiyat");
        QTest::newRow("output, three decimals") << 1 << "0,125" << "1.234.567,891" << "2" << 617283.946;
        QTest::newRow("input") << 0 << "0,001" << "5.000" << "12,5" << 400.0;
    }
    void priceFromAmountPastLimitRefused()
    {
        QFETCH(int, taraf);
        QFETCH(QString, kucukMiktar);
        QFETCH(QString, tutar);
        QFETCH(QString, miktar);
        QFETCH(double, fiyat);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        SeciciKur secici;
        auto* w = u.acikPencere(Uretim::SecimdenSonraEtkinlesene);
        QVERIFY(u.bekledi);
        const auto yaz = [](QWidget* alan, const QString& metin) {
            core::alanaGir(alan);
            QTest::keyClicks(alan, metin);
            QTest::keyClick(alan, Qt::Key_Return);
            QApplication::processEvents();
        };
        stock::Timalatgirisfrm::Bolum& b = w->bolum(taraf);
        secici.siradaki({u.seker});
        yaz(b.stokKod, QStringLiteral("sek"));
        yaz(b.miktar, kucukMiktar);
        yaz(b.fiyat, QString());
        DialogSeam::instance().clear();
        yaz(b.tutar, tutar);
        QCOMPARE(gorulen(), QStringList{s("hata2:Fiyat en fazla 999.999,000 olabilir")});
        QVERIFY(w->fis().kalemler[taraf].isEmpty());
        QCOMPARE(b.stokIsim->text(), s("ŞEKER"));
        yaz(b.miktar, miktar);
        yaz(b.fiyat, QString());
        DialogSeam::instance().clear();
        yaz(b.tutar, tutar);
        QCOMPARE(gorulen(), QStringList{});
        QCOMPARE(w->fis().kalemler[taraf].size(), 1);
        if (taraf == stock::ImalatCikis) { // a slip needs an input to be saved
            w->fis().kalemler[stock::ImalatGiris] << u.kalem(u.un, 1, 1);
        }
        QTest::keyClick(b.stokKod, Qt::Key_F5);
        const db::Dataset r = u.c().query(QStringLiteral("SELECT TUTAR,FIYAT2 FROM stokhareket WHERE STOKID=? AND GC=?"),
                                          {u.seker, s("Çıkış")});
        QCOMPARE(r.recordCount(), 1);
        QCOMPARE(r.number(QStringLiteral("TUTAR")), QLocale(QLocale::Turkish).toDouble(tutar));
        QCOMPARE(r.number(QStringLiteral("FIYAT2")), fiyat);
        delete w;
    }

    // Ctrl+P where the focus rests, an empty stock code field: a keyboard sends the Ctrl key
    // first, which alone looks a typed code up; with nothing typed it opens no picker and the
    // slip's preview comes. With a code typed the Ctrl key still finds the card.
    void ctrlPInEmptyCodeFieldPrints()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        SeciciKur secici;
        auto* w = u.acikPencere(Uretim::SecimdenSonraEtkinlesene);
        QVERIFY(u.bekledi);
        const auto yaz = [](QWidget* alan, const QString& metin) {
            core::alanaGir(alan);
            QTest::keyClicks(alan, metin);
            QTest::keyClick(alan, Qt::Key_Return);
            QApplication::processEvents();
        };
        stock::Timalatgirisfrm::Bolum& g = w->bolum(0);
        secici.siradaki({u.seker});
        yaz(g.stokKod, QStringLiteral("sek"));
        yaz(g.miktar, QStringLiteral("2,5"));
        yaz(g.fiyat, QStringLiteral("3"));
        yaz(g.tutar, QString());
        QCOMPARE(w->fis().kalemler[0].size(), 1);
        QVERIFY(g.stokKod->hasFocus());
        const qsizetype secimler = Secici::o().tanimlar.size();
        DialogSeam::instance().setScripted(true);
        DialogSeam::instance().clear();
        QTest::keyPress(g.stokKod, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyClick(g.stokKod, Qt::Key_P, Qt::ControlModifier);
        QTest::keyRelease(g.stokKod, Qt::Key_Control);
        QCOMPARE(Secici::o().tanimlar.size(), secimler);
        QCOMPARE(gorulen(), QStringList{s("onizleme:1 giriş, 0 çıkış, 1 sayfa")});

        secici.siradaki({u.seker});
        QTest::keyClicks(g.stokKod, QStringLiteral("sek"));
        QTest::keyPress(g.stokKod, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyRelease(g.stokKod, Qt::Key_Control);
        QVERIFY(Secici::o().tanimlar.size() > secimler);
        QCOMPARE(g.stokIsim->text(), s("ŞEKER"));
        DialogSeam::instance().setScripted(false);
        delete w;
    }

    // The recipe dialog shows its quantities the Turkish way and takes targets typed so: "1.500"
    // is fifteen hundred and "12,5" twelve and a half, as saved by F5 (a wrong text counts 0).
    void recipeTargetsTyped()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        stock::Recipe r;
        r.kod = QStringLiteral("R1");
        r.isim = QStringLiteral("EKMEK");
        r.girenler = {{u.un, "", "", "", 2.5, 0}, {u.seker, "", "", "", 1, 0}, {u.ekmek, "", "", "", 1, 0}};
        r.cikanlar = {{u.ekmek, "", "", "", 1250, 0}};
        QVERIFY(r.kaydet(u.c()));
        SeciciKur secici;
        auto* w = u.acikPencere();
        pencere::Betiksiz betiksiz;
        QStringList sablonlar;
        secici.siradaki({r.id});
        pencere::modaldaYap([&sablonlar](QWidget*) {
            stock::Treceteuygulafrm& d = stock::treceteuygulafrm();
            sablonlar << d.tablo(0)->item(0, 3)->text() << d.tablo(1)->item(0, 3)->text() << d.tablo(1)->item(0, 4)->text();
            const auto yaz = [&d](int satir, const QString& metin) {
                QTableWidget* t = d.tablo(0);
                t->setFocus();
                t->setCurrentCell(satir, 4);
                QTest::keyClick(t, Qt::Key_F2); // the cell's editor, its text selected
                QTest::keyClicks(QApplication::focusWidget(), metin);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                QApplication::processEvents(); // the editor commits and closes from the event loop
            };
            yaz(0, QStringLiteral("1.500"));
            yaz(1, QStringLiteral("12,5"));
            yaz(2, QStringLiteral("3a"));
            d.tamamDugmesi()->click();
        });
        QTest::keyClick(w->bolum(0).stokKod, Qt::Key_F6);
        QCOMPARE(sablonlar, (QStringList{QStringLiteral("2,500"), QStringLiteral("1.250,000"), QStringLiteral("0,000")}));
        QCOMPARE(w->fis().kalemler[0].size(), 3);
        QVERIFY(w->fisKaydet());
        const db::Dataset g = u.c().query(QStringLiteral("SELECT STOKID,MIKTAR2 FROM stokhareket WHERE GC=? AND ISLEMTIPI=10 ORDER BY ID"),
                                          {s("Çıkış")});
        QStringList miktarlar;
        for (int i = 0; i < g.recordCount(); ++i)
            miktarlar << QString::number(db::Dataset::toNumber(g.valueAt(i, 1)));
        QCOMPARE(miktarlar, (QStringList{QStringLiteral("1500"), QStringLiteral("12.5"), QStringLiteral("0")}));
        delete w;
    }

    // A recipe deleted between the picker and the dialog is told, and the slip keeps its lines:
    // F6 did nothing and said nothing, so the clerk could not tell a lost recipe from a slow one.
    void deletedRecipeIsTold()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        stock::Recipe r;
        r.kod = QStringLiteral("R1");
        r.isim = s("ÇÖREK");
        r.girenler = {{u.un, "", "", "", 2.5, 0}};
        r.cikanlar = {{u.ekmek, "", "", "", 1, 0}};
        QVERIFY(r.kaydet(u.c()));
        SeciciKur secici;
        auto* w = u.acikPencere();
        w->stokSecildi(0, u.un);
        w->bolum(0).miktar->setValue(3);
        w->kalemEkle(0);
        QVERIFY(u.c().exec(QStringLiteral("DELETE FROM recetekalem WHERE RECETEID=?"), {r.id}));
        QVERIFY(u.c().exec(QStringLiteral("DELETE FROM recete WHERE ID=?"), {r.id}));
        secici.siradaki({r.id});
        DialogSeam::instance().clear();
        QTest::keyClick(w->bolum(0).stokKod, Qt::Key_F6);
        QCOMPARE(gorulen(), QStringList{s("hata:Kart bulunamadı!")});
        QCOMPARE(w->fis().kalemler[0].size(), 1);
        QVERIFY(w->fis().kalemler[1].isEmpty());
        delete w;
    }

    // A price that cannot be read (here its list's table is gone) is told with the database's
    // error, and the slip keeps its lines: the lines came in with the criterion's card price in
    // place of the list's, and nothing was said. Read again, the list's price is taken.
    void recipePriceReadFailureIsTold()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        stock::Recipe r;
        r.kod = QStringLiteral("R1");
        r.isim = QStringLiteral("EKMEK");
        r.girenKriter = 6;
        r.girenListeId = fiyatListesi(u.c(), QStringLiteral("L1"), {{u.un, 12.5}});
        r.girenler = {{u.un, "", "", "", 2, 0}};
        r.cikanlar = {{u.ekmek, "", "", "", 1, 0}};
        QVERIFY(r.kaydet(u.c()));
        SeciciKur secici;
        auto* w = u.acikPencere();
        const QString dialog = QStringLiteral("yerel_receteuygula:R1 EKMEK");
        const auto uygula = [&] {
            secici.siradaki({r.id});
            DialogSeam::instance().clear();
            DialogSeam::instance().queueResult(core::kTamam, {}, {}, QStringLiteral("yerel_receteuygula"));
            QTest::keyClick(w->bolum(0).stokKod, Qt::Key_F6);
        };
        QVERIFY(u.c().exec(QStringLiteral("ALTER TABLE fiyatlistekalem RENAME TO fiyatlistekalem_eski")));
        const QString bekleme = s("bekleme:Lütfen Bekleyin");
        uygula();
        QCOMPARE(gorulen().size(), 3);
        QCOMPARE(gorulen().mid(0, 2), (QStringList{dialog, bekleme}));
        QVERIFY2(gorulen().value(2).startsWith(QStringLiteral("hata:")) && gorulen().value(2).contains(QStringLiteral("fiyatlistekalem")),
                 qPrintable(gorulen().join(u'|')));
        QVERIFY(w->fis().kalemler[0].isEmpty());
        QVERIFY(w->fis().kalemler[1].isEmpty());
        QVERIFY(!w->degisiklikVar());
        QVERIFY(u.c().exec(QStringLiteral("ALTER TABLE fiyatlistekalem_eski RENAME TO fiyatlistekalem")));
        uygula();
        QCOMPARE(gorulen(), (QStringList{dialog, bekleme}));
        QCOMPARE(w->fis().kalemler[0].size(), 1);
        QCOMPARE(w->fis().kalemler[0][0].fiyat, 12.5);
        QCOMPARE(w->fis().kalemler[1].size(), 1);
        QVERIFY(w->fisKaydet());
        QCOMPARE(u.c().scalar(QStringLiteral("SELECT FIYAT2 FROM stokhareket WHERE STOKID=? LIMIT 1"), {u.un}).toDouble(), 12.5);
        delete w;
    }

    // Costing by purchase prices, the second choice, and the totals and differences.
    void costingAndDifferences()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        auto* w = u.acikPencere();
        w->stokSecildi(0, u.un);
        w->bolum(0).miktar->setValue(3);
        w->bolum(0).fiyat->setValue(1);
        w->kalemEkle(0);
        w->stokSecildi(1, u.ekmek);
        w->bolum(1).miktar->setValue(2);
        w->bolum(1).fiyat->setValue(10);
        w->kalemEkle(1);
        QCOMPARE(w->fireEtiketi()->text(), QStringLiteral("1"));
        QCOMPARE(w->tutarFarkiEtiketi()->text(), QStringLiteral("17,00"));
        w->fisKaydet();
        QVERIFY(!w->degisiklikVar());

        DialogSeam::instance().queueResult(scm::kKabul, {}, {1}, QStringLiteral("teklisecim"));
        w->fisMaliyetlendir();
        QVERIFY(w->degisiklikVar());
        QCOMPARE(w->fis().kalemler[0][0].tutar, 3.0);

        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, QStringLiteral("teklisecim"));
        w->fisMaliyetlendir();
        QCOMPARE(w->fis().kalemler[0][0].fiyat, 2.5);
        QCOMPARE(w->fis().kalemler[0][0].temelFiyat, 2.5);
        QCOMPARE(w->fis().kalemler[0][0].tutar, 7.5);
        QCOMPARE(w->fis().kalemler[1][0].tutar, 0.0); // the bread has no purchase price
        QCOMPARE(w->bolum(0).tutarToplami->text(), QStringLiteral("7,50"));
        QCOMPARE(w->tutarFarkiEtiketi()->text(), QStringLiteral("-7,50"));
        QCOMPARE(w->bolum(0).tablo.number(QStringLiteral("FIYAT")), 2.5);
        delete w;
    }

    // The card's purchase price is a price of its base unit: costing a line entered in grams or
    // in boxes gives its base quantity times that price and the matching price of its own unit,
    // in the window and in the stored rows (before, 2 boxes of 12 kg at 2,50 a kg cost 5,00).
    void costingLinesInOtherUnits()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        auto* w = u.acikPencere();
        const QList<QPair<int, double>> girisler{{0, 3}, {1, 500}, {2, 2}}; // KG, GR, KOLI
        for (const auto& [birim, miktar] : girisler) {
            w->stokSecildi(0, u.un);
            w->bolum(0).birim->setCurrentIndex(birim);
            w->bolum(0).miktar->setValue(miktar);
            w->bolum(0).fiyat->setValue(1);
            QVERIFY(w->kalemEkle(0));
        }
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, QStringLiteral("teklisecim"));
        w->fisMaliyetlendir();
        // Per line: entered quantity, its price, the base price, the amount.
        const QList<QList<double>> beklenen{{3, 2.5, 2.5, 7.5}, {500, 0.0025, 2.5, 1.25}, {2, 30, 2.5, 60}};
        QList<QList<double>> pencerede;
        for (const stock::ImalatKalemi& k : w->fis().kalemler[0])
            pencerede << QList<double>{k.miktar, k.fiyat, k.temelFiyat, k.tutar};
        QCOMPARE(pencerede, beklenen);
        QCOMPARE(w->bolum(0).tutarToplami->text(), QStringLiteral("68,75"));
        QVERIFY(w->fisKaydet());
        const db::Dataset r = u.c().query(QStringLiteral("SELECT MIKTAR2,FIYAT2,FIYAT,TUTAR FROM stokhareket "
                                                         "WHERE ISLEMTIPI=10 AND GC=? ORDER BY ID"),
                                          {s("Çıkış")});
        QList<QList<double>> kayitli;
        for (int i = 0; i < r.recordCount(); ++i) {
            QList<double> satir;
            for (int c = 0; c < 4; ++c)
                satir << db::Dataset::toNumber(r.valueAt(i, c));
            kayitli << satir;
        }
        QCOMPARE(kayitli, beklenen);
        delete w;
    }

    // A line in a unit whose divisor leaves more than three decimals (5 packets of a box of 12
    // are 0,41666... boxes) is stored as its columns hold it, 0,417, on every engine: the rows,
    // both warehouses' balances and the reopened line agree, where SQLite kept 0,416666... and
    // PostgreSQL 0,417, so the same slip left different balances on the two engines.
    void baseQuantityStoredAsItsColumnHoldsIt()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        const qint64 cay = stokKarti(u.c(), QStringLiteral("CAY"), s("ÇAY 500 GR"), s("KOLİ"),
                                     {{QStringLiteral("BIRIM2KULLANILIYOR"), 1}, {QStringLiteral("BIRIM2"), QStringLiteral("PAKET")},
                                      {QStringLiteral("BIRIM2BOLEN"), 12}});
        auto* w = u.acikPencere();
        // Per side: packets entered and their amount.
        const QList<QPair<double, double>> girisler{{5, 50}, {7, 70}};
        for (int taraf = 0; taraf < 2; ++taraf) {
            w->stokSecildi(taraf, cay);
            w->bolum(taraf).birim->setCurrentIndex(1);
            w->bolum(taraf).miktar->setValue(girisler[taraf].first);
            w->bolum(taraf).fiyat->setValue(10);
            QVERIFY(w->kalemEkle(taraf));
        }
        QVERIFY(w->fisKaydet());
        const db::Dataset r = u.c().query(QStringLiteral("SELECT MIKTAR,MIKTAR2,GIRENMIKTAR,CIKANMIKTAR,FIYAT FROM stokhareket "
                                                         "WHERE DFISNO=? ORDER BY ID"),
                                          {w->fis().fisNo});
        QList<QList<double>> kayitli;
        for (int i = 0; i < r.recordCount(); ++i) {
            QList<double> satir;
            for (int c = 0; c < 4; ++c)
                satir << db::Dataset::toNumber(r.valueAt(i, c));
            kayitli << satir;
            QCOMPARE(db::Dataset::toNumber(r.valueAt(i, 4)), 120.0); // the base price: 10 a packet
        }
        const QList<QList<double>> beklenen{{0.417, 5, 0, 0.417}, {0.417, 5, 0.417, 0}, {0.583, 7, 0, 0.583}, {0.583, 7, 0.583, 0}};
        QCOMPARE(kayitli, beklenen);
        QCOMPARE(u.bakiye(cay, u.kaynak), 0.166);
        QCOMPARE(u.bakiye(cay, u.islem), -0.166);

        ProductionSlip okunan;
        ProductionSlipStore store(u.c());
        QVERIFY(store.yukle(w->fis().fisNo, okunan));
        QCOMPARE(okunan.kalemler[0][0].temelMiktar, 0.417);
        QCOMPARE(okunan.kalemler[0][0].miktar, 5.0);
        delete w;
    }

    // A line whose stock card is gone (a database restored or merged outside the program) is
    // loaded with its quantities and amount, and a save of the slip writes every row back as it
    // was stored: left out, the save would delete the line's two rows and move the balances.
    void lineOfMissingCardKept()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        ProductionSlip p = u.ikiGirisBirCikis();
        ProductionSlipStore store(u.c());
        QVERIFY2(store.kaydet(p), qPrintable(store.hata()));
        const auto kayitli = [&] {
            const db::Dataset d = u.c().query(QStringLiteral("SELECT * FROM stokhareket WHERE DFISNO=? ORDER BY ID"), {p.fisNo});
            QStringList r;
            for (int i = 0; i < d.recordCount(); ++i) {
                QStringList l;
                for (int k = 0; k < d.fieldCount(); ++k)
                    if (d.fieldNames().at(k).toUpper() != QLatin1String("ID"))
                        l << d.fieldNames().at(k) + u'=' + db::Dataset::toText(d.valueAt(i, k));
                r << l.join(u'|');
            }
            return r;
        };
        const QStringList once = kayitli();
        QCOMPARE(once.size(), 6);
        QVERIFY(u.c().exec(QStringLiteral("DELETE FROM stoktanim WHERE ID=?"), {u.seker}));

        auto* w = new stock::Timalatgirisfrm(u.c());
        w->yeniFisAc();
        QVERIFY(w->fisYukle(p.fisNo));
        QCOMPARE(w->fis().kalemler[0].size(), 2);
        QCOMPARE(w->fis().kalemler[0][1].stokId, u.seker);
        QCOMPARE(w->fis().kalemler[0][1].tutar, 3.0);
        QCOMPARE(w->bolum(0).tutarToplami->text(), QStringLiteral("11,00"));
        DialogSeam::instance().clear();
        QVERIFY2(w->fisKaydet(), qPrintable(gorulen().join(u'|')));
        QCOMPARE(kayitli(), once);
        QCOMPARE(u.bakiye(u.seker, u.islem), 1.0);
        delete w;
    }

    // Delete: the question, the rows and header gone, the notice, the window empty so that F5
    // stops at the source warehouse; an unsaved slip cannot be deleted.
    void deleteSlip()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        ProductionSlip p = u.ikiGirisBirCikis();
        ProductionSlipStore store(u.c());
        QVERIFY(store.kaydet(p));
        auto* w = new stock::Timalatgirisfrm(u.c());
        w->yeniFisAc();
        DialogSeam::instance().clear();
        QVERIFY(!w->fisSil());
        QCOMPARE(gorulen(), QStringList{s("hata:Fiş silinemedi!!! Yöneticinize başvurun")});
        QVERIFY(w->fisYukle(p.fisNo));
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayHayir);
        QVERIFY(!w->fisSil());
        QCOMPARE(u.sayi("SELECT COUNT(*) FROM stokhareket"), 6);
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w->fisSil());
        QCOMPARE(gorulen(), (QStringList{s("onay:İmalata Giriş/İmalattan Çıkış fişi silinecek. emin misiniz?"),
                                         s("bilgi2:İmalata Giriş/İmalattan çıkış fişi silindi")}));
        QCOMPARE(u.sayi("SELECT COUNT(*) FROM stokhareket"), 0);
        QCOMPARE(u.sayi("SELECT COUNT(*) FROM depolararasihareket"), 0);
        QCOMPARE(w->mod(), int(stock::Timalatgirisfrm::Bos));
        QVERIFY(w->kaynakDepoEdit()->text().isEmpty());
        QCOMPARE(w->tarihEdit()->date(), QDate::currentDate());
        DialogSeam::instance().clear();
        QVERIFY(!w->fisKaydet());
        QCOMPARE(gorulen(), QStringList{s("hata:İmalat Kaynak Deposu Seçmelisiniz")});
        QCOMPARE(u.sayi("SELECT COUNT(*) FROM depolararasihareket"), 0);
        delete w;
    }

    // Moving a line back into the entry row and adding it again; F8 with changes asks first; the
    // day limit refuses a save of an old date.
    void moveBackNewAndDayLimit()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        auto* w = u.acikPencere();
        DialogSeam::instance().clear();
        w->kalemiTasi(0);
        QCOMPARE(gorulen(), QStringList{s("hata2:Giriş Seçilmedi ya da Liste Boş")});
        w->stokSecildi(0, u.un);
        w->bolum(0).birim->setCurrentIndex(2);
        w->bolum(0).miktar->setValue(2);
        w->bolum(0).fiyat->setValue(6);
        QVERIFY(w->kalemEkle(0));
        w->kalemiTasi(0);
        QVERIFY(w->fis().kalemler[0].isEmpty());
        QCOMPARE(w->bolum(0).birim->currentText(), QStringLiteral("KOLI"));
        QCOMPARE(w->bolum(0).tutar->value(), 12.0);
        QTest::keyClick(w->bolum(0).tutar, Qt::Key_Return);
        QCOMPARE(w->fis().kalemler[0].size(), 1);
        QCOMPARE(w->fis().kalemler[0][0].temelMiktar, 24.0);

        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayHayir);
        w->yeniFis();
        QCOMPARE(gorulen(), QStringList{s("onay:Fişi kapatırsanız kaydetmediğiniz verileri kaybedersiniz. Şimdi kapatılsın mı?")});
        QCOMPARE(w->fis().kalemler[0].size(), 1);

        u.f.c.set(QStringLiteral("SURELIYETKIGUN"), QStringLiteral("3"));
        w->tarihEdit()->setDate(QDate::currentDate().addDays(-30));
        QVERIFY(!w->fisKaydet());
        QCOMPARE(u.sayi("SELECT COUNT(*) FROM depolararasihareket"), 0);
        w->tarihEdit()->setDate(QDate::currentDate());
        QVERIFY(w->fisKaydet());
        QCOMPARE(u.sayi("SELECT COUNT(*) FROM depolararasihareket"), 1);

        QTest::keyClick(w->bolum(0).stokKod, Qt::Key_F8); // saved: nothing to ask
        QVERIFY(w->fis().kalemler[0].isEmpty());
        QCOMPARE(w->mod(), int(stock::Timalatgirisfrm::Yeni));
        QVERIFY(w->kaynakDepoEdit()->text().isEmpty());
        delete w;
    }

    // The day limit also holds for the date a saved slip is moved to: opened again and moved back
    // 30 days past a limit of 3, F5 is refused and the stored slip keeps its date, as a new slip
    // of that date is refused. Only the stored date was checked, so any slip could be moved into
    // a closed period. A date within the limit is saved.
    void dayLimitOnTheDateMovedTo()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        auto* w = u.acikPencere();
        w->fis().kalemler[0] << u.kalem(u.un, 2, 4);
        QVERIFY(w->fisKaydet());
        const qint64 no = w->fis().fisNo;
        u.f.c.set(QStringLiteral("SURELIYETKIGUN"), QStringLiteral("3"));
        const auto kayitliTarih = [&u, no] {
            return u.c().scalar(QStringLiteral("SELECT TARIH FROM depolararasihareket WHERE FISNO=?"), {no}).toDateTime().date();
        };
        QVERIFY(w->fisYukle(no));
        w->tarihEdit()->setDate(QDate::currentDate().addDays(-30));
        DialogSeam::instance().clear();
        QVERIFY(!w->fisKaydet());
        QVERIFY(!gorulen().contains(s("bilgi2:Fiş Kaydedildi")));
        QCOMPARE(kayitliTarih(), QDate::currentDate());
        QCOMPARE(u.c().scalar(QStringLiteral("SELECT MIN(TARIH) FROM stokhareket WHERE DFISNO=?"), {no}).toDateTime().date(),
                 QDate::currentDate());
        w->tarihEdit()->setDate(QDate::currentDate().addDays(-1));
        QVERIFY(w->fisKaydet());
        QCOMPARE(kayitliTarih(), QDate::currentDate().addDays(-1));
        delete w;
    }

    // A line stored in the base unit comes back in the base unit after the card renamed it (KG
    // to KILO): its base quantity counts the same under any name. A second unit no longer in use
    // is still refused, and F5 stores both lines with their quantities.
    void moveBackAfterBaseUnitRenamed()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        auto* w = u.acikPencere();
        for (const auto& [birim, miktar] : {std::pair{0, 5.0}, std::pair{2, 2.0}}) { // 5 KG, 2 KOLI of 12 KG
            w->stokSecildi(0, u.un);
            w->bolum(0).birim->setCurrentIndex(birim);
            w->bolum(0).miktar->setValue(miktar);
            w->bolum(0).fiyat->setValue(2.5);
            QVERIFY(w->kalemEkle(0));
        }
        QVERIFY(w->fisKaydet());
        const qint64 fisNo = w->fis().fisNo;
        delete w;
        QVERIFY(u.c().exec(QStringLiteral("UPDATE stoktanim SET BIRIM='KILO', BIRIM3KULLANILIYOR=0 WHERE ID=?"), {u.un}));
        std::unique_ptr<stock::Timalatgirisfrm> geri(new stock::Timalatgirisfrm(u.c()));
        geri->yeniFisAc();
        QVERIFY(geri->fisYukle(fisNo));
        stock::Timalatgirisfrm::Bolum& b = geri->bolum(0);
        b.grid->setCurrentIndex(b.grid->model()->index(0, 0));
        DialogSeam::instance().clear();
        geri->kalemiTasi(0);
        QCOMPARE(gorulen(), QStringList{});
        QCOMPARE(b.birim->currentIndex(), 0);
        QCOMPARE(b.birim->currentText(), QStringLiteral("KILO"));
        QCOMPARE(b.miktar->value(), 5.0);
        QTest::keyClick(b.tutar, Qt::Key_Return);
        QCOMPARE(geri->fis().kalemler[0].size(), 2);
        b.grid->setCurrentIndex(b.grid->model()->index(0, 0)); // the KOLI line
        geri->kalemiTasi(0);
        QCOMPARE(gorulen(), QStringList{s("hata2:Kalemin birimi (KOLI) stok kartında kullanılmıyor, kalem düzeltilemez")});
        QTest::keyClick(b.stokKod, Qt::Key_F5);
        const db::Dataset r = u.c().query(QStringLiteral("SELECT BIRIM,BIRIM2,MIKTAR2,MIKTAR,TUTAR FROM stokhareket "
                                                         "WHERE DFISNO=? AND GC=? ORDER BY MIKTAR"),
                                          {fisNo, s("Çıkış")});
        QCOMPARE(r.recordCount(), 2);
        QCOMPARE(r.text(QStringLiteral("BIRIM")), QStringLiteral("KILO"));
        QCOMPARE(r.text(QStringLiteral("BIRIM2")), QStringLiteral("KILO"));
        QCOMPARE(r.number(QStringLiteral("MIKTAR2")), 5.0);
        QCOMPARE(r.number(QStringLiteral("MIKTAR")), 5.0);
        QCOMPARE(r.number(QStringLiteral("TUTAR")), 12.5);
        const db::Dataset koli = u.c().query(QStringLiteral("SELECT BIRIM2,MIKTAR FROM stokhareket WHERE DFISNO=? "
                                                            "AND GC=? AND MIKTAR>5"),
                                             {fisNo, s("Çıkış")});
        QCOMPARE(koli.recordCount(), 1);
        QCOMPARE(koli.text(QStringLiteral("BIRIM2")), QStringLiteral("KOLI"));
        QCOMPARE(koli.number(QStringLiteral("MIKTAR")), 24.0);
    }

    // A stored line whose unit the card no longer uses cannot be moved back into the entry row:
    // the unit list lacks it, and the quantity taken back in the base unit came in again as 2 KG
    // where 2 boxes of 12 KG were stored. The line stays, and F5 keeps its rows.
    void moveBackOfUnitNoLongerInUse()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        auto* w = u.acikPencere();
        w->stokSecildi(0, u.un);
        w->bolum(0).birim->setCurrentIndex(2); // KOLI of 12 KG
        w->bolum(0).miktar->setValue(2);
        w->bolum(0).fiyat->setValue(30);
        QVERIFY(w->kalemEkle(0));
        QVERIFY(w->fisKaydet());
        const qint64 fisNo = w->fis().fisNo;
        delete w;
        QVERIFY(u.c().exec(QStringLiteral("UPDATE stoktanim SET BIRIM3KULLANILIYOR=0 WHERE ID=?"), {u.un}));
        std::unique_ptr<stock::Timalatgirisfrm> geri(new stock::Timalatgirisfrm(u.c()));
        geri->yeniFisAc();
        QVERIFY(geri->fisYukle(fisNo));
        stock::Timalatgirisfrm::Bolum& b = geri->bolum(0);
        b.grid->setCurrentIndex(b.grid->model()->index(0, 0));
        DialogSeam::instance().clear();
        geri->kalemiTasi(0);
        QCOMPARE(gorulen(), QStringList{s("hata2:Kalemin birimi (KOLI) stok kartında kullanılmıyor, kalem düzeltilemez")});
        QCOMPARE(geri->fis().kalemler[0].size(), 1);
        QVERIFY(b.stokKod->text().isEmpty());
        QTest::keyClick(b.tutar, Qt::Key_Return); // Enter on the emptied entry row adds nothing
        QTest::keyClick(b.stokKod, Qt::Key_F5);
        const db::Dataset r = u.c().query(QStringLiteral("SELECT BIRIM2,MIKTAR2,MIKTAR,TUTAR FROM stokhareket WHERE DFISNO=? "
                                                         "AND GC=?"),
                                          {fisNo, s("Çıkış")});
        QCOMPARE(r.recordCount(), 1);
        QCOMPARE(r.text(QStringLiteral("BIRIM2")), QStringLiteral("KOLI"));
        QCOMPARE(r.number(QStringLiteral("MIKTAR2")), 2.0);
        QCOMPARE(r.number(QStringLiteral("MIKTAR")), 24.0);
        QCOMPARE(r.number(QStringLiteral("TUTAR")), 60.0);
    }

    // A line moved back and added again keeps the price it holds: 500 GR costed at 2,50 a KG
    // cost 0,0025 a gram, which the price box shows as 0,003, and Enter on the amount stored
    // 0,003, so the re-saved row held another price. A price typed in its place is stored.
    void movedBackLineKeepsItsPrice_data()
    {
        QTest::addColumn<QString>("yazilan"); // typed into the price box, empty for nothing
        QTest::addColumn<double>("fiyat2");
        QTest::addColumn<double>("tutar");
        QTest::newRow("price left alone") << QString() << 0.0025 << 1.25;
        QTest::newRow("price typed 0,004") << QStringLiteral("0,004") << 0.004 << 2.0;
    }
    void movedBackLineKeepsItsPrice()
    {
        QFETCH(QString, yazilan);
        QFETCH(double, fiyat2);
        QFETCH(double, tutar);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        auto* w = u.acikPencere(Uretim::Etkinlesene);
        QVERIFY(u.bekledi);
        stock::Timalatgirisfrm::Bolum& b = w->bolum(0);
        w->stokSecildi(0, u.un);
        b.birim->setCurrentIndex(1); // GR
        b.miktar->setValue(500);
        b.fiyat->setValue(1);
        QVERIFY(w->kalemEkle(0));
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, QStringLiteral("teklisecim"));
        w->fisMaliyetlendir();
        QVERIFY(w->fisKaydet());
        b.grid->setCurrentIndex(b.grid->model()->index(0, 0));
        w->kalemiTasi(0);
        QCOMPARE(b.fiyat->text(), QStringLiteral("0,003"));
        if (!yazilan.isEmpty()) {
            b.fiyat->setFocus();
            b.fiyat->selectAll();
            QTest::keyClicks(b.fiyat, yazilan);
            QTest::keyClick(b.fiyat, Qt::Key_Return);
        }
        QTest::keyClick(b.tutar, Qt::Key_Return);
        QCOMPARE(w->fis().kalemler[0].size(), 1);
        QVERIFY(w->fisKaydet());
        const db::Dataset r = u.c().query(QStringLiteral("SELECT MIKTAR2,FIYAT2,FIYAT,TUTAR FROM stokhareket "
                                                         "WHERE DFISNO=? AND GC=?"),
                                          {w->fis().fisNo, s("Çıkış")});
        QCOMPARE(r.recordCount(), 1);
        QCOMPARE(r.number(QStringLiteral("MIKTAR2")), 500.0);
        QCOMPARE(r.number(QStringLiteral("FIYAT2")), fiyat2);
        QCOMPARE(r.number(QStringLiteral("TUTAR")), tutar);
        QCOMPARE(r.number(QStringLiteral("FIYAT")), tutar * 2); // per KG of the 0,5 KG
        delete w;
    }

    // F5 while a line moved back waits in the entry row is refused with its message and the
    // focus on the amount: the save stored the slip without that line. Enter adds it back and
    // the next F5 stores it.
    void saveRefusedWhileMovedLineWaits()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        auto* w = u.acikPencere(Uretim::Etkinlesene);
        QVERIFY(u.bekledi);
        stock::Timalatgirisfrm::Bolum& b = w->bolum(0);
        for (const qint64 stok : {u.un, u.seker}) {
            w->stokSecildi(0, stok);
            b.miktar->setValue(2);
            b.fiyat->setValue(3);
            QVERIFY(w->kalemEkle(0));
        }
        QVERIFY(w->fisKaydet());
        const qint64 fisNo = w->fis().fisNo;
        const QString satirSayisi = QStringLiteral("SELECT COUNT(*) FROM stokhareket WHERE DFISNO=%1").arg(fisNo);
        QCOMPARE(u.sayi(satirSayisi), 4);
        b.grid->setCurrentIndex(b.grid->model()->index(1, 0));
        w->kalemiTasi(0);
        // A second line moved back while the first waits is refused: it took the first's place.
        b.grid->setCurrentIndex(b.grid->model()->index(0, 0));
        DialogSeam::instance().clear();
        w->kalemiTasi(0);
        QCOMPARE(gorulen(), QStringList{s("hata:Düzeltme alanlarına taşınan kalem henüz kaydedilmedi. Önce kalemi Enter ile kaydedin.")});
        QCOMPARE(w->fis().kalemler[0].size(), 1);
        QCOMPARE(QApplication::focusWidget(), b.tutar);
        DialogSeam::instance().clear();
        QTest::keyClick(b.tutar, Qt::Key_F5);
        QCOMPARE(gorulen(), QStringList{s("hata:Düzeltme alanlarına taşınan kalem henüz kaydedilmedi. Önce kalemi Enter ile kaydedin.")});
        QCOMPARE(u.sayi(satirSayisi), 4);
        QCOMPARE(QApplication::focusWidget(), b.tutar);
        QTest::keyClick(b.tutar, Qt::Key_Return);
        QTest::keyClick(b.stokKod, Qt::Key_F5);
        QCOMPARE(u.sayi(satirSayisi), 4);
        QCOMPARE(u.sayi(QStringLiteral("SELECT COUNT(*) FROM stokhareket WHERE DFISNO=%1 AND STOKID=%2").arg(fisNo).arg(u.seker)), 2);
        QVERIFY(!w->degisiklikVar());
        delete w;
    }

    // F5 with a card and a quantity typed in an entry row but not added with Enter is refused
    // and writes nothing; the save stored the slip without that line and said "Fiş Kaydedildi".
    // Enter up to the amount adds it, then F5 stores its two rows.
    void saveRefusedWhileEntryRowWaits_data()
    {
        QTest::addColumn<int>("taraf");
        QTest::newRow("input") << 0;
        QTest::newRow("output") << 1;
    }
    void saveRefusedWhileEntryRowWaits()
    {
        QFETCH(int, taraf);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        auto* w = u.acikPencere(Uretim::Etkinlesene);
        QVERIFY(u.bekledi);
        w->stokSecildi(0, u.un);
        w->bolum(0).miktar->setValue(2);
        w->bolum(0).fiyat->setValue(3);
        QVERIFY(w->kalemEkle(0));
        stock::Timalatgirisfrm::Bolum& b = w->bolum(taraf);
        w->stokSecildi(taraf, taraf == 0 ? u.seker : u.ekmek);
        core::alanaGir(b.miktar);
        QTest::keyClicks(b.miktar, QStringLiteral("1,5"));
        DialogSeam::instance().clear();
        QTest::keyClick(b.miktar, Qt::Key_F5);
        QCOMPARE(gorulen(), QStringList{s("hata:Giriş satırındaki kalem listeye eklenmedi. Önce satırı Enter ile ekleyin ya da miktarı sıfırlayın.")});
        QCOMPARE(u.sayi(QStringLiteral("SELECT COUNT(*) FROM depolararasihareket")), 0);
        QCOMPARE(QApplication::focusWidget(), b.miktar);
        for (QWidget* alan : {static_cast<QWidget*>(b.miktar), static_cast<QWidget*>(b.fiyat), static_cast<QWidget*>(b.tutar)})
            QTest::keyClick(alan, Qt::Key_Return);
        QCOMPARE(w->fis().kalemler[taraf].size(), taraf == 0 ? 2 : 1);
        DialogSeam::instance().clear();
        QTest::keyClick(b.stokKod, Qt::Key_F5);
        QCOMPARE(gorulen().value(0), s("bilgi2:Fiş Kaydedildi"));
        const qint64 stok = taraf == 0 ? u.seker : u.ekmek;
        QCOMPARE(u.c().scalar(QStringLiteral("SELECT SUM(MIKTAR) FROM stokhareket WHERE DFISNO=? AND STOKID=?"),
                              {w->fis().fisNo, stok}).toDouble(), 3.0);
        delete w;
    }

    // Closing a saved slip, F8 or F3 with a card and a quantity typed in an entry row but not
    // added asks the close question; No keeps the window and the typed line, Yes goes on (closes,
    // clears, opens the slip picker). Only added lines set the changed flag: the typed line went
    // without a word.
    void questionForTypedLine_data()
    {
        QTest::addColumn<int>("eylem");
        QTest::addColumn<int>("taraf");
        QTest::newRow("F4, input") << 0 << 0;
        QTest::newRow("F8, output") << 1 << 1;
        QTest::newRow("F3, input") << 2 << 0;
    }
    void questionForTypedLine()
    {
        QFETCH(int, eylem);
        QFETCH(int, taraf);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        auto* w = u.acikPencere();
        const auto sil = qScopeGuard([w] { delete w; });
        w->stokSecildi(0, u.un);
        w->bolum(0).miktar->setValue(2);
        w->bolum(0).fiyat->setValue(3);
        QVERIFY(w->kalemEkle(0));
        QVERIFY(w->fisKaydet());
        stock::Timalatgirisfrm::Bolum& b = w->bolum(taraf);
        w->stokSecildi(taraf, taraf == 0 ? u.seker : u.ekmek);
        core::alanaGir(b.miktar);
        QTest::keyClicks(b.miktar, QStringLiteral("1,5"));
        const auto dene = [&] {
            if (eylem == 0)
                w->close();
            else if (eylem == 1)
                w->yeniFis();
            else
                w->eskiFis();
        };
        const QString soru = s("onay:Fişi kapatırsanız kaydetmediğiniz verileri kaybedersiniz. Şimdi kapatılsın mı?");
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayHayir);
        dene();
        QCOMPARE(gorulen(), QStringList{soru});
        QVERIFY(w->isVisible());
        QCOMPARE(b.miktar->value(), 1.5);
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        dene();
        QCOMPARE(gorulen().value(0), soru);
        if (eylem == 0)
            QVERIFY(!w->isVisible());
        else if (eylem == 1)
            QCOMPARE(b.stokId, 0);
        else
            QVERIFY2(gorulen().value(1).startsWith(QLatin1String(core::yerel::secim)), qPrintable(gorulen().join(u'|')));
        QCOMPARE(u.sayi(QStringLiteral("SELECT COUNT(*) FROM depolararasihareket")), 1);
    }

    // F9 (barcode mode) and F6 (apply a recipe) clear the entry rows: while a line moved back
    // waits there they are refused as F5 is, since the next save deleted the line's stored rows.
    // The line stays in its row; Enter adds it back and F5 stores it.
    void entryClearingKeysRefusedWhileMovedLineWaits_data()
    {
        QTest::addColumn<int>("tus");
        QTest::addColumn<bool>("kodAlaninda");
        QTest::newRow("F9 barcode mode") << int(Qt::Key_F9) << false;
        QTest::newRow("F6 recipe") << int(Qt::Key_F6) << true;
    }
    void entryClearingKeysRefusedWhileMovedLineWaits()
    {
        QFETCH(int, tus);
        QFETCH(bool, kodAlaninda);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        SeciciKur secici;
        auto* w = u.acikPencere(Uretim::Etkinlesene);
        QVERIFY(u.bekledi);
        stock::Timalatgirisfrm::Bolum& b = w->bolum(0);
        for (const qint64 stok : {u.un, u.seker}) {
            w->stokSecildi(0, stok);
            b.miktar->setValue(2);
            b.fiyat->setValue(3);
            QVERIFY(w->kalemEkle(0));
        }
        QVERIFY(w->fisKaydet());
        const qint64 fisNo = w->fis().fisNo;
        b.grid->setCurrentIndex(b.grid->model()->index(1, 0));
        w->kalemiTasi(0);
        DialogSeam::instance().clear();
        QTest::keyClick(kodAlaninda ? static_cast<QWidget*>(b.stokKod) : b.tutar, Qt::Key(tus));
        QCOMPARE(gorulen(), QStringList{s("hata:Düzeltme alanlarına taşınan kalem henüz kaydedilmedi. Önce kalemi Enter ile kaydedin.")});
        QVERIFY(Secici::o().tanimlar.isEmpty()); // no recipe was asked for
        QCOMPARE(b.stokKod->text(), QStringLiteral("SEKER"));
        QCOMPARE(QApplication::focusWidget(), b.tutar);
        QTest::keyClick(b.tutar, Qt::Key_Return);
        QTest::keyClick(b.stokKod, Qt::Key_F5);
        QCOMPARE(u.sayi(QStringLiteral("SELECT COUNT(*) FROM stokhareket WHERE DFISNO=%1").arg(fisNo)), 4);
        const db::Dataset r = u.c().query(QStringLiteral("SELECT MIKTAR,TUTAR FROM stokhareket WHERE DFISNO=? AND STOKID=? AND GC=?"),
                                          {fisNo, u.seker, s("Çıkış")});
        QCOMPARE(r.recordCount(), 1);
        QCOMPARE(r.number(QStringLiteral("MIKTAR")), 2.0);
        QCOMPARE(r.number(QStringLiteral("TUTAR")), 6.0);
        QVERIFY(!w->degisiklikVar());
        delete w;
    }

    // A unit in use without a name is listed, stored and moved back as "<2.Birim>", as the
    // warehouse slip lists it, where it was an empty entry stored with an empty name.
    void unnamedUnitAsPlaceholder()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        const qint64 yag = stokKarti(u.c(), QStringLiteral("YAG"), s("AYÇİÇEK YAĞI"), QStringLiteral("LT"),
                                     {{QStringLiteral("BIRIM2KULLANILIYOR"), 1}, {QStringLiteral("BIRIM2"), QString()},
                                      {QStringLiteral("BIRIM2CARPAN"), 5}});
        auto* w = u.acikPencere();
        stock::Timalatgirisfrm::Bolum& b = w->bolum(0);
        w->stokSecildi(0, yag);
        QStringList ogeler;
        for (int i = 0; i < b.birim->count(); ++i)
            ogeler << b.birim->itemText(i);
        QCOMPARE(ogeler, (QStringList{QStringLiteral("LT"), QStringLiteral("<2.Birim>")}));
        b.birim->setCurrentIndex(1);
        b.miktar->setValue(2);
        b.fiyat->setValue(40);
        QVERIFY(w->kalemEkle(0));
        QVERIFY(w->fisKaydet());
        const auto satir = [&] {
            return u.c().query(QStringLiteral("SELECT BIRIM2,MIKTAR2,MIKTAR FROM stokhareket WHERE DFISNO=? AND GC=?"),
                               {w->fis().fisNo, s("Çıkış")});
        };
        QCOMPARE(satir().text(QStringLiteral("BIRIM2")), QStringLiteral("<2.Birim>"));
        QCOMPARE(satir().number(QStringLiteral("MIKTAR")), 10.0);
        b.grid->setCurrentIndex(b.grid->model()->index(0, 0));
        w->kalemiTasi(0);
        QCOMPARE(b.birim->currentText(), QStringLiteral("<2.Birim>"));
        b.miktar->setValue(3);
        QVERIFY(w->kalemEkle(0));
        QVERIFY(w->fisKaydet());
        const db::Dataset r = satir();
        QCOMPARE(r.recordCount(), 1);
        QCOMPARE(r.text(QStringLiteral("BIRIM2")), QStringLiteral("<2.Birim>"));
        QCOMPARE(r.number(QStringLiteral("MIKTAR2")), 3.0);
        QCOMPARE(r.number(QStringLiteral("MIKTAR")), 15.0);
        delete w;
    }

    // A slip stored with an empty unit name for such a unit still moves back into it: the
    // line comes into "<2.Birim>" with its quantity and is stored so again.
    void storedEmptyUnitNameMovesBack()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        const qint64 yag = stokKarti(u.c(), QStringLiteral("YAG"), s("AYÇİÇEK YAĞI"), QStringLiteral("LT"),
                                     {{QStringLiteral("BIRIM2KULLANILIYOR"), 1}, {QStringLiteral("BIRIM2CARPAN"), 5}});
        ProductionSlip p = u.ikiGirisBirCikis();
        p.kalemler[0].clear();
        ImalatKalemi k = u.kalem(yag, 2, 40, QString());
        k.temelBirim = QStringLiteral("LT");
        k.temelMiktar = 10;
        k.temelFiyat = 8;
        p.kalemEkle(stock::ImalatGiris, k);
        ProductionSlipStore store(u.c());
        QVERIFY(store.kaydet(p));
        std::unique_ptr<stock::Timalatgirisfrm> w(new stock::Timalatgirisfrm(u.c()));
        w->yeniFisAc();
        QVERIFY(w->fisYukle(p.fisNo));
        stock::Timalatgirisfrm::Bolum& b = w->bolum(0);
        b.grid->setCurrentIndex(b.grid->model()->index(0, 0));
        DialogSeam::instance().clear();
        w->kalemiTasi(0);
        QVERIFY(gorulen().isEmpty());
        QCOMPARE(b.birim->currentText(), QStringLiteral("<2.Birim>"));
        QCOMPARE(b.miktar->value(), 2.0);
        QVERIFY(w->kalemEkle(0));
        QVERIFY(w->fisKaydet());
        const db::Dataset r = u.c().query(QStringLiteral("SELECT BIRIM2,MIKTAR2,MIKTAR FROM stokhareket WHERE DFISNO=? "
                                                         "AND STOKID=? AND GC=?"),
                                          {p.fisNo, yag, s("Çıkış")});
        QCOMPARE(r.recordCount(), 1);
        QCOMPARE(r.text(QStringLiteral("BIRIM2")), QStringLiteral("<2.Birim>"));
        QCOMPARE(r.number(QStringLiteral("MIKTAR2")), 2.0);
        QCOMPARE(r.number(QStringLiteral("MIKTAR")), 10.0);
    }

    // The package count of a scanned line: thresholds, and a threshold of 0 by barcode slot.
    void packageCount_data()
    {
        QTest::addColumn<bool>("ilk");
        QTest::addColumn<double>("esik");
        QTest::addColumn<double>("miktar");
        QTest::addColumn<QString>("birim");
        QTest::addColumn<double>("sayi");
        QTest::newRow("threshold 12, 30") << true << 12.0 << 30.0 << "KOLI" << 2.0;
        QTest::newRow("threshold 12, 5") << true << 12.0 << 5.0 << "KOLI" << 1.0;
        QTest::newRow("threshold 0, first barcode") << true << 0.0 << 30.0 << "KOLI" << 1.0;
        QTest::newRow("threshold 0, second barcode") << false << 0.0 << 30.0 << "PALET" << 0.0;
        QTest::newRow("threshold 10, second barcode") << false << 10.0 << 30.0 << "PALET" << 3.0;
    }
    void packageCount()
    {
        QFETCH(bool, ilk);
        QFETCH(double, esik);
        QFETCH(double, miktar);
        QFETCH(QString, birim);
        QFETCH(double, sayi);
        const QVariantMap kart{{QStringLiteral("AMBALAJLIBIRIM"), 1}, {QStringLiteral("AMBALAJBIRIM1"), QStringLiteral("KOLI")},
                               {QStringLiteral("AMBALAJBIRIM2"), QStringLiteral("PALET")},
                               {QStringLiteral("AMBALAJBIRIMESIKVAR"), 1}, {QStringLiteral("AMBALAJBIRIMESIK1"), ilk ? esik : 0},
                               {QStringLiteral("AMBALAJBIRIMESIK2"), ilk ? 0 : esik}};
        const stock::Ambalaj a = stock::imalatBarkodAmbalaji(kart, ilk, miktar);
        QCOMPARE(a.birim, birim);
        QCOMPARE(a.sayi, sayi);
    }

    // Barcode mode: a short text, a code of no card (the error sound), a scale barcode of 1.25,
    // and a packaged card's fixed quantity with its threshold.
    void barcodes()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        const qint64 terazi = stokKarti(u.c(), QStringLiteral("PEYNIR"), QStringLiteral("PEYNİR"), QStringLiteral("KG"),
                                        {{QStringLiteral("BARKOD1"), QStringLiteral("271234")}, {QStringLiteral("BARKOD1TERAZIVAR"), 1},
                                         {QStringLiteral("BARKOD1KODBASLANGIC"), 1}, {QStringLiteral("BARKOD1KODBOY"), 6},
                                         {QStringLiteral("BARKOD1MIKTARBASLANGIC"), 7}, {QStringLiteral("BARKOD1MIKTARBOY"), 5},
                                         {QStringLiteral("BARKOD1TERAZICARPAN"), 1}, {QStringLiteral("FIYAT1"), 9}});
        const qint64 koli = stokKarti(u.c(), QStringLiteral("SU"), QStringLiteral("SU"), QStringLiteral("ADET"),
                                      {{QStringLiteral("BARKOD1"), QStringLiteral("8690001")}, {QStringLiteral("BARKOD1TERAZIVAR"), 0},
                                       {QStringLiteral("BARKOD1MIKTAR"), 30}, {QStringLiteral("AMBALAJLIBIRIM"), 1},
                                       {QStringLiteral("AMBALAJBIRIM1"), QStringLiteral("KOLI")},
                                       {QStringLiteral("AMBALAJBIRIMESIKVAR"), 1}, {QStringLiteral("AMBALAJBIRIMESIK1"), 12}});
        int ses = 0;
        u.f.c.context->hataSesi = [&ses] { ++ses; };
        auto* w = u.acikPencere();
        QTest::keyClick(w->bolum(0).stokKod, Qt::Key_F9);
        QVERIFY(w->barkodModu());
        QCOMPARE(gorulen().last(), s("bilgi2:Barkod Modu"));
        DialogSeam::instance().clear();
        w->barkodIsle(0, QStringLiteral("AB"));
        w->barkodIsle(0, QStringLiteral("0000000"));
        QCOMPARE(gorulen(), (QStringList{s("hata2:Barkod Hatalı!"), s("hata2:Barkod Bulunamadı!")}));
        QCOMPARE(ses, 1);
        QVERIFY(w->fis().kalemler[0].isEmpty());

        w->bolum(0).stokKod->setText(QStringLiteral("27123401250"));
        QTest::keyClick(w->bolum(0).stokKod, Qt::Key_Return);
        QCOMPARE(w->fis().kalemler[0].size(), 1);
        const ImalatKalemi k = w->fis().kalemler[0][0];
        QCOMPARE(k.stokId, terazi);
        QCOMPARE(k.miktar, 1.25);
        QCOMPARE(k.birim, QStringLiteral("KG"));
        QCOMPARE(k.fiyat, 0.0);
        QCOMPARE(k.tutar, 0.0);
        QVERIFY(w->bolum(0).stokKod->text().isEmpty());

        w->barkodIsle(1, QStringLiteral("8690001"));
        QCOMPARE(w->fis().kalemler[1][0].stokId, koli);
        QCOMPARE(w->fis().kalemler[1][0].miktar, 30.0);
        QCOMPARE(w->fis().kalemler[1][0].birimAmbalaj, QStringLiteral("KOLI"));
        QCOMPARE(w->fis().kalemler[1][0].miktarAmbalaj, 2.0);
        w->barkodModuDegistir();
        QVERIFY(!w->barkodModu());
        QCOMPARE(gorulen().last(), s("bilgi2:Barkod Modu Kapalı"));
        delete w;
    }

    // A scan whose barcode look-up fails in the database shows the engine's message and keeps
    // the slip with its lines, which can still be saved; the error went up through the event
    // loop and ended the program with the unsaved slip.
    void scanLookupFails()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        stokKarti(u.c(), QStringLiteral("SU"), QStringLiteral("SU"), QStringLiteral("ADET"),
                  {{QStringLiteral("BARKOD1"), QStringLiteral("8690001")}, {QStringLiteral("BARKOD1TERAZIVAR"), 0},
                   {QStringLiteral("BARKOD1MIKTAR"), 6}});
        auto* w = u.acikPencere();
        const auto kapat = qScopeGuard([w] { delete w; });
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QLineEdit* kod = w->bolum(0).stokKod;
        QTest::keyClick(kod, Qt::Key_F9);
        QVERIFY(w->barkodModu());
        QTest::keyClicks(kod, QStringLiteral("8690001"));
        QTest::keyClick(kod, Qt::Key_Return);
        QCOMPARE(w->fis().kalemler[0].size(), 1);
        QVERIFY(u.c().exec(QStringLiteral("DROP TABLE barkod"))); // the extra barcodes' table, read for an unknown code
        DialogSeam::instance().clear();
        QTest::keyClicks(kod, QStringLiteral("999999"));
        QTest::keyClick(kod, Qt::Key_Return);
        QCOMPARE(gorulen().size(), 1);
        QVERIFY2(gorulen().first().startsWith(QStringLiteral("hata:")), qPrintable(gorulen().first()));
        QVERIFY(kod->text().isEmpty());
        QCOMPARE(w->fis().kalemler[0].size(), 1);
        QVERIFY(w->fisKaydet());
        QCOMPARE(u.c().scalar(QStringLiteral("SELECT SUM(CIKANMIKTAR) FROM stokhareket WHERE ISLEMTIPI=10")).toDouble(), 6.0);
    }

    // A barcode that counts in a unit of the card: the first barcode, of unit 2 (KOLI of 12),
    // scanned for 2 is a line of 2 KOLI, 24 ADET, stored so; the second barcode's unit 3,
    // switched off with its multiplier 6 left behind, is refused with its message. The scan took
    // every barcode in the base unit: a box scanned was one piece.
    void barcodeUnit()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        const qint64 cay = stokKarti(u.c(), QStringLiteral("CAY"), s("ÇAY"), QStringLiteral("ADET"),
                                     {{QStringLiteral("BARKOD1"), QStringLiteral("8691002")}, {QStringLiteral("BARKOD1MIKTAR"), 2},
                                      {QStringLiteral("BARKOD1TERAZIVAR"), 0}, {QStringLiteral("BARKOD1BIRIMID"), 1},
                                      {QStringLiteral("BARKOD2"), QStringLiteral("8691003")}, {QStringLiteral("BARKOD2MIKTAR"), 2},
                                      {QStringLiteral("BARKOD2TERAZIVAR"), 0}, {QStringLiteral("BARKOD2BIRIMID"), 2},
                                      {QStringLiteral("BIRIM2"), QStringLiteral("KOLI")}, {QStringLiteral("BIRIM2KULLANILIYOR"), 1},
                                      {QStringLiteral("BIRIM2CARPAN"), 12}, {QStringLiteral("BIRIM3"), QStringLiteral("PAKET")},
                                      {QStringLiteral("BIRIM3KULLANILIYOR"), 0}, {QStringLiteral("BIRIM3CARPAN"), 6}});
        auto* w = u.acikPencere();
        const auto kapat = qScopeGuard([w] { delete w; });
        QLineEdit* kod = w->bolum(0).stokKod;
        QTest::keyClick(kod, Qt::Key_F9);
        QVERIFY(w->barkodModu());
        struct Durum {
            const char* barkod;
            QStringList mesajlar;
        };
        const QList<Durum> durumlar{
            {"8691002", {}},
            {"8691003", {s("hata2:Barkodun birimi (3.Birim) stok kartında kullanılmıyor, kalem eklenmedi")}},
        };
        for (const Durum& c : durumlar) {
            DialogSeam::instance().clear();
            QTest::keyClicks(kod, QLatin1String(c.barkod));
            QTest::keyClick(kod, Qt::Key_Return);
            QCOMPARE(gorulen(), c.mesajlar);
            QCOMPARE(w->fis().kalemler[0].size(), 1);
            QVERIFY(kod->text().isEmpty());
        }
        const ImalatKalemi k = w->fis().kalemler[0][0];
        QCOMPARE(k.birim, QStringLiteral("KOLI"));
        QCOMPARE(k.miktar, 2.0);
        QCOMPARE(k.temelMiktar, 24.0);
        QVERIFY(w->fisKaydet());
        const db::Dataset r = u.c().query(QStringLiteral("SELECT BIRIM2,MIKTAR2,MIKTAR FROM stokhareket WHERE STOKID=? AND ISLEMTIPI=10"),
                                          {cay});
        QCOMPARE(r.recordCount(), 2); // out of the source warehouse, into the process warehouse
        for (int i = 0; i < r.recordCount(); ++i) {
            QCOMPARE(r.valueAt(i, 0).toString(), QStringLiteral("KOLI"));
            QCOMPARE(r.valueAt(i, 1).toDouble(), 2.0);
            QCOMPARE(r.valueAt(i, 2).toDouble(), 24.0);
        }
    }

    // The package dialog: confirmed, the line takes its unit and count; cancelled, the line is
    // still added without a package.
    void packageDialog()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        const qint64 koli = stokKarti(u.c(), QStringLiteral("SU"), QStringLiteral("SU"), QStringLiteral("ADET"),
                                      {{QStringLiteral("AMBALAJLIBIRIM"), 1}, {QStringLiteral("AMBALAJBIRIM1"), QStringLiteral("KOLI")},
                                       {QStringLiteral("AMBALAJBIRIM2"), QStringLiteral("PALET")}});
        auto* w = u.acikPencere();
        const auto gir = [w, koli] {
            w->stokSecildi(0, koli);
            w->bolum(0).miktar->setValue(24);
            w->tutarEnter(0);
        };
        DialogSeam::instance().queue({core::kTamam,
                                      QVariantMap{{QStringLiteral("birimcombo"), 1}, {QStringLiteral("miktaredit"), QStringLiteral("2")}},
                                      {}, false},
                                     QLatin1String(core::yerel::ikincibirim));
        gir();
        DialogSeam::instance().queueResult(core::kIptal, {}, {}, QLatin1String(core::yerel::ikincibirim));
        gir();
        QCOMPARE(w->fis().kalemler[0].size(), 2);
        QCOMPARE(w->fis().kalemler[0][0].birimAmbalaj, QStringLiteral("PALET"));
        QCOMPARE(w->fis().kalemler[0][0].miktarAmbalaj, 2.0);
        QCOMPARE(w->fis().kalemler[0][1].birimAmbalaj, QString());
        QCOMPARE(w->fis().kalemler[0][1].miktar, 24.0);
        delete w;
    }

    // The package chosen for a packaged card does not follow the entry row to another card: a
    // line refused for its quantity of 0, or moved back, and then another card looked up by its
    // code. A card without packages asks no package question, and its line was stored with the
    // other card's "KOLI" and count 2.
    void packageDoesNotFollowAnotherCard_data()
    {
        QTest::addColumn<bool>("tasinan");
        QTest::newRow("line refused for quantity 0") << false;
        QTest::newRow("line moved back") << true;
    }
    void packageDoesNotFollowAnotherCard()
    {
        QFETCH(bool, tasinan);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        const qint64 su = stokKarti(u.c(), QStringLiteral("SU"), QStringLiteral("SU"), QStringLiteral("ADET"),
                                    {{QStringLiteral("AMBALAJLIBIRIM"), 1}, {QStringLiteral("AMBALAJBIRIM1"), QStringLiteral("KOLI")},
                                     {QStringLiteral("AMBALAJBIRIM2"), QStringLiteral("PALET")}});
        SeciciKur secici;
        auto* w = u.acikPencere();
        stock::Timalatgirisfrm::Bolum& b = w->bolum(0);
        DialogSeam::instance().queue({core::kTamam,
                                      QVariantMap{{QStringLiteral("birimcombo"), 0}, {QStringLiteral("miktaredit"), QStringLiteral("2")}},
                                      {}, false},
                                     QLatin1String(core::yerel::ikincibirim));
        w->stokSecildi(0, su);
        b.miktar->setValue(tasinan ? 24 : 0);
        w->tutarEnter(0);
        if (tasinan) {
            QCOMPARE(w->fis().kalemler[0].value(0).birimAmbalaj, QStringLiteral("KOLI"));
            w->kalemiTasi(0);
        } else {
            QVERIFY(w->fis().kalemler[0].isEmpty());
        }
        QCOMPARE(b.ambalajBirimi, QStringLiteral("KOLI"));
        // The clerk types the other card's code over it.
        b.stokKod->setFocus();
        b.stokKod->setText(QStringLiteral("SEKER"));
        secici.siradaki({u.seker});
        QTest::keyClick(b.stokKod, Qt::Key_Return);
        QCOMPARE(b.stokIsim->text(), s("ŞEKER"));
        b.miktar->setValue(3);
        b.fiyat->setValue(2);
        DialogSeam::instance().clear();
        w->tutarEnter(0);
        QCOMPARE(gorulen(), QStringList());
        QCOMPARE(w->fis().kalemler[0].size(), 1);
        QVERIFY(w->fisKaydet());
        const db::Dataset d = u.c().query(QStringLiteral("SELECT BIRIMAMBALAJ,MIKTARAMBALAJ,MIKTAR FROM stokhareket WHERE STOKID=?"), {u.seker});
        QCOMPARE(d.recordCount(), 2);
        QCOMPARE(d.text(QStringLiteral("BIRIMAMBALAJ")), QString());
        QCOMPARE(d.number(QStringLiteral("MIKTARAMBALAJ")), 0.0);
        QCOMPARE(d.number(QStringLiteral("MIKTAR")), 3.0);
        delete w;
    }

    // A recipe applied twice merges its lines; a card price changed in between gives a second
    // line; the saved lines carry the base unit in BIRIM and BIRIM2; Ctrl+P previews both
    // sections with the firm name; the screenshot.
    void recipeTwiceAndPreview()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        u.f.c.login->values.insert(QStringLiteral("FIRMA"), QStringLiteral("DENEME GIDA A.Ş."));
        stock::Recipe r;
        r.kod = QStringLiteral("R1");
        r.isim = QStringLiteral("EKMEK");
        r.girenKriter = 6;
        r.cikanKriter = 1;
        r.girenler = {{u.un, "", "", "", 2, 0}, {u.seker, "", "", "", 1, 0}};
        r.cikanlar = {{u.ekmek, "", "", "", 3, 0}};
        QVERIFY(r.kaydet(u.c()));
        SeciciKur secici;
        auto* w = u.acikPencere();
        pencere::Betiksiz betiksiz;
        const auto uygula = [&] {
            secici.siradaki({r.id});
            pencere::modaldaYap([](QWidget*) {
                stock::Treceteuygulafrm& d = stock::treceteuygulafrm();
                d.hedefAyarla(1, 0, 6);
                d.cikisagoreGirisBelirle();
                d.tamamDugmesi()->click();
            });
            QTest::keyClick(w->bolum(1).stokKod, Qt::Key_F6);
        };
        uygula();
        QVERIFY(Secici::o().tanimlar.last().join(u'\n').contains(QStringLiteral("AKTIF=1")));
        QCOMPARE(w->fis().kalemler[0].size(), 2);
        QCOMPARE(w->fis().kalemler[0][0].miktar, 4.0);
        QCOMPARE(w->fis().kalemler[0][0].tutar, 10.0);
        QCOMPARE(w->fis().kalemler[1][0].fiyat, 1.5);
        QVERIFY(w->degisiklikVar());
        uygula();
        QCOMPARE(w->fis().kalemler[0].size(), 2);
        QCOMPARE(w->fis().kalemler[0][0].miktar, 8.0);
        QCOMPARE(w->fis().kalemler[0][0].tutar, 20.0);
        QVERIFY(u.c().exec(QStringLiteral("UPDATE stoktanim SET FIYAT1=2 WHERE ID=?"), {u.ekmek}));
        uygula();
        QCOMPARE(w->fis().kalemler[1].size(), 2);
        QCOMPARE(w->fis().kalemler[1][1].fiyat, 2.0);
        QCOMPARE(w->fis().kalemler[1][1].id, 2);
        QVERIFY(w->fisKaydet());
        QCOMPARE(u.sayi("SELECT COUNT(*) FROM stokhareket WHERE BIRIM<>BIRIM2"), 0);
        QCOMPARE(u.c().scalar(QStringLiteral("SELECT BIRIM2 FROM stokhareket WHERE STOKID=? LIMIT 1"), {u.ekmek}).toString(),
                 QStringLiteral("ADET"));

        DialogSeam::instance().setScripted(true);
        DialogSeam::instance().clear();
        QTest::keyClick(w->bolum(0).stokKod, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(gorulen(), QStringList{s("onizleme:2 giriş, 2 çıkış, 1 sayfa")});
        const QList<core::Sayfa> sayfalar = stock::imalatFisiSayfalari(w->baskiBilgisi());
        QStringList metinler;
        for (const core::SayfaMetni& m : sayfalar.value(0))
            metinler << m.metin;
        for (const char* t : {"İmalat Fişi", "DENEME GIDA A.Ş.", "İmalata Giriş", "İmalattan Çıkış", "İmalat Deposu",
                              "Rapor Düzenlenme Tarih ve Saati", "Sayfa No", "Stok Cinsi", "EKMEK", "İMALAT DEPOSU"})
            QVERIFY2(metinler.contains(s(t)), t);
        QVERIFY(pencere::ekranGoruntusu(*w, "imalat_fisi"));
        DialogSeam::instance().setScripted(false);
        delete w;
    }

    // An output's amount keeps three decimals: typed 12,345 it is stored, shown and printed as
    // 12,345, not printed rounded to 12,35; an input's amount prints with two.
    void outputAmountPrinted()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        auto* w = u.acikPencere(Uretim::Gorunene);
        QVERIFY(u.bekledi);
        w->stokSecildi(0, u.un);
        w->bolum(0).miktar->setValue(2);
        w->bolum(0).fiyat->setValue(1234.5);
        QVERIFY(w->kalemEkle(0));
        w->stokSecildi(1, u.ekmek);
        w->bolum(1).miktar->setValue(5);
        w->bolum(1).tutar->setFocus();
        w->bolum(1).tutar->setValue(12.345);
        QVERIFY(w->kalemEkle(1));
        QVERIFY(w->fisKaydet());
        QCOMPARE(u.c().scalar(QStringLiteral("SELECT TUTAR FROM stokhareket WHERE STOKID=?"), {u.ekmek}).toDouble(), 12.345);
        const grid::GridModel* cikis = w->bolum(1).model;
        QCOMPARE(cikis->displayText(0, 5), QStringLiteral("12,345"));
        const stock::ImalatFisiBaskisi b = w->baskiBilgisi();
        QCOMPARE(b.satirlar[1].value(0).value(5), QStringLiteral("12,345"));
        QCOMPARE(b.satirlar[0].value(0).value(5), QStringLiteral("2.469,00"));
        delete w;
    }

    // A description of 255 characters and a warehouse name of 100, saved through the window and
    // opened again, print whole: each wraps up to the right margin and the lines below move down.
    // The page cut them at a box of 400 units with "…", so most of a long description was lost.
    void longHeaderTextsPrintedWhole()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        const QString depoIsmi = s("MERKEZ ÜRETİM TESİSİ HAMMADDE VE YARI MAMUL KABUL DEPOSU İKİNCİ KAT SOĞUK ODA BÖLÜMÜ ").left(100).trimmed();
        QVERIFY(u.c().exec(QStringLiteral("UPDATE depotanim SET DEPOISIM=? WHERE ID=?"), {depoIsmi, u.kaynak}));
        auto* w = u.acikPencere();
        const QString aciklama = s("günlük ekmek üretimi, fırın 2 çıkışı; ").repeated(8).left(255).trimmed();
        w->aciklamaEdit()->setFocus();
        w->aciklamaEdit()->insert(aciklama);
        w->fis().kalemler[0] << u.kalem(u.un, 2, 4);
        QVERIFY(w->fisKaydet());
        const qint64 no = w->fis().fisNo;
        QVERIFY(w->fisYukle(no));
        QCOMPARE(w->aciklamaEdit()->text(), aciklama);
        const QList<core::Sayfa> sayfalar = stock::imalatFisiSayfalari(w->baskiBilgisi());
        QVERIFY(!sayfalar.isEmpty());
        const auto bul = [&sayfalar](const QString& metin) -> const core::SayfaMetni* {
            for (const core::SayfaMetni& m : sayfalar.first())
                if (m.metin == metin)
                    return &m;
            return nullptr;
        };
        const auto sigar = [](const core::SayfaMetni& m) {
            const QFontMetricsF olcu(core::sayfaYazisi(m));
            return m.kaydir ? olcu.boundingRect(QRectF(0, 0, m.genislik, 1e6), Qt::AlignLeft | Qt::TextWordWrap, m.metin).height()
                                  <= m.yukseklik
                            : olcu.horizontalAdvance(m.metin) <= m.genislik;
        };
        const std::pair<QString, const char*> degerler[] = {{aciklama, "Kaynak Depo"}, {depoIsmi, "İmalat Deposu"}};
        for (const auto& [deger, sonrakiEtiket] : degerler) {
            const core::SayfaMetni* m = bul(deger);
            QVERIFY2(m, qPrintable(deger));
            QVERIFY2(sigar(*m), qPrintable(deger));
            QVERIFY(m->x + m->genislik <= core::kSayfaSag);
            const core::SayfaMetni* sonraki = bul(s(sonrakiEtiket));
            QVERIFY(sonraki);
            QVERIFY2(sonraki->y >= m->y + m->yukseklik, sonrakiEtiket);
        }
        delete w;
    }

    // A stock name too long for the "Stok Cinsi" column, saved through the window and opened
    // again, prints whole on as many lines as it wraps to, and the next line moves down below it;
    // the page cut it at the column with "…". Written to a PNG to look at.
    void longStockNamePrintedWhole()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        const QString isim = s("ÇOK TAHILLI EKŞİ MAYALI TAM BUĞDAY UNU, TAŞ DEĞİRMEN, GÜNEYDOĞU ANADOLU HASADI 25 KG ÇUVAL");
        QVERIFY(u.c().exec(QStringLiteral("UPDATE stoktanim SET STOKISIM=? WHERE ID=?"), {isim, u.un}));
        auto* w = u.acikPencere();
        for (const qint64 stok : {u.un, u.seker}) {
            w->stokSecildi(0, stok);
            w->bolum(0).miktar->setValue(2);
            w->bolum(0).fiyat->setValue(3);
            QVERIFY(w->kalemEkle(0));
        }
        QVERIFY(w->fisKaydet());
        QVERIFY(w->fisYukle(w->fis().fisNo));
        const QList<core::Sayfa> sayfalar = stock::imalatFisiSayfalari(w->baskiBilgisi());
        QCOMPARE(sayfalar.size(), 1);
        const auto bul = [&sayfalar](const QString& metin) -> const core::SayfaMetni* {
            for (const core::SayfaMetni& m : sayfalar.first())
                if (m.metin == metin)
                    return &m;
            return nullptr;
        };
        const core::SayfaMetni* ad = bul(isim);
        QVERIFY(ad);
        QVERIFY(ad->kaydir);
        const QFontMetricsF olcu(core::sayfaYazisi(*ad));
        QVERIFY(olcu.horizontalAdvance(isim) > ad->genislik); // the column does not hold it on one line
        QVERIFY(olcu.boundingRect(QRectF(0, 0, ad->genislik, 1e6), Qt::AlignLeft | Qt::TextWordWrap, isim).height()
                <= ad->yukseklik);
        const core::SayfaMetni* sonraki = bul(s("ŞEKER"));
        QVERIFY(sonraki);
        QVERIFY(sonraki->y >= ad->y + ad->yukseklik);
        QCOMPARE(bul(QStringLiteral("2,000"))->y, ad->y); // its numbers stand on its first line
        QImage resim(core::kSayfaEni, core::kSayfaBoyu, QImage::Format_RGB32);
        resim.fill(Qt::white);
        {
            QPainter p(&resim);
            core::sayfaCiz(p, sayfalar.first());
        }
        const QString klasor = QCoreApplication::applicationDirPath() + QStringLiteral("/client_screenshots");
        QDir().mkpath(klasor);
        QVERIFY(resim.save(klasor + QStringLiteral("/imalat_fisi_uzun_stok_cinsi.png")));
        delete w;
    }

    // The long slip breaks onto further pages, each with its number.
    void pages()
    {
        stock::ImalatFisiBaskisi b;
        for (int i = 0; i < 120; ++i)
            b.satirlar[0] << QStringList{QString::number(i), "A", "KG", "1", "1", "1,00"};
        const auto sayfalar = stock::imalatFisiSayfalari(b);
        QVERIFY(sayfalar.size() > 1);
        QStringList kodlar;
        for (int i = 0; i < sayfalar.size(); ++i) {
            QCOMPARE(sayfalar[i].last().metin, QString::number(i + 1));
            for (const core::SayfaMetni& m : sayfalar[i])
                if (m.x == 38 && !m.kalin)
                    kodlar << m.metin;
        }
        QCOMPARE(kodlar.size(), 120);
        QCOMPARE(kodlar.last(), QStringLiteral("119"));
    }

    // The stock area fills the two entries: each opens its window, shown.
    void openers()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Uretim u(*tdb);
        stock::registerOpeners(u.f.c.table());
        QPointer<QWidget> fis = u.f.c.table().imalatgiris.yeniFisAc();
        QPointer<QWidget> recete = u.f.c.table().recete.yeniKartAc();
        QVERIFY(fis && recete);
        QCOMPARE(fis->windowTitle(), s("İmalata Giriş / İmalattan Çıkış"));
        QCOMPARE(recete->windowTitle(), s("Yeni Reçete Kartı"));
        QVERIFY(fis->isVisible());
        delete fis.data();
        delete recete.data();
    }
};

QTEST_MAIN(TestProductionSlip)
#include "test_production_slip.moc"
