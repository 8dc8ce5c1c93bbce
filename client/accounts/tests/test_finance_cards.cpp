// The four finance card windows offscreen on the run's engine, answered through the dialog seam:
// the bank-account save and update, the ordered checks of the four kinds in one table, the POS
// working modes, the credit card's day boxes, delete with the movement test, stepping within the
// kind and the centre, the openers, and one screenshot per window.
#include "finans_ornekleri.h"

#include "accounts/finance_card_window.h"
#include "accounts/linked_card_field.h"
#include "accounts/register_openers.h"

#include "pencere_testi.h"

#include "dbupdate/firm_test_database.h"
#include "scm/dialog_sonuclari.h"
#include "testsupport/typing.h"
#include "ui/dialog_seam.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

using accounts::FinanceCardWindow;
using accounts::FinansTuru;
using finans::s;
using ui::DialogSeam;

namespace {

// Gives the dialogs recorded since the last DialogSeam clear(), each as "style:text". Tests
// compare the whole list with QCOMPARE, so an unexpected extra dialog fails a test just as a wrong
// text does.
QStringList gorulen() { return openertest::shownDialogs(); }
// Queues a "yes" for the next confirmation. kaydet() and sil() ask from inside the call, so the
// answer has to be queued before them, once for each confirmation a test expects. A credit card
// save asks nothing and is called without it.
void evet() { DialogSeam::instance().queueResult(scm::kOnayEvet, {}, {}, QStringLiteral("onay")); }

// Builds a window of the given kind on the fixture's connection. It holds no card yet: a test
// follows with yeniKartAc() for an empty card or kartYukle() for a stored one.
std::unique_ptr<FinanceCardWindow> yeniPencere(finans::Firma& f, FinansTuru tur)
{
    // The unique_ptr owns the window, so deletion on close has to be off; otherwise closing it
    // would free the object and the pointer would free it a second time.
    auto w = std::make_unique<FinanceCardWindow>(f.baglanti(), tur);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    return w;
}

// A bank and a bank-account card to link to.
struct Baglar {
    // Row ids, as the setId() calls of the link fields take them: banka for the bank, hesap for
    // the bank-account card in chtanim.
    qint64 banka, hesap;
};
// Inserts both rows before returning their ids. The account has the fixed id 5, so a test that
// also needs another account gives it a different id, as posRateIsWhole() does with 6.
Baglar baglar(finans::Firma& f)
{
    return {f.banka(QStringLiteral("ZRT"), s("ZİRAAT")), f.hesap(5, QStringLiteral("B05"), s("Banka Hesabı"))};
}

// Shown and active, so that the field a refused check focuses can be seen.
void onde(QWidget* w)
{
    // focusWidget() reports a field only while its window is active, so tests that check focus or
    // send keys along the focus chain call this first. A failing QVERIFY here returns from this
    // helper alone: the test is marked failed, but its body runs on.
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

} // namespace

// Lets the kind be a column type for QTest::addColumn and QFETCH, which carry their values as
// QVariant. The macro has to stand at global scope, outside the unnamed namespace above.
Q_DECLARE_METATYPE(FinansTuru)

class TestFinanceCards : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first test. In scripted mode the dialogs take their answers from the
    // seam's queue; without it a message box would wait for a user who is not there.
    void initTestCase() { DialogSeam::instance().setScripted(true); }
    // Qt Test calls this before every test function and again before every data row, so the
    // dialogs recorded by one row do not show up in the list the next row compares.
    void init() { DialogSeam::instance().clear(); }

    // Without a bank: the timed notice and the bank's focus; a save stores the kind, the bank,
    // the IBAN and one accounting code twice; an update by another user keeps the creator and
    // writes its log row of kind 101.
    void bankAccountSaveAndUpdate()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 banka = f.banka(QStringLiteral("ZRT"), s("ZİRAAT BANKASI"));
        auto w = yeniPencere(f, FinansTuru::BankaHesabi);
        w->yeniKartAc();
        onde(w.get());
        QCOMPARE(w->windowTitle(), s("Yeni Banka Hesap Kartı"));
        w->kodEdit->setText(QStringLiteral("B01"));
        w->isimEdit->setText(s("ZİRAAT VADESİZ"));
        // No "yes" is queued here: the bank check refuses before the confirmation is reached, and
        // the one-entry list below shows that no question was asked.
        QVERIFY(!w->kaydet());
        QCOMPARE(gorulen(), QStringList{s("hata2:Banka seçmelisiniz")});
        QCOMPARE(QApplication::focusWidget(), w->banka->kodKutusu());
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM chtanim WHERE CHKOD='B01'"), 0);

        // Enter along the fields reaches the bank; Enter there finds the typed code (no list).
        w->isimEdit->setFocus();
        // Enter and Tab lead to different places from the name: Enter goes on to the bank's code
        // box, while Tab goes to the Aktif/Pasif box, as typedNameKeepsCardActive() checks for
        // this same kind.
        QTest::keyClick(w->isimEdit, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->banka->kodKutusu());
        QTest::keyClicks(w->banka->kodKutusu(), QStringLiteral("ZRT"));
        // Enter in the code box does three things that the next lines check: it resolves the typed
        // code to the bank's id, fills the name box from the bank's row, and moves the focus on to
        // the branch field.
        QTest::keyClick(w->banka->kodKutusu(), Qt::Key_Return);
        QCOMPARE(w->banka->id(), banka);
        QCOMPARE(w->banka->adKutusu()->text(), s("ZİRAAT BANKASI"));
        QCOMPARE(QApplication::focusWidget(), w->subeEdit);
        w->ibanEdit->setText(QStringLiteral("TR120001000000000000000001"));
        w->muhKoduEdit->setText(QStringLiteral("102.01"));
        // Drops the bank notice of the refused save, so that the list compared below holds just
        // the question and the notice of this save, in that order.
        DialogSeam::instance().clear();
        evet();
        QVERIFY(w->kaydet());
        QCOMPARE(gorulen(), (QStringList{s("onay:Ekrandaki bilgi kaydedilecek onaylıyor musunuz?"),
                                         s("bilgi2:Banka Hesap Kartı Kaydedildi")}));
        QCOMPARE(w->windowTitle(), s("Banka Hesap Kartı [ZİRAAT VADESİZ]"));
        // The save of a new card leaves the window on the stored row, so kartId() now gives the
        // new id. Read it after kaydet(), since a new card has id 0.
        const qint64 id = w->kartId();
        db::Dataset r = f.satir(QStringLiteral("chtanim"), id);
        QCOMPARE(r.text(QStringLiteral("CHMUSTERITIP")), s("Banka Hesabı"));
        QCOMPARE(r.integer(QStringLiteral("BANKAID")), banka);
        QCOMPARE(r.text(QStringLiteral("IBAN")), QStringLiteral("TR120001000000000000000001"));
        QCOMPARE(r.text(QStringLiteral("MUSTERIMUHKODU")), QStringLiteral("102.01"));
        QCOMPARE(r.text(QStringLiteral("SATICIMUHKODU")), QStringLiteral("102.01"));
        QCOMPARE(r.integer(QStringLiteral("AKTIF")), 1);
        QCOMPARE(r.text(QStringLiteral("KKULLANICI")), QStringLiteral("ahmet"));
        QVERIFY(!r.isNull(QStringLiteral("KTARIHSAAT")));
        // Creating a card writes no log row; the count becomes 1 after the update further down.
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM log"), 0);

        // Switches the user while the window stays open. The second save has to take the user of
        // that moment for its log row, while KKULLANICI keeps the one who created the card.
        f.kullanici(QStringLiteral("mehmet"));
        w->muhKoduEdit->setText(QStringLiteral("102.02"));
        // Index 1 is the passive entry, which is stored as AKTIF 0; the index and the stored value
        // run in opposite directions.
        w->aktifKutu->setCurrentIndex(1);
        DialogSeam::instance().clear();
        evet();
        QVERIFY(w->kaydet());
        // Only the last entry is compared, as the confirmation question comes before the notice in
        // the list.
        QCOMPARE(gorulen().last(), s("bilgi2:Banka Hesap Kartı Tanımı Güncellendi"));
        r = f.satir(QStringLiteral("chtanim"), id);
        QCOMPARE(r.text(QStringLiteral("SATICIMUHKODU")), QStringLiteral("102.02"));
        QCOMPARE(r.integer(QStringLiteral("AKTIF")), 0);
        QCOMPARE(r.text(QStringLiteral("KKULLANICI")), QStringLiteral("ahmet"));
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM log"), 1);
        db::Dataset log = f.db->query(QStringLiteral("SELECT TIP,KARTID,KULLANICI FROM log"));
        // Moves the dataset to its first row before any column is read.
        log.first();
        QCOMPARE(log.integer(QStringLiteral("TIP")), 101);
        QCOMPARE(log.integer(QStringLiteral("KARTID")), id);
        QCOMPARE(log.text(QStringLiteral("KULLANICI")), QStringLiteral("mehmet"));
    }

    // The checks of the four kinds, in order, each with its style; a refused save writes
    // nothing. Filled: k code, i name, b bank, a POS active account, v mode "Vadesinde Ödemeli".
    void checks_data()
    {
        // Column names and types here must match the QFETCH lines of checks(); Qt Test looks them
        // up by name while running and stops the test on a mismatch.
        QTest::addColumn<FinansTuru>("tur");
        QTest::addColumn<QString>("dolu");
        QTest::addColumn<QString>("beklenen");
        const auto B = FinansTuru::BankaHesabi, K = FinansTuru::KrediKarti, P = FinansTuru::Pos, C = FinansTuru::Kasa;
        // The prefix of the expected text is the dialog style. Bank account and cash desk refuse
        // with "hata2", credit card and POS with "hata", so a message moved from one kind to
        // another fails even if its words are the same.
        QTest::newRow("bank: bank first") << B << "ki" << s("hata2:Banka seçmelisiniz");
        QTest::newRow("bank: code") << B << "bi" << s("hata2:Hesap kodu belirtmelisiniz");
        QTest::newRow("bank: name") << B << "bk" << s("hata2:Hesap ismi belirtmelisiniz");
        QTest::newRow("credit: code") << K << "bi" << s("hata:Hesap kodu belirtmelisiniz");
        QTest::newRow("credit: name") << K << "bk" << s("hata:Hesap ismi belirtmelisiniz");
        QTest::newRow("credit: bank last") << K << "ki" << s("hata:Kredi kartının bağlı olduğu bankayı seçmelisiniz");
        // No letter fills the commission account, so the first four POS rows lack two things at
        // once. "iba" lacks the code and the commission account and must report the code, which
        // shows that the commission account is checked last.
        QTest::newRow("pos: code") << P << "iba" << s("hata:Hesap Kodu Belirtmelisiniz");
        QTest::newRow("pos: name") << P << "kba" << s("hata:Hesap İsmi Belirtmelisiniz");
        QTest::newRow("pos: bank") << P << "kia" << s("hata:Pos cihazı için bağlı olduğu bankayı seçmelisiniz");
        QTest::newRow("pos: active account") << P << "kib" << s("hata:Pos cihazı için aktif hesap seçmelisiniz");
        // Here code, name, bank and active account are all filled, so the commission account is
        // the one thing left to ask for. The card is still in the mode a new card starts with.
        QTest::newRow("pos: commission account") << P << "kiba"
                                                 << s("hata:Komisyonlu çalışan hesap için pos komisyon hesabı seçmelisiniz");
        // Switches to mode 1 and leaves the active account empty: that account is required in this
        // mode too.
        QTest::newRow("pos: no commission when due") << P << "kibv" << s("hata:Pos cihazı için aktif hesap seçmelisiniz");
        QTest::newRow("cash: code") << C << "i" << s("hata2:Kasa kodu belirtmelisiniz");
        QTest::newRow("cash: name") << C << "k" << s("hata2:Kasa ismi belirtmelisiniz");
    }
    void checks()
    {
        QFETCH(FinansTuru, tur);
        QFETCH(QString, dolu);
        QFETCH(QString, beklenen);
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        const Baglar b = baglar(f);
        auto w = yeniPencere(f, tur);
        w->yeniKartAc();
        // The fields are used without a null test. That works because the cash rows hold just "k"
        // and "i": the cash window may have no bank field, as the guard in confirmation() shows. A
        // new row must use letters for fields its kind has.
        if (dolu.contains(u'k'))
            w->kodEdit->setText(QStringLiteral("K1"));
        if (dolu.contains(u'i'))
            w->isimEdit->setText(QStringLiteral("KART"));
        if (dolu.contains(u'b'))
            w->banka->setId(b.banka);
        if (dolu.contains(u'v'))
            w->calismaSekliSecildi(1);
        if (dolu.contains(u'a'))
            w->aktifHesap->setId(b.hesap);
        QVERIFY(!w->kaydet());
        QCOMPARE(gorulen(), QStringList{beklenen});
        // Looks for the code or the name, because a row may have filled just one of the two. The
        // account inserted by baglar() has neither, so the expected count is 0.
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM chtanim WHERE CHKOD='K1' OR CHUNVAN='KART'"), 0);
    }

    // A complete card of each kind: the credit card asks no confirmation, the others ask one;
    // the kind text is the window's own.
    void confirmation_data()
    {
        // "onay" says whether the kind asks before saving, "tip" is the text expected in
        // CHMUSTERITIP, and "bildiri" is the notice without its style prefix, which confirmation()
        // adds.
        QTest::addColumn<FinansTuru>("tur");
        QTest::addColumn<bool>("onay");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("bildiri");
        QTest::newRow("bank") << FinansTuru::BankaHesabi << true << s("Banka Hesabı") << s("Banka Hesap Kartı Kaydedildi");
        QTest::newRow("credit") << FinansTuru::KrediKarti << false << s("Kredi Kartı") << s("Kredi Kartı Hesabı Kaydedildi");
        QTest::newRow("pos") << FinansTuru::Pos << true << s("Pos Hesabı") << s("Pos Hesap Kartı Kaydedildi");
        QTest::newRow("cash") << FinansTuru::Kasa << true << QStringLiteral("Kasa") << s("Nakit Kasa Kartı Kaydedildi");
    }
    void confirmation()
    {
        QFETCH(FinansTuru, tur);
        QFETCH(bool, onay);
        QFETCH(QString, tip);
        QFETCH(QString, bildiri);
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        const Baglar b = baglar(f);
        auto w = yeniPencere(f, tur);
        w->yeniKartAc();
        w->kodEdit->setText(QStringLiteral("K1"));
        w->isimEdit->setText(QStringLiteral("KART"));
        // Link fields a kind does not have are null pointers, so the shared body tests them before
        // use.
        if (w->banka)
            w->banka->setId(b.banka);
        // The active and the commission account exist together in the POS window, so one test
        // covers both. The same account is linked twice on purpose of the setup: the save accepts
        // it, and one fixture row is enough.
        if (w->aktifHesap) {
            w->aktifHesap->setId(b.hesap);
            w->komisyonHesabi->setId(b.hesap);
        }
        // Kinds that ask are saved twice, first answered with "no" and then with "yes". For the
        // credit card this block is skipped, since it has no question to refuse.
        if (onay) {
            // A "no" writes nothing.
            DialogSeam::instance().queueResult(scm::kOnayHayir, {}, {}, QStringLiteral("onay"));
            QVERIFY(!w->kaydet());
            QCOMPARE(f.sayi("SELECT COUNT(*) FROM chtanim WHERE CHKOD='K1' OR CHUNVAN='KART'"), 0);
            // Removes the question recorded in the "no" round; left in, it would appear twice in
            // the list compared below.
            DialogSeam::instance().clear();
            evet();
        }
        QVERIFY(w->kaydet());
        // The expected list is built from the end: first the notice, then the question is put in
        // front for kinds that ask. For the credit card the notice has to stand alone, which
        // proves that no question was shown.
        QStringList beklenen{s("bilgi2:") + bildiri};
        if (onay)
            beklenen.prepend(s("onay:Ekrandaki bilgi kaydedilecek onaylıyor musunuz?"));
        QCOMPARE(gorulen(), beklenen);
        QCOMPARE(f.satir(QStringLiteral("chtanim"), w->kartId()).text(QStringLiteral("CHMUSTERITIP")), tip);
    }

    // A new cash-desk or bank card typed by keyboard: Tab from the code goes to the name, so a
    // name beginning with "P" no longer lands in the Aktif/Pasif box; nor do letters typed into
    // the box itself make the card passive. Saved through the window and read back.
    void typedNameKeepsCardActive_data()
    {
        // One column is enough, as the two kinds share the same steps; they differ in the bank,
        // which the body sets only when the window has that field.
        QTest::addColumn<FinansTuru>("tur");
        QTest::newRow("cash desk: Tab from code landed on Aktif/Pasif") << FinansTuru::Kasa;
        QTest::newRow("bank account: Tab from code landed on Aktif/Pasif") << FinansTuru::BankaHesabi;
    }
    void typedNameKeepsCardActive()
    {
        QFETCH(FinansTuru, tur);
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        const Baglar b = baglar(f);
        auto w = yeniPencere(f, tur);
        w->yeniKartAc();
        onde(w.get());
        w->kodEdit->setFocus();
        // Typed in lower case on purpose: the fields turn the letters into capitals, so the stored
        // pair expected at the end is "K2/PARA".
        QTest::keyClicks(w->kodEdit, QStringLiteral("k2"));
        // From here the keys go to whichever widget has the focus, not to a named field. A wrong
        // tab order therefore sends the name to the wrong widget, just as it would for a user.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->isimEdit);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("para"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->aktifKutu);
        // A combo box normally jumps to the entry that begins with the typed letter, so "p" would
        // select "Pasif". The window has to suppress that, and the stored AKTIF must stay 1.
        QTest::keyClicks(w->aktifKutu, QStringLiteral("p"));
        QCOMPARE(w->aktifKutu->currentText(), QStringLiteral("Aktif"));
        if (w->banka)
            w->banka->setId(b.banka);
        evet();
        QVERIFY(w->kaydet());
        const db::Dataset kart = f.satir(QStringLiteral("chtanim"), w->kartId());
        QCOMPARE(kart.text(QStringLiteral("CHKOD")) + u'/' + kart.text(QStringLiteral("CHUNVAN")), QStringLiteral("K2/PARA"));
        QCOMPARE(kart.integer(QStringLiteral("AKTIF")), 1);
    }

    // "Vadesinde Ödemeli" stores "Vadeli" and no commission account, and a reload hides it;
    // switching a loaded "Komisyonlu" card there and back clears the account and the rate.
    void posWorkingModes()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 banka = f.banka(QStringLiteral("ZRT"), s("ZİRAAT"));
        const qint64 aktif = f.hesap(5, QStringLiteral("B05"), s("Banka Hesabı"));
        const qint64 komisyon = f.hesap(6, QStringLiteral("B06"), s("Banka Hesabı"));
        auto w = yeniPencere(f, FinansTuru::Pos);
        w->yeniKartAc();
        w->kodEdit->setText(QStringLiteral("P1"));
        w->isimEdit->setText(QStringLiteral("POS"));
        w->banka->setId(banka);
        w->aktifHesap->setId(aktif);
        // Set before the mode changes, so that there is a commission account to drop: the stored
        // POSKOMISYONHESAPID is expected to be 0 although account 6 was chosen here.
        w->komisyonHesabi->setId(komisyon);
        w->calismaSekliSecildi(1);
        // One field serves both modes. In mode 1 it is a number of days, in mode 0 a commission
        // percentage; both are stored in POSKOMISYONVADE, and the label tells the user which one
        // is meant.
        QCOMPARE(w->oranEtiket->text(), s("Vade(gün)"));
        w->oranEdit->setText(QStringLiteral("30"));
        evet();
        QVERIFY(w->kaydet());
        db::Dataset r = f.satir(QStringLiteral("chtanim"), w->kartId());
        QCOMPARE(r.text(QStringLiteral("POSTIPI")), QStringLiteral("Vadeli"));
        QCOMPARE(r.integer(QStringLiteral("POSKOMISYONHESAPID")), 0);
        QCOMPARE(r.integer(QStringLiteral("POSAKTIFHESAPID")), aktif);
        QCOMPARE(r.integer(QStringLiteral("POSKOMISYONVADE")), 30);
        QVERIFY(w->kartYukle(w->kartId()));
        QCOMPARE(w->calismaSekli->currentText(), s("Vadesinde Ödemeli"));
        // isHidden() is used because this test never shows the window. isVisible() would be false
        // for every child, while isHidden() tells whether the row itself was hidden.
        QVERIFY(w->komisyonSatiri->isHidden());
        QCOMPARE(w->aktifHesap->kodKutusu()->text(), QStringLiteral("B05"));

        // Written straight to the table, so the load is tested on a row the window did not save.
        // Its links are the rows made above: active account 5 and commission account 6, with a
        // rate of 2.
        QVERIFY(f.exec("INSERT INTO chtanim (ID, CHKOD, CHUNVAN, CHMUSTERITIP, POSTIPI, BANKAID, POSAKTIFHESAPID, "
                       "POSKOMISYONHESAPID, POSKOMISYONVADE) VALUES (20, 'P2', 'POS2', 'Pos Hesabı', 'Komisyonlu', 1, 5, 6, 2)"));
        // Loads into the window that has just shown a "Vadeli" card, so the commission row hidden
        // for that one has to come back and the label has to change again.
        QVERIFY(w->kartYukle(20));
        QVERIFY(!w->komisyonSatiri->isHidden());
        QCOMPARE(w->komisyonHesabi->kodKutusu()->text(), QStringLiteral("B06"));
        QCOMPARE(w->oranEtiket->text(), QStringLiteral("Komisyon(%)"));
        // Leaving "Komisyonlu" and returning loses the values: commission account 6 becomes 0 with
        // an empty code box, and the rate 2 becomes "0". The user has to enter both again.
        w->calismaSekliSecildi(1);
        w->calismaSekliSecildi(0);
        QCOMPARE(w->komisyonHesabi->id(), 0);
        QCOMPARE(w->komisyonHesabi->kodKutusu()->text(), QString());
        QCOMPARE(w->oranEdit->text(), QStringLiteral("0"));
        QCOMPARE(w->oranEtiket->text(), QStringLiteral("Komisyon(%)"));
        QVERIFY(!w->komisyonSatiri->isHidden());
        // Back in "Komisyonlu" the cleared commission account is asked for again.
        DialogSeam::instance().clear();
        // The code, name, bank and active account are still those of the loaded card, so the
        // checks pass them and stop at the commission account.
        QVERIFY(!w->kaydet());
        QCOMPARE(gorulen(), QStringList{s("hata:Komisyonlu çalışan hesap için pos komisyon hesabı seçmelisiniz")});
    }

    // A code typed over a linked card without Enter no longer names that card: the save asks
    // for the card instead of storing the earlier one under the typed code; the stored row keeps
    // its links. With Enter the typed code is found and stored; "stored" names the card the
    // column holds afterwards.
    void linkTypedOver_data()
    {
        // "field" picks the link, "typed" is the code keyed over it, and "shown" is the expected
        // refusal, where an empty text means the save must succeed. "stored" is a code, turned
        // into an id through the map in the test.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        // The card starts with bank ZRT. Typing AKB without Enter is refused and the row keeps
        // ZRT; the next row presses Enter and ends with AKB.
        QTest::newRow("bank, no Enter") << "banka" << "AKB" << false << "BANKAID"
                                        << s("hata:Pos cihazı için bağlı olduğu bankayı seçmelisiniz") << "ZRT";
        QTest::newRow("bank, Enter") << "banka" << "AKB" << true << "BANKAID" << QString() << "AKB";
        QTest::newRow("active, no Enter") << "aktif" << "B07" << false << "POSAKTIFHESAPID"
                                          << s("hata:Pos cihazı için aktif hesap seçmelisiniz") << "B05";
        QTest::newRow("commission, no Enter")
            << "komisyon" << "B07" << false << "POSKOMISYONHESAPID"
            << s("hata:Komisyonlu çalışan hesap için pos komisyon hesabı seçmelisiniz") << "B06";
        QTest::newRow("commission, Enter") << "komisyon" << "B07" << true << "POSKOMISYONHESAPID" << QString() << "B07";
    }
    void linkTypedOver()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        QFETCH(QString, column);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        // Maps codes to ids so the data rows can name cards by code. The bank ids come from the
        // inserts made here; 5, 6 and 7 are fixed in advance and their rows follow in the loop
        // below.
        const QMap<QString, qint64> kart{{QStringLiteral("ZRT"), f.banka(QStringLiteral("ZRT"), s("ZİRAAT"))},
                                         {QStringLiteral("AKB"), f.banka(QStringLiteral("AKB"), QStringLiteral("AKBANK"))},
                                         {QStringLiteral("B05"), 5}, {QStringLiteral("B06"), 6}, {QStringLiteral("B07"), 7}};
        for (qint64 id : {5, 6, 7})
            f.hesap(id, QStringLiteral("B0%1").arg(id), s("Banka Hesabı"));
        // A "Komisyonlu" card with all three links set, because that mode requires all of them.
        // The save can then stop only at the link that was typed over.
        QVERIFY(f.exec(QStringLiteral("INSERT INTO chtanim (ID, CHKOD, CHUNVAN, CHMUSTERITIP, POSTIPI, BANKAID, "
                                      "POSAKTIFHESAPID, POSKOMISYONHESAPID, POSKOMISYONVADE) "
                                      "VALUES (20, 'P2', 'POS2', '%1', 'Komisyonlu', %2, 5, 6, 2)")
                           .arg(s("Pos Hesabı"))
                           .arg(kart.value(QStringLiteral("ZRT")))));
        auto w = yeniPencere(f, FinansTuru::Pos);
        onde(w.get());
        QVERIFY(w->kartYukle(20));
        // "banka" and "aktif" are matched by name, and any other text falls through to the
        // commission account, so a misspelt field in a new data row would test that one.
        accounts::BagliKartAlani* alan = field == QLatin1String("banka")  ? w->banka
                                         : field == QLatin1String("aktif") ? w->aktifHesap
                                                                           : w->komisyonHesabi;
        alan->kodKutusu()->setFocus();
        // Selects the old code so that typing replaces it; otherwise B07 would be inserted into
        // B05 instead of taking its place.
        alan->kodKutusu()->selectAll();
        QTest::keyClicks(alan->kodKutusu(), typed);
        if (enter)
            QTest::keyClick(alan->kodKutusu(), Qt::Key_Return);
        DialogSeam::instance().clear();
        // A "yes" is queued only for rows that should save. The refused ones must stop before the
        // question.
        if (shown.isEmpty())
            evet();
        QCOMPARE(w->kaydet(), shown.isEmpty());
        if (!shown.isEmpty()) {
            QCOMPARE(gorulen(), QStringList{shown});
            // A refusal puts the cursor into the code box of the link at fault, so the user can
            // correct it there.
            QCOMPARE(QApplication::focusWidget(), alan->kodKutusu());
        }
        // Read from the table, not from the window: after a refused save the stored row must still
        // hold the earlier link.
        QCOMPARE(f.satir(QStringLiteral("chtanim"), 20).integer(column), kart.value(stored));
    }

    // The rate's column is a whole number: "1,79" is refused with its reason (PostgreSQL would
    // store 2), the field keeps its last value and that is stored; a whole rate is stored as typed.
    void posRateIsWhole_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("shown");
        // "stored" is the number expected in the column. Both refused rows expect 2 because the
        // test enters a valid 2 first, and that is the value the field falls back to.
        QTest::newRow("whole") << "3" << 3 << QString();
        QTest::newRow("comma") << "1,79" << 2 << s("hata:Bu alana tam sayı girilmelidir");
        QTest::newRow("letters") << "iki" << 2 << s("hata:Geçersiz sayı");
    }
    void posRateIsWhole()
    {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        QFETCH(QString, shown);
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        const Baglar b = baglar(f);
        const qint64 komisyon = f.hesap(6, QStringLiteral("B06"), s("Banka Hesabı"));
        auto w = yeniPencere(f, FinansTuru::Pos);
        onde(w.get());
        w->yeniKartAc();
        w->kodEdit->setText(QStringLiteral("P1"));
        w->isimEdit->setText(QStringLiteral("POS"));
        w->banka->setId(b.banka);
        w->aktifHesap->setId(b.hesap);
        w->komisyonHesabi->setId(komisyon);
        // Two passes through the field: "2" sets a last good value, then the tested text is typed
        // over it. Clearing at the start of each pass leaves only the dialogs of the second one
        // for the comparison.
        for (const QString& metin : {QStringLiteral("2"), typed}) {
            DialogSeam::instance().clear();
            w->oranEdit->setFocus();
            w->oranEdit->selectAll();
            QTest::keyClicks(w->oranEdit, metin);
            // The number is checked when the field is left, so Tab is what brings up the message
            // or accepts the text. For "1,79" the field then shows "2" again.
            QTest::keyClick(w->oranEdit, Qt::Key_Tab);
        }
        QCOMPARE(gorulen(), shown.isEmpty() ? QStringList() : QStringList{shown});
        QCOMPARE(w->oranEdit->text(), shown.isEmpty() ? typed : QStringLiteral("2"));
        evet();
        QVERIFY(w->kaydet());
        // Read as a floating-point number, so a stored fraction would show up here and not be cut
        // off by an integer read.
        QCOMPARE(f.satir(QStringLiteral("chtanim"), w->kartId()).number(QStringLiteral("POSKOMISYONVADE")), double(stored));
    }

    // Typed as a clerk types: the IBAN in lower case with spaces keeps its spaces in upper case,
    // the credit limit with thousands dots and a decimal comma is stored as typed; reloading the
    // card shows both as stored and saving again changes neither.
    void typedValuesKept_data()
    {
        // The limits are in Turkish notation, with a dot between thousands and a comma before the
        // decimals: "12.345.678,90" must be stored as 12345678.90.
        QTest::addColumn<QString>("iban");
        QTest::addColumn<QString>("storedIban");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<double>("storedLimit");
        QTest::newRow("spaced") << "tr12 0001 0000 0000 0000 0000 01" << "TR12 0001 0000 0000 0000 0000 01"
                                << "12.345.678,90" << 12345678.90;
        // Turkish capitals keep the two letters apart: dotted i becomes İ and dotless ı becomes I.
        // Upper-casing without the Turkish rule would turn both into I.
        QTest::newRow("turkish letters") << s("tr33 iı şğ") << s("TR33 İI ŞĞ") << "1.234,5" << 1234.5;
        QTest::newRow("plain") << "TR120001000000000000000001" << "TR120001000000000000000001" << "12,5" << 12.5;
    }
    void typedValuesKept()
    {
        QFETCH(QString, iban);
        QFETCH(QString, storedIban);
        QFETCH(QString, limit);
        QFETCH(double, storedLimit);
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 banka = f.banka(QStringLiteral("ZRT"), s("ZİRAAT"));
        auto hesap = yeniPencere(f, FinansTuru::BankaHesabi);
        onde(hesap.get());
        hesap->yeniKartAc();
        testsupport::typeText(hesap->kodEdit, QStringLiteral("b01"));
        testsupport::typeText(hesap->isimEdit, s("vadesiz çek hesabı"));
        hesap->banka->setId(banka);
        hesap->ibanEdit->setFocus();
        testsupport::typeText(hesap->ibanEdit, iban);
        evet();
        QVERIFY(hesap->kaydet());
        db::Dataset r = f.satir(QStringLiteral("chtanim"), hesap->kartId());
        QCOMPARE(r.text(QStringLiteral("IBAN")), storedIban);
        QCOMPARE(r.text(QStringLiteral("CHUNVAN")), s("VADESİZ ÇEK HESABI"));
        // Loads the card again and saves it untouched. If formatting on load or parsing on save
        // changed anything, the second stored IBAN would differ from the first.
        QVERIFY(hesap->kartYukle(hesap->kartId()));
        QCOMPARE(hesap->ibanEdit->text(), storedIban);
        evet();
        QVERIFY(hesap->kaydet());
        QCOMPARE(f.satir(QStringLiteral("chtanim"), hesap->kartId()).text(QStringLiteral("IBAN")), storedIban);

        auto kart = yeniPencere(f, FinansTuru::KrediKarti);
        onde(kart.get());
        kart->yeniKartAc();
        testsupport::typeText(kart->kodEdit, QStringLiteral("kk1"));
        testsupport::typeText(kart->isimEdit, QStringLiteral("kart"));
        kart->banka->setId(banka);
        kart->limitEdit->setFocus();
        testsupport::typeText(kart->limitEdit, limit);
        // Leaves the field so that the typed limit is taken over before the save. No "yes" is
        // queued for either save of this card, as the credit card does not ask.
        QTest::keyClick(kart->limitEdit, Qt::Key_Tab);
        QVERIFY(kart->kaydet());
        const qint64 id = kart->kartId();
        QCOMPARE(f.satir(QStringLiteral("chtanim"), id).number(QStringLiteral("KREDIKARTILIMIT")), storedLimit);
        QVERIFY(kart->kartYukle(id));
        QVERIFY(kart->kaydet());
        QCOMPARE(f.satir(QStringLiteral("chtanim"), id).number(QStringLiteral("KREDIKARTILIMIT")), storedLimit);
    }

    // A limit typed with three zeros too many was stored negative (-92.233.720.368.547.758,08)
    // on both engines. Now the field refuses more whole digits than its column holds, on both
    // engines alike; the largest the column takes is saved and read back as typed.
    void creditLimitTooLargeRefused()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 banka = f.banka(QStringLiteral("ZRT"), s("ZİRAAT"));
        auto kart = yeniPencere(f, FinansTuru::KrediKarti);
        onde(kart.get());
        kart->yeniKartAc();
        testsupport::typeText(kart->kodEdit, QStringLiteral("kk9"));
        testsupport::typeText(kart->isimEdit, s("şirket kartı"));
        kart->banka->setId(banka);
        kart->limitEdit->setFocus();
        // Gives the field a valid value first. The refused number after it must leave this one in
        // place, and 25000 is what the save then stores.
        testsupport::typeText(kart->limitEdit, QStringLiteral("25.000"));
        QTest::keyClick(kart->limitEdit, Qt::Key_Tab);
        kart->limitEdit->setFocus();
        // This number has 20 whole digits. The largest accepted further down,
        // "9.999.999.999.999,99", has 13, so the refusal comes from the digit count while the text
        // itself is well formed.
        testsupport::typeText(kart->limitEdit, QStringLiteral("25.000.000.000.000.000.000"));
        QTest::keyClick(kart->limitEdit, Qt::Key_Tab);
        QCOMPARE(gorulen(), QStringList{s("hata:Girilen sayı bu alan için çok büyük")});
        QVERIFY(kart->kaydet());
        QCOMPARE(f.satir(QStringLiteral("chtanim"), kart->kartId()).number(QStringLiteral("KREDIKARTILIMIT")), 25000.0);
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM chtanim WHERE KREDIKARTILIMIT < 0"), 0);

        kart->limitEdit->setFocus();
        testsupport::typeText(kart->limitEdit, QStringLiteral("9.999.999.999.999,99"));
        QTest::keyClick(kart->limitEdit, Qt::Key_Tab);
        QVERIFY(kart->kaydet());
        // QCOMPARE allows a small relative difference between doubles, which at this size is
        // several whole units. The text compared after the reload is what pins the number down to
        // its last decimal.
        QCOMPARE(f.satir(QStringLiteral("chtanim"), kart->kartId()).number(QStringLiteral("KREDIKARTILIMIT")), 9999999999999.99);
        QVERIFY(kart->kartYukle(kart->kartId()));
        QCOMPARE(kart->limitEdit->text(), QStringLiteral("9.999.999.999.999,99"));
    }

    // Day 31 stores 31; a stored 0 loads with no day and saves 0; the kind stays "Kredi Kartı".
    void creditCardDays()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 banka = f.banka(QStringLiteral("ZRT"), s("ZİRAAT"));
        auto w = yeniPencere(f, FinansTuru::KrediKarti);
        w->yeniKartAc();
        // The box lists the days 1 to 31 without an entry for "none", so the index is the day less
        // one and -1 stands for no day. Index 30, chosen below, is therefore stored as 31.
        QCOMPARE(w->kesimGunu->count(), 31);
        QCOMPARE(w->kesimGunu->currentIndex(), -1);
        w->kodEdit->setText(QStringLiteral("KK1"));
        w->isimEdit->setText(QStringLiteral("KART"));
        w->banka->setId(banka);
        w->kesimGunu->setCurrentIndex(30);
        w->limitEdit->setText(QStringLiteral("15.000,50"));
        QVERIFY(w->kaydet());
        db::Dataset r = f.satir(QStringLiteral("chtanim"), w->kartId());
        QCOMPARE(r.integer(QStringLiteral("HESAPKESIM")), 31);
        // The payment day was never chosen, so its index is still -1, and that is stored as 0.
        QCOMPARE(r.integer(QStringLiteral("SONODEME")), 0);
        QCOMPARE(r.value(QStringLiteral("KREDIKARTILIMIT")).toDouble(), 15000.5);

        // Holds both forms of "no day": 0 in HESAPKESIM and NULL in SONODEME. Either one must load
        // as index -1 and not as the first day.
        QVERIFY(f.exec(QString::fromUtf8("INSERT INTO chtanim (ID, CHKOD, CHUNVAN, CHMUSTERITIP, BANKAID, HESAPKESIM, SONODEME) "
                                         "VALUES (30, 'KK2', 'KART2', 'Kredi Kartı', %1, 0, NULL)")
                           .arg(banka)));
        QVERIFY(w->kartYukle(30));
        QCOMPARE(w->kesimGunu->currentIndex(), -1);
        QCOMPARE(w->odemeGunu->currentIndex(), -1);
        QCOMPARE(w->tipKutu->currentText(), s("Kredi Kartı"));
        QVERIFY(w->kaydet());
        r = f.satir(QStringLiteral("chtanim"), 30);
        QCOMPARE(r.integer(QStringLiteral("HESAPKESIM")), 0);
        QCOMPARE(r.text(QStringLiteral("CHMUSTERITIP")), s("Kredi Kartı"));
    }

    // A cash desk with one movement is refused with the in-use text; a free one is deleted
    // after its question, with its notice, and the window turns into a new card.
    void deleteCashDesk()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        // Two cash desks that differ only in the movement added below, so the different outcome of
        // the two deletions comes from that row.
        f.hesap(40, QStringLiteral("K40"), QStringLiteral("Kasa"));
        f.hesap(41, QStringLiteral("K41"), QStringLiteral("Kasa"));
        QVERIFY(f.exec("INSERT INTO carihareket (CHID, TIP, BORC) VALUES (40, 'K1', 10)"));
        auto w = yeniPencere(f, FinansTuru::Kasa);
        QVERIFY(w->kartYukle(40));
        QCOMPARE(w->windowTitle(), s("Yeni Nakit Kasa Kartı [K40 HESABI]"));
        // No answer is queued: the movement test comes before the question, so the refusal is the
        // only dialog.
        QVERIFY(!w->sil());
        QCOMPARE(gorulen(), QStringList{s("hata:Seçili nakit kasa kartı hareket görmüş. Kartı Silemezsiniz. Bu kart ile "
                                          "çalışmak istemiyorsanız \"Pasif\" seçeneğini işaretleyin")});
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM chtanim WHERE ID=40"), 1);
        QVERIFY(w->kartYukle(41));
        DialogSeam::instance().clear();
        evet();
        QVERIFY(w->sil());
        QCOMPARE(gorulen(), (QStringList{s("onay:Nakit Kasa Kartı silinecek! Emin misiniz?"), s("bilgi2:Kasa Kartı Silindi")}));
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM chtanim WHERE ID=41"), 0);
        // After a deletion the window no longer points at the removed row. Id 0 marks a new card,
        // so a later save would create a card and not update one that is gone.
        QCOMPARE(w->kartId(), 0);
        QCOMPARE(w->windowTitle(), s("Yeni Nakit Kasa Kartı"));
    }

    // A card that another card books into is refused like one with movements, whatever window
    // deletes it: a POS card's collections, a bank portfolio's cheques, a terminal's or retail
    // profile's cash or POS collections went on to an account that was gone.
    void deleteLinkedCard_data()
    {
        // "link" is an SQL statement that points some other record at card 60, and "yer" is the
        // part of the message that says where the card is used. "tip" has to be the kind text that
        // belongs to "tur".
        QTest::addColumn<FinansTuru>("tur");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("yer");
        const QString banka = s("Banka Hesabı");
        QTest::newRow("pos active account") << FinansTuru::BankaHesabi << banka
                                            << "INSERT INTO chtanim (CHKOD, CHMUSTERITIP, POSAKTIFHESAPID) VALUES ('P1', 'Pos Hesabı', 60)"
                                            << s("bir pos hesap kartında");
        // The active account is 9 here, so the commission column is the only one that names card
        // 60. The row would fail if only POSAKTIFHESAPID were searched.
        QTest::newRow("pos commission account")
            << FinansTuru::BankaHesabi << banka
            << "INSERT INTO chtanim (CHKOD, CHMUSTERITIP, POSAKTIFHESAPID, POSKOMISYONHESAPID) VALUES ('P1', 'Pos Hesabı', 9, 60)"
            << s("bir pos hesap kartında");
        QTest::newRow("bank portfolio") << FinansTuru::BankaHesabi << banka
                                        << "INSERT INTO portfoytanim (PORTFOYKOD, BANKAHESAPID) VALUES ('BP', 60)"
                                        << s("bir portföy kartında");
        QTest::newRow("terminal cash desk") << FinansTuru::Kasa << QStringLiteral("Kasa")
                                            << "INSERT INTO terminal (KOD, NAKITKASAID) VALUES ('T1', 60)"
                                            << s("bir terminal kartında");
        QTest::newRow("retail cash desk") << FinansTuru::Kasa << QStringLiteral("Kasa")
                                          << "INSERT INTO perakendeprofil (KOD, KASAID) VALUES ('R1', 60)"
                                          << s("bir perakende profilinde");
        QTest::newRow("terminal pos") << FinansTuru::Pos << s("Pos Hesabı")
                                      << "INSERT INTO terminal (KOD, POSID) VALUES ('T1', 60)" << s("bir terminal kartında");
        // This link sits in a table of its own, perakendeprofilpos, and not in a column of
        // perakendeprofil, so it needs its own lookup.
        QTest::newRow("retail pos") << FinansTuru::Pos << s("Pos Hesabı")
                                    << "INSERT INTO perakendeprofilpos (PERAKENDEPROFILID, POSID) VALUES (1, 60)"
                                    << s("bir perakende profilinde");
    }
    void deleteLinkedCard()
    {
        QFETCH(FinansTuru, tur);
        QFETCH(QString, tip);
        QFETCH(QString, link);
        QFETCH(QString, yer);
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        // Card 60 gets the link, while 61 has the same kind and nothing pointing at it. The second
        // deletion shows that the refusal depends on the link and not on the kind.
        f.hesap(60, QStringLiteral("H60"), tip);
        f.hesap(61, QStringLiteral("H61"), tip);
        QVERIFY(f.exec(link));
        auto w = yeniPencere(f, tur);
        QVERIFY(w->kartYukle(60));
        QVERIFY(!w->sil());
        QCOMPARE(gorulen(), QStringList{QStringLiteral("hata:") + s("Seçili kart ") + yer
                                        + s(" kullanılıyor. Kartı Silemezsiniz. Bu kart ile çalışmak istemiyorsanız "
                                            "\"Pasif\" seçeneğini işaretleyin")});
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM chtanim WHERE ID=60"), 1);
        // A refused deletion leaves the window on the same card.
        QCOMPARE(w->kartId(), 60);
        // The card record refuses it too, without the window.
        accounts::FinanceCard kart(f.baglanti(), tur);
        // Loads the card into the record class directly, to show that the rule is kept there and
        // does not depend on the window's own check.
        QVERIFY(kart.yukle(60));
        QVERIFY(!kart.sil());
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM chtanim WHERE ID=60"), 1);
        // A card of the same kind that nothing books into still goes.
        DialogSeam::instance().clear();
        QVERIFY(w->kartYukle(61));
        evet();
        QVERIFY(w->sil());
        QCOMPARE(f.sayi("SELECT COUNT(*) FROM chtanim WHERE ID=61"), 0);
    }

    // A card of centre 0 (shared by every centre) saved by a user with a centre of his own was
    // moved into his centre, out of the other centres' sight; by a user without one, into the
    // first centre. Now the first is refused and the second keeps the card's centre.
    void centreOfAnExistingCardKept()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        const qint64 banka = f.banka(QStringLiteral("ZRT"), s("ZİRAAT"));
        f.hesap(70, QStringLiteral("B70"), s("Banka Hesabı"), 0);
        // A bank account without a bank is refused by the first check, so the link is written
        // directly. The saves below can then reach the centre rule.
        QVERIFY(f.db->exec(QStringLiteral("UPDATE chtanim SET BANKAID=? WHERE ID=70"), {banka}));
        // The ids 1, 3 and 4 have a gap. A save that stored the position in the list instead of
        // the id would give a value other than 3 for the second centre.
        const QStringList merkezler{QStringLiteral("1|Merkez"), s("3|Şube"), s("4|Depo")};

        // The arguments are the centre mode, the user's own centre and the list of centres. Here
        // the user belongs to centre 3; the later call with 0 makes a user without a centre.
        f.merkezler(1, 3, merkezler);
        auto w = yeniPencere(f, FinansTuru::BankaHesabi);
        QVERIFY(w->kartYukle(70));
        testsupport::typeText(w->isimEdit, s(" ortak"));
        QVERIFY(!w->kaydet());
        QCOMPARE(gorulen(), QStringList{s("hata:Seçili Kart Yetki Sorumluluğunuzda Değil")});
        // COALESCE treats a NULL centre as 0, so the check holds for either form of a shared card;
        // centre 3 would mean that the refused save had moved it.
        QCOMPARE(f.sayi("SELECT COALESCE(SM, 0) FROM chtanim WHERE ID=70"), 0);

        f.merkezler(1, 0, merkezler);
        DialogSeam::instance().clear();
        // A new window is opened after the user's centre has changed, so it starts out under the
        // new rights and without the edit that was refused above.
        auto yonetici = yeniPencere(f, FinansTuru::BankaHesabi);
        QVERIFY(yonetici->kartYukle(70));
        yonetici->isimEdit->setText(s("ORTAK HESAP İŞ BANKASI"));
        evet();
        QVERIFY(yonetici->kaydet());
        db::Dataset r = f.satir(QStringLiteral("chtanim"), 70);
        QCOMPARE(r.text(QStringLiteral("CHUNVAN")), s("ORTAK HESAP İŞ BANKASI"));
        QCOMPARE(r.integer(QStringLiteral("SM")), 0);

        // A new card still takes the user's own centre.
        f.merkezler(1, 3, merkezler);
        DialogSeam::instance().clear();
        auto yeni = yeniPencere(f, FinansTuru::BankaHesabi);
        yeni->yeniKartAc();
        yeni->kodEdit->setText(QStringLiteral("B71"));
        yeni->isimEdit->setText(s("ŞUBE HESABI"));
        yeni->banka->setId(banka);
        evet();
        QVERIFY(yeni->kaydet());
        QCOMPARE(f.satir(QStringLiteral("chtanim"), yeni->kartId()).integer(QStringLiteral("SM")), 3);
    }

    // Previous and next stay within the bank accounts (a POS card between two is skipped) and,
    // in centre mode 1, within the user's centre.
    void stepping()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        // The user is in centre 1. Cards 10 and 14 are his, 12 is shared as centre 0, 13 belongs
        // to centre 2, and 11 is in his centre but of another kind.
        f.merkezler(1, 1, {QStringLiteral("1|Merkez"), s("2|Şube")});
        f.hesap(10, QStringLiteral("B10"), s("Banka Hesabı"), 1);
        f.hesap(11, QStringLiteral("P11"), s("Pos Hesabı"), 1);
        f.hesap(12, QStringLiteral("B12"), s("Banka Hesabı"), 0);
        f.hesap(13, QStringLiteral("B13"), s("Banka Hesabı"), 2);
        f.hesap(14, QStringLiteral("B14"), s("Banka Hesabı"), 1);
        auto w = yeniPencere(f, FinansTuru::BankaHesabi);
        QVERIFY(w->kartYukle(12));
        // Back from 12 passes over the POS card 11 and lands on 10. Forward from 12, further down,
        // passes over 13 of centre 2 and lands on 14.
        QVERIFY(w->adim(false));
        QCOMPARE(w->kartId(), 10);
        // At the first card the step fails with a notice and the window stays on 10, which is why
        // the next step forward reaches 12.
        QVERIFY(!w->adim(false));
        QCOMPARE(gorulen(), QStringList{s("bilgi2:Bu geriye doğru son kart")});
        QVERIFY(w->adim(true));
        QCOMPARE(w->kartId(), 12);
        QVERIFY(w->adim(true));
        QCOMPARE(w->kartId(), 14);
    }

    // The accounts area fills the card entries; an existing card opens shown with its caption.
    void openers()
    {
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        f.hesap(50, QStringLiteral("P50"), s("Pos Hesabı"));
        accounts::registerOpeners(f.c.table());
        // Id 0 gives no window and no message. The comparison further down lists a single dialog,
        // the one for the unknown card 999.
        QCOMPARE(f.c.table().postanim.kartAc(0), nullptr);
        QWidget* w = f.c.table().postanim.kartAc(50);
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), s("Pos Hesap Kartı [P50 HESABI]"));
        // The opener hands back a plain pointer and the test closes the window by deleting it, so
        // that it is gone before the database it works on.
        delete w;
        QCOMPARE(f.c.table().kasatanim.kartAc(999), nullptr);
        QCOMPARE(gorulen(), QStringList{s("hata:Kart bulunamadı!")});
        w = f.c.table().kredikartitanim.yeniKartAc();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), s("Yeni Kredi Kartı"));
        delete w;
    }

    void screenshots_data()
    {
        // "ad" is the name under which the picture of each window is taken.
        QTest::addColumn<FinansTuru>("tur");
        QTest::addColumn<QString>("ad");
        QTest::newRow("bank") << FinansTuru::BankaHesabi << "bankahesaptanim";
        QTest::newRow("credit") << FinansTuru::KrediKarti << "kredikartitanim";
        QTest::newRow("pos") << FinansTuru::Pos << "postanim";
        QTest::newRow("cash") << FinansTuru::Kasa << "kasatanim";
    }
    void screenshots()
    {
        QFETCH(FinansTuru, tur);
        QFETCH(QString, ad);
        VELT_OPEN_FIRM_DATABASE(tdb);
        finans::Firma f(tdb->connection(), tdb->connectionText());
        f.merkezler(1, 0, {QStringLiteral("1|Merkez"), s("2|Şube")});
        const qint64 banka = f.banka(QStringLiteral("ZRT"), s("ZİRAAT BANKASI"));
        f.hesap(5, QStringLiteral("B05"), s("Banka Hesabı"));
        // One row fills the columns of all four kinds, so every window finds its own fields
        // filled. The kind text is just "x": the load goes by id and does not compare the kind, so
        // the same card opens in each window.
        QVERIFY(f.exec(QString::fromUtf8("INSERT INTO chtanim (ID, CHKOD, CHUNVAN, CHMUSTERITIP, AKTIF, SM, BANKAID, "
                                         "CHADRESFATURA, CHADRESIS, IBAN, CHADRESEV, WEB, KREDIKARTILIMIT, HESAPKESIM, SONODEME, "
                                         "POSTIPI, POSKOMISYONVADE, POSAKTIFHESAPID, POSKOMISYONHESAPID, MUSTERIMUHKODU) "
                                         "VALUES (60, 'F60', 'MERKEZ ŞUBE HESABI', 'x', 1, 2, %1, 'KIZILAY', '123456', "
                                         "'TR12 0001 0000 0000 0000 0000 01', 'AYŞE YILMAZ', '0312 000 00 00', 25000, 15, 25, "
                                         "'Komisyonlu', 2, 5, 5, '102.01')")
                           .arg(banka)));
        auto w = yeniPencere(f, tur);
        QVERIFY(w->kartYukle(60));
        onde(w.get());
        // Puts the focus on the same field each time and lets pending events run, so that the
        // picture is taken of a laid-out and painted window.
        w->kodEdit->setFocus();
        QCoreApplication::processEvents();
        QVERIFY(pencere::ekranGoruntusu(*w, ad.toLatin1().constData()));
    }
};

// Supplies main() with the application object the widgets need and runs the private slots above.
// The class with Q_OBJECT is defined in a .cpp file, so the generated moc code has to be included
// after it.
QTEST_MAIN(TestFinanceCards)
#include "test_finance_cards.moc"
