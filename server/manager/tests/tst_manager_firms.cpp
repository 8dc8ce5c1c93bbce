// The firm card against the real VELTServerSV: a new card saved and read back through
// "FIRMAVER", update, pick, delete from two windows, the tree mode, and the failures of every
// command, with listeners that play the service where the service cannot answer so.
#include "manager_fixture.h"

#include "admin_channel.h"
#include "firmatanimfrm.h"
#include "library_wrappers.h"
#include "mainfrm.h"
#include "manager_form.h"
#include "manager_settings.h"
#include "protocol_client.h"
#include "testsupport/typing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QApplication>
#include <QDialog>
#include <QWindow>
#include <algorithm>

using namespace manager;
using namespace fixture;

// All tests share one service process, and QTest runs the slots in the order they are declared, so
// a firm stored by one test is still there for the next unless it is deleted. Several checks lean
// on that: the first new card must be offered firm number 1, and a later one 41 because 40 is then
// the highest. A new test that leaves a firm with a higher number behind would shift those
// proposals.
class TstManagerFirms : public QObject {
    Q_OBJECT
    ServerProcess server_;
    // The tray whose admin channel the tests also use directly: a raw command sent here shows what
    // the service holds, independently of what the card displays.
    std::unique_ptr<Tmainfrm> main_;
    OpenCards<Tfirmatanimfrm> cards_;

    Tfirmatanimfrm* newCard() { return cards_.newCard(); }
    // Picks the firm of `id` through "Kart Seç [F3]".
    void pick(Tfirmatanimfrm* card, int id)
    {
        // The scripted picker is answered with a row, not with an ID, so the firm list is read
        // first to find the row that holds the ID. The answer is queued before F3 because the
        // picker runs inside the key click.
        const FirmChoices choices = readFirmChoices(main_->komutGonder(QStringLiteral("FIRMALISTESIVER")));
        QVERIFY(choices.ids.contains(id));
        answer(-1, int(choices.ids.indexOf(id)));
        QTest::keyClick(card->e_firmakodu, Qt::Key_F3);
    }
    // The reply is the ID, firm number, server, database, user, password, active flag, code, name,
    // year, authority number, access digits and criteria mode, each closed by "|". A firm that no
    // longer exists gives "X1" instead.
    QString stored(int id) { return main_->komutGonder(QStringLiteral("FIRMAVER|%1|").arg(id)); }
    // The -1 in front asks for a new firm, so the text starts at the firm number. The result is
    // the new ID, or a negative code when the service refuses; a reply that is not a number
    // becomes 0, which is why callers check for an ID above 0.
    int storeFirm(const QString& textAfterId)
    {
        return main_->komutGonder(QStringLiteral("FIRMAYAZ|-1|") + textAfterId).toInt();
    }

private slots:
    void initTestCase()
    {
        // firmOfATcpServerStays binds its TCP servers to this extension, so it has to be in place
        // on the server for that test.
        server_.installPlugin(QStringLiteral("VELT_TCPEXT_TestEcho"));
        main_ = adminTray(server_);
        QVERIFY(main_);
        QCOMPARE(main_->komutGonder(QStringLiteral("KULLANICIGRUPLISTESIVER")), QString());
    }
    // Dialogs recorded by an earlier test are forgotten here, so shownTexts and shownKinds report
    // only what the current test caused. Tests call reset again between their own steps for the
    // same reason.
    void init() { reset(); }
    // QTest runs this after a failed test as well, so a check that returns early does not leave
    // its cards open for the next one.
    void cleanup() { cards_.freeAll(); }

    // Has to run before any test stores a firm: the proposed number is one above the highest,
    // which is 1 only while the list is empty.
    void newCardIsClearedForThisComputer()
    {
        Tfirmatanimfrm* card = newCard();
        QCOMPARE(card->windowTitle(), QStringLiteral("Yeni Firma Kartı"));
        QVERIFY(card->silbuton->isHidden());
        QCOMPARE(card->e_sqlserver->text(), bilgisayaradi());
        for (const char* form : {"ad:port", "sqlite:"}) // the server field's two forms, in its tip
            QVERIFY2(card->e_sqlserver->toolTip().contains(QLatin1String(form)), qPrintable(card->e_sqlserver->toolTip()));
        QCOMPARE(card->se_firmaid->value(), 1);
        QCOMPARE(card->se_firmaid->minimum(), 1);
        QCOMPARE(card->cb_aktif->currentText(), QStringLiteral("Aktif"));
        QCOMPARE(card->e_parola->echoMode(), QLineEdit::Password);
        QVERIFY(card->rsrm1->isChecked());
        // The tree mode cannot be chosen by hand on a new card; it shows up only when a stored
        // firm already uses it, as treeModeAndEmptyDefaultsStay checks.
        QVERIFY(!card->rsrm3->isEnabled());
        // The panels sit on a page that is not the current one, where isVisible would be false in
        // any case. isHidden tells whether the panel itself was hidden, so it gives a meaningful
        // answer from any page.
        QVERIFY(card->pnl_basit->isHidden() && card->pnl_agac->isHidden());
        QCOMPARE(card->cb_kullanici->currentText(), QStringLiteral("Tüm Kullanıcılar Erişebilir"));
        card->rsrm2->click();
        QVERIFY(!card->pnl_basit->isHidden() && card->pnl_agac->isHidden());
        card->PageControl1->setCurrentIndex(2);
        screenshot(card, QStringLiteral("firmatanimfrm_kriterler"));
        card->PageControl1->setCurrentIndex(1);
        card->e_parola->setText(QStringLiteral("gizli"));
        card->CheckBox1->click();
        QCOMPARE(card->e_parola->echoMode(), QLineEdit::Normal);
        screenshot(card, QStringLiteral("firmatanimfrm_veritabani"));
        // Cancel has to undo all that was changed above: the page, the criteria mode, the password
        // text and also its echo mode. A password box left on Normal would show the next firm's
        // password in the clear.
        card->iptalbutonClick();
        QCOMPARE(card->PageControl1->currentIndex(), 0);
        QVERIFY(card->rsrm1->isChecked() && card->e_parola->text().isEmpty());
        QCOMPARE(card->e_parola->echoMode(), QLineEdit::Password);
        QCOMPARE(card->focusWidget(), card->se_firmaid);
        screenshot(card, QStringLiteral("firmatanimfrm"));
    }

    // Follows one card through its whole life: the first save gives it an ID and turns it into an
    // existing firm, so the second save asks another question and updates the same record, and a
    // declined third save leaves that record alone.
    void saveNewThenUpdateAndReadBack()
    {
        Tfirmatanimfrm* card = newCard();
        card->e_firmaisim->setText(QStringLiteral("ACME"));
        card->e_calismayili->setText(QStringLiteral("2026"));
        answer(kEvet);
        card->kayitbutonClick();
        QCOMPARE(shownTexts(QStringLiteral("onay")), QStringList{QStringLiteral("Yeni Firma Kaydedilecek, Onaylıyor musunuz?")});
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Yeni Firma Kartı Kaydedildi")});
        // The wait box is recorded as a dialog of its own kind, so it has to be looked for
        // separately from the question and the message.
        QVERIFY(shownKinds().contains(QStringLiteral("bekleme")));
        const int id = card->cardId();
        QVERIFY(id > 0);
        QCOMPARE(card->windowTitle(), QStringLiteral("Firma Kartı [ACME]"));
        QVERIFY(!card->silbuton->isHidden());
        // Read from the left: firm number 1, this computer as the server, then empty database,
        // user and password, active 1, an empty code, name, year, authority 0, access digits 0000
        // and criteria mode 0.
        QCOMPARE(stored(id), QStringLiteral("%1|1|").arg(id) + bilgisayaradi() + QStringLiteral("||||1||ACME|2026|0|0000|0|"));

        reset();
        // Each of the four changes touches a different field of the stored text: index 1 of the
        // active list turns 1 into 0, the user becomes "sa", the authority becomes 4, and the MAC
        // list is the third access digit, so 0000 becomes 0010.
        card->cb_aktif->setCurrentIndex(1);
        card->cb_mac->setCurrentIndex(1);
        card->se_yetkino->setValue(4);
        card->e_kullanici->setText(QStringLiteral("sa"));
        answer(kEvet);
        QTest::keyClick(card->e_firmaisim, Qt::Key_F5);
        QCOMPARE(shownTexts(QStringLiteral("onay")), QStringList{QStringLiteral("Firma Bilgileri Güncellenecek, Onaylıyor musunuz?")});
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Firma Kartı Güncellendi")});
        QCOMPARE(card->cardId(), id);
        QCOMPARE(stored(id), QStringLiteral("%1|1|").arg(id) + bilgisayaradi() + QStringLiteral("||sa||0||ACME|2026|4|0010|0|"));
        // The ID must be in the list exactly once, which shows that the update changed the record
        // and did not add a second one.
        QCOMPARE(readFirmChoices(main_->komutGonder(QStringLiteral("FIRMALISTESIVER"))).ids.count(id), 1);

        reset(); // "no" sends nothing
        card->e_firmaisim->setText(QStringLiteral("Değişmedi"));
        answer(kHayir);
        card->kayitbutonClick();
        QVERIFY(shownTexts(QStringLiteral("bilgi")).isEmpty());
        QVERIFY(stored(id).contains(QStringLiteral("|ACME|")));
    }

    // The firm record has no address or telephones: the card takes no typing there (it said
    // "Güncellendi" and lost what was typed), keeps them out of Enter's path and says why, and
    // the stored firm keeps its thirteen fields.
    void addressAndTelephonesTakeNoTyping()
    {
        // A disabled edit ignores key events, so the typed text must leave it empty. The rest of
        // the test walks the first page with Enter to show that the focus never stops on either of
        // the two fields.
        Tfirmatanimfrm* card = newCard();
        QVERIFY(QTest::qWaitForWindowExposed(card));
        for (QLineEdit* unkept : {card->e_adres, card->e_telefon}) {
            QVERIFY(!unkept->isEnabled());
            QVERIFY2(unkept->toolTip().contains(QStringLiteral("kaydedilmez")), qPrintable(unkept->toolTip()));
            testsupport::typeText(unkept, QStringLiteral("Atatürk Cad. No:5 Şişli"));
            QVERIFY(unkept->text().isEmpty());
        }
        card->e_firmaisim->setFocus();
        testsupport::typeText(card->e_firmaisim, QStringLiteral("Çağ Ltd"));
        QTest::keyClick(card->e_firmaisim, Qt::Key_Return);
        QCOMPARE(card->focusWidget(), card->e_calismayili);
        QTest::keyClicks(card->e_calismayili, QStringLiteral("2031"));
        QTest::keyClick(card->e_calismayili, Qt::Key_Return);
        QVERIFY(card->focusWidget() != card->e_adres && card->focusWidget() != card->e_telefon);
        answer(kEvet);
        // F5 goes to whichever widget holds the focus after the year, so the save key is shown to
        // work from there without the test naming that widget.
        QTest::keyClick(card->focusWidget(), Qt::Key_F5);
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Yeni Firma Kartı Kaydedildi")});
        const QString text = stored(card->cardId());
        // Each of the thirteen fields ends with "|", so thirteen separators mean that neither the
        // address nor the telephone added a field to the record.
        QCOMPARE(text.count(u'|'), 13);
        QVERIFY2(text.contains(QStringLiteral("|Çağ Ltd|2031|")), qPrintable(text));
        screenshot(card, QStringLiteral("firmatanimfrm_ulasim"));
        // Gone again, so the numbers the later tests are offered stay theirs.
        QCOMPARE(main_->komutGonder(QStringLiteral("FIRMASIL|%1").arg(card->cardId())).toInt(), card->cardId());
    }

    // The SQL server field keeps a 120-character SQLite folder whole; a field the service takes
    // only so long is refused on the card with its limit, and by the service's command, never cut.
    void longValuesAreKeptWholeOrRefused()
    {
        // The text is 17 + 100 + 5 = 122 characters long, and each "ş" takes two bytes in UTF-8,
        // which makes it 222 bytes. A limit counted in either unit near the other fields' 50 would
        // show here.
        const QString folder = QStringLiteral("sqlite:/srv/velt/") + QString(100, u'ş') + QStringLiteral("/VERI");
        Tfirmatanimfrm* card = newCard();
        card->e_firmaisim->setText(QStringLiteral("Uzun Klasör Ticaret"));
        card->e_calismayili->setText(QStringLiteral("2026"));
        card->e_sqlserver->setText(folder);
        answer(kEvet);
        card->kayitbutonClick();
        const int id = card->cardId();
        QVERIFY(id > 0);
        QCOMPARE(readFirmText(stored(id)).sqlServer, folder);

        // Each row pairs a box with its limit and the message for going over it. The limits are
        // the service's own, so a change there has to be followed here and on the card.
        const struct {
            QLineEdit* edit;
            int width;
            QString message;
        } fields[] = {{card->e_firmakodu, 50, QStringLiteral("Firma Kodu en fazla 50 karakter olabilir")},
                      {card->e_calismayili, 4, QStringLiteral("Çalışma Yılı en fazla 4 karakter olabilir")},
                      {card->e_veritabani, 50, QStringLiteral("Veritabanı en fazla 50 karakter olabilir")}};
        for (const auto& f : fields) {
            reset();
            const QString before = stored(id);
            const QString kept = f.edit->text();
            // One character too many: 51, 5 and 51 nines. QLineEdit cuts setText down to its
            // maxLength, so the message can appear only while the boxes have no maxLength at or
            // below these limits; setting one would cut the value silently.
            f.edit->setText(QString(f.width + 1, u'9'));
            card->kayitbutonClick();
            QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{f.message});
            QCOMPARE(stored(id), before);
            // The good value goes back in, so that the next row fails on its own field and not
            // again on this one.
            f.edit->setText(kept);
        }
        // The same kind of value, a database name of 51 characters, is sent past the card to show
        // that the service checks the length itself and answers -3.
        const QString tooLong = QStringLiteral("1|sqlite:DATA|") + QString(51, u'x') + QStringLiteral("|||1||Uzun|2026|0|0000|0|");
        QCOMPARE(storeFirm(tooLong), -3);
    }

    // A SQLite folder is saved only as an absolute path: the manager would make the database in
    // its own folder, the service and each client look in theirs. A refused folder leaves the
    // stored card as it was, on the database page with the field focused; a whole path and a
    // PostgreSQL server with its port save.
    void sqliteFolderMustBeAbsolute_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("saved");
        QTest::newRow("relative") << QStringLiteral("sqlite:DATA") << false;
        QTest::newRow("no folder") << QStringLiteral("sqlite:") << false;
        QTest::newRow("parent, capitals, blank") << QStringLiteral("SQLite: ../firmalar") << false;
        QTest::newRow("Turkish letters, relative") << QStringLiteral("sqlite:Şirket Verileri") << false;
        QTest::newRow("absolute") << QStringLiteral("sqlite:/srv/velt/firmalar") << true;
        QTest::newRow("absolute after a blank") << QStringLiteral("sqlite: /srv/velt/Şirket Verileri") << true;
        QTest::newRow("PostgreSQL host:port") << QStringLiteral("pgsunucu:5433") << true;
    }
    // Each row picks the same freshly stored firm, types the server text over the old one and
    // saves with F5. Refused rows must end with an error and no question, saved rows with the text
    // stored exactly as typed, including a blank after "sqlite:".
    void sqliteFolderMustBeAbsolute()
    {
        const int id = storeFirm(QStringLiteral("41|sqlite:/srv/velt/ilk|KLASOR2026|||1|K|Klasör Ticaret|2026|0|0000|0|"));
        QVERIFY(id > 0);
        // The guard deletes the firm even when a check returns early. Left behind, it would hold
        // number 41 and year 2026 against the next row, and firmNumbersStayOneFirmEach would be
        // offered 42 instead of 41.
        const auto remove = qScopeGuard([&] { main_->komutGonder(QStringLiteral("FIRMASIL|%1").arg(id)); });
        const QString before = stored(id);
        Tfirmatanimfrm* card = newCard();
        pick(card, id);
        QFETCH(QString, server);
        card->PageControl1->setCurrentIndex(1);
        card->e_sqlserver->selectAll();
        testsupport::typeText(card->e_sqlserver, server);
        QCOMPARE(card->e_sqlserver->text(), server);
        // The card goes back to the first page before saving, so that finding it on page 1
        // afterwards proves that the refusal opened the database page.
        card->PageControl1->setCurrentIndex(0);
        reset();
        answer(kEvet);
        QTest::keyClick(card->e_firmaisim, Qt::Key_F5);
        QFETCH(bool, saved);
        if (saved) {
            QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Firma Kartı Güncellendi")});
            QCOMPARE(readFirmText(stored(id)).sqlServer, server);
        } else {
            // The list of kinds holds the error alone, so the path is checked before the
            // confirmation question, although a "yes" was waiting for one.
            QCOMPARE(shownKinds(), QStringList{QStringLiteral("hata")});
            const QString message = shownTexts(QStringLiteral("hata")).value(0);
            QVERIFY2(message.startsWith(QStringLiteral("SQLite klasörü tam yol olmalıdır")), qPrintable(message));
            QCOMPARE(stored(id), before);
            QCOMPARE(card->PageControl1->currentIndex(), 1);
            QCOMPARE(card->focusWidget(), card->e_sqlserver);
        }
    }

    void emptyNameSendsNothing()
    {
        Tfirmatanimfrm* card = newCard();
        // Starting on the last page used here makes the jump back to page 0 visible; from the
        // first page the check on the current page would pass without any jump.
        card->PageControl1->setCurrentIndex(3);
        // The whole list is kept as text and compared after the refusal, so an added firm and a
        // changed one would both be noticed.
        const QString before = main_->komutGonder(QStringLiteral("FIRMALISTESIVER"));
        card->kayitbutonClick();
        QCOMPARE(shownKinds(), QStringList{QStringLiteral("hata")});
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{QStringLiteral("Firma İsmi Belirtmelisiniz")});
        QCOMPARE(card->PageControl1->currentIndex(), 0);
        QCOMPARE(card->focusWidget(), card->e_firmaisim);
        QCOMPARE(main_->komutGonder(QStringLiteral("FIRMALISTESIVER")), before);
    }

    // The working year is four digits: left empty or short it is refused on the first page with
    // its box focused, and the stored firm stays as it was; typed whole, the card saves it.
    void workingYearRequired_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QString() << QStringLiteral("Çalışma Yılı Belirtmelisiniz");
        QTest::newRow("two digits") << QStringLiteral("26") << QStringLiteral("Çalışma Yılı 4 Haneli Olmalıdır");
        QTest::newRow("three digits") << QStringLiteral("202") << QStringLiteral("Çalışma Yılı 4 Haneli Olmalıdır");
    }
    // One firm serves for both halves: first the bad year is refused and stays in the box for the
    // user to correct, then 2027 is typed into the same card and the save goes through, which
    // shows that the refusal left the card usable.
    void workingYearRequired()
    {
        const int id = storeFirm(QStringLiteral("31|srv|yil|||1|Y|Yıllık|2026|0|0000|0|"));
        QVERIFY(id > 0);
        const QString before = stored(id);
        Tfirmatanimfrm* card = newCard();
        pick(card, id);
        QFETCH(QString, year);
        card->e_calismayili->setText(year);
        // Another page is opened first, so that the return to page 0 is the work of the refusal.
        card->PageControl1->setCurrentIndex(1);
        reset();
        card->kayitbutonClick();
        QFETCH(QString, message);
        QCOMPARE(shownKinds(), QStringList{QStringLiteral("hata")});
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{message});
        QCOMPARE(card->PageControl1->currentIndex(), 0);
        QCOMPARE(card->focusWidget(), card->e_calismayili);
        QCOMPARE(card->e_calismayili->text(), year);
        QCOMPARE(stored(id), before);
        card->e_calismayili->setText(QStringLiteral("2027"));
        reset();
        answer(kEvet);
        card->kayitbutonClick();
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Firma Kartı Güncellendi")});
        QCOMPARE(readFirmText(stored(id)).year, QStringLiteral("2027"));
        main_->komutGonder(QStringLiteral("FIRMASIL|%1").arg(id));
    }

    void pickShowsTheStoredFirm()
    {
        // Each field has a value that differs from a new card's, so a field that was not filled in
        // would show. In "101" the digits belong to users, IP and MAC in that order: 1 closes the
        // users, 0 leaves the IP list open, 1 closes the MAC list. The 1 after it is the simple
        // criteria mode.
        const int id = storeFirm(QStringLiteral("7|sqlite:/veri|beta|kullanici|parola|0|B7|Beta|2025|12|101|1|"));
        Tfirmatanimfrm* card = newCard();
        pick(card, id);
        QCOMPARE(card->cardId(), id);
        QCOMPARE(card->windowTitle(), QStringLiteral("Firma Kartı [Beta]"));
        QCOMPARE(card->se_firmaid->value(), 7);
        QCOMPARE(card->e_sqlserver->text(), QStringLiteral("sqlite:/veri"));
        QCOMPARE(card->e_veritabani->text(), QStringLiteral("beta"));
        QCOMPARE(card->e_kullanici->text(), QStringLiteral("kullanici"));
        QCOMPARE(card->e_parola->text(), QStringLiteral("parola"));
        QCOMPARE(card->cb_aktif->currentText(), QStringLiteral("Pasif"));
        QCOMPARE(card->e_firmakodu->text(), QStringLiteral("B7"));
        QCOMPARE(card->se_yetkino->value(), 12);
        QCOMPARE(card->cb_kullanici->currentText(), QStringLiteral("Hiçbir Kullanıcı Erişemez"));
        QCOMPARE(card->cb_ip->currentText(), QStringLiteral("Tüm IP Adreslerinden Erişilebilir"));
        QCOMPARE(card->cb_mac->currentText(), QStringLiteral("Hiçbir MAC Adresinden Erişilemez"));
        QVERIFY(card->rsrm2->isChecked() && !card->pnl_basit->isHidden());
        const QStringList picker = shownTexts(QStringLiteral("teklisecim"));
        QCOMPARE(picker.size(), 1);
        // A picker line is built as ID in brackets, name, then year in parentheses, so two years
        // of one firm can be told apart.
        QVERIFY(picker.first().contains(QStringLiteral("[%1] Beta (2025)").arg(id)));
        screenshot(card, QStringLiteral("firmatanimfrm_secili"));

        reset(); // a cancelled picker changes nothing
        answer(kRefuse);
        card->kartsecbutonClick();
        QCOMPARE(card->cardId(), id);
        QCOMPARE(card->e_firmaisim->text(), QStringLiteral("Beta"));
    }

    void treeModeAndEmptyDefaultsStay()
    {
        // The access digits are left empty and the mode is 2, the tree. The card must read the
        // missing digits as 0 and must not fall back to another mode.
        const int id = storeFirm(QStringLiteral("3|srv|agac|||1|A|Ağaç|2026|0||2|"));
        Tfirmatanimfrm* card = newCard();
        // The card is put in simple mode first, so picking the firm has to switch both the radio
        // button and the panels, not just leave a new card's state as it was.
        card->rsrm2->click();
        pick(card, id);
        QVERIFY(card->rsrm3->isChecked());
        QVERIFY(!card->rsrm3->isEnabled());
        QVERIFY(!card->pnl_agac->isHidden() && card->pnl_basit->isHidden());
        for (QComboBox* list : {card->cb_kullanici, card->cb_ip, card->cb_mac})
            QCOMPARE(list->currentIndex(), 0);
        card->PageControl1->setCurrentIndex(2);
        screenshot(card, QStringLiteral("firmatanimfrm_agac"));
        answer(kEvet);
        card->kayitbutonClick();
        // Saving writes the empty digits out as 0000 but keeps mode 2, even though its radio
        // button is disabled and could not be clicked.
        QCOMPARE(stored(id), QStringLiteral("%1|3|srv|agac|||1|A|Ağaç|2026|0|0000|2|").arg(id));
    }

    void deleteFromTwoWindows()
    {
        const int id = storeFirm(QStringLiteral("21|srv|sil|||1|S|Silinecek|2026|0|0000|0|"));
        QVERIFY(id > 0);
        Tfirmatanimfrm* first = newCard();
        Tfirmatanimfrm* second = newCard();
        // Both windows load the firm while it still exists; the second one is then out of date
        // once the first has deleted it.
        pick(first, id);
        pick(second, id);
        reset();
        answer(kEvet);
        first->silbutonClick();
        QCOMPARE(shownTexts(QStringLiteral("onay")), QStringList{QStringLiteral("Firma Kartı Silinecek, Onaylıyor musunuz?")});
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Firma Kartı Silindi")});
        // After a successful delete the card becomes a new one with ID 0, so another save would
        // create a firm instead of updating a deleted one.
        QCOMPARE(first->cardId(), 0);
        QCOMPARE(first->windowTitle(), QStringLiteral("Yeni Firma Kartı"));
        QVERIFY(first->e_firmaisim->text().isEmpty());
        QCOMPARE(stored(id), QStringLiteral("X1"));
        reset();
        answer(kEvet);
        second->silbutonClick();
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Firma Kartı Silinemedi!")});
        // A failed delete keeps the ID and the fields, so the user does not lose what the window
        // shows.
        QCOMPARE(second->cardId(), id);
        QCOMPARE(second->e_firmaisim->text(), QStringLiteral("Silinecek"));
        reset(); // saving the firm that is gone is refused by the service with -1
        answer(kEvet);
        second->kayitbutonClick();
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{QStringLiteral("Firma Bilgileri Güncellenemedi!")});
        QCOMPARE(second->cardId(), id);
    }

    // A firm that a TCP server names is not deleted: it would leave the server with the ID of a
    // firm that is gone. The message names the port, nothing is asked or deleted; once the
    // server is bound to no firm, the firm goes.
    void firmOfATcpServerStays()
    {
        const int id = storeFirm(QStringLiteral("22|srv|tcp|||1|T|Terminalli|2026|0|0000|0|"));
        QVERIFY(id > 0);
        // The tail shared by the TCP server entries. In front of it go the firm's ID, or -1 for no
        // firm, and the port; "%" parts the fields and "$" closes the entry.
        const QString echo = QStringLiteral("%0%VELT_TCPEXT_TestEcho.dll%%$");
        // Two servers are stored, but only 5616 names this firm. The message below must therefore
        // list 5616 alone, which shows that 5618 was not counted.
        QCOMPARE(main_->komutGonder(QStringLiteral("TCPSERVERLISTESIYAZ|%1%5616").arg(id) + echo
                                    + QStringLiteral("-1%5618") + echo),
                 QStringLiteral("OK"));
        Tfirmatanimfrm* card = newCard();
        pick(card, id);
        reset();
        // A "yes" is ready on purpose: if the card did ask, the firm would be deleted and the
        // question would appear among the shown kinds.
        answer(kEvet);
        card->silbutonClick();
        QCOMPARE(shownKinds(), QStringList{QStringLiteral("hata")});
        QCOMPARE(shownTexts(QStringLiteral("hata")),
                 QStringList{QStringLiteral("Firma Kartı Silinemedi! Bu firmaya bağlı TCP sunucuları var (Port: 5616). Önce "
                                            "TCP Sunucuları sayfasında onları kaldırın ya da başka bir firmaya bağlayın.")});
        QCOMPARE(card->cardId(), id);
        QCOMPARE(readFirmText(stored(id)).name, QStringLiteral("Terminalli"));
        QVERIFY(main_->komutGonder(QStringLiteral("TCPSERVERLISTESIVER")).contains(QStringLiteral("|5616|%1|").arg(id)));

        QCOMPARE(main_->komutGonder(QStringLiteral("TCPSERVERLISTESIYAZ|-1%5616") + echo), QStringLiteral("OK"));
        reset();
        answer(kEvet);
        card->silbutonClick();
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Firma Kartı Silindi")});
        QCOMPARE(stored(id), QStringLiteral("X1"));
        main_->komutGonder(QStringLiteral("TCPSERVERLISTESIYAZ|"));
    }

    // A new card proposes one above the highest firm number; a number and year that another
    // firm holds is refused by the service with its message and changes nothing; a saved card
    // shows its stored ID.
    void firmNumbersStayOneFirmEach()
    {
        const int held = storeFirm(QStringLiteral("40|srv|kirk|||1|K|Kırk Ticaret|2026|0|0000|0|"));
        QVERIFY(held > 0);
        Tfirmatanimfrm* card = newCard();
        // The highest number stored is 40, so the card offers 41. The test then sets it back to 40
        // to run into the firm that holds it.
        QCOMPARE(card->se_firmaid->value(), 41);
        QCOMPARE(card->lbl_kartid->text(), QStringLiteral("Kart ID: (yeni)"));
        card->se_firmaid->setValue(40);
        card->e_firmaisim->setText(QStringLiteral("İkinci Kırk"));
        card->e_calismayili->setText(QStringLiteral("2026"));
        const QString before = main_->komutGonder(QStringLiteral("FIRMALISTESIVER"));
        answer(kEvet);
        card->kayitbutonClick();
        QCOMPARE(shownTexts(QStringLiteral("hata")).size(), 1);
        QVERIFY(shownTexts(QStringLiteral("hata")).first().contains(QStringLiteral("başka bir firma kartında kayıtlı")));
        QCOMPARE(card->cardId(), 0);
        QCOMPARE(main_->komutGonder(QStringLiteral("FIRMALISTESIVER")), before);
        screenshot(card, QStringLiteral("firmatanimfrm_numara"));

        reset(); // another year of the same firm number is a firm of its own
        card->e_calismayili->setText(QStringLiteral("2027"));
        answer(kEvet);
        card->kayitbutonClick();
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Yeni Firma Kartı Kaydedildi")});
        // The new ID lies above the held one, so the save made a second record for number 40 and
        // did not take over the first.
        QVERIFY(card->cardId() > held);
        QCOMPARE(card->lbl_kartid->text(), QStringLiteral("Kart ID: %1").arg(card->cardId()));
        card->iptalbutonClick();
        // Two firms now have number 40, for 2026 and 2027, and the proposal is again 40 + 1 = 41:
        // it follows the highest number, not the count of firms or their IDs.
        QCOMPARE(card->se_firmaid->value(), 41);
    }

    // Replies the service does not give for these commands, from a listener that plays it.
    void failedRepliesLeaveTheCard_data()
    {
        QTest::addColumn<QString>("action"); // "save" or "pick"
        QTest::addColumn<QStringList>("replies");
        QTest::addColumn<QString>("message");
        QTest::newRow("save -1") << "save" << QStringList{QStringLiteral("-1")} << "Firma Bilgileri Güncellenemedi!";
        QTest::newRow("save empty") << "save" << QStringList{QString()} << "Firma Bilgileri Güncellenemedi!";
        QTest::newRow("save text") << "save" << QStringList{QStringLiteral("E0")} << "Firma Bilgileri Güncellenemedi!";
        QTest::newRow("save X") << "save" << QStringList{QStringLiteral("X")} << "Servis Bilgisi Alınamıyor";
        // The pick needs two good steps: the list offers a firm with ID 8, then the request for
        // that firm's record gets "X1", as if it had been deleted in between. The card must report
        // this and stay as it was.
        QTest::newRow("pick X1") << "pick"
                                 << QStringList{QStringLiteral("8$K$Sekiz$2026$1|"), QStringLiteral("X1"), QString()}
                                 << "Firma Bilgilerine Ulaşılamıyor";
    }
    void failedRepliesLeaveTheCard()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, replies);
        FakeListener listener(kServiceGreeting, serviceReplies(replies));
        std::unique_ptr<Tmainfrm> fake = trayFor(listener.port());
        // The card is made after the tray over the listener, so that its commands go there and not
        // to the real service.
        Tfirmatanimfrm* card = newCard();
        card->e_firmaisim->setText(QStringLiteral("ACME"));
        card->e_calismayili->setText(QStringLiteral("2026"));
        if (action == QStringLiteral("save")) {
            // Answers are queued in the order the dialogs open. A save asks its question first and
            // logs in when it sends the command; a pick has to log in for the list before it can
            // show the picker.
            answer(kEvet);
            answer(kAccept, kAdminLogin); // the login to the listener
            card->kayitbutonClick();
        } else {
            answer(kAccept, kAdminLogin);
            answer(-1, 0);
            card->kartsecbutonClick();
        }
        QFETCH(QString, message);
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{message});
        QCOMPARE(card->cardId(), 0);
        QCOMPARE(card->windowTitle(), QStringLiteral("Yeni Firma Kartı"));
        // The typed name survives every failure, so the user can try again without entering the
        // card anew.
        QCOMPARE(card->e_firmaisim->text(), QStringLiteral("ACME"));
        const QStringList requests = listener.requests();
        // The third request received is the save itself. The card's text is the same as for the
        // real service, with -1 for a new firm, and travels between the "#" marks of the request.
        if (action == QStringLiteral("save"))
            QCOMPARE(requests.value(2), QStringLiteral("VELTSERVER#FIRMAYAZ|-1|1|") + bilgisayaradi()
                                            + QStringLiteral("||||1||ACME|2026|0|0000|0|#0123456789abcdef0123456789abcdef"));
    }

    void channelCodes_data() { channelCodeRows(QStringLiteral("Service Tanınmıyor")); }
    void channelCodes()
    {
        QFETCH(QByteArray, greeting);
        // Held in a local so that the tray and its listener last until the end of the test, while
        // the card still uses them.
        const TrayOver over = trayGreeting(greeting, 3);
        Tfirmatanimfrm* card = newCard();
        card->e_firmaisim->setText(QStringLiteral("ACME"));
        card->e_calismayili->setText(QStringLiteral("2026"));
        card->kartsecbutonClick();
        answer(kEvet);
        card->kayitbutonClick();
        QFETCH(QString, message);
        // The same message is expected twice, once from the pick and once from the save, since
        // each command meets the failing channel on its own.
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList(2, message));
        QCOMPARE(card->cardId(), 0);
        QVERIFY(shownTexts(QStringLiteral("teklisecim")).isEmpty());
    }

    // Checks the keyboard path of the card: Enter goes forward, Escape goes back, F5 saves, F3
    // opens the picker and F8 clears the card.
    void keysMoveAndPress()
    {
        Tfirmatanimfrm* card = newCard();
        QVERIFY(QTest::qWaitForWindowExposed(card));
        card->e_firmakodu->setFocus();
        QTest::keyClick(card->e_firmakodu, Qt::Key_Return);
        QCOMPARE(card->focusWidget(), card->cb_aktif);
        QTest::keyClick(card->cb_aktif, Qt::Key_Escape);
        QCOMPARE(card->focusWidget(), card->e_firmakodu);
        QVERIFY(card->isVisible()); // Escape moves, it does not close
        QTest::keyClick(card->e_firmakodu, Qt::Key_F5);
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{QStringLiteral("Firma İsmi Belirtmelisiniz")});
        reset();
        answer(kRefuse);
        QTest::keyClick(card->e_firmaisim, Qt::Key_F3);
        QCOMPARE(shownKinds().count(QStringLiteral("teklisecim")), 1);
        card->e_firmaisim->setText(QStringLiteral("Yazıldı"));
        QTest::keyClick(card->e_firmaisim, Qt::Key_F8);
        QVERIFY(card->e_firmaisim->text().isEmpty());
    }

    // A critical stop closed with Enter gives the keyboard back to the card it was shown over:
    // what the administrator types next lands in the field the card points to (it went to the
    // hidden tray window and was lost).
    void keysGoBackToTheCardAfterAMessage()
    {
        Tfirmatanimfrm* card = newCard();
        card->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(card));
        card->e_firmakodu->setFocus();
        // Scripted dialogs never open a window, so they cannot take the keyboard away. Real ones
        // are switched on here because the return of the focus is the thing under test.
        ui::DialogSeam::instance().setScripted(false);
        QStringList shown;
        QTimer enter;
        // A real dialog runs its own event loop, and the key click that opened it does not return
        // until it closes. The timer fires inside that loop, notes the dialog's text and presses
        // Enter; without it the test would hang.
        connect(&enter, &QTimer::timeout, this, [&] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                shown << box->findChild<QLabel*>(QStringLiteral("Label1"))->text();
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        enter.start(20);
        QTest::keyClick(card->e_firmakodu, Qt::Key_F5); // no firm name: refused with a critical stop
        enter.stop();
        // Scripting is switched back on before the checks, because a failing QCOMPARE returns at
        // once and would leave the later tests with real dialogs that nobody closes.
        ui::DialogSeam::instance().setScripted(true);
        QCOMPARE(shown, QStringList{QStringLiteral("Firma İsmi Belirtmelisiniz")});
        // The window system may hand the activation back a little later, so the check is repeated
        // until it holds or times out.
        QTRY_COMPARE(QApplication::activeWindow(), card);
        // The keys go to the window that has the focus, not to a named edit. They reach the name
        // box only if the refusal really left the focus there, as they would for a person typing.
        QWindow* typedInto = QGuiApplication::focusWindow();
        QVERIFY(typedInto);
        for (char c : QByteArray("Cay Evi"))
            QTest::keyClick(typedInto, c);
        QCOMPARE(card->e_firmaisim->text(), QStringLiteral("Cay Evi"));

        // A question and then its answer, with the wait box between: the keys are the card's
        // after both.
        card->e_calismayili->setText(QStringLiteral("2032"));
        shown.clear();
        ui::DialogSeam::instance().setScripted(false);
        enter.start(20);
        QTest::keyClick(typedInto, Qt::Key_F5);
        enter.stop();
        ui::DialogSeam::instance().setScripted(true);
        // Both dialogs must have opened, in this order and once each, so Enter confirmed the save
        // and then closed the message.
        QCOMPARE(shown, (QStringList{QStringLiteral("Yeni Firma Kaydedilecek, Onaylıyor musunuz?"),
                                     QStringLiteral("Yeni Firma Kartı Kaydedildi")}));
        QTRY_COMPARE(QApplication::activeWindow(), card);
        QCOMPARE(QGuiApplication::focusWindow(), card->windowHandle());
        QVERIFY(stored(card->cardId()).contains(QStringLiteral("|Cay Evi|2032|")));
        // FIRMASIL answers with the ID it deleted. With this firm gone, the next new card is
        // offered the same number as before.
        QCOMPARE(main_->komutGonder(QStringLiteral("FIRMASIL|%1").arg(card->cardId())).toInt(), card->cardId());
    }

    // The firm lists, the manager's and the login port's, split their entries at "$": a code or
    // name holding one was stored as typed and showed the firm with another name, year and number.
    void dollarRefusedInCodeAndName()
    {
        // The texts are typed key by key, since that is where the card drops the "$". The other
        // characters have to stay: "Kuşçu $Ltd" becomes "Kuşçu Ltd".
        Tfirmatanimfrm* card = newCard();
        testsupport::typeText(card->e_firmakodu, QStringLiteral("KÜ$01"));
        testsupport::typeText(card->e_firmaisim, QStringLiteral("Kuşçu $Ltd"));
        testsupport::typeText(card->e_calismayili, QStringLiteral("2027"));
        answer(kEvet);
        QTest::keyClick(card->e_firmaisim, Qt::Key_F5);
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Yeni Firma Kartı Kaydedildi")});
        const int id = card->cardId();
        QVERIFY(id > 0);
        const FirmChoices choices = readFirmChoices(main_->komutGonder(QStringLiteral("FIRMALISTESIVER")));
        const qsizetype at = choices.ids.indexOf(id);
        // The line and the number are read from parts that follow the name in the list entry, so a
        // "$" left in the name would move the year and the number out of place.
        QCOMPARE(choices.lines.value(at), QStringLiteral("[%1] Kuşçu Ltd (2027)").arg(id));
        QCOMPARE(choices.numbers.value(at), card->se_firmaid->value());

        testing::ProtocolClient client;
        QVERIFY(client.connectTo(server_.clientPort()));
        QVERIFY(client.readPlain().startsWith(QStringLiteral("W0|")));
        client.send(QStringLiteral("Firma Listesi?"));
        const QStringList lines = client.readUntil(QStringLiteral("/Bitir LISTE"));
        // In the login port's list the name comes last, after a "$". A "$" inside it would split
        // it, and no line would end with the whole name.
        QVERIFY2(std::any_of(lines.begin(), lines.end(),
                             [](const QString& l) { return l.startsWith(u'0') && l.endsWith(QStringLiteral("$0$Kuşçu Ltd")); }),
                 qPrintable(lines.join(u'\n')));
    }

    // "Pasif" on the card was stored and shown, yet everyone still logged in to the firm.
    void inactiveFirmIsNotOpenedAtLogin()
    {
        Tfirmatanimfrm* card = newCard();
        testsupport::typeText(card->e_firmakodu, QStringLiteral("ESK"));
        testsupport::typeText(card->e_firmaisim, QStringLiteral("Eski Şirket Çağ"));
        testsupport::typeText(card->e_calismayili, QStringLiteral("2019"));
        // Number 41 may be in use by the firm of the previous test, but with the year 2027. With
        // 2019 the pair of number and year is free, so the save is accepted.
        card->se_firmaid->setValue(41);
        card->cb_aktif->setFocus();
        QTest::keyClick(card->cb_aktif, Qt::Key_Down);
        QCOMPARE(card->cb_aktif->currentText(), QStringLiteral("Pasif"));
        answer(kEvet);
        QTest::keyClick(card->cb_aktif, Qt::Key_F5);
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Yeni Firma Kartı Kaydedildi")});
        const int id = card->cardId();
        QVERIFY(id > 0);
        QVERIFY(stored(id).contains(QStringLiteral("||0|ESK|Eski Şirket Çağ|2019|")));

        testing::ProtocolClient client;
        QVERIFY(client.connectTo(server_.clientPort()));
        QVERIFY(client.readPlain().startsWith(QStringLiteral("W0|")));
        // One login text is used for both attempts, so the different answers can come only from
        // the firm's active flag.
        const QString login = QStringLiteral("LOGIN$%1$admin$8593$00:11:22:33:44:55$").arg(id);
        client.send(login);
        // The inactive firm is turned down with T3, yet the connection stays open: the second
        // attempt below is sent on the same client.
        QCOMPARE(client.read(), QStringLiteral("T3"));

        reset(); // set "Aktif" again, the same login goes in
        QTest::keyClick(card->cb_aktif, Qt::Key_Up);
        answer(kEvet);
        QTest::keyClick(card->cb_aktif, Qt::Key_F5);
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Firma Kartı Güncellendi")});
        client.send(login);
        // A successful login answers with a block of lines, so it is read to its closing line. Its
        // first line is T0, and the firm's name inside shows which firm was opened.
        const QStringList block = client.readUntil(QStringLiteral("/Bitir LOGIN"));
        QCOMPARE(block.value(0), QStringLiteral("T0"));
        QVERIFY(block.contains(QStringLiteral("FIRMAISIM=Eski Şirket Çağ")));
    }

    void textBoxesRefuseSeparators()
    {
        Tfirmatanimfrm* card = newCard();
        // The boxes are found by type and not named, so an edit added to the card later is covered
        // without changing this test.
        for (QLineEdit* edit : card->findChildren<QLineEdit*>()) {
            if ((edit->parentWidget() && qobject_cast<QSpinBox*>(edit->parentWidget())) || !edit->isEnabled())
                continue; // a number box's own edit, or a field that takes no typing at all
            // Emptied first because some boxes start with text, such as the server box with this
            // computer's name.
            edit->clear();
            // "|" parts the fields of a command and "#" the parts of a request, so either one in a
            // value would break the text sent. The rest is three digits, which also fit the year
            // box with its limit of four.
            QTest::keyClicks(edit, QStringLiteral("1|2#3"));
            QCOMPARE(edit->text(), QStringLiteral("123"));
        }
    }
};

// Makes the main function with a QApplication, which the widgets need. The moc file is included
// after it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TstManagerFirms)
#include "tst_manager_firms.moc"
