// The bottom bar of the account-transaction window offscreen on the run's engine, answered
// through the dialog seam: the rewrite of a loaded transaction with its confirmation, the save
// order (lock, rights, terminal restriction, the company-note return rule), duplicate numbers,
// the private series, the delete with its dispatch, the lock and its picture, the terminal
// label, the history, "Bakiye Belirle" and the screenshots of the dialog and a locked window.
#include "finance/bakiyebelirlefrm.h"
#include "finance/baslangic_pencereleri.h"
#include "finance/cariislemfrm.h"
#include "finance/transaction_poster.h"

#include "islem_firmalari.h"
#include "ozel_seri_dosyalari.h"
#include "pencere_testi.h"
#include "u_genel_evrakno.h"
#include "yerel_dialog_sonuclari.h"

#include "dbupdate/firm_test_database.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTimer>

using finance::Tcariislemfrm;
using finance::TransactionInput;
using ui::DialogSeam;

namespace {

using namespace islemtest;

const QString kDegisiklik = s("onay:Evrak kaydı değiştirilecek. Onaylıyor musunuz?");
const QString kSilme = s("onay:Evrak ve evraktan oluşan cari hareketler silinecek. Onaylıyor musunuz?");

struct Firma : PencereFirmasi {
    qint64 kasa = 0, cari = 0, cari2 = 0, cari3 = 0;
    Firma(db::Connection& baglanti, const QString& metin)
        : PencereFirmasi(baglanti, metin, {"N0", "N1", "N2", "C5", "G0", "M2", "M5", "Z2", "Z5", "Q3"})
    {
        kasa = db.scalar("SELECT ID FROM chtanim WHERE CHKOD='K001'").toLongLong(); // the single desk
        cari = cariEkle("C1", "ÇAYCI AHMET");
        cari2 = cariEkle("C2", "ÖZ GIDA");
        cari3 = cariEkle("C3", "ŞEKERCİ");
    }
    TransactionInput girdi(const char* kod, const char* no = "")
    {
        TransactionInput g;
        g.kod = s(kod);
        g.tarih = kBugun;
        g.evrakNo = s(no);
        g.aciklama = s("ilk");
        g.tutar = 150;
        g.kasa1 = kasa;
        g.cari1 = cari;
        g.cari2 = cari2;
        return g;
    }
    qint64 kaydet(const TransactionInput& g)
    {
        core::ClientContext& k = *c.context;
        finance::TransactionPoster poster(k.data2, k.data.FirmaConnection, s("AYŞE"));
        const qint64 islem = poster.yeniKaydet(g);
        if (islem <= 0)
            qWarning("%s", qPrintable(poster.hata()));
        return islem;
    }
    QString satirlar() { return tumSatirlar(db, {"carihareket"}); }
    int sayi(qint64 islem) { return db.scalar("SELECT COUNT(*) FROM carihareket WHERE ISLEMID=?", {islem}).toInt(); }
};


} // namespace

class TestCariislemKomutlar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init()
    {
        DialogSeam::instance().clear();
        islemtest::ozelSerileriSil();
    }
    void cleanup() { islemtest::ozelSerileriSil(); }

    // A loaded C5 with "Cari Hesap 2" changed: "Hayır" changes no row, "Evet" moves leg 2 and
    // closes with the transaction's number.
    void rewriteAsksFirst()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const qint64 islem = firma.kaydet(firma.girdi("C5"));
        Tcariislemfrm f;
        QVERIFY(f.yukle(islem));
        QVERIFY(goster(f));
        f.kartSec("c2a2", firma.cari3);
        kutu(f, "d8")->setText("1.234,50");
        const QString once = firma.satirlar();
        hayir();
        f.kayitbutonClick();
        QCOMPARE(shown(), QStringList{kDegisiklik});
        QCOMPARE(firma.satirlar(), once);
        QVERIFY(f.isVisible());
        evet();
        f.kayitbutonClick();
        QVERIFY(!f.isVisible());
        QCOMPARE(f.result(), -1);
        QCOMPARE(f.sonuc(), islem);
        db::Dataset d = firma.db.query("SELECT * FROM carihareket WHERE ISLEMID=? ORDER BY SIRA", {islem});
        d.last();
        QCOMPARE(d.integer("CHID"), firma.cari3);
        QCOMPARE(d.number("BORC"), 1234.5);
        QCOMPARE(d.text("DKULLANICI"), s("AYŞE"));
        QCOMPARE(firma.db.scalar("SELECT COUNT(*) FROM log WHERE TIP=152 AND KARTID=?", {islem}).toInt(), 1);
    }

    // A special code typed free into its picker and longer than the movements' column is named
    // and not taken: the code chosen before stays and is the one that both legs store. SQLite
    // stored the long one whole, PostgreSQL refused the save with its own error.
    void longFreeSpecialCode()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        Tcariislemfrm f;
        f.yeniHazirla("N2", kBugun, false);
        QVERIFY(goster(f));
        f.kartSec("c1a2", firma.cari);
        kutu(f, "d8")->setText("12,5");
        const auto serbestYaz = [&](const QString& kod) {
            DialogSeam::instance().queueResult(core::kTamam, QVariantMap{{s("e1"), kod}}, {},
                                               QLatin1String(core::yerel::secim));
            f.ozelkodbutonClick();
        };
        serbestYaz(s("ÇEK ÖDEMESİ"));
        serbestYaz(s("Ş") + QString(119, u'7'));
        QCOMPARE(shown().filter(QStringLiteral("hata:")),
                 QStringList{s("hata:Özel Kod en fazla 100 karakter olabilir; girilen metin 120 karakter. Lütfen kısaltın.")});
        QCOMPARE(f.findChild<QLabel*>("ozelkodlabel")->text(), s("ÇEK ÖDEMESİ"));
        f.kayitbutonClick();
        QVERIFY2(f.sonuc() > 0, qPrintable(shown().join(u'\n')));
        QCOMPARE(firma.db.scalar("SELECT COUNT(*) FROM carihareket WHERE ISLEMID=? AND HAROZELKOD=?", {f.sonuc(), s("ÇEK ÖDEMESİ")})
                     .toInt(),
                 2);
    }

    // The order of the save's refusals, each writing nothing: a loaded locked transaction on F5
    // and F8; a refused change right; N2 without a terminal under "X" saves, under "0" it asks
    // another user's approval; a company note paid in parts is not returned by Q3.
    void saveOrder()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        TransactionInput kilitli = firma.girdi("N1");
        kilitli.kilitli = true;
        const qint64 k = firma.kaydet(kilitli);
        Tcariislemfrm f;
        QVERIFY(f.yukle(k));
        QVERIFY(goster(f));
        kutu(f, "d1")->setFocus();
        pencere::tus(Qt::Key_F5);
        pencere::tus(Qt::Key_F8);
        f.ozelkodbutonClick();
        QCOMPARE(shown(), (QStringList{kKilit, kKilit, kKilit}));
        QVERIFY(f.isVisible());
        f.hide();

        const qint64 acik = firma.kaydet(firma.girdi("N1"));
        firma.c.set("HAR_N1", "110111");
        Tcariislemfrm g;
        QVERIFY(g.yukle(acik));
        kutu(g, "a1")->setText("yeni");
        const QString once = firma.satirlar();
        DialogSeam::instance().clear();
        g.kayitbutonClick();
        QCOMPARE(firma.satirlar(), once);
        QVERIFY(!shown().contains(kDegisiklik));
        firma.c.set("HAR_N1", "111111");

        const QString anahtar = QStringLiteral("KISITLAMA_TERMINALBAGLANTIZORUNLU");
        for (const char* deger : {"X", "0"}) {
            firma.c.set(anahtar, s(deger));
            firma.c.approve(anahtar, "2"); // the approver may, after a question
            Tcariislemfrm n2;
            n2.yeniHazirla("N2", kBugun, false);
            n2.kartSec("c1a2", firma.cari);
            n2.tutarYaz(25);
            DialogSeam::instance().clear();
            firma.c.login->approvalTexts.clear();
            hayir();
            n2.kayitbutonClick();
            QCOMPARE(n2.sonuc() > 0, deger == QLatin1String("X"));
            QCOMPARE(firma.c.login->approvalTexts.isEmpty(), deger == QLatin1String("X"));
            QCOMPARE(shown().size(), deger == QLatin1String("X") ? 0 : 1);
        }

        const qint64 senet = firma.db.insert("senettanim", {"SENETNO", "TUTAR", "DURUM", "ODENDIMI", "CHID"},
                                             {"S-7", 1000.0, "F1", 0, firma.cari});
        TransactionInput n9 = firma.girdi("N9");
        n9.senet = senet;
        n9.tutar = 400;
        QVERIFY(firma.kaydet(n9) > 0);
        Tcariislemfrm q3;
        q3.yeniHazirla("Q3", kBugun, false);
        q3.kartSec("z1a2", senet);
        QCOMPARE(kutu(q3, "d8")->text(), QStringLiteral("600,00"));
        q3.tutarYaz(1000); // the opener's face value
        const int satir = firma.db.scalar("SELECT COUNT(*) FROM carihareket").toInt();
        DialogSeam::instance().clear();
        q3.kayitbutonClick();
        QCOMPARE(shown(), QStringList{s("hata:Senet, için parça ödeme yapılmış. İade alabilmek için önce bu ödemeleri iade "
                                        "etmelisiniz")});
        QCOMPARE(firma.db.scalar("SELECT COUNT(*) FROM carihareket").toInt(), satir);
    }

    // A new N1 with another N1's number asks, and "Hayır" puts the focus into e1; the loaded N1
    // saved again asks nothing about its own number; an empty number never asks.
    void duplicateNumbers()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        // Cash in the desk, so that the payments ask nothing about its balance.
        QVERIFY(firma.db.insert("carihareket", {"CHID", "BORC", "ALACAK"}, {firma.kasa, 1000.0, 0.0}) > 0);
        const qint64 eski = firma.kaydet(firma.girdi("N1", "NK000007"));
        firma.kaydet(firma.girdi("N1", ""));
        const QString soru = s("onay:Belirttiğiniz evrak numarası daha önce bu türden başka bir evrak için kullanılmış. Yine "
                               "de kaydedilsin mi?");
        Tcariislemfrm f;
        f.yeniHazirla("N1", kBugun, false);
        QVERIFY(goster(f));
        kutu(f, "e1")->setText("NK000007");
        f.kartSec("c1a2", firma.cari);
        f.tutarYaz(10);
        kutu(f, "a1")->setFocus();
        hayir();
        f.kayitbutonClick();
        QCOMPARE(shown(), QStringList{soru});
        QCOMPARE(odakAdi(), QStringLiteral("e1"));
        QCOMPARE(firma.db.scalar("SELECT COUNT(*) FROM carihareket").toInt(), 5);

        Tcariislemfrm y;
        QVERIFY(y.yukle(eski));
        DialogSeam::instance().clear();
        evet();
        y.kayitbutonClick();
        QCOMPARE(shown(), QStringList{kDegisiklik});
        QCOMPARE(y.sonuc(), eski);

        Tcariislemfrm bos;
        bos.yeniHazirla("N1", kBugun, false);
        bos.kartSec("c1a2", firma.cari);
        bos.tutarYaz(10);
        DialogSeam::instance().clear();
        bos.kayitbutonClick();
        QCOMPARE(shown(), QStringList{});
        QVERIFY(bos.sonuc() > 0);
    }

    void duplicateNumberInAnyCase_data()
    {
        QTest::addColumn<QString>("kayitli");
        QTest::addColumn<QString>("yazilan");
        QTest::newRow("lower case") << "NK000007" << "nk000007";
        QTest::newRow("Turkish letters") << s("ÇEK-İ1") << s("çek-i1");
        QTest::newRow("mixed case") << "TM0002" << "Tm0002";
    }
    // A document number typed in another case than the stored one names the same document, so
    // the duplicate question comes and "Hayır" saves nothing: the number was compared case by
    // case, and the second document went in without a word.
    void duplicateNumberInAnyCase()
    {
        QFETCH(QString, kayitli);
        QFETCH(QString, yazilan);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        QVERIFY(firma.db.insert("carihareket", {"CHID", "BORC", "ALACAK"}, {firma.kasa, 1000.0, 0.0}) > 0);
        const qint64 eski = firma.kaydet(firma.girdi("N1", kayitli.toUtf8().constData()));
        QVERIFY(eski > 0);
        const int once = firma.db.scalar("SELECT COUNT(*) FROM carihareket").toInt();
        Tcariislemfrm f;
        f.yeniHazirla("N1", kBugun, false);
        QVERIFY(goster(f));
        kutu(f, "e1")->setFocus();
        kutu(f, "e1")->clear();
        pencere::harfleriYaz(yazilan);
        QCOMPARE(kutu(f, "e1")->text(), yazilan);
        f.kartSec("c1a2", firma.cari);
        kutu(f, "d8")->setText("12,5");
        DialogSeam::instance().clear();
        hayir();
        f.kayitbutonClick();
        QCOMPARE(shown(), QStringList{s("onay:Belirttiğiniz evrak numarası daha önce bu türden başka bir evrak için "
                                        "kullanılmış. Yine de kaydedilsin mi?")});
        QCOMPARE(odakAdi(), QStringLiteral("e1"));
        QCOMPARE(firma.db.scalar("SELECT COUNT(*) FROM carihareket").toInt(), once);
    }

    // With the workstation's own N1 series, a saved N1 writes its number into the file; a
    // declined change of a loaded one leaves the file as it was.
    void privateSeries()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const QString yol = core::evrakno_caridosyasi("N1");
        const auto icerik = [&yol] {
            QFile d(yol);
            return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray("yok");
        };
        {
            QVERIFY(QDir().mkpath(QFileInfo(yol).absolutePath()));
            QFile d(yol);
            QVERIFY(d.open(QIODevice::WriteOnly));
            d.write("FF000001\r\n");
        }
        Tcariislemfrm f;
        f.yeniHazirla("N1", kBugun, false);
        kutu(f, "e1")->setText("FF000002");
        f.kartSec("c1a2", firma.cari);
        f.tutarYaz(10);
        f.kayitbutonClick();
        QVERIFY(f.sonuc() > 0);
        QCOMPARE(icerik(), QByteArray("FF000002\r\n"));
        Tcariislemfrm y;
        QVERIFY(y.yukle(f.sonuc()));
        kutu(y, "e1")->setText("FF000009");
        hayir();
        y.kayitbutonClick();
        QCOMPARE(icerik(), QByteArray("FF000002\r\n"));
        // A new one saved without a number keeps the series: the next proposal continues it.
        Tcariislemfrm b;
        b.yeniHazirla("N1", kBugun, false);
        kutu(b, "e1")->clear();
        b.kartSec("c1a2", firma.cari);
        b.tutarYaz(10);
        DialogSeam::instance().clear();
        b.kayitbutonClick();
        QVERIFY2(b.sonuc() > 0, qPrintable(shown().join(u'|')));
        QCOMPARE(firma.db.scalar("SELECT EVRAKNO FROM carihareket WHERE ID=?", {b.sonuc()}).toString(), QString());
        QCOMPARE(icerik(), QByteArray("FF000002\r\n"));
        QCOMPARE(core::evrakno_cariyeni("N1", s("FF")), s("FF000003"));
        // A series file that cannot be written (a folder in its place) leaves the document saved
        // and says so with "HATA:", as the invoice window does: the failed write was silent.
        QFile::remove(yol);
        QVERIFY(QDir().mkpath(yol));
        const auto klasoruKaldir = qScopeGuard([&yol] { QDir(yol).removeRecursively(); }); // also when a check fails
        Tcariislemfrm h;
        h.yeniHazirla("N1", kBugun, false);
        kutu(h, "e1")->setText("FF000004");
        h.kartSec("c1a2", firma.cari);
        h.tutarYaz(10);
        DialogSeam::instance().clear();
        h.kayitbutonClick();
        QVERIFY2(h.sonuc() > 0, qPrintable(shown().join(u'|')));
        QCOMPARE(firma.db.scalar("SELECT EVRAKNO FROM carihareket WHERE ID=?", {h.sonuc()}).toString(), s("FF000004"));
        const QStringList hatalar = shown().filter(QStringLiteral("hata:HATA:"));
        QCOMPARE(hatalar.size(), 1);
        QVERIFY2(hatalar.first().startsWith(s("hata:HATA:") + yol + s(": ")), qPrintable(hatalar.first()));
    }

    void deleteDispatch_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QStringList>("sorular"); // after the delete question
        QTest::addColumn<bool>("silinir");
        QTest::newRow("N1 by its ISLEMID") << "N1" << QStringList{} << true;
        QTest::newRow("M5 through the cheque delete") << "M5" << QStringList{s("onay:Çek kartı hareketi silinecek. Onaylıyor musunuz?")}
                                                     << true;
        QTest::newRow("Z5 through the note delete") << "Z5" << QStringList{s("onay:Senet kartı hareketi silinecek. Onaylıyor musunuz?")}
                                                   << true;
        QTest::newRow("M2 with a later movement")
            << "M2" << QStringList{s("hata:Çek kartı bu hareketten sonra hareket görmüş, hareket silinemedi")} << false;
    }
    // F8 asks the delete question, then a paper's own one; the window closes with -1.
    void deleteDispatch()
    {
        QFETCH(QString, kod);
        QFETCH(QStringList, sorular);
        QFETCH(bool, silinir);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const bool senet = kod.startsWith(u'Z');
        const qint64 p1 = firma.db.insert("portfoytanim", {"PORTFOYKOD"}, {"P1"});
        const qint64 p2 = firma.db.insert("portfoytanim", {"PORTFOYKOD"}, {"P2"});
        const qint64 kart = firma.db.insert(senet ? "senettanim" : "cektanim", {"DURUM", "CHID", "PORTFOYID", "TUTAR"},
                                            {"M1", firma.cari, p1, 150.0});
        qint64 islem = 0;
        if (kod == "N1") {
            islem = firma.kaydet(firma.girdi("N1"));
        } else {
            TransactionInput g = firma.girdi(senet ? "Z2" : "M2");
            (senet ? g.senet : g.cek) = kart;
            g.portfoy = p2;
            islem = firma.kaydet(g);
            g.kod = senet ? "Z5" : "M5";
            g.portfoy = p1;
            const qint64 iade = firma.kaydet(g);
            if (kod != "M2")
                islem = iade;
        }
        QVERIFY(islem > 0);
        Tcariislemfrm f;
        evet();
        for (const QString& soru : sorular)
            if (soru.startsWith(QLatin1String("onay:")))
                evet();
        pencere::modaldaYap([](QWidget* w) {
            pencere::tus(Qt::Key_F8);
            if (w->isVisible()) // refused: the window stays until F4
                pencere::tus(Qt::Key_F4);
        });
        const int sonuc = f.islemAc(islem);
        QCOMPARE(shown(), QStringList{kSilme} + sorular);
        QCOMPARE(sonuc, silinir ? -1 : 0);
        QCOMPARE(firma.sayi(islem), silinir ? 0 : 2);
        if (kod != "N1") {
            const QString durum =
                firma.db.scalar(QStringLiteral("SELECT DURUM FROM %1 WHERE ID=?").arg(senet ? "senettanim" : "cektanim"), {kart})
                    .toString();
            QCOMPARE(durum, silinir ? QStringLiteral("M2") : s("M7"));
        }
    }

    // A transaction locked in another connection after the window loaded it stays; so does its
    // cheque twin; F8 on a new transaction does nothing.
    void deleteLockedMeanwhile()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const qint64 p1 = firma.db.insert("portfoytanim", {"PORTFOYKOD"}, {"P1"});
        const qint64 cek = firma.db.insert("cektanim", {"DURUM", "CHID", "PORTFOYID", "TUTAR"}, {"M1", firma.cari, p1, 150.0});
        TransactionInput m2 = firma.girdi("M2");
        m2.cek = cek;
        m2.portfoy = p1;
        // N1 asks the delete question, M2 its cheque's one as well.
        const std::pair<qint64, int> islemler[] = {{firma.kaydet(firma.girdi("N1")), 1}, {firma.kaydet(m2), 2}};
        db::Connection baska;
        QVERIFY(baska.open(tdb->connectionText()));
        for (const auto& [islem, sorular] : islemler) {
            Tcariislemfrm f;
            QVERIFY(f.yukle(islem));
            QVERIFY(baska.exec("UPDATE carihareket SET KILITLI=1 WHERE ISLEMID=?", {islem}));
            DialogSeam::instance().clear();
            for (int i = 0; i < sorular; ++i)
                evet();
            f.silbutonClick();
            QCOMPARE(shown().last(), kKilit);
            QCOMPARE(firma.sayi(islem), 2);
        }
        QCOMPARE(firma.db.scalar("SELECT DURUM FROM cektanim WHERE ID=?", {cek}).toString(), QStringLiteral("M2"));
        Tcariislemfrm yeni;
        yeni.yeniHazirla("N1", kBugun, false);
        DialogSeam::instance().clear();
        yeni.silbutonClick();
        QCOMPARE(shown(), QStringList{});
    }

    // An account another user deleted (it had no movements) after the clerk chose it: the save
    // is refused on its field and writes nothing, for a new N1 and for a loaded C5 whose second
    // account was changed to it (the legs went onto the deleted card before); picked again, the
    // existing card saves.
    void chosenCardDeletedMeanwhile_data()
    {
        QTest::addColumn<bool>("yuklu");
        QTest::addColumn<QString>("alan");
        QTest::newRow("new N1") << false << "c1a2";
        QTest::newRow("loaded C5") << true << "c2a2";
    }
    void chosenCardDeletedMeanwhile()
    {
        QFETCH(bool, yuklu);
        QFETCH(QString, alan);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const qint64 yeni = firma.cariEkle("C9", "İĞNECİ ŞÜKRÜ");
        const qint64 islem = yuklu ? firma.kaydet(firma.girdi("C5")) : 0;
        Tcariislemfrm f;
        if (yuklu)
            QVERIFY(f.yukle(islem));
        else
            f.yeniHazirla("N1", kBugun, false);
        QVERIFY(goster(f));
        f.kartSec(alan, yeni);
        kutu(f, "d8")->setText("1.234,50");
        db::Connection baska;
        QVERIFY(baska.open(tdb->connectionText()));
        QVERIFY(baska.exec("DELETE FROM chtanim WHERE ID=?", {yeni}));
        const QString once = firma.satirlar();
        DialogSeam::instance().clear();
        if (yuklu)
            evet();
        f.kayitbutonClick();
        QVERIFY(f.isVisible());
        QCOMPARE(shown().last(), s("hata:Cari hesap seçili değil"));
        QCOMPARE(odakAdi(), alan);
        QCOMPARE(firma.satirlar(), once);

        f.kartSec(alan, firma.cari3);
        DialogSeam::instance().clear();
        if (yuklu)
            evet();
        f.kayitbutonClick();
        const qint64 kayitli = f.sonuc();
        QVERIFY2(kayitli > 0, qPrintable(shown().join(u'|')));
        QCOMPARE(firma.db.scalar("SELECT COUNT(*) FROM carihareket WHERE ISLEMID=? AND CHID=? AND (BORC=1234.5 OR ALACAK=1234.5)",
                                 {kayitli, firma.cari3})
                     .toInt(),
                 1);
    }

    // A transaction another user deleted after the window loaded it: F8 says it is gone and the
    // window stays, for a cheque movement as for a cash one (the cheque's closed the window as
    // if this delete had done it); the cheque keeps the state the other delete gave it.
    void deleteDeletedMeanwhile()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const qint64 p1 = firma.db.insert("portfoytanim", {"PORTFOYKOD"}, {"P1"});
        const qint64 cek = firma.db.insert("cektanim", {"DURUM", "CHID", "PORTFOYID", "TUTAR"}, {"M1", firma.cari, p1, 150.0});
        TransactionInput m2 = firma.girdi("M2");
        m2.cek = cek;
        m2.portfoy = p1;
        // N1 asks the delete question, M2 its cheque's one as well.
        const std::pair<qint64, int> islemler[] = {{firma.kaydet(firma.girdi("N1")), 1}, {firma.kaydet(m2), 2}};
        db::Connection baska;
        QVERIFY(baska.open(tdb->connectionText()));
        for (const auto& [islem, sorular] : islemler) {
            QVERIFY(islem > 0);
            Tcariislemfrm f;
            QVERIFY(f.yukle(islem));
            QVERIFY(goster(f));
            QVERIFY(baska.exec("DELETE FROM carihareket WHERE ISLEMID=?", {islem}));
            QVERIFY(baska.exec("UPDATE cektanim SET DURUM='M1' WHERE ID=?", {cek}));
            const QString once = firma.satirlar() + tumSatirlar(firma.db, {"cektanim"});
            DialogSeam::instance().clear();
            for (int i = 0; i < sorular; ++i)
                evet();
            f.silbutonClick();
            QVERIFY2(shown().value(sorular) == s("hata:Evrak bulunamadı, kayıt yapılmadı"), qPrintable(shown().join(u'|')));
            QVERIFY(f.isVisible());
            QCOMPARE(f.sonuc(), 0);
            QCOMPARE(firma.satirlar() + tumSatirlar(firma.db, {"cektanim"}), once);
            f.close();
        }
    }

    // Locking: the message, the picture blinking on the timer until F5 writes KILITLI 1 and it
    // stays; unlocking a locked one hides it and F5 writes 0; without the lock right nothing.
    void lockAndPicture()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const qint64 islem = firma.kaydet(firma.girdi("N1"));
        const auto zamanlayici = [](Tcariislemfrm& f) { return f.findChild<QTimer*>("kilittimer"); };
        Tcariislemfrm f;
        QVERIFY(f.yukle(islem));
        QVERIFY(goster(f));
        QVERIFY(zamanlayici(f)->isActive());
        QCOMPARE(zamanlayici(f)->interval(), 500);
        QWidget* resim = f.findChild<QWidget*>("kilitimage");
        QVERIFY(!resim->isVisible());
        f.kilitbutonClick();
        QCOMPARE(shown(), QStringList{s("bilgi2:Evrak Kilitlendi. Kayıt İşlemiyle Onaylanacak")});
        const bool ilk = resim->isVisible();
        QTRY_VERIFY_WITH_TIMEOUT(resim->isVisible() != ilk, 1500);
        QTRY_VERIFY_WITH_TIMEOUT(resim->isVisible() == ilk, 1500);
        QCOMPARE(firma.db.scalar("SELECT SUM(KILITLI) FROM carihareket WHERE ISLEMID=?", {islem}).toInt(), 0);
        evet();
        f.kayitbutonClick();
        QCOMPARE(firma.db.scalar("SELECT SUM(KILITLI) FROM carihareket WHERE ISLEMID=?", {islem}).toInt(), 2);
        QVERIFY(resim->isVisibleTo(&f));
        QTest::qWait(1100);
        QVERIFY(resim->isVisibleTo(&f));

        Tcariislemfrm y;
        QVERIFY(y.yukle(islem));
        QVERIFY(y.kilitli());
        QVERIFY(y.findChild<QWidget*>("kilitimage")->isVisibleTo(&y));
        DialogSeam::instance().clear();
        y.kilitbutonClick();
        QCOMPARE(shown(), QStringList{s("bilgi2:Evrak Kilidi Açıldı. Kayıt İşlemiyle Onaylanacak")});
        QVERIFY(!y.findChild<QWidget*>("kilitimage")->isVisibleTo(&y));
        evet();
        y.kayitbutonClick();
        QCOMPARE(firma.db.scalar("SELECT SUM(KILITLI) FROM carihareket WHERE ISLEMID=?", {islem}).toInt(), 0);

        firma.c.set("HAR_N1", "111100");
        Tcariislemfrm z;
        QVERIFY(z.yukle(islem));
        DialogSeam::instance().clear();
        z.kilitbutonClick();
        QVERIFY(!z.kilitBekleyen());
        QVERIFY(!shown().join(u'\n').contains(s("Kayıt İşlemiyle Onaylanacak")));
    }

    // The terminal through its picker: a long name cut to 14 characters and "...", one of exactly
    // 15 whole, "<Terminal Bağlantısı Yok>" clears it; a pending lock of a loaded one refuses.
    void terminalLabel()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const qint64 uzun = firma.db.insert("terminal", {"KOD", "ISIM"}, {"T01", s("MERKEZ DEPO SATIŞ")});
        const qint64 tam = firma.db.insert("terminal", {"KOD", "ISIM"}, {"T2", "ABCDEFGHIJ"});
        Tcariislemfrm f;
        f.yeniHazirla("N1", kBugun, false);
        auto* etiket = f.findChild<QLabel*>("terminallabel");
        // Rows by name: "<Terminal Bağlantısı Yok>", ABCDEFGHIJ, MERKEZ DEPO SATIŞ.
        const struct {
            int satir;
            const char* metin;
            qint64 terminal;
        } secimler[] = {{2, "(T01) MERKEZ D...", uzun}, {1, "(T2) ABCDEFGHIJ", tam}, {0, "", 0}};
        for (const auto& sc : secimler) {
            DialogSeam::instance().queueResult(0, {}, {sc.satir});
            f.terminalbutonClick();
            QCOMPARE(etiket->text(), s(sc.metin));
            QCOMPARE(f.girdi().terminalId, sc.terminal);
            QCOMPARE(f.findChild<QWidget*>("terminalbutonpanel")->width(),
                     sc.terminal ? etiket->fontMetrics().horizontalAdvance(etiket->text()) + 30 : 25);
        }
        const qint64 islem = firma.kaydet(firma.girdi("N1"));
        Tcariislemfrm y;
        QVERIFY(y.yukle(islem));
        y.kilitbutonClick();
        DialogSeam::instance().clear();
        y.terminalbutonClick();
        y.ozelkodbutonClick(); // the stored state is clear: the special code is still free
        QCOMPARE(shown().first(), kKilit);
    }

    // The history shows the creator of leg 1 and the change log of kind 152.
    void history()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const qint64 islem = firma.kaydet(firma.girdi("N1"));
        Tcariislemfrm f;
        QVERIFY(f.yukle(islem));
        f.kullanicibutonClick();
        QCOMPARE(DialogSeam::instance().last().kind, QStringLiteral("yerel_kayitgecmisi"));
        QVERIFY2(DialogSeam::instance().last().text.contains(s("AYŞE")), qPrintable(DialogSeam::instance().last().text));
    }

    void balanceDialog_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QVariantList>("cevaplar"); // results, and the fields of the dialog's answers
        QTest::addColumn<QString>("taraf");
        QTest::addColumn<QString>("tutar");
        const auto alan = [](const char* b1, const char* b2) {
            return QVariant(QVariantMap{{"b1", s(b1)}, {"b2", s(b2)}});
        };
        QTest::newRow("debit 1000 to Borçlu 1200") << "N0" << QVariantList{-1, alan("1.200", "Borçlu")}
                                                   << s("Hesap Borçlandırma") << "200,00";
        QTest::newRow("debit 1000 to Alacaklı 300") << "N0" << QVariantList{-1, alan("300", "Alacaklı")}
                                                    << s("Hesap Alacaklandırma") << "1.300,00";
        QTest::newRow("the same balance") << "N0" << QVariantList{-1, alan("1.000,00", "Borçlu")} << s("Hesap Borçlandırma")
                                          << "0,00";
        QTest::newRow("a wrong entry, then 1.250,5")
            << "N0" << QVariantList{-1, alan("12,5x", "Borçlu"), 0, QVariant(), -1, alan("1.250,5", "Borçlu")}
            << s("Hesap Borçlandırma") << "250,50";
        QTest::newRow("cancelled") << "N0" << QVariantList{1, QVariant()} << s("Hesap Alacaklandırma") << "5,00";
        QTest::newRow("G0 income card of 50 to 80") << "G0" << QVariantList{-1, alan("80", "Borçlu")}
                                                    << s("Hesap Borçlandırma") << "30,00";
    }
    // "Bakiye Belirle" from the voucher card's own balance: the side and amount that bring it there.
    void balanceDialog()
    {
        QFETCH(QString, kod);
        QFETCH(QVariantList, cevaplar);
        QFETCH(QString, taraf);
        QFETCH(QString, tutar);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        firma.db.insert("carihareket", {"TIP", "SIRA", "CHID", "BORC", "ALACAK"}, {"N0", 1, firma.kasa, 1000.0, 0.0});
        const qint64 gelir = firma.db.insert("gelirgidertanim", {"KARTKODU", "KARTISMI", "TIP"}, {"G1", "KIRA GELIRI", 1});
        firma.db.insert("carihareket", {"TIP", "SIRA", "GELIRGIDERID", "BORC", "ALACAK"}, {"G0", 1, gelir, 70.0, 20.0});
        firma.db.insert("carihareket", {"TIP", "SIRA", "CHID", "BORC", "ALACAK"}, {"C0", 1, firma.cari, 400.0, 0.0});
        const int satir = firma.db.scalar("SELECT COUNT(*) FROM carihareket").toInt();
        Tcariislemfrm f;
        f.yeniHazirla(kod, kBugun, false);
        QVERIFY(goster(f));
        f.kartSec("c1a2", firma.cari); // an account shown before leaves its balance behind
        if (kod == "G0")
            f.kartSec("g1a2", gelir);
        f.findChild<QComboBox*>("dcom")->setCurrentIndex(1);
        f.tutarYaz(5);
        for (qsizetype i = 0; i < cevaplar.size(); i += 2)
            DialogSeam::instance().queueResult(cevaplar.at(i).toInt(), cevaplar.at(i + 1));
        f.SpeedButton12Click();
        QCOMPARE(DialogSeam::instance().shown().first().kind, QStringLiteral("bakiyebelirle"));
        QCOMPARE(DialogSeam::instance().shown().first().text, kod == "G0" ? s("50,00 (Borç)") : s("1.000,00 (Borç)"));
        QCOMPARE(f.findChild<QComboBox*>("dcom")->currentText(), taraf);
        QCOMPARE(kutu(f, "d8")->text(), tutar);
        if (cevaplar.first().toInt() < 0)
            QCOMPARE(odakAdi(), QStringLiteral("a1"));
        if (tutar != "0,00")
            return;
        DialogSeam::instance().clear();
        f.kayitbutonClick();
        QCOMPARE(shown(), QStringList{s("hata:Tutar geçerli değil")});
        QCOMPARE(firma.db.scalar("SELECT COUNT(*) FROM carihareket").toInt(), satir);
    }

    // An income card settled in cents (0,10 + 0,20 against 0,30, whose sums on SQLite leave a
    // trace) shows no side in the dialog, and the voucher brings it to the balance typed.
    void balanceDialogSettledCard()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        const qint64 gelir = firma.db.insert("gelirgidertanim", {"KARTKODU", "KARTISMI", "TIP"}, {"G1", "KIRA GELIRI", 1});
        for (const auto& [borc, alacak] : {std::pair{0.10, 0.0}, {0.20, 0.0}, {0.0, 0.30}})
            firma.db.insert("carihareket", {"TIP", "SIRA", "GELIRGIDERID", "BORC", "ALACAK"}, {"G0", 1, gelir, borc, alacak});
        Tcariislemfrm f;
        f.yeniHazirla("G0", kBugun, false);
        QVERIFY(goster(f));
        f.kartSec("g1a2", gelir);
        DialogSeam::instance().queueResult(-1, QVariantMap{{"b1", s("80")}, {"b2", s("Alacaklı")}});
        f.SpeedButton12Click();
        QCOMPARE(DialogSeam::instance().shown().first().text, s("0,00"));
        QCOMPARE(f.findChild<QComboBox*>("dcom")->currentText(), s("Hesap Alacaklandırma"));
        QCOMPARE(kutu(f, "d8")->text(), s("80,00"));
    }

    // "Bakiye Belirle" on a stored voucher leaves the voucher's own amount out, since the save
    // replaces it: the card's balance after the save is the one asked for, as its two-decimal
    // column keeps it whatever the clerk typed.
    void balanceDialogOnStoredVoucher_data()
    {
        QTest::addColumn<QString>("istenen");
        QTest::addColumn<QString>("taraf");
        QTest::addColumn<QString>("tutar");
        QTest::addColumn<double>("bakiye");
        QTest::newRow("grouped thousands") << s("1.234,50") << s("Hesap Borçlandırma") << s("234,50") << 1234.5;
        QTest::newRow("three decimals stored unrounded") << s("250,755") << s("Hesap Alacaklandırma") << s("749,24") << 250.76;
        QTest::newRow("one decimal") << s("12,5") << s("Hesap Alacaklandırma") << s("987,50") << 12.5;
    }
    void balanceDialogOnStoredVoucher()
    {
        QFETCH(QString, istenen);
        QFETCH(QString, taraf);
        QFETCH(QString, tutar);
        QFETCH(double, bakiye);
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        firma.db.insert("carihareket", {"TIP", "SIRA", "CHID", "BORC", "ALACAK"}, {"N2", 2, firma.kasa, 1000.0, 0.0});
        TransactionInput g = firma.girdi("N0");
        g.dekontTarafi = finance::DekontTarafi::Alacaklandirma;
        g.tutar = 100; // the desk stands at 900 with it
        const qint64 n0 = firma.kaydet(g);
        Tcariislemfrm f;
        QVERIFY(f.yukle(n0));
        QVERIFY(goster(f));
        DialogSeam::instance().queueResult(-1, QVariantMap{{"b1", istenen}, {"b2", s("Borçlu")}});
        f.SpeedButton12Click();
        QCOMPARE(DialogSeam::instance().shown().first().text, s("1.000,00 (Borç)"));
        QCOMPARE(f.findChild<QComboBox*>("dcom")->currentText(), taraf);
        QCOMPARE(kutu(f, "d8")->text(), tutar);
        evet(); // "Evrak kaydı değiştirilecek. Onaylıyor musunuz?"
        f.kayitbutonClick();
        QVERIFY(!f.isVisible());
        QCOMPARE(firma.db.scalar("SELECT SUM(BORC)-SUM(ALACAK) FROM carihareket WHERE CHID=?", {firma.kasa}).toDouble(), bakiye);
    }

    // The dialog for a person: Enter from the amount to the side and on to confirm; Esc from the
    // side back to the amount, Esc there cancels; the close box cancels too.
    void balanceDialogKeys()
    {
        finance::Tbakiyebelirlefrm& b = finance::bakiyebelirlefrm();
        DialogSeam::instance().setScripted(false);
        const auto sor = [&b](const std::function<void(QWidget*)>& eylem) {
            pencere::modaldaYap(eylem);
            return b.hedefBakiyeSor(1000);
        };
        const double alacakli = sor([](QWidget*) {
            pencere::yaz("1.250,5");
            pencere::tus(Qt::Key_Return);
            pencere::tus(Qt::Key_Down);
            pencere::tus(Qt::Key_Escape);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            pencere::yaz("300");
            pencere::tus(Qt::Key_Return);
            pencere::tus(Qt::Key_Return);
        });
        const double esc = sor([](QWidget*) { pencere::tus(Qt::Key_Escape); });
        const double kapatma = sor([](QWidget* w) { w->close(); });
        DialogSeam::instance().setScripted(true);
        QCOMPARE(alacakli, -300.0);
        QCOMPARE(esc, -999999999.0);
        QCOMPARE(kapatma, -999999999.0);
    }

    void screenshots()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        Firma firma(tdb->connection(), tdb->connectionText());
        finance::Tbakiyebelirlefrm& b = finance::bakiyebelirlefrm();
        QCOMPARE(&b, &finance::bakiyebelirlefrm()); // kept, not made again
        DialogSeam::instance().queueResult(1);
        QCOMPARE(b.hedefBakiyeSor(-1250.5), -999999999.0);
        QCOMPARE(b.findChild<QLabel*>("bakiyelabel2")->text(), s("1.250,50 (Alacak)"));
        b.findChild<QLineEdit*>("b1")->setText("2.000,00");
        QVERIFY(pencere::ekranGoruntusu(b, "bakiyebelirlefrm"));

        const qint64 terminal = firma.db.insert("terminal", {"KOD", "ISIM"}, {"T01", s("MERKEZ DEPO SATIŞ")});
        QVERIFY(firma.db.exec("INSERT INTO stokozelkod (OZELKODNO,KISAISIM,ACIKLAMA) VALUES (10,'KAMP',?)", {s("Kampanya")}));
        TransactionInput g = firma.girdi("N1", "NK000012");
        g.kilitli = true;
        g.terminalId = terminal;
        g.harOzelKod = "KAMP";
        g.aciklama = s("Şubat kirası");
        Tcariislemfrm f;
        QVERIFY(f.yukle(firma.kaydet(g)));
        QVERIFY(pencere::ekranGoruntusu(f, "cariislemfrm_kilitli"));
        Tcariislemfrm n0;
        n0.yeniHazirla("N0", kBugun, false);
        QVERIFY(pencere::ekranGoruntusu(n0, "cariislemfrm_N0"));
    }
};

QTEST_MAIN(TestCariislemKomutlar)
#include "test_cariislem_komutlar.moc"
