// The warehouse slip window offscreen on the run's engine, answered through the dialog seam:
// a transfer of 5 end to end, the save checks as one table, the lock with its blink, delete and
// stepping, line entry (merging, units, refusals, the package dialog, moving a line back),
// barcode mode with its scan codes, printing through recording entries, the close question
// with the caller's refresh, separate histories of two windows, and the screenshots.
#include "stock/depoarasihareket2frm.h"
#include "stock/log1frm.h"

#include "bind_scm.h"
#include "depo_ornekleri.h"
#include "kart_ornekleri.h"
#include "pencere_testi.h"

#include "yerel_dialog_sonuclari.h"

#include "dbupdate/firm_test_database.h"
#include "grid/grid_view.h"
#include "scm/dialog_sonuclari.h"
#include "testsupport/text_recorder.h"
#include "ui/dialog_seam.h"

#include "uretim_test_ortami.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>

using depoornek::s;
using stock::Tdepoarasihareket2frm;
using ui::DialogSeam;

namespace {

QStringList gorulen() { return openertest::shownDialogs(); }

// The firm of the window tests: warehouses A and B, card S1 (unit 2 KOLI with divisor 12),
// S2 (multiplier 12), S3 packaged with threshold 12 and a fixed barcode of 30, S4 with a fixed
// barcode of 6; every right of the slips.
struct Depolar : depoornek::DepoFirmasi {
    qint64 s1, s2, s3, s4;
    int sesler = 0;
    Depolar(db::Connection& c, const QString& text) : DepoFirmasi(c, text, {"HAR_D0", "HAR_D1", "HAR_D2"})
    {
        db::Connection& d = f.baglanti();
        depoornek::Kart k1(QStringLiteral("S1"));
        k1.bolen2 = 12;
        s1 = depoornek::kart(d, k1);
        depoornek::Kart k2(QStringLiteral("S2"));
        k2.carpan2 = 12;
        s2 = depoornek::kart(d, k2);
        depoornek::Kart k3(QStringLiteral("S3"));
        k3.ambalajli = true;
        k3.esikVar = true;
        k3.esik1 = 12;
        k3.barkod1 = QStringLiteral("8690030");
        k3.barkod2 = QStringLiteral("8690005");
        k3.barkodMiktar = 30;
        s3 = depoornek::kart(d, k3);
        d.exec(QStringLiteral("UPDATE stoktanim SET BARKOD2MIKTAR=5, AMBALAJBIRIMESIK2=12 WHERE ID=?"), {s3});
        depoornek::Kart k4(QStringLiteral("S4"));
        k4.barkod1 = QStringLiteral("8690006");
        k4.barkodMiktar = 6;
        s4 = depoornek::kart(d, k4);
        f.c.context->hataSesi = [this] { ++sesler; };
    }
    qint64 sayi(const QString& sql) { return depoornek::sayi(db(), sql); }

    // A window of kind `tur` with its warehouses chosen and its lines area open.
    Tdepoarasihareket2frm* acik(int tur)
    {
        auto* w = new Tdepoarasihareket2frm(db());
        w->yeniFisAc(tur, QDate::currentDate());
        w->depoAta(1, a);
        if (tur == 0)
            w->depoAta(2, b);
        if (!w->kalemGirisiBaslat())
            qWarning("lines did not start");
        return w;
    }
};

void satirEkle(Tdepoarasihareket2frm* w, qint64 stok, const QString& miktar, int birimSirasi = 0)
{
    w->stokAta(stok);
    w->birimCombo->setCurrentIndex(birimSirasi);
    w->miktarEdit->setText(miktar);
    w->kalemOnayla();
}

} // namespace

class TestDepoarasihareket2frm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    // A transfer of 5 from A to B, from the closed state to the reopened slip.
    void transferOfFive()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        auto* w = new Tdepoarasihareket2frm(d.db());
        w->yeniFisAc(0, QDate(2026, 12, 17));
        QCOMPARE(w->windowTitle(), s("Yeni Depolar Arası Hareket Fişi"));
        QVERIFY(!w->acik());
        QVERIFY(w->kalemPaneli->isHidden());
        QCOMPARE(w->depo1Etiket->text(), QStringLiteral("Kaynak Depo"));
        QVERIFY(!w->depo2Panel->isHidden());
        w->depoAta(1, d.a);
        w->depoAta(2, d.b);
        QVERIFY(w->kalemGirisiBaslat());
        QCOMPARE(w->windowTitle(), s("A DEPO [Yeni Depolar Arası Hareket Fişi]"));
        w->evrakNoEdit->setText(QStringLiteral("E-5"));
        satirEkle(w, d.s1, QStringLiteral("5"));
        QCOMPARE(gorulen().last(), s("bilgi2:Hareket Tamamlandı"));
        QVERIFY(w->fisKaydet());
        QCOMPARE(gorulen().last(), s("bilgi2:Depo hareket fişi kaydedildi"));
        QCOMPARE(w->windowTitle(), s("A DEPO [Depolar Arası Hareket Fişi]"));
        const qint64 no = w->fis().fisNo;
        QCOMPARE(depoornek::satirlar(d.db(), QStringLiteral("SELECT ISLEMTIPI,KILITLI,KKULLANICI,EVRAKNO FROM depolararasihareket")),
                 QStringList{QStringLiteral("ISLEMTIPI=0|KILITLI=0|KKULLANICI=ahmet|EVRAKNO=E-5")});
        QCOMPARE(depoornek::satirlar(d.db(), QStringLiteral("SELECT DEPOID,GC,CIKANMIKTAR,GIRENMIKTAR,TIP FROM stokhareket ORDER BY ID")),
                 (QStringList{s("DEPOID=%1|GC=Çıkış|CIKANMIKTAR=5|GIRENMIKTAR=0|TIP=D0").arg(d.a),
                              s("DEPOID=%1|GC=Giriş|CIKANMIKTAR=0|GIRENMIKTAR=5|TIP=D0").arg(d.b)}));
        QCOMPARE(d.sayi(QStringLiteral("SELECT COUNT(*) FROM barkodhareketdetay")), 1);
        delete w;

        auto* geri = new Tdepoarasihareket2frm(d.db());
        QVERIFY(geri->fisAc(no, 0));
        QCOMPARE(geri->fis().kalemler.size(), 1);
        QCOMPARE(geri->kalemModeli()->text(0, QStringLiteral("MIKTAR2")), QStringLiteral("5"));
        QCOMPARE(geri->evrakNoEdit->text(), QStringLiteral("E-5"));
        QCOMPARE(geri->depo2Isim->text(), QStringLiteral("B DEPO"));
        QVERIFY(!geri->degisiklikVar());
        delete geri;
    }

    // The captions and panels of the three kinds.
    // A warehouse code that is not found, or typed and left by Tab without a look-up, gives way
    // to the warehouse the slip keeps: the field shows the warehouse the save stores to.
    void warehouseFieldShowsKeptWarehouse_data()
    {
        QTest::addColumn<int>("hangi");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<int>("tus"); // Enter looks the code up (picker cancelled); Tab leaves; F5 saves
        QTest::newRow("source, unknown code, Enter") << 1 << s("YOK") << int(Qt::Key_Return);
        QTest::newRow("target, Turkish unknown code, Enter") << 2 << s("çay") << int(Qt::Key_Return);
        QTest::newRow("source, the other code, Tab") << 1 << s("B") << int(Qt::Key_Tab);
        QTest::newRow("target, unknown code, Tab") << 2 << s("YOK") << int(Qt::Key_Tab);
        QTest::newRow("source, the other code, F5 in the field") << 1 << s("B") << int(Qt::Key_F5);
    }
    void warehouseFieldShowsKeptWarehouse()
    {
        QFETCH(int, hangi);
        QFETCH(QString, yazilan);
        QFETCH(int, tus);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        scm_ayar_adoconn(&d.db()); // the picker lists from the firm's database
        const auto baglantiBirak = qScopeGuard([] { scm_ayar_adoconn(nullptr); });
        std::unique_ptr<Tdepoarasihareket2frm> w(d.acik(0));
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        satirEkle(w.get(), d.s1, QStringLiteral("12,5"));
        QLineEdit* alan = hangi == 1 ? w->depo1Edit : w->depo2Edit;
        alan->setFocus();
        alan->selectAll();
        pencere::harfleriYaz(yazilan);
        if (tus == Qt::Key_Return)
            DialogSeam::instance().queueResult(scm::kRed, {}, {}, s("sec"));
        QTest::keyClick(alan, Qt::Key(tus));
        if (tus != Qt::Key_F5)
            QVERIFY(w->fisKaydet());
        QCOMPARE(w->depo1Edit->text(), s("A"));
        QCOMPARE(w->depo1Isim->text(), s("A DEPO"));
        QCOMPARE(w->depo2Edit->text(), s("B"));
        QVERIFY(w->fis().fisNo > 0);
        QCOMPARE(depoornek::satirlar(d.db(), s("SELECT DEPOID,GC,MIKTAR FROM stokhareket ORDER BY ID")),
                 (QStringList{s("DEPOID=%1|GC=Çıkış|MIKTAR=12.5").arg(d.a), s("DEPOID=%1|GC=Giriş|MIKTAR=12.5").arg(d.b)}));
    }

    void kinds_data()
    {
        QTest::addColumn<int>("tur");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<bool>("ikinci");
        QTest::newRow("transfer") << 0 << s("Yeni Depolar Arası Hareket Fişi") << "Kaynak Depo" << true;
        QTest::newRow("entry") << 1 << s("Yeni Depo Giriş Fişi") << s("Giriş Deposu") << false;
        QTest::newRow("exit") << 2 << s("Yeni Depo Çıkış Fişi") << s("Çıkış Deposu") << false;
    }
    void kinds()
    {
        QFETCH(int, tur);
        QFETCH(QString, baslik);
        QFETCH(QString, etiket);
        QFETCH(bool, ikinci);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        Tdepoarasihareket2frm w(d.db());
        w.yeniFisAc(tur, QDate::currentDate());
        QCOMPARE(w.windowTitle(), baslik);
        QCOMPARE(w.depo1Etiket->text(), etiket);
        QCOMPARE(!w.depo2Panel->isHidden(), ikinci);
        QCOMPARE(w.yetkiKodu(), QStringLiteral("D%1").arg(tur));
        // Before a warehouse is chosen the fields sit at the top and the buttons at the bottom.
        w.resize(820, 600);
        QVERIFY(pencere::ekranGoruntusu(w, qPrintable(QStringLiteral("depoarasihareket2frm_kapali_%1").arg(tur))));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QWidget* sonAlan = ikinci ? w.depo2Panel : static_cast<QWidget*>(w.depo1Edit);
        QVERIFY2(sonAlan->mapTo(&w, QPoint(0, sonAlan->height())).y() < 150, "fields from the top");
        for (const QPushButton* b : w.findChildren<QPushButton*>())
            if (b->isVisible())
                QVERIFY2(b->mapTo(&w, QPoint(0, 0)).y() > w.height() - 60, qPrintable(b->text()));
    }

    // A stored slip opened in a new window (the slip list, a report's record) shows the panels
    // of its own kind, as a new slip of that kind does.
    void storedSlipShowsItsKind_data() { kinds_data(); }
    void storedSlipShowsItsKind()
    {
        QFETCH(int, tur);
        QFETCH(QString, etiket);
        QFETCH(bool, ikinci);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        qint64 no = 0;
        {
            std::unique_ptr<Tdepoarasihareket2frm> w(d.acik(tur));
            satirEkle(w.get(), d.s1, QStringLiteral("1"));
            QVERIFY(w->fisKaydet());
            no = w->fis().fisNo;
        }
        Tdepoarasihareket2frm w(d.db());
        QVERIFY(w.fisAc(no, 0));
        QCOMPARE(w.depo1Etiket->text(), etiket);
        QCOMPARE(!w.depo2Panel->isHidden(), ikinci);
        QCOMPARE(w.depo1Isim->text(), QStringLiteral("A DEPO"));
    }

    // The save checks in their order, each refusing with its message and writing nothing.
    void checks_data()
    {
        QTest::addColumn<int>("tur");
        QTest::addColumn<int>("durum"); // 0 no first warehouse, 1 no second, 2 same, 3 no lines, 4 locked, 5 no right
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("no source") << 0 << 0 << s("hata2:Kaynak depo seçili değil");
        QTest::newRow("no target") << 0 << 1 << s("hata2:Hedef depo seçili değil");
        QTest::newRow("same") << 0 << 2 << s("hata:Kaynak depo ve hedef depo aynı olamaz");
        QTest::newRow("no lines") << 1 << 3 << s("hata:Henüz bir giriş yapmadınız, bu şekilde kaydedilemez");
        QTest::newRow("locked") << 2 << 4 << s("hata:Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş");
        QTest::newRow("right D0") << 0 << 5 << QString();
        QTest::newRow("right D1") << 1 << 5 << QString();
        QTest::newRow("right D2") << 2 << 5 << QString();
    }
    void checks()
    {
        QFETCH(int, tur);
        QFETCH(int, durum);
        QFETCH(QString, mesaj);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoarasihareket2frm> w(d.acik(tur));
        satirEkle(w.get(), d.s1, QStringLiteral("1"));
        if (durum == 4) {
            w->kilitDegistir();
            QVERIFY(w->fisKaydet());
            w->kalemlerDegisti();
        }
        const qint64 satirlar = d.sayi(QStringLiteral("SELECT COUNT(*) FROM stokhareket"));
        DialogSeam::instance().clear();
        switch (durum) {
        case 0: w->fis().birinciDepo = 0; break;
        case 1: w->fis().ikinciDepo = 0; break;
        case 2: w->fis().ikinciDepo = d.a; break;
        case 3: w->fis().kalemler.clear(); break;
        case 5: d.f.c.set(QStringLiteral("HAR_D%1").arg(tur), QStringLiteral("X")); break;
        default: break;
        }
        const int kalemSayisi = int(w->fis().kalemler.size());
        QVERIFY(!w->fisKaydet());
        if (!mesaj.isEmpty())
            QCOMPARE(gorulen(), QStringList{mesaj});
        QCOMPARE(d.sayi(QStringLiteral("SELECT COUNT(*) FROM stokhareket")), satirlar);
        QCOMPARE(int(w->fis().kalemler.size()), kalemSayisi);
        QCOMPARE(d.sayi(QStringLiteral("SELECT COUNT(*) FROM log")), 0);
        if (durum == 5) {
            // Only the kind's own code is asked: the other codes refused, the save goes through.
            for (int k = 0; k <= 2; ++k)
                d.f.c.set(QStringLiteral("HAR_D%1").arg(k), k == tur ? QStringLiteral("111111") : QStringLiteral("X"));
            QVERIFY(w->fisKaydet());
        }
    }

    // KISITLAMA_EKSISTOK in the window: "2" answered No keeps an exit above the balance unsaved.
    void negativeStockAsks()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        d.f.c.set(QStringLiteral("KISITLAMA_EKSISTOK"), QStringLiteral("2"));
        depoornek::hareket(d.db(), d.s1, d.a, 4, 0);
        std::unique_ptr<Tdepoarasihareket2frm> w(d.acik(2));
        satirEkle(w.get(), d.s1, QStringLiteral("3"));
        satirEkle(w.get(), d.s1, QStringLiteral("12"), 1); // 12 KOLI = 1, together 4: exactly the balance
        QCOMPARE(w->fis().kalemler.size(), 2);
        DialogSeam::instance().clear();
        QVERIFY(w->fisKaydet());
        QVERIFY(!gorulen().join(u' ').contains(QStringLiteral("onay:")));
        satirEkle(w.get(), d.s1, QStringLiteral("1"));
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayHayir);
        QVERIFY(!w->fisKaydet());
        QCOMPARE(gorulen().first().section(u':', 0, 0), QStringLiteral("onay"));
        QCOMPARE(d.sayi(QStringLiteral("SELECT SUM(CIKANMIKTAR) FROM stokhareket WHERE DFISNO IS NOT NULL")), 4);
    }

    // The day limit also holds for the date a saved slip is moved to: opened again and moved back
    // 30 days past a limit of 3, F5 is refused and the stored slip keeps its date. Only the stored
    // date was checked, so any slip could be moved into a closed period. A date within the limit
    // is saved.
    void dayLimitOnTheDateMovedTo()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoarasihareket2frm> w(d.acik(1));
        satirEkle(w.get(), d.s1, QStringLiteral("2"));
        QVERIFY(w->fisKaydet());
        const qint64 no = w->fis().fisNo;
        d.f.c.set(QStringLiteral("SURELIYETKIGUN"), QStringLiteral("3"));
        const auto kayitliTarih = [&d, no] {
            return d.db().scalar(QStringLiteral("SELECT TARIH FROM depolararasihareket WHERE FISNO=?"), {no}).toDateTime().date();
        };
        Tdepoarasihareket2frm geri(d.db());
        QVERIFY(geri.fisAc(no, 0));
        geri.tarihEdit->setDate(QDate::currentDate().addDays(-30));
        DialogSeam::instance().clear();
        QVERIFY(!geri.fisKaydet());
        QCOMPARE(kayitliTarih(), QDate::currentDate());
        geri.tarihEdit->setDate(QDate::currentDate().addDays(-1));
        QVERIFY(geri.fisKaydet());
        QCOMPARE(kayitliTarih(), QDate::currentDate().addDays(-1));
    }

    // A slip another user locked after this window loaded it can be neither saved nor deleted
    // from here: the stored lock is read when the save or the delete writes. The save wrote
    // this window's lines and its unlocked flag over the lock; the delete removed the slip.
    void lockedByAnotherUserMeanwhile()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        qint64 no = 0;
        {
            std::unique_ptr<Tdepoarasihareket2frm> w(d.acik(1));
            satirEkle(w.get(), d.s1, QStringLiteral("2"));
            QVERIFY(w->fisKaydet());
            no = w->fis().fisNo;
        }
        Tdepoarasihareket2frm benim(d.db());
        QVERIFY(benim.fisAc(no, 0));
        {
            Tdepoarasihareket2frm oteki(d.db());
            QVERIFY(oteki.fisAc(no, 0));
            QVERIFY(oteki.kilitDegistir());
            QVERIFY(oteki.fisKaydet());
        }
        satirEkle(&benim, d.s2, QStringLiteral("7"));
        const QString kilitli = s("hata:Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş");
        DialogSeam::instance().clear();
        QVERIFY(!benim.fisKaydet());
        QCOMPARE(gorulen(), QStringList{kilitli});
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(!benim.fisSil());
        QCOMPARE(gorulen().last(), kilitli);
        QCOMPARE(depoornek::satirlar(d.db(), QStringLiteral("SELECT KILITLI FROM depolararasihareket WHERE FISNO=?"), {no}),
                 QStringList{QStringLiteral("KILITLI=1")});
        QCOMPARE(depoornek::satirlar(d.db(), QStringLiteral("SELECT STOKID,MIKTAR FROM stokhareket WHERE DFISNO=?"), {no}),
                 QStringList{QStringLiteral("STOKID=%1|MIKTAR=2").arg(d.s1)});
    }

    // Lock: the notice, the blink until saved, steady after, no delete; unlocked and saved: 0.
    void lockBlinkAndUnlock()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoarasihareket2frm> w(d.acik(1));
        satirEkle(w.get(), d.s1, QStringLiteral("2"));
        w->kilitZamanlayici->stop();
        QVERIFY(w->kilitDegistir());
        QCOMPARE(gorulen().last(), s("bilgi2:Evrak Kilitlendi. Kayıt İşlemiyle Onaylanacak"));
        QList<bool> gorunum;
        for (int i = 0; i < 4; ++i) {
            w->kilitGoster();
            gorunum << !w->kilitResmi->isHidden();
        }
        QCOMPARE(gorunum, (QList<bool>{true, false, true, false}));
        QVERIFY(w->fisKaydet());
        QCOMPARE(d.sayi(QStringLiteral("SELECT KILITLI FROM depolararasihareket")), 1);
        gorunum.clear();
        for (int i = 0; i < 3; ++i) {
            w->kilitGoster();
            gorunum << !w->kilitResmi->isHidden();
        }
        QCOMPARE(gorunum, (QList<bool>{true, true, true}));
        DialogSeam::instance().clear();
        QVERIFY(!w->fisSil());
        QCOMPARE(gorulen(), QStringList{s("hata:Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş")});
        QVERIFY(w->kilitDegistir());
        QCOMPARE(gorulen().last(), s("bilgi2:Evrak Kilidi Açıldı. Kayıt İşlemiyle Onaylanacak"));
        w->kilitGoster();
        QVERIFY(w->kilitResmi->isHidden());
        QVERIFY(w->fisKaydet());
        QCOMPARE(d.sayi(QStringLiteral("SELECT KILITLI FROM depolararasihareket")), 0);
        QCOMPARE(d.sayi(QStringLiteral("SELECT COUNT(*) FROM log WHERE TIP=201")), 1);
    }

    // The day limit also holds for the date a saved slip is moved to: opened again and moved
    // back 30 days past a limit of 3, F5 is refused and the stored slip and its rows keep their
    // date, as a new slip of that date is refused. Only the stored date was checked, so any
    // slip could be moved into a closed period. A date within the limit is saved.
    void dayLimitStoredRowsKeepTheirDate()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        qint64 no = 0;
        {
            std::unique_ptr<Tdepoarasihareket2frm> w(d.acik(1));
            satirEkle(w.get(), d.s1, QStringLiteral("2"));
            QVERIFY(w->fisKaydet());
            no = w->fis().fisNo;
        }
        d.f.c.set(QStringLiteral("SURELIYETKIGUN"), QStringLiteral("3"));
        const auto tarihler = [&d, no] {
            return QList<QDate>{
                d.db().scalar(QStringLiteral("SELECT TARIH FROM depolararasihareket WHERE FISNO=?"), {no}).toDateTime().date(),
                d.db().scalar(QStringLiteral("SELECT MIN(TARIH) FROM stokhareket WHERE DFISNO=?"), {no}).toDateTime().date()};
        };
        auto* w = new Tdepoarasihareket2frm(d.db());
        const auto kapat = qScopeGuard([w] { delete w; });
        QVERIFY(w->fisAc(no, 0));
        w->tarihEdit->setDate(QDate::currentDate().addDays(-30));
        DialogSeam::instance().clear();
        QVERIFY(!w->fisKaydet());
        QVERIFY(!gorulen().contains(s("bilgi2:Depo hareket fişi kaydedildi")));
        QCOMPARE(tarihler(), (QList<QDate>{QDate::currentDate(), QDate::currentDate()}));
        w->tarihEdit->setDate(QDate::currentDate().addDays(-1));
        QVERIFY(w->fisKaydet());
        QCOMPARE(tarihler(), (QList<QDate>{QDate::currentDate().addDays(-1), QDate::currentDate().addDays(-1)}));
    }

    // Delete asks, takes rows, history and header, and leaves the closed state; stepping.
    void deleteAndStepping()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        QList<qint64> no;
        for (int i = 0; i < 3; ++i) {
            std::unique_ptr<Tdepoarasihareket2frm> w(d.acik(1));
            satirEkle(w.get(), d.s1, QString::number(i + 1));
            QVERIFY(w->fisKaydet());
            no << w->fis().fisNo;
        }
        std::unique_ptr<Tdepoarasihareket2frm> w(d.acik(1));
        DialogSeam::instance().clear();
        QVERIFY(w->adim(false)); // back on a new slip: the latest of the kind
        QCOMPARE(w->fis().fisNo, no[2]);
        QVERIFY(w->adim(false));
        QVERIFY(w->adim(false));
        QCOMPARE(w->fis().fisNo, no[0]);
        QVERIFY(!w->adim(false));
        QCOMPARE(gorulen().last(), s("hata2:Bu geriye doğru son evrak"));
        QVERIFY(w->adim(true));
        QCOMPARE(w->fis().fisNo, no[1]);

        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayHayir);
        QVERIFY(!w->fisSil());
        QCOMPARE(gorulen(), QStringList{s("onay:Fişi silinecek, fiş kalemlerinden kaynaklanan tüm stok hareketleri geri alınacak, emin misiniz?")});
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w->fisSil());
        QCOMPARE(gorulen().last(), s("bilgi2:Depo Hareket Fişi Silindi"));
        QVERIFY(!w->acik());
        QCOMPARE(d.sayi(QStringLiteral("SELECT COUNT(*) FROM depolararasihareket")), 2);
        QCOMPARE(d.sayi(QStringLiteral("SELECT COUNT(*) FROM stokhareket WHERE DFISNO=%1").arg(no[1])), 0);
        QCOMPARE(d.sayi(QStringLiteral("SELECT COUNT(*) FROM barkodhareketdetay WHERE DFISNO=%1").arg(no[1])), 0);
        DialogSeam::instance().clear();
        QVERIFY(!w->fisSil());
        QCOMPARE(gorulen(), QStringList{s("hata:Fiş Bulunamadı!")});
    }

    // Lines: merging, the units' factors, the refusals, the package dialog, moving back, delete.
    void lineEntry()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoarasihareket2frm> w(d.acik(1));
        satirEkle(w.get(), d.s1, QStringLiteral("3"));
        satirEkle(w.get(), d.s1, QStringLiteral("2"));
        satirEkle(w.get(), d.s1, QStringLiteral("24"), 1); // divisor 12: 2 in the main unit
        satirEkle(w.get(), d.s2, QStringLiteral("2"), 1);  // multiplier 12: 24
        const auto &k = w->fis().kalemler;
        QCOMPARE(k.size(), 3);
        QCOMPARE(k[0].miktar, 5.0);
        QCOMPARE(k[1].birim2, QStringLiteral("KOLI"));
        QCOMPARE(k[1].miktar, 2.0);
        QCOMPARE(k[2].miktar, 24.0);
        QCOMPARE(w->fis().gecmis.size(), 4);
        QStringList toplam;
        for (int i = 0; i < w->birim2Toplam->count(); ++i)
            toplam << w->birim2Toplam->item(i)->text();
        QCOMPARE(toplam.size(), 2);
        QVERIFY(w->sonKalemEtiket->text().startsWith(QStringLiteral("S2-S2 ISIM 2 (KOLI)")));

        // Refusals add nothing.
        const QList<QPair<QString, QString>> hatalar{{QStringLiteral("0"), s("hata2:Belirtilen miktar geçersiz")},
                                                     {QStringLiteral("abc"), s("hata:Geçersiz sayı")},
                                                     {QStringLiteral("-1"), s("hata2:Belirtilen miktar geçersiz")}};
        for (const auto& [miktar, mesaj] : hatalar) {
            DialogSeam::instance().clear();
            w->stokAta(d.s1);
            w->miktarEdit->setText(miktar);
            QVERIFY(!w->kalemOnayla());
            QCOMPARE(gorulen(), QStringList{mesaj});
        }
        QCOMPARE(w->fis().kalemler.size(), 3);

        // The package dialog: cancelled adds nothing; confirmed with the second package unit.
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(core::kIptal, {}, {}, QLatin1String(core::yerel::ikincibirim));
        w->stokAta(d.s3);
        w->miktarEdit->setText(QStringLiteral("30"));
        QVERIFY(!w->kalemOnayla());
        QCOMPARE(w->fis().kalemler.size(), 3);
        QCOMPARE(gorulen().first().section(u':', 0, 0), QLatin1String(core::yerel::ikincibirim));
        DialogSeam::instance().queueResult(core::kTamam,
                                           QVariantMap{{QStringLiteral("birimcombo"), 1}, {QStringLiteral("miktaredit"), QStringLiteral("3")}},
                                           {}, QLatin1String(core::yerel::ikincibirim));
        w->miktarEdit->setText(QStringLiteral("30"));
        QVERIFY(w->kalemOnayla());
        QCOMPARE(k.size(), 4);
        QCOMPARE(k[3].birimAmbalaj, QStringLiteral("KASA"));
        QCOMPARE(k[3].miktarAmbalaj, 3.0);

        // Moved back: the fields take the line, which leaves the table; Enter merges it again.
        QVERIFY(w->kalemiDuzeltmeyeTasi(1));
        QCOMPARE(k.size(), 3);
        QCOMPARE(w->birimCombo->currentText(), QStringLiteral("KOLI"));
        QCOMPARE(w->miktarEdit->text(), QStringLiteral("24"));
        // A second line moved back while this one waits is refused: it took this one's place.
        DialogSeam::instance().clear();
        QVERIFY(!w->kalemiDuzeltmeyeTasi(0));
        QCOMPARE(gorulen(), QStringList{s("hata:Düzeltme alanlarına taşınan kalem henüz kaydedilmedi. Önce kalemi Enter ile kaydedin.")});
        QCOMPARE(k.size(), 3);
        QCOMPARE(w->miktarEdit->text(), QStringLiteral("24"));
        QVERIFY(w->kalemOnayla());
        QCOMPARE(k.size(), 4);
        QCOMPARE(k.last().id, 5);
        QCOMPARE(w->fis().gecmis.size(), 6); // moving back changes no history; its re-entry adds one
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w->kalemiSil(0));
        QCOMPARE(gorulen(), QStringList{s("onay:Evrak kalemi silinecek. Emin misiniz?")});
        QCOMPARE(k.size(), 3);
        QVERIFY(w->degisiklikVar());
        w->fis().kalemler.clear();
        DialogSeam::instance().clear();
        QVERIFY(!w->kalemiSil(0));
        QVERIFY(!w->kalemiDuzeltmeyeTasi(0));
        QCOMPARE(gorulen(), (QStringList{s("hata2:Giriş seçilmedi ya da liste boş"), s("hata2:Giriş Seçilmedi ya da Liste Boş")}));
    }

    // A line stored in the main unit comes back in the main unit after the card renamed it:
    // its quantity counts the same under any name. A second unit no longer in use is still
    // refused, and the save keeps both lines with their quantities.
    void moveBackAfterMainUnitRenamed()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoarasihareket2frm> w(d.acik(1));
        satirEkle(w.get(), d.s2, QStringLiteral("7"));
        satirEkle(w.get(), d.s2, QStringLiteral("2"), 1); // 2 KOLI of 12
        QVERIFY(w->fisKaydet());
        const qint64 no = w->fis().fisNo;
        const QString eski = d.db().query(QStringLiteral("SELECT BIRIM FROM stoktanim WHERE ID=?"), {d.s2}).text(QStringLiteral("BIRIM"));
        QVERIFY(d.db().exec(QStringLiteral("UPDATE stoktanim SET BIRIM=?, BIRIM2KULLANILIYOR=0 WHERE ID=?"),
                            {s("ÇİFT"), d.s2}));
        std::unique_ptr<Tdepoarasihareket2frm> geri(new Tdepoarasihareket2frm(d.db()));
        QVERIFY(geri->fisAc(no, 0));
        const int anaSatir = geri->fis().kalemler[0].birim2 == eski ? 0 : 1;
        DialogSeam::instance().clear();
        QVERIFY(geri->kalemiDuzeltmeyeTasi(anaSatir));
        QCOMPARE(gorulen(), QStringList{});
        QCOMPARE(geri->birimCombo->currentIndex(), 0);
        QCOMPARE(geri->birimCombo->currentText(), s("ÇİFT"));
        QCOMPARE(geri->miktarEdit->text(), QStringLiteral("7"));
        QVERIFY(geri->kalemOnayla());
        QCOMPARE(gorulen(), QStringList{s("bilgi2:Hareket Tamamlandı")});
        DialogSeam::instance().clear();
        QVERIFY(!geri->kalemiDuzeltmeyeTasi(0)); // the KOLI line
        QCOMPARE(gorulen(), QStringList{s("hata2:Kalemin birimi (KOLI) stok kartında kullanılmıyor, kalem düzeltilemez")});
        QVERIFY(geri->fisKaydet());
        const db::Dataset r = d.db().query(QStringLiteral("SELECT BIRIM2,MIKTAR2,MIKTAR FROM stokhareket WHERE DFISNO=? "
                                                          "ORDER BY MIKTAR"),
                                           {no});
        QCOMPARE(r.recordCount(), 2);
        QCOMPARE(r.text(QStringLiteral("BIRIM2")), s("ÇİFT"));
        QCOMPARE(r.number(QStringLiteral("MIKTAR2")), 7.0);
        QCOMPARE(r.number(QStringLiteral("MIKTAR")), 7.0);
        const db::Dataset koli = d.db().query(QStringLiteral("SELECT BIRIM2,MIKTAR FROM stokhareket WHERE DFISNO=? AND MIKTAR>7"), {no});
        QCOMPARE(koli.recordCount(), 1);
        QCOMPARE(koli.text(QStringLiteral("BIRIM2")), QStringLiteral("KOLI"));
        QCOMPARE(koli.number(QStringLiteral("MIKTAR")), 24.0);
    }

    // A stored line whose unit the card no longer uses cannot be moved back for correction:
    // the unit list lacks it, and the quantity taken back in the main unit came in again as 2
    // pieces where 2 boxes of 12 were stored. The line stays, and a save keeps its rows.
    void moveBackOfUnitNoLongerInUse()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoarasihareket2frm> w(d.acik(1));
        satirEkle(w.get(), d.s2, QStringLiteral("2"), 1); // 2 KOLI of 12
        QVERIFY(w->fisKaydet());
        const qint64 no = w->fis().fisNo;
        QVERIFY(d.db().exec(QStringLiteral("UPDATE stoktanim SET BIRIM2KULLANILIYOR=0 WHERE ID=?"), {d.s2}));
        std::unique_ptr<Tdepoarasihareket2frm> geri(new Tdepoarasihareket2frm(d.db()));
        QVERIFY(geri->fisAc(no, 0));
        DialogSeam::instance().clear();
        QVERIFY(!geri->kalemiDuzeltmeyeTasi(0));
        QCOMPARE(gorulen(), QStringList{s("hata2:Kalemin birimi (KOLI) stok kartında kullanılmıyor, kalem düzeltilemez")});
        QCOMPARE(geri->fis().kalemler.size(), 1);
        QVERIFY(geri->stokKodEdit->text().isEmpty());
        geri->kalemOnayla(); // Enter on the emptied entry row adds nothing
        QVERIFY(geri->fisKaydet());
        const db::Dataset r = d.db().query(QStringLiteral("SELECT BIRIM2,MIKTAR2,MIKTAR FROM stokhareket WHERE DFISNO=?"), {no});
        QCOMPARE(r.recordCount(), 1);
        QCOMPARE(r.text(QStringLiteral("BIRIM2")), QStringLiteral("KOLI"));
        QCOMPARE(r.number(QStringLiteral("MIKTAR2")), 2.0);
        QCOMPARE(r.number(QStringLiteral("MIKTAR")), 24.0);
    }

    // F5 while a line moved back for correction waits in the entry fields is refused with its
    // message: the save stored the slip without that line. Enter adds it back ("12,5" typed in
    // its place) and the next save stores it.
    void saveRefusedWhileMovedLineWaits()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoarasihareket2frm> w(d.acik(1));
        satirEkle(w.get(), d.s1, QStringLiteral("2"));
        satirEkle(w.get(), d.s2, QStringLiteral("3"));
        QVERIFY(w->fisKaydet());
        const qint64 no = w->fis().fisNo;
        const QString satirlar = QStringLiteral("SELECT COUNT(*) FROM stokhareket WHERE DFISNO=%1").arg(no);
        QCOMPARE(d.sayi(satirlar), 2);
        QVERIFY(w->kalemiDuzeltmeyeTasi(1));
        DialogSeam::instance().clear();
        QVERIFY(!w->fisKaydet());
        QCOMPARE(gorulen(), QStringList{s("hata:Düzeltme alanlarına taşınan kalem henüz kaydedilmedi. Önce kalemi Enter ile kaydedin.")});
        QCOMPARE(d.sayi(satirlar), 2);
        w->miktarEdit->setText(QStringLiteral("12,5"));
        QVERIFY(w->kalemOnayla());
        QVERIFY(w->fisKaydet());
        const db::Dataset r = d.db().query(QStringLiteral("SELECT MIKTAR2 FROM stokhareket WHERE DFISNO=? AND STOKID=?"), {no, d.s2});
        QCOMPARE(r.recordCount(), 1);
        QCOMPARE(r.number(QStringLiteral("MIKTAR2")), 12.5);
        QCOMPARE(d.sayi(satirlar), 2);
    }

    // F5 with a card chosen and a quantity typed but not added with Enter is refused with its
    // message, the focus on the quantity: the save stored the slip without that line and said
    // "Depo hareket fişi kaydedildi". Enter adds it and F5 stores both lines; a card without a
    // quantity, or with "0", is no line and does not hold up the save.
    void saveRefusedWhileTypedLineWaits()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoarasihareket2frm> w(d.acik(1));
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        satirEkle(w.get(), d.s1, QStringLiteral("2"));
        w->stokAta(d.s2);
        w->miktarEdit->setFocus();
        QTest::keyClicks(w->miktarEdit, QStringLiteral("12,5"));
        DialogSeam::instance().clear();
        QTest::keyClick(w->miktarEdit, Qt::Key_F5);
        QCOMPARE(gorulen(), QStringList{s("hata:Giriş satırındaki kalem listeye eklenmedi. Önce satırı Enter ile "
                                          "ekleyin ya da miktarı sıfırlayın.")});
        QCOMPARE(d.sayi(QStringLiteral("SELECT COUNT(*) FROM depolararasihareket")), 0);
        QCOMPARE(QApplication::focusWidget(), w->miktarEdit);
        QTest::keyClick(w->miktarEdit, Qt::Key_Return);
        QCOMPARE(w->fis().kalemler.size(), 2);
        QVERIFY(w->fisKaydet());
        const db::Dataset r = d.db().query(QStringLiteral("SELECT MIKTAR2 FROM stokhareket WHERE DFISNO=? AND STOKID=?"),
                                           {w->fis().fisNo, d.s2});
        QCOMPARE(r.recordCount(), 1);
        QCOMPARE(r.number(QStringLiteral("MIKTAR2")), 12.5);
        for (const QString& miktar : {QString(), QStringLiteral("0")}) {
            w->stokAta(d.s2);
            w->miktarEdit->setText(miktar);
            w->kalemlerDegisti();
            QVERIFY2(w->fisKaydet(), qPrintable(miktar));
        }
    }

    // F9 turns barcode mode on and clears the entry fields: while a line moved back for
    // correction waits there it is refused as F5 is, since the next save deleted the line's
    // stored rows. The line stays in the fields; Enter adds it back and the save stores it.
    void barcodeModeRefusedWhileMovedLineWaits()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoarasihareket2frm> w(d.acik(1));
        satirEkle(w.get(), d.s1, QStringLiteral("2"));
        satirEkle(w.get(), d.s2, QStringLiteral("3"));
        QVERIFY(w->fisKaydet());
        const qint64 no = w->fis().fisNo;
        QVERIFY(w->kalemiDuzeltmeyeTasi(1));
        DialogSeam::instance().clear();
        QTest::keyClick(w->miktarEdit, Qt::Key_F9);
        QCOMPARE(gorulen(), QStringList{s("hata:Düzeltme alanlarına taşınan kalem henüz kaydedilmedi. Önce kalemi Enter ile kaydedin.")});
        QVERIFY(!w->barkodEtiket->isVisible());
        QCOMPARE(w->stokKodEdit->text(), QStringLiteral("S2"));
        QCOMPARE(w->miktarEdit->text(), QStringLiteral("3"));
        QVERIFY(w->kalemOnayla());
        QVERIFY(w->fisKaydet());
        const db::Dataset r = d.db().query(QStringLiteral("SELECT MIKTAR2 FROM stokhareket WHERE DFISNO=? AND STOKID=?"), {no, d.s2});
        QCOMPARE(r.recordCount(), 1);
        QCOMPARE(r.number(QStringLiteral("MIKTAR2")), 3.0);
        QCOMPARE(d.sayi(QStringLiteral("SELECT COUNT(*) FROM stokhareket WHERE DFISNO=%1").arg(no)), 2);
        DialogSeam::instance().clear();
        QTest::keyClick(w->stokKodEdit, Qt::Key_F9); // nothing waits: barcode mode comes on
        QCOMPARE(gorulen(), QStringList{QStringLiteral("bilgi2:Barkod Modu")});
    }

    // A quantity typed with more decimals than the quantity columns keep: the line takes it
    // rounded as they store it, so the slip shown, the rows stored and the slip opened again
    // agree on both engines (the fourth decimal was kept in the window and cut by PostgreSQL).
    void quantityKeptAsStored_data()
    {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<double>("miktar");
        QTest::newRow("1,2345 kept as 1,2345 in the window") << "1,2345" << 1.235;
        QTest::newRow("1.234,5678 grouped") << "1.234,5678" << 1234.568;
        QTest::newRow("12,5 fits") << "12,5" << 12.5;
    }
    void quantityKeptAsStored()
    {
        QFETCH(QString, yazilan);
        QFETCH(double, miktar);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoarasihareket2frm> w(d.acik(0));
        w->stokAta(d.s2);
        w->miktarEdit->setFocus();
        QTest::keyClicks(w->miktarEdit, yazilan);
        QVERIFY(w->kalemOnayla());
        QCOMPARE(w->fis().kalemler.size(), 1);
        QCOMPARE(w->fis().kalemler[0].miktar2, miktar);
        QVERIFY(w->fisKaydet());
        const qint64 no = w->fis().fisNo;
        const QString sql = QStringLiteral("SELECT CAST(MIKTAR2 AS float) AS M FROM stokhareket ORDER BY ID");
        db::Dataset satir = d.db().query(sql);
        QCOMPARE(satir.recordCount(), 2);
        for (satir.first(); !satir.eof(); satir.next())
            QCOMPARE(satir.number(QStringLiteral("M")), miktar);
        std::unique_ptr<Tdepoarasihareket2frm> geri(new Tdepoarasihareket2frm(d.db()));
        QVERIFY(geri->fisAc(no, 0));
        QCOMPARE(geri->fis().kalemler[0].miktar2, miktar);
        QCOMPARE(geri->kalemModeli()->text(0, QStringLiteral("MIKTAR2")), QString::number(miktar, 'g', 12));
    }

    // No card chosen: the line check refuses first.
    void noCardChosen()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoarasihareket2frm> w(d.acik(1));
        DialogSeam::instance().clear();
        w->miktarEdit->setText(QStringLiteral("1"));
        QVERIFY(!w->kalemOnayla());
        QCOMPARE(gorulen(), QStringList{s("hata2:Stok kartı seçili değil")});
        QVERIFY(w->fis().kalemler.isEmpty());
    }

    // Barcode mode: unknown, too short, fixed quantities, the package thresholds, scan codes.
    void scanning()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        openertest::Recorder kayit;
        d.f.c.table().faturayazdirdos.depoFisiYazdirDogrudan = kayit.entry(QStringLiteral("faturayazdirdos.depoFisiYazdirDogrudan"));
        QPointer<Tdepoarasihareket2frm> w = d.acik(1);
        w->barkodModuDegistir();
        QVERIFY(w->barkodModu());
        QCOMPARE(gorulen().last(), QStringLiteral("bilgi2:Barkod Modu"));

        DialogSeam::instance().clear();
        w->barkodIsle(QStringLiteral("3333331")); // empty slip
        QCOMPARE(gorulen(), QStringList{s("hata:Henüz bir giriş yapmadınız, bu şekilde kaydedilemez")});
        QVERIFY(!w.isNull());

        DialogSeam::instance().clear();
        w->barkodIsle(QStringLiteral("999999"));
        QCOMPARE(d.sesler, 1);
        QCOMPARE(gorulen(), QStringList{s("hata2:Barkod Bulunamadı!")});
        QVERIFY(w->fis().kalemler.isEmpty());
        QCOMPARE(w->fis().gecmis.last().stokIsim, QStringLiteral("BARKOD BULUNAMADI (999999)"));
        QCOMPARE(w->fis().gecmis.last().miktar, 0.0);
        DialogSeam::instance().clear();
        w->barkodIsle(QStringLiteral("12"));
        QCOMPARE(gorulen(), QStringList{s("hata2:Barkod Hatalı!")});

        DialogSeam::instance().clear();
        w->barkodIsle(QStringLiteral("8690006")); // fixed 6, no dialog
        QCOMPARE(w->fis().kalemler.size(), 1);
        QCOMPARE(w->fis().kalemler[0].miktar, 6.0);
        QVERIFY(gorulen().isEmpty());
        w->barkodIsle(QStringLiteral("8690030")); // 30 with threshold 12: 2 packages
        w->barkodIsle(QStringLiteral("8690005")); // 5 on the second barcode: 1 package
        const auto& k = w->fis().kalemler;
        QCOMPARE(k.size(), 3);
        QCOMPARE(k[1].birimAmbalaj, QStringLiteral("PAKET"));
        QCOMPARE(k[1].miktarAmbalaj, 2.0);
        QCOMPARE(k[2].birimAmbalaj, QStringLiteral("KASA"));
        QCOMPARE(k[2].miktarAmbalaj, 1.0);

        // The history window shows this window's entries, the unmatched one among them.
        DialogSeam::instance().clear();
        w->gecmisGoster();
        QCOMPARE(DialogSeam::instance().last().details.size(), 4);
        QVERIFY(DialogSeam::instance().last().details.first().contains(QStringLiteral("BARKOD BULUNAMADI (999999)")));

        DialogSeam::instance().clear();
        w->barkodIsle(QStringLiteral("3333332"));
        QTRY_VERIFY(w.isNull());
        QCOMPARE(gorulen(), QStringList{s("bilgi2:Depo hareket fişi kaydedildi")});
        const qint64 no = d.sayi(QStringLiteral("SELECT MAX(FISNO) FROM depolararasihareket"));
        // Save and print: the saved slip is printed at once with group 5's default layout.
        QCOMPARE(kayit.calls, QStringList{QStringLiteral("faturayazdirdos.depoFisiYazdirDogrudan %1 5").arg(no)});
        QCOMPARE(d.sayi(QStringLiteral("SELECT COUNT(*) FROM barkodhareketdetay WHERE STOKID=0")), 1);
    }

    // A scan whose barcode look-up fails in the database shows the engine's message and keeps
    // the slip with its lines, which can still be saved; the error went up through the event
    // loop and ended the program with the unsaved slip.
    void scanLookupFails()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoarasihareket2frm> w(d.acik(1));
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTest::keyClick(w->stokKodEdit, Qt::Key_F9);
        QVERIFY(w->barkodModu());
        QTest::keyClicks(w->stokKodEdit, QStringLiteral("8690006"));
        QTest::keyClick(w->stokKodEdit, Qt::Key_Return);
        QCOMPARE(w->fis().kalemler.size(), 1);
        QVERIFY(d.db().exec(QStringLiteral("DROP TABLE barkod"))); // the extra barcodes' table, read for an unknown code
        DialogSeam::instance().clear();
        QTest::keyClicks(w->stokKodEdit, QStringLiteral("999999"));
        QTest::keyClick(w->stokKodEdit, Qt::Key_Return);
        QCOMPARE(gorulen().size(), 1);
        QVERIFY2(gorulen().first().startsWith(QStringLiteral("hata:")), qPrintable(gorulen().first()));
        QVERIFY(w->stokKodEdit->text().isEmpty());
        QCOMPARE(w->fis().kalemler.size(), 1);
        QVERIFY(w->fisKaydet());
        QCOMPARE(d.sayi(QStringLiteral("SELECT SUM(GIRENMIKTAR) FROM stokhareket WHERE DFISNO IS NOT NULL")), 6);
    }

    // A barcode that counts in a unit of the card: unit 2 (KOLI of 12) in use is taken as 2
    // KOLI, 24 ADET; unit 3 switched off (its multiplier 6 left behind) is refused with its
    // message, where its line came in as "<Kullanılmıyor>" and 12 ADET. "3333331" saves, and
    // only the KOLI line is stored.
    void barcodeOfUnitNotInUse()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        depoornek::Kart k(QStringLiteral("CAY"));
        k.carpan2 = 12;
        k.barkod1 = QStringLiteral("8691002");
        k.barkod2 = QStringLiteral("8691003");
        k.barkodMiktar = 2;
        const qint64 cay = depoornek::kart(d.f.baglanti(), k);
        QVERIFY(d.f.baglanti().exec(QStringLiteral("UPDATE stoktanim SET BARKOD1BIRIMID=1, BARKOD2BIRIMID=2, "
                                                   "BIRIM3KULLANILIYOR=0, BIRIM3=?, BIRIM3CARPAN=6 WHERE ID=?"),
                                    {s("PAKET"), cay}));
        QPointer<Tdepoarasihareket2frm> w = d.acik(1);
        w->barkodModuDegistir();
        struct Durum {
            const char* barkod;
            QStringList mesajlar;
            int kalemler;
        };
        const QList<Durum> durumlar{
            {"8691002", {}, 1},
            {"8691003", {s("hata2:Barkodun birimi (3.Birim) stok kartında kullanılmıyor, kalem eklenmedi")}, 1},
        };
        for (const Durum& c : durumlar) {
            DialogSeam::instance().clear();
            w->barkodIsle(QLatin1String(c.barkod));
            QCOMPARE(gorulen(), c.mesajlar);
            QCOMPARE(w->fis().kalemler.size(), c.kalemler);
            QVERIFY(w->stokKodEdit->text().isEmpty());
        }
        QCOMPARE(w->fis().kalemler[0].birim2, QStringLiteral("KOLI"));
        QCOMPARE(w->fis().kalemler[0].miktar, 24.0);
        w->barkodIsle(QStringLiteral("3333331"));
        QTRY_VERIFY(w.isNull());
        const db::Dataset r = d.db().query(QStringLiteral("SELECT BIRIM2,MIKTAR2,MIKTAR FROM stokhareket WHERE STOKID=?"), {cay});
        QCOMPARE(r.recordCount(), 1);
        QCOMPARE(r.text(QStringLiteral("BIRIM2")), QStringLiteral("KOLI"));
        QCOMPARE(r.number(QStringLiteral("MIKTAR2")), 2.0);
        QCOMPARE(r.number(QStringLiteral("MIKTAR")), 24.0);
    }

    // A weighed card sold in packages of 0,1 KG: a scale barcode of 0,300 KG is 3 packages and
    // one of 0,700 KG 7, the card's line 1 KG in 10 packages, stored so by the save code. The
    // division's binary residue (0,3 / 0,1 is 2,999...) made them 2 and 6.
    void scaleBarcodePackages()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        depoornek::Kart k(QStringLiteral("PEYNIR"));
        k.ambalajli = true;
        k.esikVar = true;
        k.esik1 = 0.1;
        k.barkod1 = QStringLiteral("2700001");
        const qint64 peynir = depoornek::kart(d.f.baglanti(), k);
        QVERIFY(d.f.baglanti().exec(QStringLiteral("UPDATE stoktanim SET BARKOD1TERAZIVAR=1, BARKOD1TERAZICARPAN=1, "
                                                   "BARKOD1KODBASLANGIC=1, BARKOD1KODBOY=7, BARKOD1MIKTARBASLANGIC=8, "
                                                   "BARKOD1MIKTARBOY=5 WHERE ID=?"),
                                    {peynir}));
        QPointer<Tdepoarasihareket2frm> w = d.acik(1);
        w->barkodModuDegistir();
        w->barkodIsle(QStringLiteral("2700001003001"));
        QCOMPARE(w->fis().kalemler.value(0).miktarAmbalaj, 3.0);
        w->barkodIsle(QStringLiteral("2700001007001"));
        QCOMPARE(w->fis().kalemler.size(), 1); // the second scan adds to the card's line
        QCOMPARE(w->fis().kalemler[0].miktar, 1.0);
        QCOMPARE(w->fis().kalemler[0].miktarAmbalaj, 10.0);
        w->barkodIsle(QStringLiteral("3333331"));
        QTRY_VERIFY(w.isNull());
        QCOMPARE(d.sayi(QStringLiteral("SELECT COUNT(*) FROM stokhareket WHERE STOKID=%1").arg(peynir)), 1);
        QCOMPARE(d.sayi(QStringLiteral("SELECT COUNT(*) FROM stokhareket WHERE STOKID=%1 AND MIKTARAMBALAJ=10 "
                                       "AND MIKTAR=1").arg(peynir)), 1);
    }

    // Two windows keep their own histories; "3333331" saves and closes a valid slip.
    void twoWindowsTwoHistories()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        QPointer<Tdepoarasihareket2frm> bir = d.acik(1);
        std::unique_ptr<Tdepoarasihareket2frm> iki(d.acik(2));
        bir->barkodModuDegistir();
        bir->barkodIsle(QStringLiteral("8690006"));
        satirEkle(iki.get(), d.s1, QStringLiteral("1"));
        satirEkle(iki.get(), d.s2, QStringLiteral("1"));
        QCOMPARE(bir->fis().gecmis.size(), 1);
        QCOMPARE(iki->fis().gecmis.size(), 2);
        bir->barkodIsle(QStringLiteral("3333331"));
        QTRY_VERIFY(bir.isNull());
        QVERIFY(iki->fisKaydet());
        QCOMPARE(d.sayi(QStringLiteral("SELECT COUNT(*) FROM barkodhareketdetay")), 3);
        QCOMPARE(d.sayi(QStringLiteral("SELECT COUNT(*) FROM barkodhareketdetay WHERE DFISNO=%1").arg(iki->fis().fisNo)), 2);
    }

    // Ctrl+P: a refused new slip prints nothing; a valid one is saved first, then printed.
    void printing()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        openertest::Recorder kayit;
        d.f.c.table().faturayazdirdos.depoFisiYazdirSecimli = kayit.entry(QStringLiteral("faturayazdirdos.depoFisiYazdirSecimli"));
        std::unique_ptr<Tdepoarasihareket2frm> w(d.acik(0));
        QVERIFY(!w->yazdir());
        QVERIFY(kayit.calls.isEmpty());
        QCOMPARE(d.sayi(QStringLiteral("SELECT COUNT(*) FROM depolararasihareket")), 0);
        satirEkle(w.get(), d.s1, QStringLiteral("2"));
        // As a keyboard sends it, the Ctrl key first: in the empty code field it opens no picker.
        uretimtest::SeciciKur secici;
        QTest::keyPress(w->stokKodEdit, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyClick(w->stokKodEdit, Qt::Key_P, Qt::ControlModifier);
        QTest::keyRelease(w->stokKodEdit, Qt::Key_Control);
        QCOMPARE(uretimtest::Secici::o().tanimlar.size(), 0);
        QCOMPARE(kayit.calls, QStringList{QStringLiteral("faturayazdirdos.depoFisiYazdirSecimli %1 5").arg(w->fis().fisNo)});
        QVERIFY(w->fis().fisNo > 0);
        // A stored slip with a line added on screen is saved before it is printed, so the
        // print shows the line; unchanged, it is printed as stored without a save.
        const qint64 no = w->fis().fisNo;
        satirEkle(w.get(), d.s2, QStringLiteral("1.234,5"));
        kayit.calls.clear();
        QVERIFY(w->yazdir());
        QCOMPARE(kayit.calls, QStringList{QStringLiteral("faturayazdirdos.depoFisiYazdirSecimli %1 5").arg(no)});
        QCOMPARE(d.sayi(QStringLiteral("SELECT COUNT(*) FROM stokhareket WHERE DFISNO=%1 AND MIKTAR2=1234.5").arg(no)), 2);
        QVERIFY(!w->degisiklikVar());
        DialogSeam::instance().clear();
        QVERIFY(w->yazdir());
        QVERIFY2(!gorulen().contains(s("bilgi2:Depo hareket fişi kaydedildi")), qPrintable(gorulen().join(u'|')));
        // A typed code is still looked up by the Ctrl key alone.
        secici.siradaki({d.s2});
        QTest::keyClicks(w->stokKodEdit, QStringLiteral("s2"));
        QTest::keyPress(w->stokKodEdit, Qt::Key_Control, Qt::ControlModifier);
        QTest::keyRelease(w->stokKodEdit, Qt::Key_Control);
        QVERIFY(!uretimtest::Secici::o().tanimlar.isEmpty());
    }

    // Closing with unsaved lines asks; No keeps the window, Yes closes it and the refresh runs.
    void closeQuestionAndRefresh()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        int yenilenen = 0;
        QPointer<Tdepoarasihareket2frm> w = d.acik(1);
        w->setKapaninca([&yenilenen] { ++yenilenen; });
        satirEkle(w.data(), d.s1, QStringLiteral("1"));
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayHayir);
        QVERIFY(!w->close());
        QCOMPARE(gorulen(), QStringList{s("onay:Fişi kapatırsanız kaydetmediğiniz verileri kaybedersiniz. Şimdi kapatılsın mı?")});
        QCOMPARE(yenilenen, 0);
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w->close());
        QTRY_VERIFY(w.isNull());
        QCOMPARE(yenilenen, 1);
        QCOMPARE(d.sayi(QStringLiteral("SELECT COUNT(*) FROM depolararasihareket")), 0);
    }

    // Closing a saved slip, F8, Ctrl+Left or F3 with a card and a quantity typed but not added
    // asks first; No keeps the window and the typed line, Yes goes on (closes, clears, steps to
    // the neighbour, of which there is none here, or opens the slip picker). The window closed,
    // cleared or showed another slip at once and the typed line went with it.
    void questionForTypedLine_data()
    {
        QTest::addColumn<int>("eylem");
        QTest::addColumn<QString>("soru");
        QTest::addColumn<QString>("sonra"); // what Yes shows next, empty when nothing
        const QString kapatma = s("onay:Fişi kapatırsanız kaydetmediğiniz verileri kaybedersiniz. Şimdi kapatılsın mı?");
        QTest::newRow("F4") << 0 << kapatma << QString();
        QTest::newRow("F8") << 1 << s("onay:Kaydedilmemiş bilgileriniz kaybolacak. Devam edilsin mi?") << QString();
        QTest::newRow("Ctrl+Left") << 2 << kapatma << s("hata2:Bu geriye doğru son evrak");
        QTest::newRow("F3") << 3 << s("onay:Fişi kaydetmediniz. Kaydetmeden çıkılsın mı?")
                            << QString::fromLatin1(core::yerel::secim);
    }
    void questionForTypedLine()
    {
        QFETCH(int, eylem);
        QFETCH(QString, soru);
        QFETCH(QString, sonra);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        QPointer<Tdepoarasihareket2frm> w = d.acik(1);
        const auto sil = qScopeGuard([&w] { delete w.data(); });
        satirEkle(w.data(), d.s1, QStringLiteral("1"));
        QVERIFY(w->fisKaydet());
        w->stokAta(d.s2);
        w->miktarEdit->setText(QStringLiteral("3"));
        const auto dene = [&] {
            switch (eylem) {
            case 0: return w->close();
            case 1: return w->yeniFis(), !w->acik();
            case 2: return w->adim(false);
            default: return w->eskiFisYukle();
            }
        };
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayHayir);
        QVERIFY(!dene());
        QCOMPARE(gorulen(), QStringList{soru});
        QCOMPARE(w->miktarEdit->text(), QStringLiteral("3"));
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QCOMPARE(dene(), sonra.isEmpty());
        QCOMPARE(gorulen().value(0), soru);
        QVERIFY2(gorulen().value(1).startsWith(sonra), qPrintable(gorulen().join(u'|')));
        if (eylem == 0)
            QTRY_VERIFY(w.isNull());
    }

    // Keys of the line entry: Enter along unit and quantity adds the line; F9 toggles barcode mode.
    void keys()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoarasihareket2frm> w(d.acik(1));
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->stokAta(d.s1);
        QTest::keyClick(w->birimCombo, Qt::Key_Return);
        QTest::keyClicks(w->miktarEdit, QStringLiteral("7"));
        QTest::keyClick(w->miktarEdit, Qt::Key_Return);
        QCOMPARE(w->fis().kalemler.size(), 1);
        QCOMPARE(w->fis().kalemler[0].miktar, 7.0);
        QTest::keyClick(w->stokKodEdit, Qt::Key_F9);
        QVERIFY(w->barkodModu());
        QTest::keyClicks(w->stokKodEdit, QStringLiteral("8690006"));
        QTest::keyClick(w->stokKodEdit, Qt::Key_Return);
        QCOMPARE(w->fis().kalemler.size(), 2);
        QTest::keyClick(w->stokKodEdit, Qt::Key_F9);
        QVERIFY(!w->barkodModu());
    }

    // A quantity typed wrong ("8x") and confirmed with Enter is refused with "Geçersiz sayı"
    // and adds nothing; the line took the number the field held before (5, left by Esc).
    void mistypedQuantityRefused()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoarasihareket2frm> w(d.acik(1));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->stokAta(d.s1);
        QTest::keyClick(w->birimCombo, Qt::Key_Return);
        QTest::keyClicks(w->miktarEdit, QStringLiteral("5"));
        QTest::keyClick(w->miktarEdit, Qt::Key_Escape); // back to the unit list
        QTest::keyClick(w->birimCombo, Qt::Key_Return);
        QVERIFY(w->miktarEdit->hasFocus());
        QTest::keyClicks(w->miktarEdit, QStringLiteral("8x"));
        DialogSeam::instance().clear();
        QTest::keyClick(w->miktarEdit, Qt::Key_Return);
        QCOMPARE(w->fis().kalemler.size(), 0);
        QCOMPARE(gorulen(), QStringList{s("hata:Geçersiz sayı")});
        QTest::keyClicks(w->miktarEdit, QStringLiteral("12,5"));
        QTest::keyClick(w->miktarEdit, Qt::Key_Return);
        QCOMPARE(w->fis().kalemler.size(), 1);
        QCOMPARE(w->fis().kalemler[0].miktar2, 12.5);
        QVERIFY(w->fisKaydet());
        QCOMPARE(depoornek::satirlar(d.db(), QStringLiteral("SELECT MIKTAR2 FROM stokhareket WHERE DFISNO=?"), {w->fis().fisNo}),
                 QStringList{QStringLiteral("MIKTAR2=12.5")});
    }

    // The document number takes at most its column's width (20) as typed, so a long number
    // saves on every engine and is stored as shown, in the header and in the rows.
    void documentNumberTakesColumnWidth()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoarasihareket2frm> w(d.acik(0));
        const QString no = QStringLiteral("SVK-2026-12-25-MAGAZA-KADIKOY-07");
        QTest::keyClicks(w->evrakNoEdit, no);
        QCOMPARE(w->evrakNoEdit->text(), no.left(20));
        satirEkle(w.get(), d.s1, QStringLiteral("2"));
        QVERIFY(w->fisKaydet());
        QCOMPARE(depoornek::satirlar(d.db(), QStringLiteral("SELECT EVRAKNO FROM depolararasihareket")),
                 QStringList{QStringLiteral("EVRAKNO=") + no.left(20)});
        QCOMPARE(depoornek::sayi(d.db(), QStringLiteral("SELECT COUNT(*) FROM stokhareket WHERE EVRAKNO=?"), {no.left(20)}), 2);
    }

    // The blank A4 page prints the quantities as typed, to the three decimals the lines keep:
    // "1.234,125" pieces and "0,125" boxes (1,5 pieces) came out as "1.234,13" and "0,13".
    void a4PageQuantities()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoarasihareket2frm> w(d.acik(1));
        satirEkle(w.get(), d.s1, QStringLiteral("1.234,125"));
        satirEkle(w.get(), d.s2, QStringLiteral("0,125"), 1);
        QVERIFY(w->fisKaydet());
        const db::Dataset r = d.db().query(QStringLiteral("SELECT MIKTAR,BIRIM2,MIKTAR2 FROM stokhareket ORDER BY ID"));
        QCOMPARE(r.recordCount(), 2);
        QCOMPARE(r.number(QStringLiteral("MIKTAR")), 1234.125);
        QCOMPARE(r.number(QStringLiteral("MIKTAR2")), 1234.125);
        TextRecorder sayfa;
        {
            QPainter p(&sayfa);
            w->a4Ciz(p, QRectF(40, 40, 714, 1043));
        }
        QVERIFY(sayfa.has(QStringLiteral("1.234,125")));
        QVERIFY(sayfa.has(QStringLiteral("1,50")));
        QString toplamlar;
        for (const TextRecorder::Text& m : sayfa.texts)
            if (m.text.contains(QStringLiteral("KOLI")))
                toplamlar = m.text;
        QVERIFY2(toplamlar.contains(QStringLiteral("1.234,125 ADET")), qPrintable(toplamlar));
        QVERIFY2(toplamlar.contains(QStringLiteral("0,125 KOLI")), qPrintable(toplamlar));
    }


    // The blank A4 page totals the lines it prints: those of a new slip not yet saved, and a
    // stored slip's lines as edited on screen. The totals were read from the stored rows: none
    // for a new slip, the stored 5 beside a printed line of 8.
    void a4PageTotalsItsLines()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoarasihareket2frm> w(d.acik(0));
        const auto toplamlar = [&w] {
            TextRecorder sayfa;
            {
                QPainter p(&sayfa);
                w->a4Ciz(p, QRectF(40, 40, 714, 1043));
            }
            static const QRegularExpression toplam(QStringLiteral("^[0-9.,]+ [A-Z]+( {3}[0-9.,]+ [A-Z]+)*$"));
            QStringList satirlar;
            for (const TextRecorder::Text& m : sayfa.texts)
                if (toplam.match(m.text).hasMatch())
                    satirlar << m.text;
            return satirlar;
        };
        satirEkle(w.get(), d.s1, QStringLiteral("4"));
        satirEkle(w.get(), d.s2, QStringLiteral("2"), 1);
        QCOMPARE(toplamlar(), (QStringList{s("4,00 ADET   2,00 KOLI")}));
        QVERIFY(w->fisKaydet());
        QCOMPARE(toplamlar(), (QStringList{s("4,00 ADET   2,00 KOLI")}));
        satirEkle(w.get(), d.s1, QStringLiteral("3,5"));
        DialogSeam::instance().queueResult(core::kTamam,
                                           QVariantMap{{QStringLiteral("birimcombo"), 1}, {QStringLiteral("miktaredit"), QStringLiteral("2")}},
                                           {}, QLatin1String(core::yerel::ikincibirim));
        satirEkle(w.get(), d.s3, QStringLiteral("24"));
        QCOMPARE(toplamlar(), (QStringList{s("31,50 ADET   2,00 KOLI"), s("2,00 KASA")}));
    }

    void screenshots()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Depolar d(tdb->connection(), tdb->connectionText());
        std::unique_ptr<Tdepoarasihareket2frm> w(d.acik(0));
        w->evrakNoEdit->setText(QStringLiteral("E-2026/17"));
        w->aciklamaEdit->setText(s("Mağazaya sevk"));
        satirEkle(w.get(), d.s1, QStringLiteral("5"));
        satirEkle(w.get(), d.s2, QStringLiteral("2"), 1);
        DialogSeam::instance().queueResult(core::kTamam,
                                           QVariantMap{{QStringLiteral("birimcombo"), 0}, {QStringLiteral("miktaredit"), QStringLiteral("2")}},
                                           {}, QLatin1String(core::yerel::ikincibirim));
        satirEkle(w.get(), d.s3, QStringLiteral("24"));
        QVERIFY(w->fisKaydet());
        QVERIFY(pencere::ekranGoruntusu(*w, "depoarasihareket2frm"));
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The slip's own buttons sit under the grid, beside the bottom bar.
        QVERIFY(w->butonPaneli->mapTo(w.get(), QPoint(0, 0)).y() > w->kalemGrid()->mapTo(w.get(), QPoint(0, w->kalemGrid()->height())).y());

        QImage sayfa(794, 1123, QImage::Format_RGB32);
        sayfa.fill(Qt::white);
        {
            QPainter p(&sayfa);
            w->a4Ciz(p, QRectF(40, 40, 714, 1043));
        }
        const QString klasor = QCoreApplication::applicationDirPath() + QStringLiteral("/client_screenshots");
        QDir().mkpath(klasor);
        QVERIFY(sayfa.save(klasor + QStringLiteral("/depoarasihareket2frm_a4.png")));

        stock::Tlog1frm gecmis;
        gecmis.doldur({{0, QString(), QStringLiteral("BARKOD BULUNAMADI (12345)"), 0, QString()},
                       {d.s1, QStringLiteral("S1"), QStringLiteral("S1 ISIM"), 5, QStringLiteral("ADET")}});
        QVERIFY(pencere::ekranGoruntusu(gecmis, "log1frm"));
    }
};

QTEST_MAIN(TestDepoarasihareket2frm)
#include "test_depoarasihareket2frm.moc"
