// The account-transaction window offscreen on the run's engine, answered through the dialog
// seam: the date question, the next number and the private series, the layout per code and
// the single cash desk, the walk, the checks before saving, the save of a new N1, loading, the
// detail buttons, the cash count and the screenshots of N1 and N8.
#include "finance/cariislemfrm.h"
#include "finance/transaction_checks.h"
#include "finance/transaction_poster.h"

#include "islem_firmalari.h"
#include "ozel_seri_dosyalari.h"
#include "pencere_testi.h"
#include "u_genel_evrakno.h"

#include "dbupdate/firm_test_database.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using finance::Tcariislemfrm;
using ui::DialogSeam;

namespace {

using namespace islemtest;

// The texts of the dialogs shown, without their kinds.
QStringList metinler()
{
    QStringList m;
    for (const QString& d : shown())
        m << d.section(u':', 1);
    return m;
}
// Types `metin` into the date field from its start, as a clerk types it.
void tarihYaz(QLineEdit* d1, const QString& metin)
{
    d1->setFocus();
    d1->clear();
    d1->setCursorPosition(0);
    QTest::keyClicks(d1, metin);
}

// The pickers keep their own connection here.
struct Firma : PencereFirmasi {
    qint64 kasa = 0, kasa2 = 0, cari = 0;
    Firma(db::Connection& baglanti, const QString& metin, int aktifKasa)
        : PencereFirmasi(baglanti, metin, {"N0", "N1", "N2", "N3", "N8", "NA", "NB", "B6", "C1", "C2", "C5", "P1", "P2", "P3", "M4"}, false)
    {
        // The firm's own cash desk K001 comes with the schema.
        kasa = db.scalar("SELECT ID FROM chtanim WHERE CHKOD='K001'").toLongLong();
        kasa2 = cariEkle("K2", "ŞUBE KASA", "Kasa", aktifKasa > 1 ? 1 : 0);
        cari = cariEkle("C1", "ÇAYCI AHMET");
    }
    int satirlar() { return say("carihareket"); }
};

// A new transaction of `kod` today, shown.
[[nodiscard]] bool yeniGoster(Tcariislemfrm& f, const char* kod)
{
    f.yeniHazirla(s(kod), kBugun, false);
    return goster(f);
}

// A G1 of 75 from an expense to an income card, both keeping line special codes (list
// `kodlar`), with the line codes `kod1` and `kod2`; the transaction's ID, 0 on failure.
qint64 g1Kaydet(Firma& firma, std::initializer_list<const char*> kodlar, const QString& kod1, const QString& kod2)
{
    for (const char* kod : kodlar)
        if (!firma.db.exec("INSERT INTO stokozelkod (OZELKODNO,KISAISIM,ACIKLAMA) VALUES (12,?,?)", {kod, kod}))
            return 0;
    const QStringList kart{"KARTKODU", "KARTISMI", "TIP", "KALEMOZELKODVAR"};
    core::ClientContext& c = *firma.c.context;
    finance::TransactionPoster poster(c.data2, c.data.FirmaConnection, "AYŞE");
    finance::TransactionInput g;
    g.kod = "G1";
    g.tarih = kBugun;
    g.gelirGider1 = firma.db.insert("gelirgidertanim", kart, {"G1", "GIDER", 2, 1});
    g.gelirGider2 = firma.db.insert("gelirgidertanim", kart, {"G2", "GELIR", 1, 1});
    g.kalemOzelKod1 = kod1, g.kalemOzelKod2 = kod2;
    g.tutar = 75;
    const qint64 islem = poster.yeniKaydet(g);
    if (islem <= 0)
        qWarning("%s", qPrintable(poster.hata()));
    return islem;
}
QWidget* odakta() { return QApplication::focusWidget(); }

} // namespace

class TestCariislemfrm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init()
    {
        DialogSeam::instance().clear();
        islemtest::ozelSerileriSil();
    }
    void cleanup() { islemtest::ozelSerileriSil(); }

    // Another day asks first; "Hayır" shows nothing and answers 0. Today asks nothing, F4 closes.
    void openingOnAnotherDay()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), 1);
        DialogSeam::instance().queueResult(scm::kOnayHayir);
        Tcariislemfrm f;
        QCOMPARE(f.yeniIslemAc("N2", kBugun.addDays(-1)), 0);
        QCOMPARE(shown().size(), 1);
        QVERIFY(shown().first().endsWith(s("Dikkat: Bugünün kasa hareketlerinde değilsiniz, dolayısıyla yapacağınız işlem "
                                           "seçili tarihin kasasına yansıyacaktır. Devam edilsin mi?")));
        QVERIFY(!f.isVisible());
        DialogSeam::instance().clear();
        Tcariislemfrm g;
        pencere::modaldaYap([](QWidget*) { pencere::tus(Qt::Key_F4); });
        QCOMPARE(g.yeniIslemAc("N2", kBugun), 0);
        QCOMPARE(shown(), QStringList{});
    }

    // A new N2 gets the next N2 number; F6 makes the series private and back.
    void numberAndPrivateSeries()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), 1);
        firma.db.insert("carihareket", {"TIP", "EVRAKNO"}, {"N2", "NT000041"});
        Tcariislemfrm f;
        f.yeniHazirla("N2", kBugun, true);
        QCOMPARE(kutu(f, "e1")->text(), QStringLiteral("NT000042"));
        QFile::remove(core::evrakno_caridosyasi("N2"));
        f.show();
        kutu(f, "e1")->setFocus();
        QTest::keyClick(kutu(f, "e1"), Qt::Key_F6);
        QFile dosya(core::evrakno_caridosyasi("N2"));
        QVERIFY(dosya.open(QIODevice::ReadOnly));
        QCOMPARE(dosya.readAll().trimmed(), QByteArray("FF000001"));
        dosya.close();
        QVERIFY(shown().last().endsWith(s("Evrak Serisi Sistem için Özel Takip Ediliyor")));
        QTest::keyClick(kutu(f, "e1"), Qt::Key_F6);
        QVERIFY(!QFile::exists(core::evrakno_caridosyasi("N2")));
        QVERIFY(shown().last().endsWith(s("Evrak Serisi Ortak Numaradan Takip Ediliyor")));
    }

    // A series file that cannot be read or replaced (a folder in its place): F2 and F6 say so
    // and keep the typed number, instead of taking the program down or reporting a switch that
    // did not happen.
    void unreadablePrivateSeries()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), 1);
        const QString yol = core::evrakno_caridosyasi("N2");
        QFile::remove(yol);
        QVERIFY(QDir().mkpath(yol));
        Tcariislemfrm f;
        f.yeniHazirla("N2", kBugun, false);
        f.show();
        kutu(f, "e1")->setFocus();
        kutu(f, "e1")->setText(s("KS"));
        for (Qt::Key tus : {Qt::Key_F2, Qt::Key_F6}) {
            DialogSeam::instance().clear();
            QTest::keyClick(kutu(f, "e1"), tus);
            QCOMPARE(shown().size(), 1);
            QVERIFY2(shown().first().startsWith(s("hata:")), qPrintable(shown().first()));
            QCOMPARE(kutu(f, "e1")->text(), s("KS"));
        }
        QVERIFY(QFileInfo(yol).isDir());
        QDir(yol).removeRecursively();
    }

    void layout_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<int>("kasalar");
        QTest::addColumn<QString>("gorunen"); // labels of the visible card panels
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<bool>("saltOkunur");
        QTest::addColumn<bool>("yazdir");
        auto row = [](const char* ad, const char* kod, int kasalar, const char* g, const char* b, bool ro, bool y) {
            QTest::newRow(ad) << s(kod) << kasalar << s(g) << s(b) << ro << y;
        };
        row("N1 one desk", "N1", 1, "Cari Hesap", "Cariye Nakit Ödeme", false, true);
        row("N1 two desks", "N1", 2, "Kasa Kartı|Cari Hesap", "Cariye Nakit Ödeme", false, true);
        row("NB one desk", "NB", 1, "Kaynak Kasa|Hedef Kasa", "Nakit Kasa Virman", false, false);
        row("B6", "B6", 1, "Çekilen Hesap|Yatırılan Hesap", "Banka Virman/Hesaplar Arası Havale/EFT", false, false);
        row("C5", "C5", 1, "Alacaklandırılacak|Borçlandırılacak", "Cari Virman Hareketi", false, false);
        row("N8", "N8", 1, "Çek", "Elden Müşteri Çeki Tahsilatı", true, true);
        row("NA", "NA", 2, "Kasa Kartı|Senet", "Elden Müşteri Senedi Tahsilatı", false, false);
        row("N3 no receipt", "N3", 1, "Banka Hesabı", "Bankaya Nakit Yatırma", false, false);
    }
    void layout()
    {
        QFETCH(QString, kod);
        QFETCH(int, kasalar);
        QFETCH(QString, gorunen);
        QFETCH(QString, baslik);
        QFETCH(bool, saltOkunur);
        QFETCH(bool, yazdir);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), kasalar);
        Tcariislemfrm f;
        f.yeniHazirla(kod, kBugun, false);
        QStringList etiketler;
        for (const char* a : {"n1a2", "n2a2", "c1a2", "c2a2", "b1a2", "b2a2", "g1a2", "g2a2", "m1a2", "z1a2", "p1a2", "s1a2", "k1a2"})
            if (f.panel(s(a))->isVisibleTo(&f))
                etiketler << a;
        // In the window's top-to-bottom order, as labels.
        std::sort(etiketler.begin(), etiketler.end(), [&f](const QString& x, const QString& y) {
            return f.panel(x)->y() < f.panel(y)->y();
        });
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        std::sort(etiketler.begin(), etiketler.end(), [&f](const QString& x, const QString& y) {
            return f.panel(x)->y() < f.panel(y)->y();
        });
        QStringList metinler;
        for (const QString& a : etiketler)
            metinler << f.findChild<QLabel*>(a.left(2) + "a1")->text();
        QCOMPARE(metinler.join(u'|'), gorunen);
        QCOMPARE(f.findChild<QLabel*>("htip")->text(), baslik);
        QCOMPARE(kutu(f, "d8")->isReadOnly(), saltOkunur);
        QCOMPARE(f.findChild<QPushButton*>("yazdirbuton")->isVisibleTo(&f), yazdir);
        QCOMPARE(f.findChild<QToolButton*>("btn_yazdirdizayn")->isVisibleTo(&f), yazdir);
        QCOMPARE(f.findChild<QPushButton*>("silbuton")->isVisibleTo(&f), false);
        if (kod == "N1") // one desk preset and hidden, the window shorter
            QCOMPARE(f.girdi().kasa1, kasalar == 1 ? firma.kasa : 0);
    }

    void heightFollowsPanels()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma tek(tdb->connection(), tdb->connectionText(), 1);
        Tcariislemfrm a;
        a.yeniHazirla("N1", kBugun, false);
        QVERIFY(tek.db.exec("UPDATE chtanim SET AKTIF=1"));
        Tcariislemfrm b;
        b.yeniHazirla("N1", kBugun, false);
        QVERIFY(b.height() > a.height());
        QVERIFY(!b.tekKasa() && a.tekKasa());
    }

    // Enter in e1 of N1 with one desk goes to c1a2; P2 from the income card to the POS field;
    // NA with several desks back from the note to the desk; Esc in d1 closes with 0.
    void walk()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), 1);
        Tcariislemfrm f;
        QVERIFY(yeniGoster(f, "N1"));
        kutu(f, "e1")->setFocus();
        QTest::keyClick(kutu(f, "e1"), Qt::Key_Return);
        QCOMPARE(odakAdi(), QStringLiteral("c1a2"));
        QTest::keyClick(odakta(), Qt::Key_Escape);
        QCOMPARE(odakAdi(), QStringLiteral("e1"));
        f.hide();

        // Typed over what the walk reaches: the amount's "0,00" and a code walked back into.
        // "12.5" is twelve and a half, not 125.
        const struct {
            const char* yazilan;
            double tutar;
        } tutarlar[] = {{"1.234,50", 1234.5}, {"12,5", 12.5}, {"12.5", 12.5}, {"12,5x", 0}};
        for (const auto& t : tutarlar) {
            Tcariislemfrm y;
            QVERIFY(yeniGoster(y, "N1"));
            kutu(y, "a1")->setFocus();
            QTest::keyClicks(odakta(), QStringLiteral("cay"));
            QTest::keyClick(odakta(), Qt::Key_Return);
            QCOMPARE(odakAdi(), QStringLiteral("d8"));
            QTest::keyClicks(odakta(), s(t.yazilan));
            QCOMPARE(kutu(y, "d8")->text(), s(t.yazilan));
            QCOMPARE(y.girdi().tutar, t.tutar);
            QTest::keyClick(odakta(), Qt::Key_Escape);
            QTest::keyClicks(odakta(), s("su"));
            QCOMPARE(kutu(y, "a1")->text(), QStringLiteral("su"));
            y.hide();
        }

        Tcariislemfrm p;
        QVERIFY(yeniGoster(p, "P2"));
        p.sonrakiAlan("g1a2");
        QCOMPARE(odakAdi(), QStringLiteral("s1a2"));
        p.hide();

        QVERIFY(firma.db.exec("UPDATE chtanim SET AKTIF=1"));
        Tcariislemfrm n;
        QVERIFY(yeniGoster(n, "NA"));
        n.oncekiAlan("z1a2");
        QCOMPARE(odakAdi(), QStringLiteral("n1a2"));
        n.hide();

        Tcariislemfrm d;
        pencere::modaldaYap([](QWidget* w) { QTest::keyClick(w->findChild<QWidget*>("d1"), Qt::Key_Escape); });
        QCOMPARE(d.yeniIslemAc("N1", kBugun), 0);
    }

    // A failed check shows its message, focuses its field and writes nothing; N1 saved
    // through the window writes its legs and answers their ISLEMID; a refused right writes nothing.
    void saveNewN1()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), 2);
        Tcariislemfrm f;
        QVERIFY(yeniGoster(f, "N1"));
        f.kartSec("c1a2", firma.cari);
        kutu(f, "d8")->setText("1.234,50");
        f.kayitbutonClick();
        QCOMPARE(metinler(), QStringList{s("Kasa Kartı seçili değil")});
        QCOMPARE(odakAdi(), QStringLiteral("n1a2"));
        QCOMPARE(firma.satirlar(), 0);

        f.kartSec("n1a2", firma.kasa);
        kutu(f, "d8")->setText("12,5x");
        DialogSeam::instance().clear();
        f.kayitbutonClick();
        QCOMPARE(metinler(), QStringList{s("Tutar geçerli değil")});

        firma.c.set("HAR_N1", "X");
        kutu(f, "d8")->setText("1.234,50");
        f.kayitbutonClick();
        QCOMPARE(firma.satirlar(), 0);
        QVERIFY(f.isVisible());

        firma.c.set("HAR_N1", "111111");
        kutu(f, "a1")->setText("O'Brien");
        f.kayitbutonClick();
        QVERIFY(!f.isVisible());
        QCOMPARE(f.result(), -1);
        QVERIFY(f.sonuc() > 0);
        db::Dataset d = firma.db.query("SELECT * FROM carihareket WHERE ISLEMID=? ORDER BY SIRA", {f.sonuc()});
        QCOMPARE(d.recordCount(), 2);
        d.first();
        QCOMPARE(d.integer("CHID"), firma.kasa);
        QCOMPARE(d.number("ALACAK"), 1234.5);
        QCOMPARE(d.text("KKULLANICI"), s("AYŞE"));
        d.next();
        QCOMPARE(d.integer("CHID"), firma.cari);
        QCOMPARE(d.text("ACIKLAMA"), QStringLiteral("O'Brien"));
    }

    // A cash transfer saved through the window: to its own desk it is refused and nothing is
    // stored; the amount is stored as its two-decimal column keeps it, whatever was typed.
    void cashTransfer_data()
    {
        QTest::addColumn<bool>("ayniKasa");
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<double>("saklanan"); // -1: nothing stored
        QTest::newRow("to its own desk doubled its turnover") << true << s("100,00") << -1.0;
        QTest::newRow("three decimals stored unrounded") << false << s("250,755") << 250.76;
        QTest::newRow("one decimal") << false << s("12,5") << 12.5;
        QTest::newRow("grouped thousands") << false << s("1.234,50") << 1234.5;
    }
    void cashTransfer()
    {
        QFETCH(bool, ayniKasa);
        QFETCH(QString, yazilan);
        QFETCH(double, saklanan);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), 2);
        Tcariislemfrm f;
        QVERIFY(yeniGoster(f, "NB"));
        f.kartSec("n1a2", firma.kasa);
        f.kartSec("n2a2", ayniKasa ? firma.kasa : firma.kasa2);
        kutu(f, "d8")->setText(yazilan);
        f.kayitbutonClick();
        if (saklanan < 0) {
            QCOMPARE(metinler(), QStringList{s("Kaynak ve hedef hesaplar aynı")});
            QCOMPARE(odakAdi(), QStringLiteral("n2a2"));
            QCOMPARE(firma.satirlar(), 0);
            return;
        }
        QVERIFY(f.sonuc() > 0);
        db::Dataset d = firma.db.query("SELECT CHID,BORC,ALACAK FROM carihareket WHERE ISLEMID=? ORDER BY SIRA", {f.sonuc()});
        QCOMPARE(d.recordCount(), 2);
        d.first();
        QCOMPARE(d.integer("CHID"), firma.kasa);
        QCOMPARE(d.number("ALACAK"), saklanan);
        d.next();
        QCOMPARE(d.integer("CHID"), firma.kasa2);
        QCOMPARE(d.number("BORC"), saklanan);
    }

    // A cash desk or bank account left below zero: the save asks first, naming the balance it
    // would be left with; "Hayır" stores nothing and goes back to the amount. Collections and
    // payments the balance covers ask nothing.
    void belowZero_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("tutar");
        QTest::addColumn<int>("cevap"); // 1 yes, 0 no, -1 no question expected
        QTest::addColumn<QString>("soru");
        QTest::newRow("cash payment past the balance, no") << "N1" << s("250,755") << 0
                                                           << s("Kasa bakiyesi eksiye düşecek (Bakiye : -150,76). Yine de kaydedilsin mi?");
        QTest::newRow("cash payment past the balance, yes") << "N1" << s("250,755") << 1
                                                            << s("Kasa bakiyesi eksiye düşecek (Bakiye : -150,76). Yine de kaydedilsin mi?");
        QTest::newRow("cash paid into the bank past the balance") << "N3" << s("1.234,50") << 0
                                                                  << s("Kasa bakiyesi eksiye düşecek (Bakiye : -1.134,50). Yine de kaydedilsin mi?");
        QTest::newRow("bank transfer past the balance") << "B6" << s("12,5") << 0
                                                        << s("Banka hesabı bakiyesi eksiye düşecek (Bakiye : -12,50). Yine de kaydedilsin mi?");
        QTest::newRow("payment the cash covers") << "N1" << s("100") << -1 << QString();
        QTest::newRow("collection into the desk") << "N2" << s("1.234,50") << -1 << QString();
    }
    void belowZero()
    {
        QFETCH(QString, kod);
        QFETCH(QString, tutar);
        QFETCH(int, cevap);
        QFETCH(QString, soru);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), 2);
        const qint64 banka = firma.cariEkle("B1", "ZİRAAT VADESİZ", "Banka Hesabı");
        const qint64 banka2 = firma.cariEkle("B2", "İŞ BANKASI", "Banka Hesabı");
        QVERIFY(firma.db.insert("carihareket", {"CHID", "BORC", "ALACAK"}, {firma.kasa, 100.0, 0.0}) > 0);
        Tcariislemfrm f;
        QVERIFY(yeniGoster(f, qPrintable(kod)));
        f.kartSec("n1a2", firma.kasa);
        f.kartSec("c1a2", firma.cari);
        f.kartSec("b1a2", banka);
        f.kartSec("b2a2", banka2);
        kutu(f, "d8")->setText(tutar);
        DialogSeam::instance().clear();
        if (cevap == 1)
            evet();
        else if (cevap == 0)
            hayir();
        f.kayitbutonClick();
        QCOMPARE(metinler(), soru.isEmpty() ? QStringList{} : QStringList{soru});
        QCOMPARE(firma.satirlar(), cevap == 0 ? 1 : 3);
        if (cevap == 0)
            QCOMPARE(odakAdi(), QStringLiteral("d8"));
    }

    // A code typed over the chosen account without looking it up drops the account: the save
    // asks for one rather than posting the old account, and the account picked then is stored.
    void typedCodeDropsChosenAccount()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), 1);
        const qint64 ikinci = firma.cariEkle("C2", "ŞEKERCİ HASAN");
        Tcariislemfrm f;
        QVERIFY(yeniGoster(f, "N2"));
        f.kartSec("c1a2", firma.cari); // as the detail window presets it
        QCOMPARE(kutu(f, "c1a3")->text(), s("ÇAYCI AHMET"));
        kutu(f, "c1a2")->setFocus();
        kutu(f, "c1a2")->selectAll();
        QTest::keyClicks(odakta(), QStringLiteral("C2"));
        QVERIFY(kutu(f, "c1a3")->text().isEmpty()); // the title no longer claims the old card
        kutu(f, "d8")->setText("12,5");
        f.kayitbutonClick();
        QCOMPARE(metinler(), QStringList{s("Cari hesap seçili değil")});
        QCOMPARE(odakAdi(), QStringLiteral("c1a2"));
        QCOMPARE(firma.satirlar(), 0);

        f.kartSec("c1a2", ikinci); // the look-up's answer
        f.kayitbutonClick();
        QVERIFY(!f.isVisible());
        QCOMPARE(firma.db.scalar("SELECT CHID FROM carihareket WHERE ISLEMID=? AND SIRA=1", {f.sonuc()}).toLongLong(), ikinci);
        QCOMPARE(firma.db.scalar("SELECT ALACAK FROM carihareket WHERE ISLEMID=? AND SIRA=1", {f.sonuc()}).toDouble(), 12.5);
    }

    // Loading: a voucher's side and amount, the cash count after the amount, and the stored desk
    // kept and shown when the firm's single active desk is another one.
    void loading()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), 1);
        core::ClientContext& c = *firma.c.context;
        finance::TransactionPoster poster(c.data2, c.data.FirmaConnection, "AYŞE");
        finance::TransactionInput g;
        g.kod = "N0";
        g.tarih = QDate(2026, 12, 10);
        g.kasa1 = firma.kasa;
        g.tutar = 250;
        g.dekontTarafi = finance::DekontTarafi::Alacaklandirma;
        g.nakit.sayilar[0] = 3;
        const qint64 n0 = poster.yeniKaydet(g);
        QVERIFY2(n0 > 0, qPrintable(poster.hata()));
        Tcariislemfrm f;
        QVERIFY(f.yukle(n0));
        QCOMPARE(f.findChild<QComboBox*>("dcom")->currentText(), s("Hesap Alacaklandırma"));
        QCOMPARE(kutu(f, "d8")->text(), QStringLiteral("250,00"));
        QCOMPARE(f.nakit().nakitDagilimYaz(), QStringLiteral("200TL=3/"));
        QCOMPARE(f.findChild<QPushButton*>("silbuton")->isVisibleTo(&f), true);

        g.kod = "N1";
        g.kasa1 = firma.kasa2; // a passive desk now, not the single active one
        g.cari1 = firma.cari;
        const qint64 n1 = poster.yeniKaydet(g);
        Tcariislemfrm h;
        QVERIFY(h.yukle(n1));
        QVERIFY(h.tekKasa());
        QVERIFY(h.panel("n1a2")->isVisibleTo(&h));
        QCOMPARE(h.girdi().kasa1, firma.kasa2);
        QCOMPARE(kutu(h, "n1a2")->text(), QStringLiteral("K2"));
        QCOMPARE(kutu(h, "c1a3")->text(), s("ÇAYCI AHMET"));
        QVERIFY(!f.yukle(999999));
    }

    // A transaction opened in the window and saved again untouched keeps every leg as stored:
    // cards, side, a big amount, its day, the Turkish texts; no leg added, lost or moved.
    void reopenedAndSavedUntouched_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("alacak"); // the voucher side
        QTest::newRow("N0 debit") << s("N0") << false;
        QTest::newRow("N0 credit") << s("N0") << true;
        QTest::newRow("N1") << s("N1") << false;
        QTest::newRow("N2") << s("N2") << false;
        QTest::newRow("NB") << s("NB") << false;
        QTest::newRow("C5") << s("C5") << false;
    }
    void reopenedAndSavedUntouched()
    {
        QFETCH(QString, kod);
        QFETCH(bool, alacak);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), 2);
        core::ClientContext& c = *firma.c.context;
        finance::TransactionPoster poster(c.data2, c.data.FirmaConnection, "AYŞE");
        finance::TransactionInput g;
        g.kod = kod;
        g.tarih = kBugun.addDays(-3);
        g.kasa1 = firma.kasa;
        g.kasa2 = firma.kasa2;
        g.cari1 = firma.cari;
        g.cari2 = firma.cariEkle("C2", "TOPTANCI İSMAİL");
        g.tutar = 12345678.90;
        g.dekontTarafi = alacak ? finance::DekontTarafi::Alacaklandirma : finance::DekontTarafi::Borclandirma;
        g.aciklama = s("İĞDIR ŞUBESİ çay, öğle ünü");
        g.evrakNo = s("Ç-0012");
        g.harOzelKod = s("ÖZEL");
        const qint64 islem = poster.yeniKaydet(g);
        QVERIFY2(islem > 0, qPrintable(poster.hata()));
        firma.db.exec("UPDATE chtanim SET AKTIF=1"); // both desks offered
        const auto satirlar = [&firma] {
            QStringList out;
            db::Dataset d = firma.db.query("SELECT ID,ISLEMID,SIRA,TIP,CHID,GELIRGIDERID,KARSIID,BORC,ALACAK,TARIH,"
                                           "VADETARIH,ACIKLAMA,EVRAKNO,ISLEMTIPI,ISLEMTIPIA,HAROZELKOD,KILITLI,"
                                           "NAKITDAGILIM,ODENDIMI FROM carihareket ORDER BY ID");
            for (d.first(); !d.eof(); d.next()) {
                QStringList v;
                for (int i = 0; i < d.fieldCount(); ++i)
                    v << d.valueAt(d.recNo(), i).toString();
                out << v.join(u'|');
            }
            return out;
        };
        const QStringList once = satirlar();
        Tcariislemfrm f;
        QVERIFY(f.yukle(islem));
        QVERIFY(goster(f));
        QCOMPARE(kutu(f, "d8")->text(), QStringLiteral("12.345.678,90"));
        QCOMPARE(kutu(f, "a1")->text(), s("İĞDIR ŞUBESİ çay, öğle ünü"));
        for (int i = 0; i < 3; ++i) // the day, the desk below zero, the change: each answered yes
            evet();
        f.kayitbutonClick();
        QVERIFY2(!f.isVisible(), qPrintable(metinler().join(u'/')));
        QCOMPARE(satirlar(), once);
        // Saved, not merely closed: the change is stamped on every leg.
        QCOMPARE(firma.db.scalar("SELECT COUNT(*) FROM carihareket WHERE ISLEMID=? AND DKULLANICI=?", {islem, s("AYŞE")}).toInt(),
                 once.size());
    }

    // An opening balance opens with no account and no amount (its code loads only the common
    // fields): saved untouched, with a new description or with only an amount typed it is
    // refused, and its stored account, amount and description stay as they were (a C2 given an
    // amount was saved onto no account at all).
    void openingBalanceKeptOnSave_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("aciklama"); // typed over the stored one; empty: untouched
        QTest::addColumn<QString>("tutar"); // typed into the empty amount; empty: untouched
        QTest::newRow("C1 untouched") << s("C1") << QString() << QString();
        QTest::newRow("C1 new description") << s("C1") << s("açılış düzeltildi") << QString();
        QTest::newRow("C1 amount typed") << s("C1") << QString() << s("1.250,50");
        QTest::newRow("C2 untouched") << s("C2") << QString() << QString();
        QTest::newRow("C2 new description") << s("C2") << s("ÖĞRETMEN İŞ açılışı") << QString();
        QTest::newRow("C2 amount typed") << s("C2") << s("düzeltme") << s("12,5");
    }
    void openingBalanceKeptOnSave()
    {
        QFETCH(QString, kod);
        QFETCH(QString, aciklama);
        QFETCH(QString, tutar);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), 1);
        core::ClientContext& c = *firma.c.context;
        finance::TransactionPoster poster(c.data2, c.data.FirmaConnection, "AYŞE");
        finance::TransactionInput g;
        g.kod = kod;
        g.tarih = kBugun.addDays(-3);
        g.cari1 = firma.cari;
        g.tutar = 12345678.90;
        g.aciklama = s("Açılış bakiyesi");
        const qint64 islem = poster.yeniKaydet(g);
        QVERIFY2(islem > 0, qPrintable(poster.hata()));
        const auto satir = [&firma, islem] {
            db::Dataset d = firma.db.query("SELECT CHID,BORC,ALACAK,ACIKLAMA,TIP FROM carihareket WHERE ISLEMID=?", {islem});
            QStringList v;
            for (d.first(); !d.eof(); d.next())
                for (int i = 0; i < d.fieldCount(); ++i)
                    v << d.valueAt(d.recNo(), i).toString();
            return v;
        };
        const QStringList once = satir();
        QCOMPARE(once.size(), 5);
        Tcariislemfrm f;
        QVERIFY(f.yukle(islem));
        QVERIFY(goster(f));
        if (!aciklama.isEmpty()) {
            kutu(f, "a1")->setFocus();
            kutu(f, "a1")->selectAll();
            pencere::harfleriYaz(aciklama);
            QCOMPARE(kutu(f, "a1")->text(), aciklama);
        }
        if (!tutar.isEmpty()) {
            kutu(f, "d8")->setFocus();
            kutu(f, "d8")->selectAll();
            pencere::harfleriYaz(tutar);
        }
        f.kayitbutonClick();
        QVERIFY(f.isVisible());
        QCOMPARE(metinler(), QStringList{s("Cari hesap seçili değil")});
        QCOMPARE(satir(), once);
        QCOMPARE(firma.say("carihareket"), 1);
        f.close();
    }

    // A row outside any transaction (no ISLEMID, as older writers left opening balances) opens
    // no window and says so instead of doing nothing.
    void unlinkedRowSaysNotFound()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), 1);
        const qint64 id = firma.db.insert("carihareket", {"TIP", "CHID", "BORC", "ALACAK"}, {"C1", firma.cari, 12500, 0});
        Tcariislemfrm f;
        QCOMPARE(f.islemAc(id), 0);
        QCOMPARE(metinler(), QStringList{s("Giriş seçilmedi, kayıt bulunamadı ya da liste boş")});
        QVERIFY(!f.isVisible());
    }

    // A movement table that cannot be read opens no window and says the database's error, not
    // that the row is gone (the clerk took a stored transaction for deleted).
    void unreadableMovementsSayTheError()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), 1);
        TransactionInput g;
        g.kod = "N1", g.tarih = kBugun, g.kasa1 = firma.kasa, g.cari1 = firma.cari, g.tutar = 12.5;
        core::ClientContext& c = *firma.c.context;
        finance::TransactionPoster poster(c.data2, c.data.FirmaConnection, "AYŞE");
        const qint64 islem = poster.yeniKaydet(g);
        QVERIFY2(islem > 0, qPrintable(poster.hata()));
        db::Connection baska;
        QVERIFY(baska.open(tdb->connectionText()));
        QVERIFY2(baska.exec("ALTER TABLE carihareket RENAME TO carihareket_tasindi"), qPrintable(baska.lastError()));
        Tcariislemfrm f;
        QCOMPARE(f.islemAc(islem), 0);
        QVERIFY(!f.isVisible());
        const QStringList m = metinler();
        QCOMPARE(m.size(), 1);
        QVERIFY2(m.first() != s("Giriş seçilmedi, kayıt bulunamadı ya da liste boş") && m.first().contains("carihareket"),
                 qPrintable(m.first()));
    }

    void detailButtonsWithoutACard()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), 2);
        const std::pair<const char*, const char*> durumlar[] = {
            {"C5", "c1panel"}, {"B6", "b1panel"}, {"N1", "n1panel"}, {"P1", "s1panel"}, {"N8", "m1panel"}};
        for (const auto& [kod, panel] : durumlar) {
            Tcariislemfrm f;
            f.yeniHazirla(s(kod), kBugun, false);
            QTest::mouseClick(f.findChild<QWidget*>(s(panel))->findChild<QToolButton*>(), Qt::LeftButton);
        }
        QCOMPARE(metinler(), (QStringList{s("Cari Hesap Seçili Değil"), s("Banka Hesabı Seçili Değil"),
                                        s("Nakit Kasa Hesabı Seçili Değil"), s("Pos Hesap Seçili Değil"),
                                        s("Çek Kartı Seçili Değil")}));
    }

    // "Nakit Say" sets the amount to the count's total and keeps the counts for the next count;
    // a typed amount clears them; a cancelled count changes nothing.
    void cashCount()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), 1);
        Tcariislemfrm f;
        f.yeniHazirla("N2", kBugun, false);
        DialogSeam::instance().queueResult(0, QStringList{"200TL=2", "5KR=4"}, {}, scm::tur::nakit);
        f.btnnakitsayClick();
        QCOMPARE(kutu(f, "d8")->text(), QStringLiteral("400,20"));
        QCOMPARE(f.nakit().nakitDagilimYaz(), QStringLiteral("200TL=2/5KR=4/"));
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(1, {}, {}, scm::tur::nakit);
        f.btnnakitsayClick();
        QVERIFY(shown().first().contains("200TL=2") || !shown().isEmpty());
        QCOMPARE(kutu(f, "d8")->text(), QStringLiteral("400,20"));
        QCOMPARE(f.nakit().nakitDagilimYaz(), QStringLiteral("200TL=2/5KR=4/"));
        kutu(f, "d8")->setText("500");
        QVERIFY(f.nakit().bos());
    }

    // Where the amount is the whole cheque's and cannot be typed (N8), a count of another total
    // leaves the amount and the counts as they were and says why; a count of the cheque's amount
    // is kept, and the saved legs carry that amount and the count.
    void cashCountOfFixedAmount()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), 1);
        const qint64 cek = firma.db.insert("cektanim", {"CEKNO", "TUTAR", "DURUM", "CHID"}, {"C-1", 450.0, "M1", firma.cari});
        Tcariislemfrm f;
        QVERIFY(yeniGoster(f, "N8"));
        f.kartSec("m1a2", cek);
        f.kartSec("n1a2", firma.kasa);
        QVERIFY(kutu(f, "d8")->isReadOnly());
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(0, QStringList{"200TL=2", "5KR=4"}, {}, scm::tur::nakit);
        f.btnnakitsayClick();
        QCOMPARE(kutu(f, "d8")->text(), QStringLiteral("450,00"));
        QVERIFY(f.nakit().bos());
        QCOMPARE(shown().last(), s("hata:Sayılan tutar 400,20, işlemin tutarı 450,00: bu işlemde tutar değiştirilemez, "
                                   "sayım kullanılmadı"));

        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(0, QStringList{"200TL=2", "50TL=1"}, {}, scm::tur::nakit);
        f.btnnakitsayClick();
        QCOMPARE(kutu(f, "d8")->text(), QStringLiteral("450,00"));
        QCOMPARE(f.nakit().nakitDagilimYaz(), QStringLiteral("200TL=2/50TL=1/"));
        f.kayitbutonClick();
        QVERIFY2(f.sonuc() > 0, qPrintable(metinler().join(u'\n')));
        db::Dataset d = firma.db.query("SELECT BORC,NAKITDAGILIM FROM carihareket WHERE ISLEMID=? AND CHID=?",
                                       {f.sonuc(), firma.kasa});
        d.first();
        QCOMPARE(d.number("BORC"), 450.0);
        QCOMPARE(d.text("NAKITDAGILIM"), QStringLiteral("200TL=2/50TL=1/"));
    }

    void screenshots()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), 2);
        Tcariislemfrm n1;
        n1.yeniHazirla("N1", kBugun, false);
        n1.kartSec("n1a2", firma.kasa);
        n1.kartSec("c1a2", firma.cari);
        kutu(n1, "a1")->setText(s("Kira ödemesi"));
        n1.tutarYaz(1234.5);
        QVERIFY(pencere::ekranGoruntusu(n1, "cariislemfrm_N1"));
        Tcariislemfrm n8;
        n8.yeniHazirla("N8", kBugun, false);
        QVERIFY(pencere::ekranGoruntusu(n8, "cariislemfrm_N8"));
    }

    // F2 in the cheque field of a loaded N8 refuses a change of cheque, and its note twin too;
    // Ctrl+F2 in c2a2 takes the special-code route, Shift+F2 nothing; F7 a new account card.
    void cardKeys()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), 1);
        openertest::Recorder r;
        openertest::registerAll(firma.c.table(), r);
        firma.c.set("CARITANIM", "111111");
        const qint64 cek = firma.db.insert("cektanim", {"CEKNO", "TUTAR", "DURUM"}, {"C-9", 500.0, "M5"});
        const qint64 senet = firma.db.insert("senettanim", {"SENETNO", "TUTAR", "DURUM"}, {"S-9", 500.0, "M5"});
        const std::tuple<const char*, const char*, qint64, const char*> durumlar[] = {
            {"N8", "CEKID", cek, "Çek kartı değiştiremezsiniz. Farklı bir çek kartı ile çalışmak istiyorsanız bu hareketi iptal edin"},
            {"NA", "SENETID", senet,
             "Senet kartı değiştiremezsiniz. Farklı bir senet kartı ile çalışmak istiyorsanız bu hareketi iptal edin"}};
        for (const auto& [kod, kolon, kart, mesaj] : durumlar) {
            const qint64 bir = firma.db.insert("carihareket", {"TIP", "SIRA", kolon, "ALACAK"}, {kod, 1, kart, 500.0});
            QVERIFY(firma.db.exec("UPDATE carihareket SET ISLEMID=ID WHERE ID=?", {bir}));
            Tcariislemfrm f;
            QVERIFY(f.yukle(bir));
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            const char* alan = kolon == QLatin1String("CEKID") ? "m1a2" : "z1a2";
            kutu(f, alan)->setFocus();
            DialogSeam::instance().clear();
            QTest::keyClick(kutu(f, alan), Qt::Key_F2);
            QCOMPARE(metinler(), QStringList{s(mesaj)});
            QCOMPARE(f.girdi().kod == "N8" ? f.girdi().cek : f.girdi().senet, kart);
        }

        Tcariislemfrm f;
        QVERIFY(yeniGoster(f, "C5"));
        kutu(f, "c2a2")->setFocus();
        DialogSeam::instance().clear();
        QTest::keyClick(kutu(f, "c2a2"), Qt::Key_F2, Qt::ShiftModifier);
        QCOMPARE(shown(), QStringList{});
        QTest::keyClick(kutu(f, "c2a2"), Qt::Key_F2);
        const QStringList liste = shown();
        DialogSeam::instance().clear();
        QTest::keyClick(kutu(f, "c2a2"), Qt::Key_F2, Qt::ControlModifier);
        QVERIFY(!shown().isEmpty());
        QVERIFY2(shown() != liste, qPrintable(shown().join(u'\n')));
        r.calls.clear();
        QTest::keyClick(kutu(f, "c2a2"), Qt::Key_F7);
        QCOMPARE(r.calls, QStringList{"caritanim.yeniKartModalAc 2"});
        QCOMPARE(f.girdi().cari2, 31);
        QCOMPARE(odakAdi(), QStringLiteral("a1"));
    }

    void bankOfTheLinkedCard_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<bool>("silindi");
        QTest::newRow("M4, the portfolio's bank account there") << "M4" << false;
        QTest::newRow("M4, the portfolio's bank account deleted") << "M4" << true;
        QTest::newRow("P3, the POS card's bank account there") << "P3" << false;
        QTest::newRow("P3, the POS card's bank account deleted") << "P3" << true;
    }
    // A cheque collected at the bank goes to the bank account that its portfolio names, a POS
    // settlement to the one that the POS card names. That bank account deleted meanwhile (its
    // card window lets a card without movements go, links or not) is refused as a missing bank
    // with nothing written: the legs went to the deleted card, in no statement and no balance.
    void bankOfTheLinkedCard()
    {
        QFETCH(QString, kod);
        QFETCH(bool, silindi);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), 1);
        const qint64 banka = firma.cariEkle("B1", "ZİRAAT TL", "Banka Hesabı");
        const qint64 portfoy = firma.db.insert("portfoytanim", {"PORTFOYKOD", "PORTFOYISIM", "BANKAHESAPID", "AKTIF"},
                                               {"PB", s("BANKA TAHSİL"), banka, 1});
        const qint64 cek = firma.db.insert("cektanim", {"CEKNO", "TUTAR", "DURUM", "ODENDIMI", "PORTFOYID", "CHID", "VADETARIH"},
                                           {s("Ç-7"), 1234.5, "M2", 0, portfoy, firma.cari, QDateTime(kBugun, QTime(0, 0))});
        const qint64 pos = firma.cariEkle("S1", "YAPI POS", "Pos Hesabı");
        QVERIFY(firma.db.exec("UPDATE chtanim SET POSAKTIFHESAPID=? WHERE ID=?", {banka, pos}));
        if (silindi)
            QVERIFY(firma.db.exec("DELETE FROM chtanim WHERE ID=?", {banka}));
        Tcariislemfrm f;
        QVERIFY(yeniGoster(f, kod.toLatin1().constData()));
        if (kod == QLatin1String("M4")) {
            f.kartSec("m1a2", cek);
        } else {
            f.kartSec("s1a2", pos);
            kutu(f, "d8")->setText("1.234,50");
        }
        DialogSeam::instance().clear();
        f.kayitbutonClick();
        if (silindi) {
            QCOMPARE(metinler(), QStringList{s("Banka hesabı seçili değil")});
            QCOMPARE(firma.satirlar(), 0);
            QCOMPARE(firma.db.scalar("SELECT DURUM FROM cektanim").toString(), QStringLiteral("M2"));
            return;
        }
        QVERIFY2(f.sonuc() > 0, qPrintable(metinler().join(u'\n')));
        QCOMPARE(firma.db.scalar("SELECT SUM(BORC) FROM carihareket WHERE CHID=?", {banka}).toDouble(), 1234.5);
    }

    // A chosen note gives its unpaid part and number; a company note never paid in part (KALAN
    // NULL) its whole amount. A cheque gives its amount.
    void chosenPaperSetsAmount()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), 1);
        const qint64 musteri = firma.db.insert("senettanim", {"SENETNO", "TUTAR", "KALAN", "DURUM"}, {"S-1", 1000.0, 300.0, "M1"});
        const qint64 firmaSenedi = firma.db.insert("senettanim", {"SENETNO", "TUTAR", "DURUM"}, {"S-2", 800.0, "F1"});
        const qint64 cek = firma.db.insert("cektanim", {"CEKNO", "TUTAR", "DURUM"}, {"C-1", 450.0, "M1"});
        const std::tuple<const char*, const char*, qint64, const char*, const char*> durumlar[] = {
            {"NA", "z1a2", musteri, "300,00", "S-1"}, {"Q3", "z1a2", firmaSenedi, "800,00", "S-2"},
            {"N8", "m1a2", cek, "450,00", "C-1"}};
        for (const auto& [kod, alan, kart, tutar, no] : durumlar) {
            Tcariislemfrm f;
            f.yeniHazirla(s(kod), kBugun, false);
            f.kartSec(s(alan), kart);
            QCOMPARE(kutu(f, "d8")->text(), s(tutar));
            QCOMPARE(kutu(f, "e1")->text(), s(no));
        }
    }

    // A short date typed in d1 is completed on leaving it and before the checks of a save.
    void shortDateCompleted()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), 1);
        Tcariislemfrm f;
        QVERIFY(yeniGoster(f, "N1"));
        QLineEdit* d1 = kutu(f, "d1");
        const auto yazVeCik = [&](const QString& metin, Qt::Key tus) {
            tarihYaz(d1, metin);
            if (tus != Qt::Key_unknown)
                QTest::keyClick(d1, tus);
        };
        const QString yil = QString::number(kBugun.year());
        yazVeCik("0103", Qt::Key_Return);
        QCOMPARE(odakAdi(), QStringLiteral("e1"));
        QCOMPARE(d1->text(), "01.03." + yil);
        yazVeCik("3102", Qt::Key_Return); // February has no 31st: its last day
        QCOMPARE(d1->text(), QDate(kBugun.year(), 2, 1).addMonths(1).addDays(-1).toString("dd.MM.yyyy"));

        f.kartSec("c1a2", firma.cari);
        f.tutarYaz(10);
        yazVeCik("15", Qt::Key_unknown); // still in the field when Kaydet runs
        f.kayitbutonClick();
        QVERIFY2(f.sonuc() > 0, qPrintable(metinler().join(u'\n')));
        db::Dataset d = firma.db.query("SELECT TARIH FROM carihareket WHERE ID=?", {f.sonuc()});
        d.first();
        QCOMPARE(d.dateTime("TARIH").date(), QDate(kBugun.year(), kBugun.month(), 15));
    }

    // F5 pressed while still in the date field with a whole date that is no day of the calendar
    // stores nothing: the message names the date, the text stays as typed in the field; corrected,
    // the same window saves the corrected day.
    void impossibleDateStopsTheSave_data()
    {
        QTest::addColumn<QString>("rakamlar");
        QTest::addColumn<QString>("kalan");
        QTest::newRow("31 February") << "31022026" << "31.02.2026";
        QTest::newRow("30 February of a leap year") << "30022028" << "30.02.2028";
        QTest::newRow("month 13") << "12132016" << "12.13.2016";
    }
    void impossibleDateStopsTheSave()
    {
        QFETCH(QString, rakamlar);
        QFETCH(QString, kalan);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), 1);
        Tcariislemfrm f;
        QVERIFY(yeniGoster(f, "N1"));
        f.kartSec("c1a2", firma.cari);
        f.tutarYaz(10);
        QLineEdit* d1 = kutu(f, "d1");
        const auto yazVeKaydet = [&](const QString& metin) {
            tarihYaz(d1, metin);
            pencere::tus(Qt::Key_F5);
            QCoreApplication::processEvents();
        };
        const int once = firma.db.scalar("SELECT COUNT(*) FROM carihareket").toInt();
        yazVeKaydet(rakamlar);
        QCOMPARE(f.sonuc(), 0);
        QCOMPARE(firma.db.scalar("SELECT COUNT(*) FROM carihareket").toInt(), once);
        QCOMPARE(shown(), QStringList{s("hata:Geçersiz tarih: ") + kalan + s(". Günü, ayı ve yılı düzeltin.")});
        QCOMPARE(d1->text(), kalan);
        QVERIFY(f.isVisible());
        DialogSeam::instance().clear();
        yazVeKaydet(QStringLiteral("28022026"));
        QVERIFY2(f.sonuc() > 0, qPrintable(metinler().join(u'\n')));
        db::Dataset d = firma.db.query("SELECT TARIH FROM carihareket WHERE ID=?", {f.sonuc()});
        d.first();
        QCOMPARE(d.dateTime("TARIH").date(), QDate(2026, 2, 28));
    }

    // The cheque picker of M2 offers only the cheques of the handing-over account, M3 those of
    // every account: the first row offered is taken.
    void chequePickerAccountFilter()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), 1);
        const qint64 baska = firma.db.insert("chtanim", {"CHKOD", "CHUNVAN", "CHMUSTERITIP", "AKTIF"}, {"C2", s("ÖZ GIDA"), s("Alıcı"), 1});
        const qint64 banka = firma.db.insert("bankatanim", {"BANKAKOD", "BANKAISIM"}, {"B1", "ZIRAAT"});
        const qint64 portfoy = firma.db.insert("portfoytanim", {"PORTFOYKOD", "PORTFOYISIM"}, {"P1", "KASA"});
        const auto cekYaz = [&](const char* no, qint64 cari, int gun) {
            return firma.db.insert("cektanim", {"CEKNO", "DURUM", "VADETARIH", "CHID", "BANKAID", "PORTFOYID", "TUTAR"},
                                   {no, "M1", QDateTime(QDate(2026, 6, gun), QTime(0, 0)), cari, banka, portfoy, 100.0});
        };
        const qint64 baskaninki = cekYaz("C-ERKEN", baska, 1); // due first, so first in the list
        const qint64 kendi = cekYaz("C-GEC", firma.cari, 20);
        scm_ayar_adoconn(&firma.db); // the picker lists from the firm's database
        const std::pair<const char*, qint64> durumlar[] = {{"M2", kendi}, {"M3", baskaninki}};
        for (const auto& [kod, beklenen] : durumlar) {
            Tcariislemfrm f;
            qint64 secilen = -1;
            pencere::modaldaYap([&](QWidget*) {
                kutu(f, "m1a2")->setFocus();
                DialogSeam::instance().queueResult(0, {}, {0});
                QTest::keyClick(kutu(f, "m1a2"), Qt::Key_F2);
                secilen = f.girdi().cek;
                f.kapatClick();
            });
            f.yeniIslemAcCekSenet(s(kod), firma.cari, 0, kBugun);
            QCOMPARE(secilen, beklenen);
        }
        scm_ayar_adoconn(nullptr);
    }

    // A loaded G1 shows the line special code of each side in its own combo, and keeps them.
    void loadedG1KeepsLineCodes()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), 1);
        // Neither is the first of the list.
        const qint64 islem = g1Kaydet(firma, {"ELEKTRIK", "KIRA", "SU"}, QStringLiteral("SU"), QStringLiteral("KIRA"));
        QVERIFY(islem > 0);
        Tcariislemfrm f;
        QVERIFY(f.yukle(islem));
        QCOMPARE(f.findChild<QComboBox*>("g1a4")->currentText(), QStringLiteral("SU"));
        QCOMPARE(f.findChild<QComboBox*>("g2a4")->currentText(), QStringLiteral("KIRA"));
        QCOMPARE(f.girdi().kalemOzelKod1, QStringLiteral("SU"));
        QCOMPARE(f.girdi().kalemOzelKod2, QStringLiteral("KIRA"));
    }

    // A stored line special code no longer in the list is shown as stored and kept by a rewrite
    // through the window; a code the clerk picks from the list replaces it.
    void loadedLineCodeNoLongerListed()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), 1);
        firma.c.set(QStringLiteral("HAR_G1"), QStringLiteral("111111"));
        // The first is gone from the list.
        const qint64 islem = g1Kaydet(firma, {"ELEKTRIK", "KIRA"}, s("ÇAY OCAĞI"), QStringLiteral("KIRA"));
        QVERIFY(islem > 0);
        const auto kayitli = [&] {
            QStringList l;
            const db::Dataset d = firma.db.query("SELECT KALEMOZELKOD FROM carihareket WHERE ISLEMID=? ORDER BY SIRA", {islem});
            for (const db::Dataset::Row& r : d.allRows())
                l << r.value(0).toString();
            return l;
        };
        const auto yenidenYaz = [&](Tcariislemfrm& f) {
            DialogSeam::instance().clear();
            DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QLatin1String(scm::tur::onay));
            f.kayitbutonClick();
            QVERIFY2(f.sonuc() == islem, qPrintable(shown().join(u'|')));
        };
        {
            Tcariislemfrm f;
            QVERIFY(f.yukle(islem));
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            auto* g1a4 = f.findChild<QComboBox*>("g1a4");
            QCOMPARE(g1a4->currentText(), s("ÇAY OCAĞI"));
            QVERIFY(g1a4->isVisibleTo(&f));
            QVERIFY(pencere::ekranGoruntusu(f, "cariislemfrm_G1_eski_ozelkod"));
            kutu(f, "a1")->setText(s("Mart giderleri"));
            yenidenYaz(f);
        }
        QCOMPARE(kayitli(), (QStringList{s("ÇAY OCAĞI"), s("KIRA")}));
        {
            Tcariislemfrm f;
            QVERIFY(f.yukle(islem));
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            auto* g1a4 = f.findChild<QComboBox*>("g1a4");
            g1a4->setFocus();
            QTest::keyClicks(g1a4, QStringLiteral("ELEK")); // the combo's keyboard search
            QCOMPARE(g1a4->currentText(), QStringLiteral("ELEKTRIK"));
            yenidenYaz(f);
        }
        QCOMPARE(kayitli(), (QStringList{s("ELEKTRIK"), s("KIRA")}));
    }

    // The stored line special codes stay shown and stored by a rewrite that changes only the
    // description, also once the list holds no code at all or the cards no longer take line
    // codes (the rewrite wrote them empty).
    void loadedLineCodeWithoutAList_data()
    {
        QTest::addColumn<QString>("degisiklik");
        QTest::newRow("list emptied") << s("DELETE FROM stokozelkod WHERE OZELKODNO=12");
        QTest::newRow("cards without line codes") << s("UPDATE gelirgidertanim SET KALEMOZELKODVAR=0");
    }
    void loadedLineCodeWithoutAList()
    {
        QFETCH(QString, degisiklik);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), 1);
        firma.haklar({"G1"});
        const qint64 islem = g1Kaydet(firma, {"ÇAY OCAĞI", "KIRA"}, s("ÇAY OCAĞI"), QStringLiteral("KIRA"));
        QVERIFY(islem > 0);
        QVERIFY(firma.db.exec(degisiklik));
        Tcariislemfrm f;
        QVERIFY(f.yukle(islem));
        QVERIFY(goster(f));
        QCOMPARE(f.findChild<QComboBox*>("g1a4")->currentText(), s("ÇAY OCAĞI"));
        QVERIFY(f.findChild<QComboBox*>("g1a4")->isVisibleTo(&f));
        if (degisiklik.startsWith(QLatin1String("UPDATE")))
            QVERIFY(pencere::ekranGoruntusu(f, "cariislemfrm_G1_ozelkodsuz_kart"));
        kutu(f, "a1")->setText(s("Nisan giderleri"));
        DialogSeam::instance().clear();
        evet();
        f.kayitbutonClick();
        QVERIFY2(f.sonuc() == islem, qPrintable(shown().join(u'|')));
        QStringList kayitli;
        const db::Dataset d =
            firma.db.query("SELECT KALEMOZELKOD, ACIKLAMA FROM carihareket WHERE ISLEMID=? ORDER BY SIRA", {islem});
        for (const db::Dataset::Row& r : d.allRows())
            kayitli << r.value(0).toString() + u'/' + r.value(1).toString();
        QCOMPARE(kayitli, (QStringList{s("ÇAY OCAĞI/Nisan giderleri"), s("KIRA/Nisan giderleri")}));
    }

    // The bottom bar: a new transaction has no history button, a loaded one has; the terminal's
    // label is "(KOD) ISIM", cut after 14 characters, and its panel the label's width + 30.
    void bottomBar()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), 1);
        Tcariislemfrm f;
        f.yeniHazirla("N1", kBugun, false);
        const auto gorunur = [](Tcariislemfrm& p, const char* ad) { return p.findChild<QWidget*>(s(ad))->isVisibleTo(&p); };
        QVERIFY(!gorunur(f, "kullanicibutonpanel"));
        for (const char* ad : {"kilitbutonpanel", "ozelkodbutonpanel", "terminalbutonpanel"})
            QVERIFY2(gorunur(f, ad), ad);
        QCOMPARE(f.findChild<QWidget*>("terminalbutonpanel")->width(), 25);

        const qint64 terminal = firma.db.insert("terminal", {"KOD", "ISIM"}, {"T01", s("MERKEZ PLASİYER")});
        const qint64 bir = firma.db.insert("carihareket", {"TIP", "SIRA", "CHID", "ALACAK", "TERMINALID"}, {"N0", 1, firma.kasa, 5.0, terminal});
        QVERIFY(firma.db.exec("UPDATE carihareket SET ISLEMID=ID WHERE ID=?", {bir}));
        Tcariislemfrm y;
        QVERIFY(y.yukle(bir));
        QVERIFY(gorunur(y, "kullanicibutonpanel"));
        auto* etiket = y.findChild<QLabel*>("terminallabel");
        QCOMPARE(etiket->text(), s("(T01) MERKEZ P..."));
        QCOMPARE(y.findChild<QWidget*>("terminalbutonpanel")->width(), etiket->fontMetrics().horizontalAdvance(etiket->text()) + 30);
        QCOMPARE(y.girdi().terminalId, terminal);
    }

    // A stored cheque movement is rewritten in its date and texts only: another endorsee, target
    // portfolio, paying desk or paying bank picked in the window is refused on that field with
    // nothing stored; picked back, the corrected description is saved through the window.
    void storedChequeKeepsItsCards_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<int>("bacak"); // the legs of the transaction
        QTest::newRow("M3 endorsee") << "M3" << "c1a2" << 2;
        QTest::newRow("M2 target portfolio") << "M2" << "p1a2" << 2;
        QTest::newRow("N7 paying desk") << "N7" << "n1a2" << 4;
        QTest::newRow("K2 paying bank") << "K2" << "b1a2" << 2;
    }
    void storedChequeKeepsItsCards()
    {
        QFETCH(QString, kod);
        QFETCH(QString, alan);
        QFETCH(int, bacak);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), 2);
        firma.haklar({"M2", "M3", "N7", "K2"});
        const qint64 portfoy = firma.portfoyEkle("P1", "KASA"), tahsil = firma.portfoyEkle("P2", "TAHSİL PORTFÖYÜ");
        const qint64 cari2 = firma.cariEkle("C2", "ÖZ GIDA");
        const qint64 banka = firma.cariEkle("B1", "ZIRAAT TL", "Banka"), banka2 = firma.cariEkle("B2", "HALK TL", "Banka");
        const bool firmaninki = kod == "N7" || kod == "K2";
        const qint64 cek = firma.db.insert("cektanim", {"CEKNO", "DURUM", "CHID", "PORTFOYID", "TUTAR", "VADETARIH", "ODENDIMI"},
                                           {"C-7", firmaninki ? "F1" : "M1", firma.cari, portfoy, 1250.5,
                                            QDateTime(kBugun.addDays(30), QTime(0, 0)), 0});
        TransactionInput g;
        g.kod = kod, g.tarih = kBugun, g.tutar = 1250.5, g.cek = cek;
        g.cari1 = firma.cari, g.portfoy = tahsil, g.kasa1 = firma.kasa, g.banka1 = banka;
        core::ClientContext& c = *firma.c.context;
        finance::TransactionPoster poster(c.data2, c.data.FirmaConnection, "AYŞE");
        const qint64 islem = poster.yeniKaydet(g);
        QVERIFY2(islem > 0, qPrintable(poster.hata()));
        const QString once = tumSatirlar(firma.db, {"carihareket", "cektanim"});
        const QHash<QString, qint64> baska{{"c1a2", cari2}, {"p1a2", portfoy}, {"n1a2", firma.kasa2}, {"b1a2", banka2}};

        Tcariislemfrm f;
        QVERIFY(f.yukle(islem));
        QVERIFY(goster(f));
        const qint64 kayitli = finance::kartAlani(f.girdi(), alan);
        QVERIFY(kayitli > 0);
        f.kartSec(alan, baska.value(alan));
        kutu(f, "a1")->setText(s("düzeltme çeki"));
        DialogSeam::instance().clear();
        f.kayitbutonClick();
        QCOMPARE(f.sonuc(), 0);
        QCOMPARE(metinler().value(0), s("Kayıtlı çek ve senet hareketinin hesabını değiştiremezsiniz. Farklı bir hesap ile "
                                        "çalışmak istiyorsanız bu hareketi iptal edin"));
        QCOMPARE(odakAdi(), alan);
        QCOMPARE(tumSatirlar(firma.db, {"carihareket", "cektanim"}), once);

        f.kartSec(alan, kayitli);
        DialogSeam::instance().clear();
        evet(), evet();
        f.kayitbutonClick();
        QVERIFY2(f.sonuc() == islem, qPrintable(shown().join(u'|')));
        QCOMPARE(firma.db.scalar("SELECT COUNT(*) FROM carihareket WHERE ISLEMID=? AND ACIKLAMA=?", {islem, s("düzeltme çeki")})
                     .toInt(),
                 bacak);
    }

    // A customer note of 1.000,00 with 400,00 collected in cash, collected through POS: 700 is
    // refused with the unpaid 600,00 and nothing stored (the note was left open with -100 before);
    // "12,5" is saved through the window and lowers what is left; the stored P5 rewritten with
    // "1.234,50" is refused, not counting itself.
    void posCollectionHeldToUnpaidPart()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText(), 1);
        firma.haklar({"P5"});
        const qint64 portfoy = firma.portfoyEkle("P1", "KASA PORTFÖYÜ");
        const qint64 pos = firma.cariEkle("S1", "İŞ BANKASI POS", "Pos Hesabı");
        const qint64 senet = firma.db.insert("senettanim", {"SENETNO", "TUTAR", "DURUM", "CHID", "PORTFOYID", "ODENDIMI"},
                                             {"S-9", 1000.0, "M1", firma.cari, portfoy, 0});
        core::ClientContext& c = *firma.c.context;
        finance::TransactionPoster poster(c.data2, c.data.FirmaConnection, "AYŞE");
        TransactionInput na;
        na.kod = "NA", na.tarih = kBugun, na.senet = senet, na.kasa1 = firma.kasa, na.tutar = 400;
        QVERIFY2(poster.yeniKaydet(na) > 0, qPrintable(poster.hata()));
        const auto not_ = [&firma, senet] {
            db::Dataset d = firma.db.query("SELECT DURUM, ODENDIMI, KALAN FROM senettanim WHERE ID=?", {senet});
            d.first();
            return d.text("DURUM") + u'|' + QString::number(d.integer("ODENDIMI")) + u'|' + QString::number(d.number("KALAN"));
        };
        QCOMPARE(not_(), QStringLiteral("M1|0|600"));
        const QString kalanMesaji = s("Tutar senedin ödenmemiş kısmından fazla. (Senet için kalan tutar : 600,00)");

        Tcariislemfrm f;
        QVERIFY(yeniGoster(f, "P5"));
        f.kartSec("s1a2", pos);
        f.kartSec("z1a2", senet);
        QCOMPARE(kutu(f, "d8")->text(), s("600,00"));
        const QString once = tumSatirlar(firma.db, {"carihareket", "senettanim"});
        kutu(f, "d8")->setText("700");
        DialogSeam::instance().clear();
        f.kayitbutonClick();
        QVERIFY(f.isVisible());
        QCOMPARE(metinler(), QStringList{kalanMesaji});
        QCOMPARE(kutu(f, "d8")->text(), s("600,00"));
        QCOMPARE(odakAdi(), QStringLiteral("d8"));
        QCOMPARE(tumSatirlar(firma.db, {"carihareket", "senettanim"}), once);

        kutu(f, "d8")->setText("12,5");
        DialogSeam::instance().clear();
        f.kayitbutonClick();
        const qint64 islem = f.sonuc();
        QVERIFY2(islem > 0, qPrintable(shown().join(u'|')));
        QCOMPARE(firma.db.scalar("SELECT ALACAK FROM carihareket WHERE ID=?", {islem}).toDouble(), 12.5);
        QCOMPARE(not_(), QStringLiteral("M1|0|587.5"));

        const QString kayitli = tumSatirlar(firma.db, {"carihareket", "senettanim"});
        Tcariislemfrm g;
        QVERIFY(g.yukle(islem));
        QVERIFY(goster(g));
        QCOMPARE(kutu(g, "d8")->text(), s("12,50"));
        kutu(g, "d8")->setText("1.234,50");
        DialogSeam::instance().clear();
        g.kayitbutonClick();
        QCOMPARE(g.sonuc(), 0);
        QCOMPARE(metinler(), QStringList{kalanMesaji});
        QCOMPARE(tumSatirlar(firma.db, {"carihareket", "senettanim"}), kayitli);
        g.close();
    }

    void turkishCharacters()
    {
        QCOMPARE(Tcariislemfrm::turkceKarakterDuzelt(s("ÇAĞRI ŞÜKRÜ İÖ ığüşöç")), QStringLiteral("CAGRI SUKRU IO igusoc"));
    }
};

QTEST_MAIN(TestCariislemfrm)
#include "test_cariislemfrm.moc"
