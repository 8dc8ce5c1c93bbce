// The alternative invoice addresses and the two small dialogs of the account card, offscreen on
// the run's engine: the empty address, an edit that comes back with a new ID at the end, delete
// with its question, the fields' lengths, the picker's choice, Esc and empty list, the opener entries, the web and
// extra description dialogs' keys and results, and a screenshot of each window.
#include "cari_ornekleri.h"

#include "accounts/baslangic_pencereleri.h"
#include "accounts/carifaturaadresfrm.h"
#include "accounts/caritanimekaciklamafrm.h"
#include "accounts/veltwebayarfrm.h"

#include "form_openers.h"
#include "yerel_dialog_sonuclari.h"

#include "pencere_testi.h"

#include "dbupdate/firm_test_database.h"
#include "ui/dialog_seam.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

using cariornek::s;
using ui::DialogSeam;

namespace {

QStringList gorulen() { return openertest::shownDialogs(); }

QStringList adresler(cariornek::Firma& f, qint64 chId)
{
    QStringList out;
    db::Dataset d = f.db->query(QStringLiteral("SELECT ID,ADRES FROM faturaadres WHERE CHID=? ORDER BY ID"), {chId});
    for (d.first(); !d.eof(); d.next())
        out << d.text(QStringLiteral("ADRES"));
    return out;
}

void adresGir(accounts::Tcarifaturaadresfrm& w, const QString& adres, const QString& il = {}, const QString& ilce = {})
{
    w.adresEdit->setText(adres);
    w.ilEdit->setText(il);
    w.ilceEdit->setText(ilce);
}

} // namespace

class TestFaturaAdresleri : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    void init() { DialogSeam::instance().clear(); }

    // An account whose ID is past 32 bits keeps its addresses: the saved row names that ID.
    void wideAccountId()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 id = 3000000123LL;
        QVERIFY(f.cari(id, "C-GENIS", "GENIS KIMLIKLI"));
        accounts::Tcarifaturaadresfrm& w = accounts::carifaturaadresfrm();
        DialogSeam::instance().queueResult(accounts::Tcarifaturaadresfrm::kKapat);
        w.adresleriAc(id);
        adresGir(w, s("Atatürk Cad. No: 12"), QStringLiteral("İZMİR"));
        QVERIFY(w.kaydet());
        QCOMPARE(adresler(f, id), QStringList{s("Atatürk Cad. No: 12")});
        QCOMPARE(w.tablo->rowCount(), 1);
    }

    // Saving, the empty address, moving a row to the fields (kept until the correction is saved)
    // and saving it again at the end with a new ID in its place, deleting after the question; two
    // equal texts may coexist.
    void maintenance()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.cari(10, "C010", "ADRESLI"));
        accounts::Tcarifaturaadresfrm& w = accounts::carifaturaadresfrm();
        DialogSeam::instance().queueResult(accounts::Tcarifaturaadresfrm::kKapat);
        w.adresleriAc(10);
        QCOMPARE(w.baslikEtiketi->text(), QStringLiteral("ADRESLI"));
        QCOMPARE(w.tablo->rowCount(), 0);

        DialogSeam::instance().clear();
        QVERIFY(!w.duzeltmeAlanlarinaTasi());
        QVERIFY(!w.sil());
        adresGir(w, QString(), QStringLiteral("ANKARA"));
        QVERIFY(!w.kaydet());
        QCOMPARE(gorulen(), (QStringList{s("yerel_basarisiz2:Giriş seçilmedi ya da liste boş"),
                                         s("yerel_basarisiz2:Giriş seçilmedi ya da liste boş"),
                                         s("yerel_basarisiz2:Adres alanını boş bırakamazsınız")}));
        QCOMPARE(f.adresSayisi(10), 0);

        for (const char* a : {"BIRINCI", "IKINCI", "IKINCI"}) {
            adresGir(w, QLatin1String(a));
            QVERIFY(w.kaydet());
        }
        QCOMPARE(adresler(f, 10), (QStringList{QStringLiteral("BIRINCI"), QStringLiteral("IKINCI"), QStringLiteral("IKINCI")}));
        QCOMPARE(w.tablo->rowCount(), 3);
        QCOMPARE(w.adresEdit->text(), QString());
        QCOMPARE(gorulen().last(), s("yerel_basarili2:Alternatif fatura adresi kaydedildi"));

        const qint64 ilkId = f.sayi("SELECT MIN(ID) FROM faturaadres WHERE CHID=10");
        w.tablo->setCurrentCell(0, 1);
        QVERIFY(w.duzeltmeAlanlarinaTasi());
        QCOMPARE(w.adresEdit->text(), QStringLiteral("BIRINCI"));
        QCOMPARE(f.adresSayisi(10), 3); // kept while it is being corrected
        w.adresEdit->setText(QStringLiteral("BIRINCI DUZELDI"));
        QVERIFY(w.kaydet());
        QCOMPARE(adresler(f, 10), (QStringList{QStringLiteral("IKINCI"), QStringLiteral("IKINCI"), QStringLiteral("BIRINCI DUZELDI")}));
        QCOMPARE(f.sayi(QStringLiteral("SELECT COUNT(*) FROM faturaadres WHERE ID=%1").arg(ilkId)), 0);
        QVERIFY(f.sayi("SELECT MAX(ID) FROM faturaadres WHERE CHID=10") > ilkId);
        QCOMPARE(w.tablo->item(2, 1)->text(), QStringLiteral("BIRINCI DUZELDI"));

        w.tablo->setCurrentCell(0, 1);
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(core::kHayir, {}, {}, QLatin1String(core::yerel::onay));
        QVERIFY(!w.sil());
        DialogSeam::instance().queueResult(core::kEvet, {}, {}, QLatin1String(core::yerel::onay));
        QVERIFY(w.sil());
        QCOMPARE(gorulen().first(), s("yerel_onay:Cari alternatif fatura adresi silinecek, emin misiniz?      "));
        QCOMPARE(gorulen().last(), s("yerel_basarili2:Alternatif fatura adresi Silindi"));
        QCOMPARE(adresler(f, 10), (QStringList{QStringLiteral("IKINCI"), QStringLiteral("BIRINCI DUZELDI")}));
    }

    // An address moved into the fields and the window closed without a save: the address stays
    // as it was, and the next opening's new address does not replace it.
    void movedAddressKeptWhenClosed()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.cari(12, "C012", "ÇAYCI"));
        accounts::Tcarifaturaadresfrm& w = accounts::carifaturaadresfrm();
        DialogSeam::instance().queueResult(accounts::Tcarifaturaadresfrm::kKapat);
        w.adresleriAc(12);
        adresGir(w, s("Atatürk Cad. No: 5 Şişli"), s("İSTANBUL"), s("ŞİŞLİ"));
        QVERIFY(w.kaydet());
        const qint64 id = f.sayi("SELECT ID FROM faturaadres WHERE CHID=12");
        w.tablo->setCurrentCell(0, 1);
        QVERIFY(w.duzeltmeAlanlarinaTasi());
        w.adresEdit->setText(s("Atatürk Cad. No: 7"));
        DialogSeam::instance().queueResult(accounts::Tcarifaturaadresfrm::kKapat);
        w.adresleriAc(12); // closed without a save, opened again
        QCOMPARE(w.tablo->rowCount(), 1);
        QCOMPARE(w.adresEdit->text(), QString());
        adresGir(w, s("İnönü Sok. 3"), s("ANKARA"));
        QVERIFY(w.kaydet());
        QCOMPARE(adresler(f, 12), (QStringList{s("Atatürk Cad. No: 5 Şişli"), s("İnönü Sok. 3")}));
        QCOMPARE(f.sayi("SELECT ID FROM faturaadres WHERE CHID=12 ORDER BY ID LIMIT 1"), id);
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT ILCESI FROM faturaadres WHERE ID=?"), {id}).toString(), s("ŞİŞLİ"));
    }

    // Address, province and district stop at their columns' widths (255, 50, 50; Turkish letters
    // count one each) and are stored whole on both engines. A longer address already stored (an
    // engine that kept it) comes into the fields whole and its save stops with the field's limit,
    // the stored row left as it was.
    void lengthsAsTheColumns()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.cari(13, "C013", "ŞİŞLİ ÇAYCISI"));
        accounts::Tcarifaturaadresfrm& w = accounts::carifaturaadresfrm();
        DialogSeam::instance().queueResult(accounts::Tcarifaturaadresfrm::kKapat);
        w.adresleriAc(13);
        // Filled up to the width, then typed on: the typing stops there.
        const struct {
            QLineEdit* alan;
            QChar harf;
            int genislik;
        } alanlar[] = {{w.adresEdit, u'ş', 255}, {w.ilEdit, u'İ', 50}, {w.ilceEdit, u'ğ', 50}};
        for (const auto& a : alanlar) {
            a.alan->setText(QString(a.genislik, a.harf));
            QTest::keyClicks(a.alan, QStringLiteral("abc"));
            QCOMPARE(a.alan->text(), QString(a.genislik, a.harf));
        }
        QVERIFY(w.kaydet());
        const db::Dataset d = f.db->query(QStringLiteral("SELECT ADRES,ILI,ILCESI FROM faturaadres WHERE CHID=13"));
        QCOMPARE(d.text(QStringLiteral("ADRES")), QString(255, u'ş'));
        QCOMPARE(d.text(QStringLiteral("ILI")), QString(50, u'İ'));
        QCOMPARE(d.text(QStringLiteral("ILCESI")), QString(50, u'ğ'));

        const QString uzun = QString(290, u'a') + s("İnönü Cad");
        if (!f.db->exec(QStringLiteral("INSERT INTO faturaadres (CHID,ADRES) VALUES (13,?)"), {uzun}))
            return; // this engine refuses a longer text itself
        const qint64 uzunId = f.sayi("SELECT MAX(ID) FROM faturaadres WHERE CHID=13");
        DialogSeam::instance().queueResult(accounts::Tcarifaturaadresfrm::kKapat);
        w.adresleriAc(13);
        w.tablo->setCurrentCell(1, 1);
        QVERIFY(w.duzeltmeAlanlarinaTasi());
        QCOMPARE(w.adresEdit->text(), uzun); // shown whole, not cut at the limit
        DialogSeam::instance().clear();
        QVERIFY(!w.kaydet());
        QCOMPARE(gorulen(), QStringList{s("hata:Cari Fatura Adresi en fazla 255 karakter olabilir; girilen metin 299 "
                                          "karakter. Lütfen kısaltın.")});
        QCOMPARE(f.sayi(QStringLiteral("SELECT COUNT(*) FROM faturaadres WHERE CHID=13")), 2);
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT ADRES FROM faturaadres WHERE ID=?"), {uzunId}).toString(), uzun);
    }

    // A scripted run of the window: Enter in the district saves what the fields hold.
    void enterInDistrictSaves()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.cari(11, "C011", "SCRIPTLI"));
        DialogSeam::instance().queueResult(accounts::Tcarifaturaadresfrm::kKaydet,
                                           QVariantMap{{QStringLiteral("adresEdit"), QStringLiteral("YOL 1")},
                                                       {QStringLiteral("ilEdit"), QStringLiteral("IZMIR")}});
        DialogSeam::instance().queueResult(accounts::Tcarifaturaadresfrm::kKapat);
        accounts::carifaturaadresfrm().adresleriAc(11);
        QCOMPARE(f.db->scalar(QStringLiteral("SELECT ILI FROM faturaadres WHERE CHID=11")).toString(), QStringLiteral("IZMIR"));
    }

    // The picker through the core's opener: the chosen row's ID, 0 on Esc; an empty list shows
    // the notice and returns 0 only once closed.
    void picker()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.cari(20, "C020", "SECILEN"));
        QVERIFY(f.cari(21, "C021", "ADRESSIZ"));
        QVERIFY(f.exec("INSERT INTO faturaadres (CHID,ADRES) VALUES (20,'A'),(20,'B')"));
        const qint64 ikinci = f.sayi("SELECT MAX(ID) FROM faturaadres WHERE CHID=20");
        core::OpenerTable& t = f.c.table();
        DialogSeam::instance().queueResult(accounts::Tcarifaturaadressecfrm::kSec, QVariantMap{{QStringLiteral("tablo"), 1}});
        QCOMPARE(t.carifaturaadressec.sec(20), ikinci);
        QCOMPARE(DialogSeam::instance().last().text, QStringLiteral("SECILEN"));
        DialogSeam::instance().queueResult(1); // Esc
        QCOMPARE(t.carifaturaadressec.sec(20), 0);

        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(accounts::Tcarifaturaadressecfrm::kSec);
        DialogSeam::instance().queueResult(1);
        QCOMPARE(t.carifaturaadressec.sec(21), 0);
        QVERIFY(gorulen().contains(s("yerel_basarisiz2:Giriş seçilmedi ya da liste boş")));
    }

    // The web dialog: shown masked and unticked each time; Enter in the password accepts, Esc in
    // the user name and the close box do not.
    void webDialogKeys()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        pencere::Betiksiz betiksiz;
        accounts::Tveltwebayarfrm& d = accounts::veltwebayarfrm();
        d.parolaGoster->setChecked(true);
        bool maskeli = false;
        pencere::modaldaYap([&](QWidget*) {
            maskeli = d.parolaEdit->echoMode() == QLineEdit::Password && !d.parolaGoster->isChecked();
            QTest::keyClick(d.kullaniciEdit, Qt::Key_Return);
            QTest::keyClicks(d.parolaEdit, QStringLiteral("yeni"));
            d.parolaGoster->setChecked(true);
            QVERIFY(d.parolaEdit->echoMode() == QLineEdit::Normal);
            QTest::keyClick(d.parolaEdit, Qt::Key_Return);
        });
        QVERIFY(d.girisBilgileriDuzelt(QStringLiteral("ali"), QString(), QStringLiteral("ALFA")));
        QVERIFY(maskeli);
        QCOMPARE(d.windowTitle(), QStringLiteral("ALFA"));
        QCOMPARE(d.parola(), QStringLiteral("yeni"));
        pencere::modaldaYap([&](QWidget*) { QTest::keyClick(d.kullaniciEdit, Qt::Key_Escape); });
        QVERIFY(!d.girisBilgileriDuzelt(QStringLiteral("ali"), QStringLiteral("p"), QStringLiteral("ALFA")));
        pencere::modaldaYap([&](QWidget*) { d.close(); }); // the window's close box
        QVERIFY(!d.girisBilgileriDuzelt(QStringLiteral("ali"), QStringLiteral("p"), QStringLiteral("ALFA")));
    }

    // The extra descriptions through the core's opener: caption, Enter along the fields and
    // acceptance in field 10, Esc in field 1 giving the inputs back; 255 characters at most.
    void descriptionDialog()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        pencere::Betiksiz betiksiz;
        QStringList girdi(10);
        girdi[0] = QStringLiteral("ESKI");
        QString baslik;
        pencere::modaldaYap([&](QWidget* w) {
            baslik = w->windowTitle();
            auto* d = static_cast<accounts::Tcaritanimekaciklamafrm*>(w);
            d->alanlar[0]->selectAll();
            QTest::keyClicks(d->alanlar[0], QString(300, u'x'));
            for (int i = 0; i < 10; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QStringList cikti;
        QVERIFY(core::caritanimekaciklama_ac(QString(), s("Ek Açıklama Alanları"), girdi, cikti));
        QCOMPARE(baslik, s(" [Ek Açıklama Alanları]"));
        QCOMPARE(cikti.size(), 10);
        QCOMPARE(cikti[0], QString(255, u'x'));
        pencere::modaldaYap([&](QWidget*) {
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("YENI"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        QVERIFY(!core::caritanimekaciklama_ac(QString(), s("Ek Açıklama Alanları"), girdi, cikti));
        QCOMPARE(cikti, girdi);
    }

    // Stored texts longer than the fields' limits are shown whole and come back uncut when
    // accepted; a short stored text still stops typing at the limit.
    void longStoredTextsKeptWhole()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        pencere::Betiksiz betiksiz;
        const QString uzunAd = s("çaycı.şükrü.") + QString(28, u'ı');
        const QString uzunParola = QString(35, u'P');
        accounts::Tveltwebayarfrm& d = accounts::veltwebayarfrm();
        pencere::modaldaYap([&](QWidget*) { QTest::keyClick(d.parolaEdit, Qt::Key_Return); });
        QVERIFY(d.girisBilgileriDuzelt(uzunAd, uzunParola, QStringLiteral("ALFA")));
        QCOMPARE(d.kullaniciAdi(), uzunAd);
        QCOMPARE(d.parola(), uzunParola);
        pencere::modaldaYap([&](QWidget*) {
            QTest::keyClicks(d.kullaniciEdit, QString(40, u'k'));
            QTest::keyClick(d.parolaEdit, Qt::Key_Return);
        });
        QVERIFY(d.girisBilgileriDuzelt(QString(), QString(), QStringLiteral("ALFA")));
        QCOMPARE(d.kullaniciAdi(), QString(30, u'k'));

        QStringList girdi(10);
        girdi[0] = s("TESLİMAT ") + QString(291, u'ş');
        girdi[9] = QStringLiteral("KISA");
        pencere::modaldaYap([&](QWidget* w) {
            auto* e = static_cast<accounts::Tcaritanimekaciklamafrm*>(w);
            e->alanlar[9]->end(false);
            QTest::keyClicks(e->alanlar[9], QString(300, u'x'));
            static_cast<QDialog*>(w)->done(-1);
        });
        QStringList cikti;
        QVERIFY(core::caritanimekaciklama_ac(QString(), s("Ek Açıklama Alanları"), girdi, cikti));
        QCOMPARE(cikti[0], girdi[0]);
        QCOMPARE(cikti[9], QStringLiteral("KISA") + QString(251, u'x'));
    }

    void screenshots()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        cariornek::Firma f(tdb->connection(), tdb->connectionText());
        QVERIFY(f.cari(30, "C030", "ÖRNEK TİCARET A.Ş."));
        QVERIFY(f.exec(s("INSERT INTO faturaadres (CHID,ADRES,ILI,ILCESI) VALUES (30,'İNÖNÜ CAD. NO:12','İSTANBUL','ŞİŞLİ'),"
                         "(30,'SANAYİ SİT. 4. BLOK','KOCAELİ','GEBZE')")));
        pencere::Betiksiz betiksiz;
        bool yazildi[4] = {};
        pencere::modaldaYap([&](QWidget* w) {
            yazildi[0] = pencere::ekranGoruntusu(*w, "cari_fatura_adresleri");
            static_cast<QDialog*>(w)->done(2);
        });
        accounts::carifaturaadresfrm().adresleriAc(30);
        pencere::modaldaYap([&](QWidget* w) {
            yazildi[1] = pencere::ekranGoruntusu(*w, "cari_fatura_adresi_sec");
            static_cast<QDialog*>(w)->done(1);
        });
        accounts::carifaturaadressecfrm().sec(30);
        pencere::modaldaYap([&](QWidget* w) {
            yazildi[2] = pencere::ekranGoruntusu(*w, "velt_web_giris");
            static_cast<QDialog*>(w)->done(1);
        });
        accounts::veltwebayarfrm().girisBilgileriDuzelt(QStringLiteral("ornek"), QStringLiteral("gizli"), s("ÖRNEK TİCARET A.Ş."));
        pencere::modaldaYap([&](QWidget* w) {
            yazildi[3] = pencere::ekranGoruntusu(*w, "cari_ek_aciklamalar");
            static_cast<QDialog*>(w)->done(1);
        });
        QStringList cikti;
        core::caritanimekaciklama_ac(QString(), s("Ek Açıklama Alanları"), {QStringLiteral("TESLİMAT SABAH")}, cikti);
        for (bool y : yazildi)
            QVERIFY(y);
    }
};

QTEST_MAIN(TestFaturaAdresleri)
#include "test_fatura_adresleri.moc"
