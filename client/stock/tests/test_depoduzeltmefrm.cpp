// The count and correction slip on the run's engine: the lines by slip date (TARIH or FTARIH),
// the difference rule, the slips a save writes (unpriced, priced, one transaction, the save
// rights), then the window offscreen through the dialog seam: the save's messages and choices,
// the saved state, the extra options (reset, prices, text import), search, the opener entry
// and the screenshot.
#include "stock/depoduzeltmefrm.h"
#include "stock/register_openers.h"

#include "bind_scm.h"
#include "depo_ornekleri.h"
#include "kart_ornekleri.h"
#include "pencere_testi.h"

#include "dbupdate/firm_test_database.h"
#include "scm/dialog_sonuclari.h"
#include "testsupport/typing.h"
#include "ui/dialog_seam.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>

using depoornek::s;
using stock::DepoSayimi;
using stock::SayimModeli;
using stock::Tdepoduzeltmefrm;
using ui::DialogSeam;

namespace {

const QDate kFisTarihi(2026, 12, 17);

// The dialogs shown, without the wait windows.
QStringList gorulen()
{
    QStringList r;
    for (const QString& d : openertest::shownDialogs())
        if (!d.startsWith(QStringLiteral("bekleme:")))
            r << d;
    return r;
}

// Warehouses A and B; active cards S1 (barcode 8690001 of fixed quantity 2), S2, S3 and the
// passive S9. In A up to 17.12.2026: S1 +10 and +5 (dispatched 20.12), S2 -4; later S1 -3;
// in B S1 +100; S9 +7.
struct Sayim {
    ornek::Firma f;
    qint64 a, b, s1, s2, s3, s9;
    int sesler = 0;
    Sayim(db::Connection& c, const QString& text) : f(c, text)
    {
        for (const char* k : {"HAR_D1", "HAR_D2", "HAR_D5", "HAR_D6"})
            f.c.set(QLatin1String(k), QStringLiteral("111111"));
        db::Connection& d = f.baglanti();
        a = depoornek::depo(d, QStringLiteral("A"));
        b = depoornek::depo(d, QStringLiteral("B"));
        depoornek::Kart k1(QStringLiteral("S1"));
        k1.barkod1 = QStringLiteral("8690001");
        k1.barkodMiktar = 2;
        s1 = depoornek::kart(d, k1);
        s2 = depoornek::kart(d, depoornek::Kart(QStringLiteral("S2")));
        s3 = depoornek::kart(d, depoornek::Kart(QStringLiteral("S3")));
        s9 = depoornek::kart(d, depoornek::Kart(QStringLiteral("S9")));
        d.exec(QStringLiteral("UPDATE stoktanim SET AKTIF=0 WHERE ID=?"), {s9});
        hareket(s1, a, 10, 0, QDate(2026, 12, 1), QDate(2026, 12, 1));
        hareket(s1, a, 5, 0, QDate(2026, 12, 10), QDate(2026, 12, 20));
        hareket(s2, a, 0, 4, QDate(2026, 12, 17), QDate(2026, 12, 17));
        hareket(s1, a, 0, 3, QDate(2026, 12, 18), QDate(2026, 12, 18));
        hareket(s1, b, 100, 0, QDate(2026, 12, 1), QDate(2026, 12, 1));
        hareket(s9, a, 7, 0, QDate(2026, 12, 1), QDate(2026, 12, 1));
        f.c.context->hataSesi = [this] { ++sesler; };
    }
    db::Connection& db() { return f.baglanti(); }
    qint64 sayi(const QString& sql, const QVariantList& p = {}) { return depoornek::sayi(db(), sql, p); }
    void hareket(qint64 stok, qint64 depo, double giren, double cikan, const QDate& tarih, const QDate& ftarih)
    {
        db().insert(QStringLiteral("stokhareket"),
                    {QStringLiteral("STOKID"), QStringLiteral("DEPOID"), QStringLiteral("GIRENMIKTAR"), QStringLiteral("CIKANMIKTAR"),
                     QStringLiteral("ISLEMTIPI"), QStringLiteral("TIP"), QStringLiteral("TARIH"), QStringLiteral("FTARIH")},
                    {stok, depo, giren, cikan, 2, QStringLiteral("F1"), QDateTime(tarih, QTime(10, 30)),
                     QDateTime(ftarih, QTime(10, 30))});
    }
    // A count of A on the slip date by TARIH: S1 15, S2 -4, S3 0.
    DepoSayimi sayim()
    {
        DepoSayimi c(db());
        c.depoId = a;
        c.tarih = kFisTarihi;
        c.evrakNo = QStringLiteral("SAY-1");
        c.aciklama = s("Yıl sonu sayımı");
        if (!c.yukle(false))
            qWarning() << c.hata();
        return c;
    }
    // An open window of A by TARIH.
    Tdepoduzeltmefrm* pencere()
    {
        auto* w = new Tdepoduzeltmefrm(db());
        w->yeniFisAc(kFisTarihi);
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, QStringLiteral("teklisecim"));
        w->depoAta(a);
        DialogSeam::instance().clear();
        return w;
    }
};

// "S1=13;S2=-1" into the lines' counts (or prices): code = value.
void doldur(DepoSayimi& c, const QString& degerler, bool fiyat = false)
{
    for (const QString& p : degerler.split(u';', Qt::SkipEmptyParts))
        for (int i = 0; i < c.satirlar.size(); ++i)
            if (c.satirlar[i].stokKod == p.section(u'=', 0, 0)) {
                (fiyat ? c.satirlar[i].fiyat : c.satirlar[i].gercek) = p.section(u'=', 1).toDouble();
                c.farkHesapla(i);
            }
}

// The same typed into the window's grid cells.
void yaz(Tdepoduzeltmefrm* w, const QString& degerler, int sutun)
{
    for (const QString& p : degerler.split(u';', Qt::SkipEmptyParts))
        for (int r = 0; r < w->model()->rowCount(); ++r)
            if (w->model()->data(w->model()->index(r, SayimModeli::StokKod)).toString() == p.section(u'=', 0, 0))
                w->model()->setData(w->model()->index(r, sutun), p.section(u'=', 1));
}

// The text import of a file holding `icerik`, picked in the window's open dialog.
bool dosyadanOkut(Tdepoduzeltmefrm* w, const QString& dosya, const char* icerik)
{
    QFile f(dosya);
    if (!f.open(QIODevice::WriteOnly) || f.write(icerik) < 0)
        return false;
    f.close();
    DialogSeam::instance().queueResult(1, dosya, {}, QStringLiteral("dosyaac"));
    w->dosyadanOku();
    return true;
}

const char* kBasliklar = "SELECT ISLEMTIPI,KAYNAKDEPOID,HEDEFDEPOID,EVRAKNO FROM depolararasihareket ORDER BY FISNO";
const char* kSatirlar = "SELECT h.TIP,s.STOKKOD,h.ISLEMTIPIA,h.GC,h.DEPOID,h.MIKTAR,h.MIKTAR2,h.BIRIM2,h.GIRENMIKTAR,h.CIKANMIKTAR,"
                        "h.FIYAT,h.TUTAR,h.GIRENTUTAR,h.CIKANTUTAR FROM stokhareket h JOIN stoktanim s ON s.ID=h.STOKID "
                        "WHERE h.DFISNO IS NOT NULL ORDER BY h.ID";

// A store whose exit rows cannot be written: the second slip of a save fails.
class BozukDepo : public stock::WarehouseSlipStore {
public:
    using WarehouseSlipStore::WarehouseSlipStore;

protected:
    void ekSatirDegerleri(const stock::WarehouseSlip&, const stock::DepoFisKalemi&, bool giris, QVariantMap& satir) const override
    {
        if (!giris)
            satir.insert(QStringLiteral("OLMAYANKOLON"), 1);
    }
};

} // namespace

class TestDepoduzeltmefrm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    // One line per active card by code; the recorded quantity up to the slip date by TARIH, or
    // by FTARIH for "Fiili Sevk Tarihi (İrsaliye Tarihi)".
    void lines_data()
    {
        QTest::addColumn<bool>("fiili");
        QTest::addColumn<QStringList>("satirlar");
        QTest::newRow("invoice date") << false << QStringList{"1 S1 ADET 15", "2 S2 ADET -4", "3 S3 ADET 0"};
        QTest::newRow("dispatch date") << true << QStringList{"1 S1 ADET 10", "2 S2 ADET -4", "3 S3 ADET 0"};
    }
    void lines()
    {
        QFETCH(bool, fiili);
        QFETCH(QStringList, satirlar);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayim o(tdb->connection(), tdb->connectionText());
        DepoSayimi c(o.db());
        c.depoId = o.a;
        c.tarih = kFisTarihi;
        QVERIFY(c.yukle(fiili));
        QStringList gercek;
        for (const stock::SayimSatiri& l : c.satirlar) {
            gercek << QStringLiteral("%1 %2 %3 %4").arg(l.id).arg(l.stokKod, l.birim).arg(l.simdiki);
            QVERIFY(!l.gercek && !l.giren && !l.cikan && !l.fiyat);
        }
        QCOMPARE(gercek, satirlar);
    }

    // A warehouse code that is not found, or typed and left by Tab without a look-up, gives way
    // to the warehouse whose count is shown.
    void warehouseFieldShowsCountedWarehouse_data()
    {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<int>("tus"); // Enter looks the code up (picker cancelled); Tab leaves; F5 saves
        QTest::newRow("unknown code, Enter") << s("YOK") << int(Qt::Key_Return);
        QTest::newRow("Turkish unknown code, Enter") << s("çay") << int(Qt::Key_Return);
        QTest::newRow("the other code, Tab") << s("B") << int(Qt::Key_Tab);
        QTest::newRow("the other code, F5 in the field") << s("B") << int(Qt::Key_F5);
    }
    void warehouseFieldShowsCountedWarehouse()
    {
        QFETCH(QString, yazilan);
        QFETCH(int, tus);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayim o(tdb->connection(), tdb->connectionText());
        scm_ayar_adoconn(&o.db()); // the picker lists from the firm's database
        const auto baglantiBirak = qScopeGuard([] { scm_ayar_adoconn(nullptr); });
        std::unique_ptr<Tdepoduzeltmefrm> w(o.pencere());
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        yaz(w.get(), QStringLiteral("S1=14"), SayimModeli::Gercek);
        w->depoEdit->setFocus();
        w->depoEdit->selectAll();
        pencere::harfleriYaz(yazilan);
        if (tus == Qt::Key_Return)
            DialogSeam::instance().queueResult(scm::kRed, {}, {}, s("sec"));
        if (tus != Qt::Key_F5) {
            QTest::keyClick(w->depoEdit, Qt::Key(tus));
            QCOMPARE(w->depoEdit->text(), s("A"));
            QCOMPARE(w->sayim().satirlar.size(), 3); // the count of A stays on screen
            QCOMPARE(w->sayim().satirlar.first().simdiki, 15.0);
        }
        // Saved through the window: the correction of S1 goes to the counted warehouse A.
        DialogSeam::instance().queueResult(scm::kKabul, {}, {1}, QStringLiteral("teklisecim"));
        DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        if (tus == Qt::Key_F5)
            QTest::keyClick(w->depoEdit, Qt::Key_F5);
        else
            QVERIFY(w->fisKaydet());
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM stokhareket WHERE ISLEMTIPI<>2 AND DEPOID=?"), {o.a}), 1);
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM stokhareket WHERE ISLEMTIPI<>2 AND DEPOID<>?"), {o.a}), 0);
        QCOMPARE(w->depoEdit->text(), s("A"));
        QCOMPARE(w->depoIsim->text(), s("A DEPO"));
        QCOMPARE(w->sayim().depoId, o.a);
    }

    // The difference rule: recorded − counted as an exit, its negative as an entry, 3 decimals.
    void differenceRule_data()
    {
        QTest::addColumn<QString>("sayimlar"); // counts typed one after the other ("-": emptied)
        QTest::addColumn<QString>("sonuc");    // "giren/cikan", "-" for empty
        QTest::addColumn<bool>("degisti");     // the last count changed the line
        QTest::newRow("short") << "8" << "-/2" << true;
        QTest::newRow("surplus") << "12.5" << "2.5/-" << true;
        QTest::newRow("equal after a count of 8") << "8,10" << "-/-" << true;
        QTest::newRow("equal") << "10" << "-/-" << false;
        QTest::newRow("count removed") << "8,-" << "-/-" << true;
        QTest::newRow("three decimals") << "7.12345" << "-/2.877" << true;
        QTest::newRow("same again") << "8,8" << "-/2" << false;
    }
    void differenceRule()
    {
        QFETCH(QString, sayimlar);
        QFETCH(QString, sonuc);
        QFETCH(bool, degisti);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayim o(tdb->connection(), tdb->connectionText());
        DepoSayimi c(o.db());
        stock::SayimSatiri satir;
        satir.id = 1;
        satir.stokId = o.s1;
        satir.stokKod = QStringLiteral("S1");
        satir.birim = QStringLiteral("ADET");
        satir.simdiki = 10;
        c.satirlar = {satir};
        bool son = false;
        for (const QString& v : sayimlar.split(u',')) {
            c.satirlar[0].gercek = v == QLatin1String("-") ? std::nullopt : std::optional<double>(v.toDouble());
            son = c.farkHesapla(0);
        }
        const auto metin = [](const std::optional<double>& v) { return v ? QString::number(*v) : QStringLiteral("-"); };
        QCOMPARE(metin(c.satirlar[0].giren) + u'/' + metin(c.satirlar[0].cikan), sonuc);
        QCOMPARE(son, degisti);
        // An empty grid line (ID 0) is removed by the rule.
        c.satirlar.append(stock::SayimSatiri{});
        QVERIFY(c.farkHesapla(1));
        QCOMPARE(c.satirlar.size(), 1);
    }

    // The slips of a save: kinds, warehouse columns, codes and amounts.
    void slips_data()
    {
        QTest::addColumn<QString>("sayimlar");
        QTest::addColumn<QString>("fiyatlar");
        QTest::addColumn<bool>("fiyatli");
        QTest::addColumn<QStringList>("basliklar");
        QTest::addColumn<QStringList>("satirlar");
        const QString a = QStringLiteral("%1");
        QTest::newRow("short: exit") << "S1=13" << "" << false << QStringList{"ISLEMTIPI=2|KAYNAKDEPOID=A|HEDEFDEPOID=NULL|EVRAKNO=SAY-1"}
                                     << QStringList{s("TIP=D2|STOKKOD=S1|ISLEMTIPIA=Depo Çıkışı|GC=Çıkış|DEPOID=A|MIKTAR=2|MIKTAR2=2|BIRIM2=ADET|"
                                                      "GIRENMIKTAR=0|CIKANMIKTAR=2|FIYAT=NULL|TUTAR=NULL|GIRENTUTAR=NULL|CIKANTUTAR=NULL")};
        QTest::newRow("surplus: entry") << "S1=17.5" << "S1=3" << false
                                        << QStringList{"ISLEMTIPI=1|KAYNAKDEPOID=NULL|HEDEFDEPOID=A|EVRAKNO=SAY-1"}
                                        << QStringList{s("TIP=D1|STOKKOD=S1|ISLEMTIPIA=Depo Girişi|GC=Giriş|DEPOID=A|MIKTAR=2.5|MIKTAR2=2.5|BIRIM2=ADET|"
                                                         "GIRENMIKTAR=2.5|CIKANMIKTAR=0|FIYAT=NULL|TUTAR=NULL|GIRENTUTAR=NULL|CIKANTUTAR=NULL")};
        QTest::newRow("priced mix") << "S1=12.5;S2=-1;S3=0" << "S1=1.333;S2=2.675" << true
                                    << QStringList{"ISLEMTIPI=5|KAYNAKDEPOID=NULL|HEDEFDEPOID=A|EVRAKNO=SAY-1",
                                                   "ISLEMTIPI=6|KAYNAKDEPOID=A|HEDEFDEPOID=NULL|EVRAKNO=SAY-1"}
                                    << QStringList{s("TIP=D4|STOKKOD=S2|ISLEMTIPIA=Depo Girişi|GC=Giriş|DEPOID=A|MIKTAR=3|MIKTAR2=3|BIRIM2=ADET|"
                                                     "GIRENMIKTAR=3|CIKANMIKTAR=0|FIYAT=2.675|TUTAR=8.03|GIRENTUTAR=8.03|CIKANTUTAR=0"),
                                                   s("TIP=D5|STOKKOD=S1|ISLEMTIPIA=Depo Çıkışı|GC=Çıkış|DEPOID=A|MIKTAR=2.5|MIKTAR2=2.5|BIRIM2=ADET|"
                                                     "GIRENMIKTAR=0|CIKANMIKTAR=2.5|FIYAT=1.333|TUTAR=3.33|GIRENTUTAR=0|CIKANTUTAR=3.33")};
        QTest::newRow("priced, no price") << "S1=14" << "" << true << QStringList{"ISLEMTIPI=6|KAYNAKDEPOID=A|HEDEFDEPOID=NULL|EVRAKNO=SAY-1"}
                                          << QStringList{s("TIP=D5|STOKKOD=S1|ISLEMTIPIA=Depo Çıkışı|GC=Çıkış|DEPOID=A|MIKTAR=1|MIKTAR2=1|BIRIM2=ADET|"
                                                           "GIRENMIKTAR=0|CIKANMIKTAR=1|FIYAT=0|TUTAR=0|GIRENTUTAR=0|CIKANTUTAR=0")};
        Q_UNUSED(a)
    }
    void slips()
    {
        QFETCH(QString, sayimlar);
        QFETCH(QString, fiyatlar);
        QFETCH(bool, fiyatli);
        QFETCH(QStringList, basliklar);
        QFETCH(QStringList, satirlar);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayim o(tdb->connection(), tdb->connectionText());
        DepoSayimi c = o.sayim();
        doldur(c, sayimlar);
        doldur(c, fiyatlar, true);
        stock::WarehouseSlipStore store(o.db());
        QVERIFY2(c.kaydet(store, fiyatli, QStringLiteral("ahmet")), qPrintable(c.hata()));
        QCOMPARE(c.kaydedilenler().size(), basliklar.size());
        const QString depo = QString::number(o.a);
        QStringList b = depoornek::satirlar(o.db(), QLatin1String(kBasliklar));
        QStringList r = depoornek::satirlar(o.db(), QLatin1String(kSatirlar));
        for (QString& t : b)
            t.replace(QStringLiteral("DEPOID=") + depo, QStringLiteral("DEPOID=A"));
        for (QString& t : r)
            t.replace(QStringLiteral("DEPOID=") + depo, QStringLiteral("DEPOID=A"));
        QCOMPARE(b, basliklar);
        QCOMPARE(r, satirlar);
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM depolararasihareket WHERE KKULLANICI='ahmet'")), basliklar.size());
    }

    // Both slips in one transaction: a failure in the exit slip leaves no entry slip either;
    // a refused save right of either code writes nothing.
    void oneTransactionAndRights_data()
    {
        QTest::addColumn<bool>("fiyatli");
        QTest::addColumn<QString>("reddedilen"); // empty: the store fails instead
        QTest::newRow("failure in the second slip") << false << QString();
        QTest::newRow("failure in the second priced slip") << true << QString();
        QTest::newRow("D2 refused") << false << "HAR_D2";
        QTest::newRow("D1 refused") << false << "HAR_D1";
        QTest::newRow("D6 refused") << true << "HAR_D6";
        QTest::newRow("D5 refused") << true << "HAR_D5";
    }
    void oneTransactionAndRights()
    {
        QFETCH(bool, fiyatli);
        QFETCH(QString, reddedilen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayim o(tdb->connection(), tdb->connectionText());
        const qint64 satirSayisi = o.sayi(QStringLiteral("SELECT COUNT(*) FROM stokhareket"));
        DepoSayimi c = o.sayim();
        doldur(c, QStringLiteral("S1=12;S2=0"));
        std::unique_ptr<stock::WarehouseSlipStore> store(reddedilen.isEmpty() ? new BozukDepo(o.db())
                                                                              : new stock::WarehouseSlipStore(o.db()));
        if (!reddedilen.isEmpty())
            o.f.c.set(reddedilen, QStringLiteral("X"));
        QVERIFY(!c.kaydet(*store, fiyatli, QStringLiteral("ahmet")));
        QCOMPARE(c.hata().isEmpty(), !reddedilen.isEmpty());
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM depolararasihareket")), 0);
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM stokhareket")), satirSayisi);
        QVERIFY(c.kaydedilenler().isEmpty());
    }

    // The save's messages, choices and confirmations, one table.
    void messages_data()
    {
        QTest::addColumn<QString>("sayimlar");
        QTest::addColumn<QString>("fiyatlar");
        QTest::addColumn<int>("secim");        // the row chosen in the priced/unpriced list
        QTest::addColumn<QStringList>("diyaloglar");
        QTest::addColumn<QString>("turler");   // header kinds written
        const QString fiyatli = s("Fiyatlı Depo Hareket Fişleri Oluştur");
        const QString liste = s("teklisecim:") + fiyatli + u'\n' + s("Fiyatsız Depo Hareket Fişleri Oluştur");
        const QString kayip = s("teklisecim:") + fiyatli + u'\n' + s("Fiyatsız Depo Hareket Fişleri Oluştur (Fiyat Değerleri Kaybolacak)");
        const QString bitti = s("bilgi:Stok Düzeltmesi için gerekli Giriş ve Çıkış hareketleri yapıldı");
        QTest::newRow("no difference") << "S1=15;S3=0" << "" << -1
                                       << QStringList{s("hata:Giriş veya çıkış hareketi yapılamıyor. Fark durumu bulunamadı")} << "";
        QTest::newRow("entries, unpriced") << "S1=16" << "" << 1
                                           << QStringList{liste, s("onay:Yaptığınız düzeltmeler sisteminize Depo Girişi olarak girilecek. Onaylıyor musunuz?"), bitti}
                                           << "1";
        QTest::newRow("entries, priced") << "S1=16" << "S1=2" << 0
                                         << QStringList{kayip, s("onay:Yaptığınız düzeltmeler sisteminize Fiyatlı Depo Girişi olarak girilecek. Onaylıyor musunuz?"), bitti}
                                         << "5";
        QTest::newRow("exits, unpriced, prices lost") << "S1=14" << "S1=2" << 1
                                                      << QStringList{kayip, s("onay:Yaptığınız düzeltmeler sisteminize Depo Çıkışı olarak girilecek. Onaylıyor musunuz?"), bitti}
                                                      << "2";
        QTest::newRow("exits, priced") << "S1=14" << "" << 0
                                       << QStringList{liste, s("onay:Yaptığınız düzeltmeler sisteminize Fiyatlı Depo Çıkışı olarak girilecek. Onaylıyor musunuz?"), bitti}
                                       << "6";
        QTest::newRow("both, unpriced") << "S1=14;S2=0" << "" << 1
                                        << QStringList{liste, s("onay:Yaptığınız girişler sisteminizde Depo Giriş ve Depo Çıkış hareketleri olarak oluşturulacak. Onaylıyor musunuz?"), bitti}
                                        << "1,2";
        QTest::newRow("both, priced") << "S1=14;S2=0" << "S3=9" << 0
                                      << QStringList{liste, s("onay:Yaptığınız girişler sisteminizde Fiyatlı Depo Giriş ve Fiyatlı Depo Çıkış hareketleri olarak oluşturulacak. Onaylıyor musunuz?"), bitti}
                                      << "5,6";
        QTest::newRow("choice cancelled") << "S1=14" << "" << -2 << QStringList{liste} << "";
    }
    void messages()
    {
        QFETCH(QString, sayimlar);
        QFETCH(QString, fiyatlar);
        QFETCH(int, secim);
        QFETCH(QStringList, diyaloglar);
        QFETCH(QString, turler);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayim o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoduzeltmefrm> w(o.pencere());
        yaz(w.get(), sayimlar, SayimModeli::Gercek);
        yaz(w.get(), fiyatlar, SayimModeli::Fiyat);
        if (secim >= 0) {
            DialogSeam::instance().queueResult(scm::kKabul, {}, {secim}, QStringLiteral("teklisecim"));
            DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        } else if (secim == -2) {
            DialogSeam::instance().queueResult(scm::kRed, {}, {}, QStringLiteral("teklisecim"));
        }
        QCOMPARE(w->fisKaydet(), !turler.isEmpty());
        QCOMPARE(gorulen(), diyaloglar);
        QStringList yazilan;
        for (const QString& t : depoornek::satirlar(o.db(), QStringLiteral("SELECT ISLEMTIPI FROM depolararasihareket ORDER BY FISNO")))
            yazilan << t.section(u'=', 1);
        QCOMPARE(yazilan.join(u','), turler);
        if (secim == 1) // unpriced rows carry no amounts, typed prices or not
            QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM stokhareket WHERE DFISNO IS NOT NULL AND (FIYAT IS NOT NULL OR TUTAR IS NOT NULL)")), 0);
        if (!turler.isEmpty())
            QVERIFY(!w->degisiklikVar());
    }

    // After a save F5 does nothing until F8 (or another warehouse); a refused right writes nothing.
    void savedStateAndRefusedRight()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayim o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoduzeltmefrm> w(o.pencere());
        o.f.c.set(QStringLiteral("HAR_D2"), QStringLiteral("X"));
        yaz(w.get(), QStringLiteral("S1=14;S2=0"), SayimModeli::Gercek);
        DialogSeam::instance().queueResult(scm::kKabul, {}, {1}, QStringLiteral("teklisecim"));
        DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        QVERIFY(!w->fisKaydet());
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM depolararasihareket")), 0);
        QVERIFY(w->kaydedilebilir());

        o.f.c.set(QStringLiteral("HAR_D2"), QStringLiteral("111111"));
        DialogSeam::instance().queueResult(scm::kKabul, {}, {1}, QStringLiteral("teklisecim"));
        DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        QVERIFY(w->fisKaydet());
        QVERIFY(!w->kaydedilebilir());
        QVERIFY(!(w->model()->flags(w->model()->index(0, SayimModeli::Fiyat)) & Qt::ItemIsEditable));
        DialogSeam::instance().clear();
        QVERIFY(!w->fisKaydet());
        QTest::keyClick(w->grid, Qt::Key_F5);
        QVERIFY(gorulen().isEmpty());
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM depolararasihareket")), 2);

        w->yeniFis(); // F8: nothing unsaved, no question
        QVERIFY(gorulen().isEmpty());
        QCOMPARE(w->windowTitle(), s("Yeni Depo Düzeltme/Sayım Fişi"));
        QVERIFY(w->grid->isHidden());
        QCOMPARE(w->tarihEdit->date(), kFisTarihi);
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, QStringLiteral("teklisecim"));
        QVERIFY(w->depoAta(o.a));
        QVERIFY(w->kaydedilebilir());
        QCOMPARE(w->windowTitle(), s("A DEPO [Depo Düzeltme/Sayım Fişi]"));
        QCOMPARE(w->sayim().satirlar[0].simdiki, 14.0); // the saved exit of 1 counts now
    }

    // Unsaved differences: F8, another warehouse and closing ask first.
    void questions()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayim o(tdb->connection(), tdb->connectionText());
        QPointer<Tdepoduzeltmefrm> w = o.pencere();
        yaz(w.data(), QStringLiteral("S1=1"), SayimModeli::Gercek);
        QVERIFY(w->degisiklikVar());
        const QString devam = s("onay:Devam ederseniz çalışmanız kaydedilmeden kapatılacak. Devam edilsin mi?");
        DialogSeam::instance().queueResult(scm::kOnayHayir, {}, {}, QStringLiteral("onay"));
        w->yeniFis();
        DialogSeam::instance().queueResult(scm::kOnayHayir, {}, {}, QStringLiteral("onay"));
        QVERIFY(!w->depoAta(o.b));
        QCOMPARE(gorulen(), (QStringList{devam, devam}));
        QCOMPARE(w->depoEdit->text(), QStringLiteral("A"));
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayHayir, {}, {}, QStringLiteral("onay"));
        QVERIFY(!w->close());
        QCOMPARE(gorulen(), QStringList{s("onay:Fişi kapatırsanız kaydetmediğiniz verileri kaybedersiniz. Şimdi kapatılsın mı?")});
        DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        QVERIFY(w->close());
        QTRY_VERIFY(w.isNull());
        // A cancelled date criterion leaves the table empty.
        std::unique_ptr<Tdepoduzeltmefrm> bos(new Tdepoduzeltmefrm(o.db()));
        bos->yeniFisAc(kFisTarihi);
        DialogSeam::instance().queueResult(scm::kRed, {}, {}, QStringLiteral("teklisecim"));
        QVERIFY(bos->depoAta(o.a));
        QCOMPARE(bos->model()->rowCount(), 0);
    }

    // A count still being typed when the close or F5 comes: closing asks as about any unsaved
    // difference, and F5 saves the typed count.
    void cellBeingTyped()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayim o(tdb->connection(), tdb->connectionText());
        QPointer<Tdepoduzeltmefrm> w = o.pencere();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const auto s1Sayimi = [&](const QString& metin) {
            for (int r = 0; r < w->model()->rowCount(); ++r)
                if (w->model()->data(w->model()->index(r, SayimModeli::StokKod)).toString() == QStringLiteral("S1"))
                    return testsupport::typeIntoCell(w->grid, w->model()->index(r, SayimModeli::Gercek), metin);
            return static_cast<QLineEdit*>(nullptr);
        };
        QVERIFY(s1Sayimi(QStringLiteral("7")));
        DialogSeam::instance().queueResult(scm::kOnayHayir, {}, {}, QStringLiteral("onay"));
        QVERIFY(!w->close());
        QCOMPARE(gorulen(), QStringList{s("onay:Fişi kapatırsanız kaydetmediğiniz verileri kaybedersiniz. Şimdi kapatılsın mı?")});

        QLineEdit* editor = s1Sayimi(QStringLiteral("12,5"));
        QVERIFY(editor);
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kKabul, {}, {1}, QStringLiteral("teklisecim"));
        DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        QTest::keyClick(editor, Qt::Key_F5);
        QCOMPARE(gorulen().last(), s("bilgi:Stok Düzeltmesi için gerekli Giriş ve Çıkış hareketleri yapıldı"));
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM stokhareket WHERE DFISNO IS NOT NULL AND STOKID=? AND CIKANMIKTAR=2.5"),
                        {o.s1}),
                 1);
        delete w;
    }

    // F8 while a count is still being typed asks as about any unsaved difference; No keeps the
    // slip with the typed count. The slip and the count were cleared without a word.
    void newSlipWhileCellBeingTyped()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayim o(tdb->connection(), tdb->connectionText());
        QPointer<Tdepoduzeltmefrm> w = o.pencere();
        const auto sil = qScopeGuard([&w] { delete w.data(); });
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(!w->degisiklikVar());
        int satir = -1;
        for (int r = 0; r < w->model()->rowCount(); ++r)
            if (w->model()->data(w->model()->index(r, SayimModeli::StokKod)).toString() == QStringLiteral("S1"))
                satir = r;
        QVERIFY(satir >= 0);
        const QModelIndex hucre = w->model()->index(satir, SayimModeli::Gercek);
        QLineEdit* editor = testsupport::typeIntoCell(w->grid, hucre, QStringLiteral("9,5"));
        QVERIFY(editor);
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayHayir, {}, {}, QStringLiteral("onay"));
        QTest::keyClick(editor, Qt::Key_F8);
        QCOMPARE(gorulen(), QStringList{s("onay:Devam ederseniz çalışmanız kaydedilmeden kapatılacak. Devam edilsin mi?")});
        QVERIFY(w->model()->rowCount() > satir);
        QCOMPARE(w->model()->data(w->model()->index(satir, SayimModeli::StokKod)).toString(), QStringLiteral("S1"));
        QCOMPARE(w->model()->data(hucre).toString(), QStringLiteral("9,5"));
    }

    // The slip date changed after the lines were loaded, then F5 in the grid or still in the
    // date field: the recorded quantities are read again up to the new day by the criterion
    // chosen, the count typed stays, and the save writes that day's difference (the first
    // day's balances were saved under the new date: 11,5 counted on 05.12 left an exit of 3,5
    // where 10 were recorded).
    void dateChangedAfterLoading_data()
    {
        QTest::addColumn<int>("kriter"); // 0 invoice date, 1 dispatch date
        QTest::addColumn<QDate>("yeniTarih");
        QTest::addColumn<bool>("tarihteKaydet");
        QTest::addColumn<QString>("simdiki"); // S1's recorded quantity shown for the new day
        QTest::addColumn<QString>("yazilan"); // S1's stored row: GC and quantity
        QTest::newRow("later day, invoice date") << 0 << QDate(2026, 12, 18) << false << "12" << s("Çıkış 0.5");
        QTest::newRow("later day, dispatch date") << 1 << QDate(2026, 12, 19) << false << "7" << s("Giriş 4.5");
        QTest::newRow("earlier day, F5 in the date field") << 0 << QDate(2026, 12, 5) << true << "10" << s("Giriş 1.5");
    }
    void dateChangedAfterLoading()
    {
        QFETCH(int, kriter);
        QFETCH(QDate, yeniTarih);
        QFETCH(bool, tarihteKaydet);
        QFETCH(QString, simdiki);
        QFETCH(QString, yazilan);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayim o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoduzeltmefrm> w(new Tdepoduzeltmefrm(o.db()));
        w->yeniFisAc(kFisTarihi);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        DialogSeam::instance().queueResult(scm::kKabul, {}, {kriter}, QStringLiteral("teklisecim"));
        QVERIFY(w->depoAta(o.a));
        yaz(w.get(), QStringLiteral("S1=11,5"), SayimModeli::Gercek);
        w->tarihEdit->setFocus();
        w->tarihEdit->setDate(yeniTarih);
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kKabul, {}, {1}, QStringLiteral("teklisecim"));
        DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        if (!tarihteKaydet) {
            w->grid->setFocus(); // leaving the date field
            const QModelIndex s1 = w->model()->index(0, SayimModeli::Simdiki);
            QCOMPARE(w->model()->data(s1).toString(), simdiki);
        }
        QTest::keyClick(tarihteKaydet ? static_cast<QWidget*>(w->tarihEdit) : w->grid, Qt::Key_F5);
        QCOMPARE(gorulen().last(), s("bilgi:Stok Düzeltmesi için gerekli Giriş ve Çıkış hareketleri yapıldı"));
        QCOMPARE(w->model()->data(w->model()->index(0, SayimModeli::Simdiki)).toString(), simdiki);
        const db::Dataset r = o.db().query(QStringLiteral("SELECT h.TARIH, s.GC, s.MIKTAR FROM stokhareket s "
                                                          "JOIN depolararasihareket h ON h.FISNO=s.DFISNO WHERE s.STOKID=?"),
                                           {o.s1});
        QCOMPARE(r.recordCount(), 1);
        QCOMPARE(r.dateTime(QStringLiteral("TARIH")).date(), yeniTarih);
        QCOMPARE(r.text(QStringLiteral("GC")) + u' ' + QString::number(r.number(QStringLiteral("MIKTAR"))), yazilan);
    }

    // Movements another user saves while the count is on screen count too: the save reads the
    // recorded quantities again up to the slip date, so what it writes brings the warehouse to
    // the counted quantities (S1 counted 13 of 15, then 2 sold elsewhere: no exit is left; the
    // exit of 2 taken from the first reading left 11 in a warehouse holding 13).
    void othersMovementsAfterLoading()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayim o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoduzeltmefrm> w(o.pencere());
        yaz(w.get(), QStringLiteral("S1=13;S2=0;S3=5"), SayimModeli::Gercek);
        QCOMPARE(w->model()->data(w->model()->index(0, SayimModeli::Cikacak)).toString(), QStringLiteral("2"));
        o.hareket(o.s1, o.a, 0, 2, kFisTarihi, kFisTarihi); // sold meanwhile
        o.hareket(o.s3, o.a, 1, 0, kFisTarihi, kFisTarihi); // and one came in
        DialogSeam::instance().queueResult(scm::kKabul, {}, {1}, QStringLiteral("teklisecim"));
        DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        QVERIFY(w->fisKaydet());
        QCOMPARE(w->model()->data(w->model()->index(0, SayimModeli::Simdiki)).toString(), QStringLiteral("13"));
        QCOMPARE(depoornek::satirlar(o.db(), QLatin1String("SELECT s.STOKKOD,h.GC,h.MIKTAR FROM stokhareket h JOIN stoktanim s "
                                                           "ON s.ID=h.STOKID WHERE h.DFISNO IS NOT NULL ORDER BY s.STOKKOD")),
                 (QStringList{s("STOKKOD=S2|GC=Giriş|MIKTAR=4"), s("STOKKOD=S3|GC=Giriş|MIKTAR=4")}));
        // What the warehouse holds now is what was counted.
        QCOMPARE(depoornek::satirlar(o.db(), QStringLiteral("SELECT STOKID,SUM(COALESCE(GIRENMIKTAR,0)-COALESCE(CIKANMIKTAR,0)) AS B "
                                                            "FROM stokhareket WHERE DEPOID=? AND STOKID IN (?,?,?) "
                                                            "AND TARIH<? GROUP BY STOKID ORDER BY STOKID"),
                                     {o.a, o.s1, o.s2, o.s3, QDateTime(kFisTarihi.addDays(1), QTime(0, 0))}),
                 (QStringList{QStringLiteral("STOKID=%1|B=13").arg(o.s1), QStringLiteral("STOKID=%1|B=0").arg(o.s2),
                              QStringLiteral("STOKID=%1|B=5").arg(o.s3)}));
    }

    // A count or a price typed with more decimals than the grid shows is taken as shown (3 and
    // 4 decimals), so the difference, the stored price and the amount agree with the screen: a
    // price of 1,23456 shown and stored as 1,2346 gave 1.000 pieces an amount of 1.234,56 in
    // place of 1.234,60.
    void typedNumbersTakenAsShown()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayim o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoduzeltmefrm> w(o.pencere());
        yaz(w.get(), QStringLiteral("S1=1.015,0004;S3=12,5555"), SayimModeli::Gercek);
        yaz(w.get(), QStringLiteral("S1=1,23456"), SayimModeli::Fiyat);
        const auto hucre = [&w](int satir, int sutun) { return w->model()->data(w->model()->index(satir, sutun)).toString(); };
        QCOMPARE(hucre(2, SayimModeli::Gercek), QStringLiteral("12,556"));
        QCOMPARE(hucre(2, SayimModeli::Girecek), QStringLiteral("12,556"));
        QCOMPARE(hucre(0, SayimModeli::Fiyat), QStringLiteral("1,2346"));
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, QStringLiteral("teklisecim"));
        DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        QVERIFY(w->fisKaydet());
        QCOMPARE(depoornek::satirlar(o.db(), QStringLiteral("SELECT MIKTAR,FIYAT,TUTAR FROM stokhareket WHERE STOKID=? AND "
                                                            "DFISNO IS NOT NULL"),
                                     {o.s1}),
                 QStringList{QStringLiteral("MIKTAR=1000|FIYAT=1.2346|TUTAR=1234.6")});
    }

    // A count or a price typed into the grid that is not a number ("1O" with the letter O,
    // "12,5x") is refused with "Geçersiz sayı" and the line keeps what it had; the cell went
    // back to its old value unseen, so a line the clerk counted was left uncounted.
    void mistypedCellRefused_data()
    {
        QTest::addColumn<int>("sutun");
        QTest::addColumn<QString>("metin");
        QTest::newRow("count 1O") << int(SayimModeli::Gercek) << QStringLiteral("1O");
        QTest::newRow("price 12,5x") << int(SayimModeli::Fiyat) << QStringLiteral("12,5x");
    }
    void mistypedCellRefused()
    {
        QFETCH(int, sutun);
        QFETCH(QString, metin);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayim o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoduzeltmefrm> w(o.pencere());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QModelIndex hucre = w->model()->index(0, sutun);
        QLineEdit* editor = testsupport::typeIntoCell(w->grid, hucre, QStringLiteral("7"));
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        editor = testsupport::typeIntoCell(w->grid, hucre, metin);
        QVERIFY(editor);
        DialogSeam::instance().clear();
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(gorulen(), QStringList{s("hata:Geçersiz sayı")}); // told once the editor has closed
        const stock::SayimSatiri& l = w->sayim().satirlar[0];
        QCOMPARE(sutun == SayimModeli::Gercek ? *l.gercek : *l.fiyat, 7.0);
    }

    // Before a warehouse is chosen: the fields at the top, "Kapat [F4]" at its own size at the
    // bottom right; once open the slip's buttons share the bottom row.
    void layoutClosedAndOpen()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayim o(tdb->connection(), tdb->connectionText());
        Tdepoduzeltmefrm w(o.db());
        w.yeniFisAc(kFisTarihi);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(pencere::ekranGoruntusu(w, "depoduzeltmefrm_kapali"));
        QVERIFY(w.depoEdit->mapTo(&w, QPoint(0, 0)).y() < 120);
        QPushButton* kapat = nullptr;
        for (QPushButton* b : w.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Kapat [F4]"))
                kapat = b;
        QVERIFY(kapat);
        QVERIFY(kapat->mapTo(&w, QPoint(0, 0)).y() > w.height() - 60);
        QVERIFY(kapat->width() < 200);
        QVERIFY(kapat->mapTo(&w, QPoint(kapat->width(), 0)).x() > w.width() - 30);
        DialogSeam::instance().queueResult(scm::kKabul, {}, {0}, QStringLiteral("teklisecim"));
        QVERIFY(w.depoAta(o.a));
        QVERIFY(w.butonPaneli->isVisible());
        QVERIFY(qAbs(w.butonPaneli->mapTo(&w, QPoint(0, 0)).y() - kapat->mapTo(&w, QPoint(0, 0)).y()) <= 4);
    }

    // "Tümünü Sıfırla": exits of the positive records, entries of the negative, then the offer.
    void resetAll()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayim o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoduzeltmefrm> w(o.pencere());
        DialogSeam::instance().queueResult(scm::kOnayHayir, {}, {}, QStringLiteral("onay"));
        w->tumunuSifirla();
        QCOMPARE(gorulen(), QStringList{s("onay:Depo stoklarını sıfırlama değerleri hazırlandı. Şimdi kaydedilsin mi?")});
        const auto& l = w->sayim().satirlar;
        QCOMPARE(*l[0].cikan, 15.0);
        QVERIFY(!l[0].giren);
        QCOMPARE(*l[1].giren, 4.0);
        QVERIFY(!l[2].giren && !l[2].cikan);
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM depolararasihareket")), 0);
        // Yes saves at once, through the save's own choice and confirmation.
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        DialogSeam::instance().queueResult(scm::kKabul, {}, {1}, QStringLiteral("teklisecim"));
        DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        w->tumunuSifirla();
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM depolararasihareket")), 2);
        QCOMPARE(o.sayi(QStringLiteral("SELECT SUM(COALESCE(GIRENMIKTAR,0)-COALESCE(CIKANMIKTAR,0)) FROM stokhareket "
                                       "WHERE DEPOID=? AND STOKID IN (?,?) AND TARIH<?"),
                        {o.a, o.s1, o.s2, QDateTime(kFisTarihi.addDays(1), QTime(0, 0))}),
                 0);
    }

    // After the save, "Tümünü Sıfırla" and "Dosyadan Oku (Txt)" are refused with their message
    // and change no count: the reset zeroed every count and offered "Şimdi kaydedilsin mi?",
    // whose Yes did nothing, silently; the import counted barcodes that could not be saved.
    void countAfterSaveRefused_data()
    {
        QTest::addColumn<bool>("dosyadan");
        QTest::newRow("Tümünü Sıfırla") << false;
        QTest::newRow("Dosyadan Oku (Txt)") << true;
    }
    void countAfterSaveRefused()
    {
        QFETCH(bool, dosyadan);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayim o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoduzeltmefrm> w(o.pencere());
        yaz(w.get(), QStringLiteral("S1=14"), SayimModeli::Gercek);
        DialogSeam::instance().queueResult(scm::kKabul, {}, {1}, QStringLiteral("teklisecim"));
        DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        QVERIFY(w->fisKaydet());
        DialogSeam::instance().clear();
        QTemporaryDir klasor;
        const QString dosya = klasor.filePath(QStringLiteral("sayim.txt"));
        if (dosyadan) {
            QFile f(dosya);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write("8690001\r\n") > 0);
            DialogSeam::instance().queueResult(1, dosya); // the file, should the open dialog come
        }
        dosyadan ? w->dosyadanOku() : w->tumunuSifirla();
        QCOMPARE(gorulen(), QStringList{s("hata:Bu sayımın farkları kaydedildi. Yeni bir sayım için [F8] ile yeni fiş açın.")});
        QCOMPARE(*w->sayim().satirlar[0].gercek, 14.0);
        QVERIFY(!w->sayim().satirlar[1].gercek);
        QVERIFY(!w->degisiklikVar());
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM depolararasihareket")), 1);
    }

    // The text import: a barcode on three lines counts three times; an unknown one sounds and
    // is skipped; an unreadable file stops with its message. Prices: fill from a card price,
    // reset after the question. The search filters by code or name in upper case.
    // A terminal's file whose lines end in CR alone is read line by line: it was one line of
    // all its barcodes, not found, and nothing was counted.
    void importLinesEndingInCr()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayim o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoduzeltmefrm> w(o.pencere());
        QTemporaryDir klasor;
        QVERIFY(dosyadanOkut(w.get(), klasor.filePath(QStringLiteral("cr.txt")), "8690001\r8690001\r77777\r8690001\r"));
        QCOMPARE(gorulen().last(), s("bilgi:3 barkod sayıma eklendi\n\n4 satırdan 1 satır alınmadı:\n"
                                     "Satır 3: 77777 barkodu bulunamadı"));
        QCOMPARE(*w->sayim().satirlar[0].gercek, 6.0);
    }

    void importPricesSearch()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayim o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoduzeltmefrm> w(o.pencere());
        QTemporaryDir klasor;
        QVERIFY(dosyadanOkut(w.get(), klasor.filePath(QStringLiteral("sayim.txt")), "8690001\n8690001\r\n99999999\n8690001\n"));
        QCOMPARE(*w->sayim().satirlar[0].gercek, 6.0);
        QCOMPARE(*w->sayim().satirlar[0].cikan, 9.0);
        QCOMPARE(o.sesler, 1);
        QVERIFY(w->degisiklikVar());
        QCOMPARE(gorulen().last(), s("bilgi:3 barkod sayıma eklendi\n\n4 satırdan 1 satır alınmadı:\n"
                                     "Satır 3: 99999999 barkodu bulunamadı"));
        // A byte-order mark, CR LF, a blank line (not counted) and the barcode of a card the list
        // does not hold (the passive S9): each line is taken or named.
        QVERIFY(o.db().exec(QStringLiteral("UPDATE stoktanim SET BARKOD1='8690009',BARKOD1MIKTAR=1 WHERE ID=?"), {o.s9}));
        DialogSeam::instance().clear();
        QVERIFY(dosyadanOkut(w.get(), klasor.filePath(QStringLiteral("bom.txt")),
                             "\xEF\xBB\xBF" "8690001\r\n\r\n 8690009 \r\n8690001"));
        QCOMPARE(*w->sayim().satirlar[0].gercek, 10.0);
        QCOMPARE(gorulen().last(), s("bilgi:2 barkod sayıma eklendi\n\n3 satırdan 1 satır alınmadı:\n"
                                     "Satır 3: 8690009 kartı sayım listesinde yok"));
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(1, klasor.filePath(QStringLiteral("yok.txt")), {}, QStringLiteral("dosyaac"));
        w->dosyadanOku();
        QCOMPARE(gorulen().last().section(u':', 0, 0), QStringLiteral("hata"));
        QCOMPARE(*w->sayim().satirlar[0].gercek, 10.0);

        o.db().exec(QStringLiteral("UPDATE stoktanim SET FIYAT3=7.25 WHERE ID=?"), {o.s1});
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kKabul, {}, {2}, QStringLiteral("teklisecim"));
        w->fiyatlariDoldur();
        QCOMPARE(gorulen(), QStringList{s("teklisecim:Stok Kartı Fiyat 1\nStok Kartı Fiyat 2\nStok Kartı Fiyat 3\nStok Kartı Fiyat 4\n"
                                          "Stok Kartı Fiyat 5\nStok Kartı Fiyat Perakende\nStok Kartı Fiyat Alış")});
        QCOMPARE(*w->sayim().satirlar[0].fiyat, 7.25);
        QCOMPARE(*w->sayim().satirlar[1].fiyat, 0.0);
        DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        w->tumFiyatlariSifirla();
        QVERIFY(!w->sayim().satirlar[0].fiyat);

        w->aramaUygula(QStringLiteral("s2"));
        QCOMPARE(w->aramaEdit->text(), QStringLiteral("S2"));
        QCOMPARE(w->model()->rowCount(), 1);
        QCOMPARE(w->model()->data(w->model()->index(0, SayimModeli::StokAdi)).toString(), QStringLiteral("S2 ISIM"));
        w->aramaUygula(QStringLiteral("zzz"));
        QCOMPARE(w->model()->rowCount(), 0);
        QVERIFY(w->aramaEdit->styleSheet().contains(QStringLiteral("#db746f")));
        w->aramaUygula(QString());
        QCOMPARE(w->model()->rowCount(), 3);
        QVERIFY(w->aramaEdit->styleSheet().isEmpty());
        // A typed text that is no number leaves the cell as it was.
        QVERIFY(!w->model()->setData(w->model()->index(1, SayimModeli::Gercek), QStringLiteral("abc")));
        QVERIFY(!w->sayim().satirlar[1].gercek);
    }

    // A count equal to the recorded quantity moves nothing, also when the recorded sum carries
    // a binary fraction (0,1 + 0,2 summed as 0,30000000000000004): no exit slip of 0 is written.
    void equalCountOfSummedFractions()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayim o(tdb->connection(), tdb->connectionText());
        o.hareket(o.s3, o.a, 0.1, 0, QDate(2026, 12, 2), QDate(2026, 12, 2));
        o.hareket(o.s3, o.a, 0.2, 0, QDate(2026, 12, 3), QDate(2026, 12, 3));
        std::unique_ptr<Tdepoduzeltmefrm> w(o.pencere());
        yaz(w.get(), QStringLiteral("S3=0,3"), SayimModeli::Gercek);
        QCOMPARE(w->model()->data(w->model()->index(2, SayimModeli::Cikacak)).toString(), QString());
        QVERIFY(!w->fisKaydet());
        QCOMPARE(gorulen(), QStringList{s("hata:Giriş veya çıkış hareketi yapılamıyor. Fark durumu bulunamadı")});
        QCOMPARE(o.sayi(QStringLiteral("SELECT COUNT(*) FROM depolararasihareket")), 0);
    }

    // The document number takes at most its column's width (20) as typed: both slips of a long
    // number save on every engine and store the number as shown.
    void documentNumberTakesColumnWidth()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayim o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoduzeltmefrm> w(o.pencere());
        const QString no = QStringLiteral("SAYIM-2026-YIL-SONU-DEPO-A-01");
        QTest::keyClicks(w->evrakNoEdit, no);
        QCOMPARE(w->evrakNoEdit->text(), no.left(20));
        yaz(w.get(), QStringLiteral("S1=14;S2=0"), SayimModeli::Gercek);
        DialogSeam::instance().queueResult(scm::kKabul, {}, {1}, QStringLiteral("teklisecim"));
        DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        QVERIFY(w->fisKaydet());
        QCOMPARE(depoornek::satirlar(o.db(), QStringLiteral("SELECT ISLEMTIPI,EVRAKNO FROM depolararasihareket ORDER BY FISNO")),
                 (QStringList{QStringLiteral("ISLEMTIPI=1|EVRAKNO=") + no.left(20), QStringLiteral("ISLEMTIPI=2|EVRAKNO=") + no.left(20)}));
    }

    // The search field upper-cases by Turkish rules, as the card stores its names: "bisküvi"
    // finds "BİSKÜVİ" and "ıspanak" finds "ISPANAK"; a name stored in mixed case ("Çay 1 kg",
    // as an import writes it) is found as the stock picker finds it. The count typed on the
    // found line saves.
    void searchTurkishLetters_data()
    {
        QTest::addColumn<QString>("isim");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<QString>("alanda");
        QTest::newRow("dotted i") << s("İNCİR BİSKÜVİ") << s("bisküvi") << s("BİSKÜVİ");
        QTest::newRow("dotless i") << s("ISPANAK") << s("ıspanak") << s("ISPANAK");
        QTest::newRow("cedilla, breve") << s("ÇAY ŞEKER ĞÖ") << s("çay şeker ğö") << s("ÇAY ŞEKER ĞÖ");
        QTest::newRow("mixed case") << s("Çay 1 kg İnce") << s("çay 1 kg ince") << s("ÇAY 1 KG İNCE");
        QTest::newRow("mixed case, dotless i") << s("Işıklı Lamba") << s("ışıklı") << s("IŞIKLI");
    }
    void searchTurkishLetters()
    {
        QFETCH(QString, isim);
        QFETCH(QString, yazilan);
        QFETCH(QString, alanda);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayim o(tdb->connection(), tdb->connectionText());
        o.db().exec(QStringLiteral("UPDATE stoktanim SET STOKISIM=? WHERE ID=?"), {isim, o.s2});
        std::unique_ptr<Tdepoduzeltmefrm> w(o.pencere());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->activateWindow();
        w->aramaEdit->setFocus();
        pencere::harfleriYaz(yazilan);
        QCOMPARE(w->aramaEdit->text(), alanda);
        QCOMPARE(w->model()->rowCount(), 1);
        QCOMPARE(w->model()->data(w->model()->index(0, SayimModeli::StokKod)).toString(), QStringLiteral("S2"));
        QVERIFY(w->aramaEdit->styleSheet().isEmpty());
        QVERIFY(w->model()->setData(w->model()->index(0, SayimModeli::Gercek), QStringLiteral("12,5")));
        DialogSeam::instance().queueResult(scm::kKabul, {}, {1}, QStringLiteral("teklisecim"));
        DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        QVERIFY(w->fisKaydet());
        // S2 stood at -4 in A: the entry slip brings in 16,5.
        QCOMPARE(depoornek::satirlar(o.db(), QStringLiteral("SELECT s.STOKKOD,h.GC,h.GIRENMIKTAR FROM stokhareket h "
                                                            "JOIN stoktanim s ON s.ID=h.STOKID WHERE h.DFISNO IS NOT NULL")),
                 QStringList{s("STOKKOD=S2|GC=Giriş|GIRENMIKTAR=16.5")});
    }

    // A barcode that counts in one of the card's units adds base units, as the invoice's barcode
    // entry takes it; the saved entry row holds that quantity. S3 (recorded 0) gets the box
    // barcode 8690003 of quantity 1 in the table's unit, scanned twice.
    void importUnitBarcode_data()
    {
        QTest::addColumn<int>("birimNo");   // BARKOD2BIRIMID: 0 base, 1..3 units 2..4
        QTest::addColumn<int>("kullanilir"); // the unit's in-use flag
        QTest::addColumn<double>("carpan");
        QTest::addColumn<double>("bolen");
        QTest::addColumn<double>("sayilan");
        QTest::newRow("box of 12 by multiplier") << 1 << 1 << 12.0 << 0.0 << 24.0;
        QTest::newRow("divisor wins over multiplier") << 1 << 1 << 12.0 << 4.0 << 0.5;
        QTest::newRow("unit 3 of 6") << 2 << 1 << 6.0 << 0.0 << 12.0;
        QTest::newRow("base unit barcode") << 0 << 1 << 12.0 << 0.0 << 2.0;
    }
    void importUnitBarcode()
    {
        QFETCH(int, birimNo);
        QFETCH(int, kullanilir);
        QFETCH(double, carpan);
        QFETCH(double, bolen);
        QFETCH(double, sayilan);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayim o(tdb->connection(), tdb->connectionText());
        const QString n = QString::number(qMax(birimNo, 1) + 1);
        QVERIFY(o.db().exec(QStringLiteral("UPDATE stoktanim SET BARKOD2='8690003',BARKOD2MIKTAR=1,BARKOD2BIRIMID=?,"
                                           "BIRIM%1KULLANILIYOR=?,BIRIM%1CARPAN=?,BIRIM%1BOLEN=? WHERE ID=?")
                                .arg(n),
                            {birimNo, kullanilir, carpan, bolen, o.s3}));
        std::unique_ptr<Tdepoduzeltmefrm> w(o.pencere());
        QTemporaryDir klasor;
        QVERIFY(dosyadanOkut(w.get(), klasor.filePath(QStringLiteral("koli.txt")), "8690003\r\n8690003\r\n"));
        QCOMPARE(*w->sayim().satirlar[2].gercek, sayilan);
        DialogSeam::instance().queueResult(scm::kKabul, {}, {1}, QStringLiteral("teklisecim"));
        DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
        QVERIFY(w->fisKaydet());
        QCOMPARE(depoornek::satirlar(o.db(), QStringLiteral("SELECT GIRENMIKTAR,MIKTAR,BIRIM FROM stokhareket "
                                                            "WHERE DFISNO IS NOT NULL AND STOKID=?"),
                                     {o.s3}),
                 QStringList{QStringLiteral("GIRENMIKTAR=%1|MIKTAR=%1|BIRIM=ADET").arg(sayilan)});
    }

    // A barcode of a unit the card no longer uses (unit 2 switched off, its multiplier 12 left
    // behind) is not counted and is listed with why, as the slip windows refuse it; it counted
    // each box as one piece. The other card's barcode is counted.
    void importUnitBarcodeNotInUse()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayim o(tdb->connection(), tdb->connectionText());
        QVERIFY(o.db().exec(QStringLiteral("UPDATE stoktanim SET BARKOD2='8690003',BARKOD2MIKTAR=1,BARKOD2BIRIMID=1,"
                                           "BIRIM2KULLANILIYOR=0,BIRIM2CARPAN=12 WHERE ID=?"),
                            {o.s3}));
        std::unique_ptr<Tdepoduzeltmefrm> w(o.pencere());
        QTemporaryDir klasor;
        QVERIFY(dosyadanOkut(w.get(), klasor.filePath(QStringLiteral("koli.txt")), "8690003\r\n8690001\r\n"));
        QCOMPARE(gorulen().last(), s("bilgi:1 barkod sayıma eklendi\n\n2 satırdan 1 satır alınmadı:\n"
                                     "Satır 1: 8690003 barkodunun birimi (2.Birim) stok kartında kullanılmıyor"));
        QVERIFY(!w->sayim().satirlar[2].gercek);
        QCOMPARE(*w->sayim().satirlar[0].gercek, 2.0);
    }

    // A card read that fails during the import stops it with the engine's message: the window
    // stays and keeps the counts it had, nothing is saved (the error ended the program).
    void importFailingCardRead()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayim o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoduzeltmefrm> w(o.pencere());
        QVERIFY(o.db().exec(QStringLiteral("ALTER TABLE stoktanim RENAME TO stoktanim_eski")));
        DialogSeam::instance().clear();
        QTemporaryDir klasor;
        QVERIFY(dosyadanOkut(w.get(), klasor.filePath(QStringLiteral("sayim.txt")), "8690001\r\n"));
        const QStringList mesajlar = gorulen();
        QCOMPARE(mesajlar.size(), 2);
        QCOMPARE(mesajlar.first(), QStringLiteral("dosyaac:"));
        QVERIFY2(mesajlar.last().contains(QStringLiteral("stoktanim"), Qt::CaseInsensitive), qPrintable(mesajlar.join(u'|')));
        QVERIFY(!w->sayim().satirlar[0].gercek);
        QVERIFY(!w->degisiklikVar());
    }

    // The opener entry makes the window in its closed state with the date.
    void openerEntry()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayim o(tdb->connection(), tdb->connectionText());
        stock::registerOpeners(o.f.c.table());
        QPointer<QWidget> p = o.f.c.table().depoduzeltme.yeniFisAc(QDate(2026, 11, 30));
        auto* w = qobject_cast<Tdepoduzeltmefrm*>(p.data());
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), s("Yeni Depo Düzeltme/Sayım Fişi"));
        QCOMPARE(w->tarihEdit->date(), QDate(2026, 11, 30));
        QVERIFY(w->grid->isHidden());
        QVERIFY(w->butonPaneli->isHidden());
        QTest::keyClick(w->evrakNoEdit, Qt::Key_F5);
        QVERIFY(gorulen().isEmpty());
        delete w;
    }

    void screenshot()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Sayim o(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoduzeltmefrm> w(o.pencere());
        w->evrakNoEdit->setText(QStringLiteral("SAY-2026"));
        w->aciklamaEdit->setText(s("Yıl sonu sayımı"));
        yaz(w.get(), QStringLiteral("S1=12.5;S2=0"), SayimModeli::Gercek);
        yaz(w.get(), QStringLiteral("S1=1234.5678"), SayimModeli::Fiyat);
        QVERIFY(pencere::ekranGoruntusu(*w, "depoduzeltmefrm"));
    }
};

QTEST_MAIN(TestDepoduzeltmefrm)
#include "test_depoduzeltmefrm.moc"
