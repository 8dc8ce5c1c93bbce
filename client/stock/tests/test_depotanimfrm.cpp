// The warehouse card offscreen on the run's engine: the defaults of a new card, the update's log
// row, the required fields, the delete refused by a stock movement (and allowed with only a slip
// header), the price list box, BARKOD's length, the next code, the openers and the screenshot.
#include "stock/depotanimfrm.h"
#include "stock/register_openers.h"

#include "bind_scm.h"

#include "depo_ornekleri.h"
#include "kart_ornekleri.h"
#include "pencere_testi.h"

#include "dbupdate/firm_test_database.h"
#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

using depoornek::s;
using stock::Tdepotanimfrm;
using ui::DialogSeam;

namespace {
// Each entry is the dialog's kind, a colon and its text, as in "bilgi2:Depo Kartı Silindi".
// Entries pile up until DialogSeam::clear(), so a test that compares the whole list also proves
// that no other dialog came up in between.
QStringList gorulen() { return openertest::shownDialogs(); }

// Finds a button by its exact text, shortcut hint included. The result is null when no button
// carries the text: callers check it before use, and pickAndStepButtons uses the null to prove
// that a label is absent.
QPushButton* dugme(const Tdepotanimfrm& w, const QString& metin)
{
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == metin)
            return b;
    return nullptr;
}

// The Yes has to be queued before kaydet() runs, because the question is asked inside that call.
// The last argument ties the answer to the "onay" kind of dialog. The return value is that of
// kaydet() itself.
bool kaydetEvet(Tdepotanimfrm& w)
{
    DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay"));
    return w.kaydet();
}
} // namespace

// Each test opens a firm database, wraps it in ornek::Firma and drives a Tdepotanimfrm on that
// connection, then checks three things: the dialogs shown, the window's fields and the rows read
// back by SQL. The dialog seam is one instance shared by all the tests, so answers are queued
// before the call that asks for them.
class TestDepotanimfrm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    // Qt Test runs this before every test function and before each data row, so the dialogs shown
    // in one run never count in the next.
    void init() { DialogSeam::instance().clear(); }

    void newCardDefaultsThenUpdate()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        Tdepotanimfrm w(f.baglanti());
        w.yeniKartAc();
        QCOMPARE(w.windowTitle(), s("Yeni Depo Kartı"));
        w.kodEdit->setText(QStringLiteral("D100"));
        w.isimEdit->setText(QStringLiteral("ANA"));
        QVERIFY(kaydetEvet(w));
        QCOMPARE(gorulen(), (QStringList{s("onay:Ekrandaki bilgi kaydedilecek onaylıyor musunuz?"), s("bilgi2:Depo Kartı Kaydedildi")}));
        // Read from the table and not from the form: only the code and the name were typed, so the
        // other values are what the card fills in by itself.
        QCOMPARE(depoornek::satirlar(f.baglanti(), QStringLiteral("SELECT DEPOTIP,AKTIF,FIYATKRITER,FIYATLISTEID,KKULLANICI FROM depotanim WHERE DEPOKOD='D100'")),
                 QStringList{QStringLiteral("DEPOTIP=0|AKTIF=1|FIYATKRITER=0|FIYATLISTEID=0|KKULLANICI=ahmet")});
        // A first save leaves no log row; only the update below writes one.
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM log"), 0);
        QCOMPARE(w.windowTitle(), s("Depo Kartı [ANA]"));

        DialogSeam::instance().clear();
        w.tipCombo->setCurrentIndex(3);
        // The list's index and the stored value run opposite ways here: index 1 is "Pasif" and is
        // stored as AKTIF=0. The type and the criterion are stored as their index, 3 and 7.
        w.aktifCombo->setCurrentIndex(1);
        w.kriterCombo->setCurrentIndex(7);
        QVERIFY(kaydetEvet(w));
        QCOMPARE(gorulen().last(), s("bilgi2:Depo Kartı Tanımı Güncellendi"));
        QCOMPARE(depoornek::satirlar(f.baglanti(), QStringLiteral("SELECT DEPOTIP,AKTIF,FIYATKRITER FROM depotanim WHERE DEPOKOD='D100'")),
                 QStringList{QStringLiteral("DEPOTIP=3|AKTIF=0|FIYATKRITER=7")});
        // The query has no WHERE, so a second log row, or one left by the first save, would fail
        // the comparison as well.
        QCOMPARE(depoornek::satirlar(f.baglanti(), QStringLiteral("SELECT TIP,KARTID FROM log")),
                 QStringList{QStringLiteral("TIP=103|KARTID=%1").arg(w.kartId())});
        // A passive card loads as passive.
        Tdepotanimfrm ikinci(f.baglanti());
        // A second window has no state from the first, so what it shows can only come from the
        // stored row.
        QVERIFY(ikinci.kartYukle(w.kartId()));
        QCOMPARE(ikinci.aktifCombo->currentText(), QStringLiteral("Pasif"));
        QCOMPARE(ikinci.tipCombo->currentText(), s("İmalat Deposu"));
    }

    // The bottom bar's "Kart Seç [F3]" and arrows: "<" on a new card loads the last card, ">"
    // on the last says so, "Kart Seç [F3]" loads the chosen card, whose change is saved back;
    // "Yeni [F8]" then empties the form for a new card.
    void pickAndStepButtons()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        scm_ayar_adoconn(&f.baglanti()); // the warehouse picker reads through it
        // The pointer set above is global and points into f. The guard is declared after f and so
        // runs before f is destroyed, also when a failed check returns early; otherwise the
        // pointer would be left dangling.
        const auto birak = qScopeGuard([] { scm_ayar_adoconn(nullptr); });
        const qint64 a = depoornek::depo(f.baglanti(), QStringLiteral("A"));
        const qint64 b = depoornek::depo(f.baglanti(), QStringLiteral("B"));
        Tdepotanimfrm w(f.baglanti());
        w.yeniKartAc();
        QPushButton* sec = dugme(w, s("Kart Seç [F3]"));
        QPushButton* geri = dugme(w, QStringLiteral("<"));
        QPushButton* ileri = dugme(w, QStringLiteral(">"));
        // A failed QVERIFY leaves the test here, before the loop and the clicks below use a null
        // button.
        QVERIFY(sec && geri && ileri);
        for (QPushButton* d : {sec, geri, ileri})
            QVERIFY(d->isVisible() && d->isEnabled());
        // B was inserted after A, so it is the last card, and "<" on an unsaved card lands on it.
        geri->click();
        QCOMPARE(w.kartId(), b);
        ileri->click();
        QCOMPARE(w.kartId(), b);
        // The whole list holds one notice, so the step back with "<" showed nothing.
        QCOMPARE(gorulen(), QStringList{s("bilgi2:Bu ileriye doğru son kart")});
        // The picker's answer carries the code "A"; the card loaded for it is checked by its ID.
        DialogSeam::instance().queueResult(scm::kKabul, QStringLiteral("A"), {}, QStringLiteral("sec"));
        sec->click();
        QCOMPARE(w.kartId(), a);
        QCOMPARE(w.kodEdit->text(), QStringLiteral("A"));
        w.isimEdit->setText(s("ÇİĞLİ ŞUBE DEPOSU"));
        QVERIFY(kaydetEvet(w));
        QCOMPARE(depoornek::satirlar(f.baglanti(), QStringLiteral("SELECT DEPOISIM FROM depotanim WHERE ID=%1").arg(a)),
                 QStringList{s("DEPOISIM=ÇİĞLİ ŞUBE DEPOSU")});
        QVERIFY(!dugme(w, s("Yeni Kart [F8]")));
        QPushButton* yeni = dugme(w, s("Yeni [F8]"));
        QVERIFY(yeni && yeni->isVisible());
        yeni->click();
        // An ID of 0 marks a card that is not stored yet.
        QCOMPARE(w.kartId(), 0);
        QCOMPARE(w.kodEdit->text(), QString());
        QCOMPARE(w.windowTitle(), s("Yeni Depo Kartı"));
    }

    // Each row leaves out one field and fills the other, so the message can only come from the
    // missing one. The two spaces show that a blank code counts as none.
    void requiredFields_data()
    {
        QTest::addColumn<QString>("kod");
        QTest::addColumn<QString>("isim");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("no code") << QString() << "ANA" << s("hata:Depo Kart kodu olmadan işleme devam edemezsiniz");
        QTest::newRow("blank code") << "  " << "ANA" << s("hata:Depo Kart kodu olmadan işleme devam edemezsiniz");
        QTest::newRow("no name") << "D1" << QString() << s("hata:Depo İsmi olmadan işleme devam edemezsiniz");
    }
    void requiredFields()
    {
        QFETCH(QString, kod);
        QFETCH(QString, isim);
        QFETCH(QString, mesaj);
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        Tdepotanimfrm w(f.baglanti());
        w.yeniKartAc();
        // Counts are compared with this starting value, so the test does not depend on the table
        // being empty.
        const qint64 once = f.sayi("SELECT COUNT(*) FROM depotanim");
        w.kodEdit->setText(kod);
        w.isimEdit->setText(isim);
        // No answer is queued and the refusal is the only dialog, so the field checks come before
        // the confirmation.
        QVERIFY(!w.kaydet());
        QCOMPARE(gorulen(), QStringList{mesaj});
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM depotanim"), once);
        // Declining the confirmation writes nothing either.
        w.kodEdit->setText(QStringLiteral("D9"));
        w.isimEdit->setText(QStringLiteral("X"));
        DialogSeam::instance().queueResult(scm::kOnayHayir);
        QVERIFY(!w.kaydet());
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM depotanim"), once);
    }

    // A stokhareket row blocks the delete; a slip header alone does not.
    void deleteRules()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 hareketli = depoornek::depo(f.baglanti(), QStringLiteral("H"));
        const qint64 baslikli = depoornek::depo(f.baglanti(), QStringLiteral("K"));
        depoornek::hareket(f.baglanti(), 1, hareketli, 1, 0);
        // The header names the warehouse as its target, but no stokhareket row goes with it.
        f.baglanti().exec(QStringLiteral("INSERT INTO depolararasihareket (ISLEMTIPI,HEDEFDEPOID) VALUES (1,?)"), {baslikli});
        Tdepotanimfrm w(f.baglanti());
        QVERIFY(w.kartYukle(hareketli));
        QVERIFY(!w.sil());
        // The refusal stands alone in the list: the movements are checked before the user is asked
        // to confirm.
        QCOMPARE(gorulen(), QStringList{s("hata:Seçili depo kartı üzerinde stok hareketleri var. Kartı Silemezsiniz. Bu kart ile "
                                          "çalışmak istemiyorsanız \"Pasif\" seçeneğini işaretleyin")});
        QVERIFY(w.kartYukle(baslikli));
        // Clears away the refusal above, so that the list compared below holds just the question
        // and the notice.
        DialogSeam::instance().clear();
        DialogSeam::instance().queueResult(scm::kOnayEvet);
        QVERIFY(w.sil());
        QCOMPARE(gorulen(), (QStringList{s("onay:Depo kartı silinecek! Emin misiniz?"), s("bilgi2:Depo Kartı Silindi")}));
        QCOMPARE(f.sayi(QStringLiteral("SELECT COUNT(*) FROM depotanim WHERE ID=%1").arg(baslikli)), 0);
        QCOMPARE(w.windowTitle(), s("Yeni Depo Kartı"));
    }

    // The price list box: a stored list loads ticked with its code and name; a deleted list
    // loads ticked with empty fields; unticked saves 0; BARKOD takes 3 characters.
    void priceListAndBarcode()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        db::Connection& c = f.baglanti();
        // The list goes in first because the warehouse row stores the ID this insert returns.
        const qint64 liste = c.insert(QStringLiteral("fiyatliste"), {QStringLiteral("KOD"), QStringLiteral("ISIM"), QStringLiteral("AKTIF")},
                                      {QStringLiteral("L1"), QStringLiteral("BAYI"), 1});
        const qint64 depo = c.insert(QStringLiteral("depotanim"), {QStringLiteral("DEPOKOD"), QStringLiteral("DEPOISIM"), QStringLiteral("FIYATLISTEID")},
                                     {QStringLiteral("P"), QStringLiteral("PAZAR"), liste});
        Tdepotanimfrm w(c);
        QVERIFY(w.kartYukle(depo));
        QVERIFY(w.ozelFiyatKutu->isChecked());
        QCOMPARE(w.fiyatListeKodEdit->text(), QStringLiteral("L1"));
        QCOMPARE(w.fiyatListeIsimEdit->text(), QStringLiteral("BAYI"));
        // isHidden() looks at the field's own flag, while isVisible() would also be false for as
        // long as the window itself is not shown.
        QVERIFY(!w.fiyatListeKodEdit->isHidden());
        w.ozelFiyatKutu->setChecked(false);
        QVERIFY(w.fiyatListeKodEdit->isHidden());
        QVERIFY(kaydetEvet(w));
        QCOMPARE(f.sayi(QStringLiteral("SELECT FIYATLISTEID FROM depotanim WHERE ID=%1").arg(depo)), 0);

        // Written past the window, since the save above has just set the column to 0. No list with
        // the ID 999 was inserted, so the card points to a list that does not exist.
        c.exec(QStringLiteral("UPDATE depotanim SET FIYATLISTEID=999 WHERE ID=?"), {depo});
        QVERIFY(w.kartYukle(depo));
        QVERIFY(w.ozelFiyatKutu->isChecked());
        // Empty, and not the "L1" that this same window showed earlier.
        QCOMPARE(w.fiyatListeKodEdit->text(), QString());

        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.barkodEdit->clear();
        QTest::keyClicks(w.barkodEdit, QStringLiteral("abcd"));
        // One check for two rules: the fourth letter is dropped and the letters typed small come
        // out as capitals.
        QCOMPARE(w.barkodEdit->text(), QStringLiteral("ABC"));
    }

    // F9 on a new card: the code after the highest with the typed prefix; none: its notice.
    void nextCode()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        depoornek::depo(f.baglanti(), QStringLiteral("M007"));
        Tdepotanimfrm w(f.baglanti());
        w.yeniKartAc();
        w.kodEdit->setText(QStringLiteral("M"));
        QTest::keyClick(w.kodEdit, Qt::Key_F9);
        // M007 is the highest code with the prefix M; the number goes up by one and keeps its
        // three digits.
        QCOMPARE(w.kodEdit->text(), QStringLiteral("M008"));
        // No prefix: after the last active card's code; with no active card, the notice.
        w.kodEdit->clear();
        w.sonrakiKod();
        // M008 again, because the code proposed above was never saved and M007 is still the last
        // card.
        QCOMPARE(w.kodEdit->text(), QStringLiteral("M008"));
        f.exec(QStringLiteral("UPDATE depotanim SET AKTIF=0"));
        w.kodEdit->clear();
        w.sonrakiKod();
        QCOMPARE(gorulen(), QStringList{s("hata2:Son kod numarası bulunamadı. Açık kart yok, ya da biçimi uyuşmuyor")});
    }

    // The openers make a card window; an unknown ID opens none.
    void openers()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        stock::registerOpeners(f.c.table());
        const qint64 id = depoornek::depo(f.baglanti(), QStringLiteral("A"));
        // A QPointer turns null when its window is deleted, which the end of this test relies on.
        QPointer<QWidget> w = f.c.table().depotanim.kartAc(id);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), s("Depo Kartı [A DEPO]"));
        QVERIFY(!f.c.table().depotanim.kartAc(0));
        // One warehouse was added, so an ID 50 higher has no card.
        QVERIFY(!f.c.table().depotanim.kartAc(id + 50));
        QPointer<QWidget> yeni = f.c.table().depotanim.yeniKartAc();
        QVERIFY(yeni);
        QCOMPARE(yeni->windowTitle(), s("Yeni Depo Kartı"));
        QPointer<QWidget> fis = f.c.table().depoarasihareket2.yeniFisAc(2, QDate::currentDate());
        QVERIFY(fis);
        QCOMPARE(fis->windowTitle(), s("Yeni Depo Çıkış Fişi"));
        QVERIFY(!f.c.table().depoarasihareket2.fisAc(12345, 0, {}));
        for (QWidget* x : {w.data(), yeni.data(), fis.data()})
            x->close();
        // Retries while the event loop runs, as a closed window need not be deleted at once.
        QTRY_VERIFY(w.isNull() && yeni.isNull() && fis.isNull());
    }

    // The box is ticked so that the price list fields, hidden without it, are in the picture; the
    // card is never saved.
    void screenshot()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        ornek::Firma f(tdb->connection(), tdb->connectionText());
        Tdepotanimfrm w(f.baglanti());
        w.yeniKartAc();
        w.kodEdit->setText(QStringLiteral("D002"));
        w.isimEdit->setText(s("ŞUBE DEPOSU"));
        w.barkodEdit->setText(QStringLiteral("SB"));
        w.ozelFiyatKutu->setChecked(true);
        QVERIFY(pencere::ekranGoruntusu(w, "depotanimfrm"));
    }
};

// Supplies main() with the application object that widgets need. The .moc include has to follow
// the class, because its Q_OBJECT stands in a .cpp file.
QTEST_MAIN(TestDepotanimfrm)
#include "test_depotanimfrm.moc"
