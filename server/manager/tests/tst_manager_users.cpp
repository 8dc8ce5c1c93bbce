// The user card against the real VELTServerSV: a new user saved, read back and deleted from two
// windows, the administrator's locks and kept password, the group list and the centre picker,
// the shortcut hint of the centre box, and the exact line of a save from a listener.
#include "manager_fixture.h"

#include "kullanicitanimfrm.h"
#include "mainfrm.h"
#include "manager_form.h"
#include "manager_settings.h"
#include "protocol_client.h"
#include "testsupport/typing.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace manager;
using namespace fixture;

// Works the user card through its boxes, keys and buttons, then reads the stored user back from
// the service, or logs in on the client port to see what the save is worth there. One service
// process serves the whole class, so users, groups and centres written by one test are still there
// for the next; the tests that change the centres, the groups or the administrator put them back
// themselves. Stored users have the fields ID, login name, password, description, active, centre
// and group, in that order.
class TstManagerUsers : public QObject {
    Q_OBJECT
    ServerProcess server_;
    // Declared after server_ and before cards_, so on destruction the cards go first, then the
    // tray, then the service.
    std::unique_ptr<Tmainfrm> main_;
    OpenCards<Tkullanicitanimfrm> cards_;
    QString firm_; // the firm the logins of these tests name

    Tkullanicitanimfrm* newCard() { return cards_.newCard(); }
    QString send(const QString& command) { return main_->komutGonder(command); }
    // Loads a user into a card through its F3 picker. The picker is answered with a list position,
    // so the list is read afresh each time: positions can shift as users come and go, while the ID
    // stays.
    void pick(Tkullanicitanimfrm* card, int id)
    {
        const UserChoices choices = readUserChoices(send(QStringLiteral("KULLANICILISTESIVER")));
        QVERIFY(choices.ids.contains(id));
        answer(kAccept, int(choices.ids.indexOf(id)));
        QTest::keyClick(card->e_aciklama, Qt::Key_F3);
    }
    // Stores a new user past the card. The text begins with the login name and goes on with
    // password, description, active, centre and group; the result is the new ID, or 0 if the reply
    // is not a number.
    int storeUser(const QString& textAfterId) { return send(QStringLiteral("KULLANICIYAZ|-1|") + textAfterId).toInt(); }

private slots:
    void initTestCase()
    {
        main_ = adminTray(server_);
        QVERIFY(main_);
        // The tests count on starting without any centre, and those that define some clear the
        // list again.
        QCOMPARE(send(QStringLiteral("SMLISTESIVER")), QString());
        firm_ = send(QStringLiteral("FIRMAYAZ|-1|1|srv|acme|||1|A|Acme|2026|0|0000|0|"));
        // The login lines further down name this firm, so without its ID none of them could be
        // built.
        QVERIFY(firm_.toInt() > 0);
    }
    void init() { reset(); }
    // Frees the cards a test opened, so none of them lives on into the next test.
    void cleanup() { cards_.freeAll(); }

    void newUserSavedAndDeletedFromTwoWindows()
    {
        Tkullanicitanimfrm* card = newCard();
        QCOMPARE(card->windowTitle(), QStringLiteral("Yeni Kullanıcı Kartı"));
        QVERIFY(card->silbuton->isHidden());
        // With no groups defined, the box holds the single entry for "no group", which stands for
        // number 0. groupsOfTheWindowList() clears its groups at the end to keep this true.
        QCOMPARE(card->cb_grup->count(), 1);
        QCOMPARE(card->cb_grup->currentText(), QStringLiteral("[0] :<Gruba Bağlı Değil>"));
        QCOMPARE(card->smrx->text(), QStringLiteral("0"));
        QCOMPARE(card->e_parola->echoMode(), QLineEdit::Password);
        card->e_kullaniciadi->setText(QStringLiteral("ali"));
        card->e_parola->setText(QStringLiteral("gizli"));
        card->e_aciklama->setText(QStringLiteral("Ali Veli"));
        screenshot(card, QStringLiteral("kullanicitanimfrm"));
        // Queued before the key press, because the save asks for confirmation and waits for the
        // answer within that key press.
        answer(kEvet);
        QTest::keyClick(card->e_aciklama, Qt::Key_F5);
        QCOMPARE(shownTexts(QStringLiteral("onay")), QStringList{QStringLiteral("Yeni Kullanıcı Kaydedilecek, Onaylıyor musunuz?")});
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Yeni Kullanıcı Kartı Kaydedildi")});
        const int id = card->cardId();
        // ID 1 is the administrator, so a user saved from a card must get a higher one. The card
        // takes over the new ID, and the next save updates this user instead of adding another.
        QVERIFY(id > 1);
        QCOMPARE(card->windowTitle(), QStringLiteral("Kullanıcı Kartı [Ali Veli]"));
        QVERIFY(!card->silbuton->isHidden());
        // The service keeps a hash and answers the password field empty.
        QCOMPARE(send(QStringLiteral("KULLANICIVER|%1|").arg(id)), QStringLiteral("%1|ali||Ali Veli|1|0|0|").arg(id));

        reset();
        answer(kEvet);
        // The second save goes through the button's handler instead of F5. The unchanged ID and
        // the other message show that it was an update.
        card->kayitbutonClick();
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Kullanıcı Kartı Güncellendi")});
        QCOMPARE(card->cardId(), id);

        // The second window reads the user before the first deletes it, so later it holds a user
        // that is no longer stored.
        Tkullanicitanimfrm* second = newCard();
        pick(second, id);
        QCOMPARE(second->e_kullaniciadi->text(), QStringLiteral("ali"));
        QVERIFY(second->e_parola->text().isEmpty());
        reset();
        answer(kEvet);
        card->silbutonClick();
        QCOMPARE(shownTexts(QStringLiteral("onay")), QStringList{QStringLiteral("Kullanıcı Kartı Silinecek, Onaylıyor musunuz?")});
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Kullanıcı Kartı Silindi")});
        // After a deletion the card is a blank new one again: ID 0, the title of a new card and
        // empty boxes.
        QCOMPARE(card->cardId(), 0);
        QCOMPARE(card->windowTitle(), QStringLiteral("Yeni Kullanıcı Kartı"));
        QVERIFY(card->e_aciklama->text().isEmpty());
        reset();
        answer(kEvet);
        second->silbutonClick();
        // The service has nothing left to delete. The failure comes as a "bilgi" message, not as
        // "hata", and the card keeps its ID and texts.
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Kullanıcı Kartı Silinemedi!")});
        QCOMPARE(second->cardId(), id);
        QCOMPARE(second->e_aciklama->text(), QStringLiteral("Ali Veli"));
    }

    void theSaveLineAsSent()
    {
        // Opened while main_ is the tray in use, so the card is built on the real service's
        // replies and the listener gets no request for that.
        Tkullanicitanimfrm* card = newCard();
        // The listener stands in for the service and answers the save with "5", which the card
        // must take as its new ID.
        FakeListener listener(kServiceGreeting, serviceReplies({QStringLiteral("5")}));
        std::unique_ptr<Tmainfrm> fake = trayFor(listener.port());
        card->e_kullaniciadi->setText(QStringLiteral("ali"));
        card->e_parola->setText(QStringLiteral("gizli"));
        card->e_aciklama->setText(QStringLiteral("Ali Veli"));
        // Two answers, used in this order: the confirmation of the save, then the login, which the
        // fresh tray needs before its first command.
        answer(kEvet);
        answer(kAccept, kAdminLogin);
        card->kayitbutonClick();
        // The save is the third request, at index 2; value() gives an empty string if fewer
        // arrived, so the comparison fails cleanly. The command stands between "#" signs and its
        // fields between "|", which is why textBoxesRefuseSeparators() demands that neither can be
        // typed into the boxes.
        QCOMPARE(listener.requests().value(2),
                 QStringLiteral("VELTSERVER#KULLANICIYAZ|-1|ali|gizli|Ali Veli|1|0|0|#0123456789abcdef0123456789abcdef"));
        QCOMPARE(card->cardId(), 5);
    }

    void emptyDescriptionSendsNothing()
    {
        Tkullanicitanimfrm* card = newCard();
        // Read before the attempt, so an unchanged list afterwards proves that no user was stored.
        const QString before = send(QStringLiteral("KULLANICILISTESIVER"));
        reset();
        card->e_kullaniciadi->setText(QStringLiteral("bos"));
        card->kayitbutonClick();
        // One message and nothing else: the check runs before the confirmation, so no answer had
        // to be queued.
        QCOMPARE(shownKinds(), QStringList{QStringLiteral("hata")});
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{QStringLiteral("Kullanıcı Açıklaması Belirtmelisiniz")});
        // focusWidget() names the box that has the focus within the card even when the window is
        // not active, which hasFocus() would not do.
        QCOMPARE(card->focusWidget(), card->e_aciklama);
        QCOMPARE(send(QStringLiteral("KULLANICILISTESIVER")), before);
    }

    // A description of 20 characters loads and saves whole; a longer one (the user the client
    // stamps into the cards' 20-character columns) and a login name or password over the
    // service's 30 are refused with the field and its limit, the box focused, nothing sent.
    void textsKeptWholeOrRefused_data()
    {
        // The first column is the object name of a box, by which the test finds it on the card.
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("message");
        QTest::newRow("description of 21") << "e_aciklama" << 21
                                           << QStringLiteral("Kullanıcı Açıklaması en fazla 20 karakter olabilir");
        // 30 characters would fit a login name or password; the description has its own lower
        // limit of 20.
        QTest::newRow("description of 30") << "e_aciklama" << 30
                                           << QStringLiteral("Kullanıcı Açıklaması en fazla 20 karakter olabilir");
        QTest::newRow("login name of 31") << "e_kullaniciadi" << 31 << QStringLiteral("Kullanıcı Adı en fazla 30 karakter olabilir");
        QTest::newRow("password of 31") << "e_parola" << 31 << QStringLiteral("Parola en fazla 30 karakter olabilir");
    }
    void textsKeptWholeOrRefused()
    {
        const QString description = QStringLiteral("Depo Sorumlusu Ahmet"); // 20 characters
        // The description is exactly at the limit, so the first part of the test shows that 20 is
        // still accepted and comes back uncut.
        const int id = storeUser(QStringLiteral("ayse|p|") + description + QStringLiteral("|1|0|0|"));
        QVERIFY(id > 1);
        Tkullanicitanimfrm* card = newCard();
        pick(card, id);
        QCOMPARE(card->e_aciklama->text(), description);
        reset();
        answer(kEvet);
        card->kayitbutonClick();
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Kullanıcı Kartı Güncellendi")});
        const QString stored = send(QStringLiteral("KULLANICIVER|%1|").arg(id));
        QCOMPARE(readUserText(stored).description, description);

        QFETCH(QString, box);
        QFETCH(int, length);
        QFETCH(QString, message);
        auto* edit = card->findChild<QLineEdit*>(box);
        QVERIFY(edit);
        // The letter takes two bytes in UTF-8, so 31 of them are 62 bytes; the limits in the
        // messages count characters. The check that follows makes sure the box did not cut the
        // text on its own, since then there would be nothing to refuse.
        edit->setText(QString(length, u'ş'));
        QCOMPARE(edit->text().size(), length);
        reset();
        // No answer is queued: the length must be refused before any question is asked.
        card->kayitbutonClick();
        QCOMPARE(shownKinds(), QStringList{QStringLiteral("hata")});
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{message});
        QCOMPARE(card->focusWidget(), edit);
        QCOMPARE(send(QStringLiteral("KULLANICIVER|%1|").arg(id)), stored);
        // The next data row stores the login name "ayse" again, so this user has to be gone by
        // then.
        send(QStringLiteral("KULLANICISIL|%1").arg(id));
    }

    void administratorIsLockedAndKeepsItsPassword()
    {
        Tkullanicitanimfrm* card = newCard();
        pick(card, 1);
        QCOMPARE(card->cardId(), 1);
        // The administrator's login name, description and delete button are locked; the password
        // and the centre can still be changed, as the rest of the test does with the centre.
        QVERIFY(!card->e_kullaniciadi->isEnabled() && !card->e_aciklama->isEnabled() && !card->silbuton->isEnabled());
        QVERIFY(card->e_parola->text().isEmpty());
        // Centre 4 has to be defined before the save, since the card refuses a centre that is not
        // on the list.
        send(QStringLiteral("SMLISTESIYAZ|4$Bölge|"));
        card->smrx->setText(QStringLiteral("4"));
        reset();
        answer(kEvet);
        card->kayitbutonClick();
        // Cleared as soon as the save is done, before the checks, so a failed check does not leave
        // the centre behind.
        send(QStringLiteral("SMLISTESIYAZ|"));
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Kullanıcı Kartı Güncellendi")});
        // The last three fields are active 1, centre 4 and group 0, so the new centre was stored.
        QVERIFY(send(QStringLiteral("KULLANICIVER|1|")).endsWith(QStringLiteral("|1|4|0|")));
        // The save was made with an empty password box. That the login still works shows that an
        // empty box leaves the stored password alone.
        QCOMPARE(send(QStringLiteral("ADMINLOGIN|admin|8593|")), QStringLiteral("OK"));
        reset();
        answer(kEvet);
        card->silbutonClick(); // disabled: nothing asked
        QVERIFY(shownKinds().isEmpty());
        // F8 turns the card into a blank new one, which also has to lift the locks set for the
        // administrator.
        QTest::keyClick(card->smrx, Qt::Key_F8);
        QVERIFY(card->e_kullaniciadi->isEnabled() && card->e_aciklama->isEnabled() && card->silbuton->isEnabled());
        QCOMPARE(card->focusWidget(), card->e_kullaniciadi);
        QCOMPARE(card->windowTitle(), QStringLiteral("Yeni Kullanıcı Kartı"));
        // Puts the centre back to 0. The password field is left empty here too, so the password
        // stays valid for the other tests.
        send(QStringLiteral("KULLANICIYAZ|1|admin||Yönetici|1|0|0|"));
    }

    void groupsOfTheWindowList()
    {
        QCOMPARE(send(QStringLiteral("KULLANICIGRUPLISTESIYAZ|2$İki|5$Beş|")).isEmpty(), false);
        // Group 7 is not on the list just written, which makes this the user with an unknown
        // group; the user below has group 5, which exists.
        const int seven = storeUser(QStringLiteral("yedi|p|Yedi|0|2|7|"));
        const int five = storeUser(QStringLiteral("bes|p|Beş|1|0|5|"));
        Tkullanicitanimfrm* card = newCard();
        QCOMPARE(card->cb_grup->count(), 3);
        QCOMPARE(card->cb_grup->itemText(2), QStringLiteral("[5] :Beş"));
        // Positions count the defined groups without the "[0]" entry: 5 is second in the list and
        // gives 1, while its place in the box is 2. No group gives -2 and an unknown number -1, so
        // callers can tell the two apart.
        QCOMPARE(card->grupSirasiBul(0), -2);
        QCOMPARE(card->grupSirasiBul(5), 1);
        QCOMPARE(card->grupSirasiBul(7), -1);
        pick(card, five);
        QCOMPARE(card->cb_grup->currentIndex(), 2);
        QCOMPARE(card->seciliGrupNo(), 5);
        reset();
        pick(card, seven);
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{QStringLiteral("Kullanıcının Grup Numarası 7 Bulunamadı")});
        // No group chosen: the group of the user shown before (5) is not this user's.
        QCOMPARE(card->cb_grup->currentIndex(), -1);
        QVERIFY(card->cb_grup->currentText().isEmpty());
        // With nothing chosen in the box, the number is the one the user was loaded with. This is
        // what lets a later save keep group 7 although the box cannot show it.
        QCOMPARE(card->seciliGrupNo(), 7);
        QCOMPARE(card->e_aciklama->text(), QStringLiteral("Yedi"));
        QCOMPARE(card->cb_aktif->currentText(), QStringLiteral("Pasif"));
        QCOMPARE(card->smrx->text(), QStringLiteral("2"));
        screenshot(card, QStringLiteral("kullanicitanimfrm_secili"));
        // Saved without a chosen group, the user keeps the stored number.
        send(QStringLiteral("SMLISTESIYAZ|2$Şube|"));
        reset();
        card->e_aciklama->setText(QStringLiteral("Yedi Şükrü"));
        answer(kEvet);
        card->kayitbutonClick();
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Kullanıcı Kartı Güncellendi")});
        QCOMPARE(send(QStringLiteral("KULLANICIVER|%1|").arg(seven)), QStringLiteral("%1|yedi||Yedi Şükrü|0|2|7|").arg(seven));
        // Picking five and then seven again: still none chosen, five's group not carried over.
        pick(card, five);
        pick(card, seven);
        QCOMPARE(card->cb_grup->currentIndex(), -1);
        QCOMPARE(card->seciliGrupNo(), 7);
        reset();
        card->e_aciklama->setText(QStringLiteral("Yedi"));
        // Choosing the "[0]" entry is a real choice, unlike an empty box: this save replaces the
        // stored 7 with 0, as the last field below shows.
        card->cb_grup->setCurrentIndex(0);
        answer(kEvet);
        card->kayitbutonClick();
        send(QStringLiteral("SMLISTESIYAZ|"));
        QCOMPARE(send(QStringLiteral("KULLANICIVER|%1|").arg(seven)), QStringLiteral("%1|yedi||Yedi|0|2|0|").arg(seven));
        // newUserSavedAndDeletedFromTwoWindows() and channelCodes() expect a box with one entry,
        // so the groups must not outlive this test.
        send(QStringLiteral("KULLANICIGRUPLISTESIYAZ|"));
    }

    void centrePicker_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("value 3 preselected") << "3" << "3";
        QTest::newRow("value 5 preselected") << "5" << "5";
        // 9 is not among the centres 1, 3 and 5, so the picker starts on its first line and
        // accepting it gives 1.
        QTest::newRow("unknown value, first line") << "9" << "1";
    }
    void centrePicker()
    {
        Tkullanicitanimfrm* card = newCard();
        card->smrx->setFocus();
        card->smrx->setText(QStringLiteral("3"));
        // First the case without any centre defined: F2 reports that and opens no picker.
        QTest::keyClick(card->smrx, Qt::Key_F2);
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{QStringLiteral("Sorumluluk Merkezi Tanımı Bulunamadı")});
        QVERIFY(shownTexts(QStringLiteral("teklisecim")).isEmpty());
        send(QStringLiteral("SMLISTESIYAZ|1$Merkez|3$Şube|5$Depo|"));
        reset();
        QFETCH(QString, value);
        card->smrx->setText(value);
        // No position is given with the answer, so the picker is accepted on the line it opened
        // with. The number that lands in the box therefore tells which line was preselected.
        answer(kAccept);
        QTest::keyClick(card->smrx, Qt::Key_F2);
        QFETCH(QString, chosen);
        QCOMPARE(card->smrx->text(), chosen);
        QVERIFY(shownTexts(QStringLiteral("teklisecim")).value(0).contains(QStringLiteral("[3] Şube")));
        // Leaving the picker without a choice must not touch the number already in the box.
        answer(kRefuse);
        QTest::keyClick(card->smrx, Qt::Key_F2);
        QCOMPARE(card->smrx->text(), chosen);
        send(QStringLiteral("SMLISTESIYAZ|"));
    }

    void unknownCentreRefusedAtSave_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal"); // empty: stored with the number typed
        QTest::newRow("12 not defined") << "12" << "Sorumluluk Merkez Numarası 12 Bulunamadı";
        // Lies between the defined 3 and 5, so it shows that the number has to match a centre and
        // not merely fall within their range.
        QTest::newRow("4 between defined ones") << "4" << "Sorumluluk Merkez Numarası 4 Bulunamadı";
        QTest::newRow("3 defined") << "3" << "";
        // 0 is not on the list either, but it stands for all centres and is accepted.
        QTest::newRow("0 all centres") << "0" << "";
        QTest::newRow("empty box, all centres") << "" << "";
    }
    void unknownCentreRefusedAtSave()
    {
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        send(QStringLiteral("SMLISTESIYAZ|1$Merkez|3$Şube|5$Depo|"));
        Tkullanicitanimfrm* card = newCard();
        card->e_kullaniciadi->setText(QStringLiteral("şükrü"));
        card->e_aciklama->setText(QStringLiteral("Şükrü Çığ"));
        // A new card already holds "0" in this box; selected, it is replaced by the typed digits
        // instead of being joined to them.
        card->smrx->selectAll();
        QTest::keyClicks(card->smrx, typed);
        const QString before = send(QStringLiteral("KULLANICILISTESIVER"));
        // Queued for both outcomes. A refused save asks nothing, which the empty "onay" list in
        // the second branch confirms.
        answer(kEvet);
        QTest::keyClick(card->e_aciklama, Qt::Key_F5);
        if (refusal.isEmpty()) {
            QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Yeni Kullanıcı Kartı Kaydedildi")});
            const int id = card->cardId();
            QCOMPARE(send(QStringLiteral("KULLANICIVER|%1|").arg(id)),
                     QStringLiteral("%1|şükrü||Şükrü Çığ|1|%2|0|").arg(id).arg(typed.toInt()));
            // The next data row saves the same login name, which would be refused as taken if this
            // user were still stored.
            send(QStringLiteral("KULLANICISIL|%1").arg(id));
        } else {
            QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{refusal});
            QVERIFY(shownTexts(QStringLiteral("onay")).isEmpty());
            QCOMPARE(card->cardId(), 0);
            QCOMPARE(send(QStringLiteral("KULLANICILISTESIVER")), before);
            // The refused number stays in the box as typed, ready to be corrected, and the card is
            // still a new one with ID 0.
            QCOMPARE(card->smrx->text(), typed);
        }
        send(QStringLiteral("SMLISTESIYAZ|"));
    }

    void hintShowsWhileTheCentreBoxHasTheFocus()
    {
        Tkullanicitanimfrm* card = newCard();
        // Focus is given to widgets of an active window, so the card has to be on the screen and
        // activated before the box can take the focus and bring up the hint.
        QVERIFY(QTest::qWaitForWindowExposed(card));
        card->activateWindow();
        card->smrx->setFocus();
        // The hint does not have to be there at once, so the check is repeated for a while; hint()
        // is tested for null first because it may not exist yet.
        QTRY_VERIFY(card->hint() && card->hint()->isVisible());
        QCOMPARE(card->hint()->parentWidget(), card);
        // Beside the box inside the card: what is typed stays in sight.
        const QRect box(card->smrx->mapTo(card, QPoint(0, 0)), card->smrx->size());
        QVERIFY(!box.intersects(card->hint()->geometry()));
        QVERIFY(card->rect().contains(card->hint()->geometry()));
        // Looks at one pixel in the middle of the hint's second line of pixels, so a hint that
        // counts as visible but is painted dark there does not pass.
        QVERIFY(card->hint()->grab().toImage().pixelColor(card->hint()->width() / 2, 1).blue() > 200);
        screenshot(card, QStringLiteral("kullanicitanimfrm_ipucu"));
        // Typing hides the hint at once, without waiting, while the box keeps the focus. It comes
        // back when the box gets the focus anew.
        QTest::keyClick(card->smrx, Qt::Key_1);
        QVERIFY(!card->hint()->isVisible());
        card->smrx->clearFocus();
        card->smrx->setFocus();
        QTRY_VERIFY(card->hint()->isVisible());
        card->e_aciklama->setFocus();
        QTRY_VERIFY(!card->hint()->isVisible());
    }

    void textBoxesRefuseSeparators()
    {
        Tkullanicitanimfrm* card = newCard();
        for (QLineEdit* edit : {card->e_kullaniciadi, card->e_parola, card->e_aciklama}) {
            // Typed one key at a time, the separators are dropped and the letters around them
            // stay: "a|b#c" becomes "abc".
            QTest::keyClicks(edit, QStringLiteral("a|b#c"));
            QCOMPARE(edit->text(), QStringLiteral("abc"));
            QApplication::clipboard()->setText(QStringLiteral("x|y"));
            // A paste is taken or refused as a whole: "x|y" adds nothing, not even its letters.
            edit->paste();
            QCOMPARE(edit->text(), QStringLiteral("abc"));
        }
        // The centre box takes digits alone, so none of these three keys changes its "0".
        QTest::keyClicks(card->smrx, QStringLiteral("|#x"));
        QCOMPARE(card->smrx->text(), QStringLiteral("0"));
    }

    // The login line splits its fields at "$" and the user list its entries: a login name or
    // password holding one was stored as typed but could never log in.
    void dollarRefusedSoTheSavedUserLogsIn()
    {
        Tkullanicitanimfrm* card = newCard();
        testsupport::typeText(card->e_kullaniciadi, QStringLiteral("şükrü$"));
        testsupport::typeText(card->e_parola, QStringLiteral("Çay$12,5"));
        testsupport::typeText(card->e_aciklama, QStringLiteral("Şükrü $Öğün"));
        answer(kEvet);
        QTest::keyClick(card->e_aciklama, Qt::Key_F5);
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Yeni Kullanıcı Kartı Kaydedildi")});
        const int id = card->cardId();
        QVERIFY(id > 1);
        const UserChoices users = readUserChoices(send(QStringLiteral("KULLANICILISTESIVER")));
        // The description lost its "$" as well. If the ID were missing, indexOf() would give -1
        // and value() an empty text, so the comparison would fail rather than read out of range.
        QCOMPARE(users.lines.value(users.ids.indexOf(id)), QStringLiteral("[%1] Şükrü Öğün").arg(id));

        // Logs in on the client port as a client does, not over the manager's channel, because
        // what counts is whether the saved name and password work there.
        testing::ProtocolClient client;
        QVERIFY(client.connectTo(server_.clientPort()));
        QVERIFY(client.readPlain().startsWith(QStringLiteral("W0|")));
        // Uses the texts left in the boxes, which is what was saved, not the strings typed above.
        // The three values are filled in by one arg() call, so a percent sign in one of them is
        // not taken for another placeholder.
        client.send(QStringLiteral("LOGIN$%1$%2$%3$00:11:22:33:44:55$")
                        .arg(firm_, card->e_kullaniciadi->text(), card->e_parola->text()));
        QCOMPARE(client.read(), QStringLiteral("T0"));
        const QStringList block = client.readUntil(QStringLiteral("/Bitir LOGIN"));
        QVERIFY(block.contains(QStringLiteral("KULLANICI=Şükrü Öğün")));
        QVERIFY(block.contains(QStringLiteral("USERID=%1").arg(id)));
    }

    // A second user of a stored login name (case counting, as the login compares) was saved and
    // said so, yet the login always took the first: the save is refused, the name box focused,
    // nothing stored; "AYŞE" beside "ayşe" is another user and logs in as itself.
    // The service refuses to rename the administrator even when the card's lock is passed by
    // (an older user file may keep it under another id): the card says so and nothing changes.
    void renamedAdministratorIsRefusedByTheService()
    {
        Tkullanicitanimfrm* card = newCard();
        pick(card, 1);
        const QString stored = send(QStringLiteral("KULLANICIVER|1|"));
        // setText() also works on a disabled box, so the new name reaches the save in spite of the
        // lock and it is up to the service to refuse it.
        card->e_kullaniciadi->setText(QStringLiteral("yönetici"));
        reset();
        answer(kEvet);
        card->kayitbutonClick();
        QCOMPARE(shownTexts(QStringLiteral("hata")),
                 QStringList{QStringLiteral("Kullanıcı Bilgileri Güncellenemedi! Yönetici kullanıcısının (admin) adı "
                                            "değiştirilemez.")});
        QVERIFY(shownTexts(QStringLiteral("bilgi")).isEmpty());
        QCOMPARE(send(QStringLiteral("KULLANICIVER|1|")), stored);
        // Deleting the administrator directly, without the card, is refused by the service too,
        // with its own code.
        QCOMPARE(send(QStringLiteral("KULLANICISIL|1")), QStringLiteral("-4"));
        QCOMPARE(send(QStringLiteral("ADMINLOGIN|admin|8593|")), QStringLiteral("OK"));
    }

    void loginNameTakenIsRefused()
    {
        // Fills in the card and saves it with F5. The boxes are cleared first because the same
        // card is used for several saves, and the record of messages starts afresh so that the
        // checks after a call see this save alone.
        auto save = [this](Tkullanicitanimfrm* card, const QString& name, const QString& password,
                           const QString& description) {
            reset();
            card->e_kullaniciadi->clear();
            card->e_parola->clear();
            card->e_aciklama->clear();
            testsupport::typeText(card->e_kullaniciadi, name);
            testsupport::typeText(card->e_parola, password);
            testsupport::typeText(card->e_aciklama, description);
            answer(kEvet);
            QTest::keyClick(card->e_aciklama, Qt::Key_F5);
        };
        // Logs in over a new connection and gives the ID the service knows the user by. -2 means
        // no connection or an unexpected greeting, -1 a refused login and 0 a login block without
        // an ID, so a comparison with a real ID fails on any of them.
        auto logsInAs = [this](const QString& name, const QString& password) {
            testing::ProtocolClient client;
            if (!client.connectTo(server_.clientPort()) || !client.readPlain().startsWith(QStringLiteral("W0|")))
                return -2;
            client.send(QStringLiteral("LOGIN$%1$%2$%3$00:11:22:33:44:55$").arg(firm_, name, password));
            if (client.read() != QStringLiteral("T0"))
                return -1;
            for (const QString& line : client.readUntil(QStringLiteral("/Bitir LOGIN")))
                if (line.startsWith(QStringLiteral("USERID=")))
                    return line.mid(7).toInt();
            return 0;
        };
        const QString taken = QStringLiteral("Kullanıcı Bilgileri Güncellenemedi! Bu Kullanıcı Adı başka bir kullanıcı "
                                             "kartında kayıtlı; başka bir kullanıcı adı seçin.");
        Tkullanicitanimfrm* first = newCard();
        save(first, QStringLiteral("ayşe"), QStringLiteral("Çay12,5"), QStringLiteral("Ayşe Öztürk"));
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Yeni Kullanıcı Kartı Kaydedildi")});
        const int ayse = first->cardId();
        QVERIFY(ayse > 1);

        const QString before = send(QStringLiteral("KULLANICILISTESIVER"));
        // The same name with the same password, the same name with another one, and the
        // administrator's name: the refusal depends on the name, whatever the password is.
        const struct {
            const char* name;
            const char* password;
        } refused[] = {{"ayşe", "Çay12,5"}, {"ayşe", "başka"}, {"admin", "8593"}};
        for (const auto& [name, password] : refused) {
            Tkullanicitanimfrm* card = newCard();
            save(card, QString::fromUtf8(name), QString::fromUtf8(password), QStringLiteral("İkinci Kayıt"));
            QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{taken});
            QVERIFY(shownTexts(QStringLiteral("bilgi")).isEmpty());
            QCOMPARE(card->cardId(), 0);
            QCOMPARE(card->windowTitle(), QStringLiteral("Yeni Kullanıcı Kartı"));
            QCOMPARE(card->focusWidget(), card->e_kullaniciadi);
            QCOMPARE(send(QStringLiteral("KULLANICILISTESIVER")), before);
        }
        // The refused saves included one with another password, so the login shows that the first
        // user's own was not changed by it.
        QCOMPARE(logsInAs(QStringLiteral("ayşe"), QStringLiteral("Çay12,5")), ayse);

        Tkullanicitanimfrm* upper = newCard();
        save(upper, QStringLiteral("AYŞE"), QStringLiteral("Çay12,5"), QStringLiteral("Ayşe Büyük"));
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Yeni Kullanıcı Kartı Kaydedildi")});
        const int upperId = upper->cardId();
        QVERIFY(upperId > ayse);
        QCOMPARE(logsInAs(QStringLiteral("AYŞE"), QStringLiteral("Çay12,5")), upperId);
        QCOMPARE(logsInAs(QStringLiteral("ayşe"), QStringLiteral("Çay12,5")), ayse);

        // Renaming the stored "AYŞE" to "ayşe" is refused and leaves its row as it was.
        const QString stored = send(QStringLiteral("KULLANICIVER|%1|").arg(upperId));
        // The password is left empty, so the name is the one thing this save would change.
        save(upper, QStringLiteral("ayşe"), QString(), QStringLiteral("Ayşe Büyük"));
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{taken});
        QCOMPARE(upper->cardId(), upperId);
        QCOMPARE(send(QStringLiteral("KULLANICIVER|%1|").arg(upperId)), stored);
        // The user keeps its own name on a save of the card.
        save(first, QStringLiteral("ayşe"), QString(), QStringLiteral("Ayşe Hanım"));
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Kullanıcı Kartı Güncellendi")});
        QCOMPARE(logsInAs(QStringLiteral("ayşe"), QStringLiteral("Çay12,5")), ayse);
        // Both users are removed, as their names would otherwise stay taken in the service that
        // the later tests share.
        send(QStringLiteral("KULLANICISIL|%1").arg(ayse));
        send(QStringLiteral("KULLANICISIL|%1").arg(upperId));
    }

    // "Pasif" on the card was stored and shown, yet the user still logged in.
    void inactiveUserIsRefusedAtLogin()
    {
        Tkullanicitanimfrm* card = newCard();
        QTest::keyClicks(card->e_kullaniciadi, QStringLiteral("ayrilan"));
        QTest::keyClicks(card->e_parola, QStringLiteral("12,5"));
        testsupport::typeText(card->e_aciklama, QStringLiteral("Ayrılan Çalışan"));
        card->cb_aktif->setCurrentIndex(1);
        QCOMPARE(card->cb_aktif->currentText(), QStringLiteral("Pasif"));
        answer(kEvet);
        QTest::keyClick(card->e_aciklama, Qt::Key_F5);
        const int id = card->cardId();
        QVERIFY(id > 1);
        // The 0 after the description is the active field, so the choice on the card reached the
        // service.
        QCOMPARE(send(QStringLiteral("KULLANICIVER|%1|").arg(id)), QStringLiteral("%1|ayrilan||Ayrılan Çalışan|0|0|0|").arg(id));

        testing::ProtocolClient client;
        QVERIFY(client.connectTo(server_.clientPort()));
        QVERIFY(client.readPlain().startsWith(QStringLiteral("W0|")));
        const QString login = QStringLiteral("LOGIN$%1$ayrilan$12,5$00:11:22:33:44:55$").arg(firm_);
        client.send(login);
        QCOMPARE(client.read(), QStringLiteral("T2"));
        // A second command that carries the name and password in its own line; it must refuse the
        // inactive user as the login does, with a different code.
        client.send(QStringLiteral("BKMODULYETKI|0|ayrilan|12,5|00:11:22:33:44:55|M|K|"));
        QCOMPARE(client.read(), QStringLiteral("T1"));

        reset();
        card->cb_aktif->setCurrentIndex(0);
        answer(kEvet);
        QTest::keyClick(card->e_aciklama, Qt::Key_F5);
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Kullanıcı Kartı Güncellendi")});
        // The same connection is used again, so the change to active takes effect for a client
        // that was already connected and refused before.
        client.send(login);
        QCOMPARE(client.read(), QStringLiteral("T0"));
    }

    void channelCodes_data() { channelCodeRows(QStringLiteral("Service Tanınmıyor")); }
    void channelCodes()
    {
        Tkullanicitanimfrm* before = newCard(); // opened while the service answers
        QFETCH(QByteArray, greeting);
        const TrayOver over = trayGreeting(greeting, 4);
        Tkullanicitanimfrm* card = newCard(); // a failed group list shows nothing
        QVERIFY(shownKinds().count(QStringLiteral("hata")) == 0);
        QCOMPARE(card->cb_grup->count(), 1);
        // The user picker, the centre picker and the save below each try the channel once, which
        // makes the three equal messages checked at the end.
        card->kartsecbutonClick();
        card->smrxKeyDown();
        // Without a description the save would stop at its own check and not get as far as the
        // channel.
        before->e_aciklama->setText(QStringLiteral("Ali"));
        answer(kEvet);
        before->kayitbutonClick();
        QFETCH(QString, message);
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList(3, message));
        QCOMPARE(before->cardId(), 0);
        QVERIFY(shownTexts(QStringLiteral("teklisecim")).isEmpty());
    }

    // Two cards on the same user: the later save finds the user changed since its card read
    // it and asks before putting its own over it; "Hayır" stores nothing. A card's own last save
    // is no change to it.
    void secondCardsSaveAsksBeforeOverwriting()
    {
        const QString question = QStringLiteral(
            "Kullanıcı Kartı siz açtıktan sonra başka bir pencerede ya da yönetim programında değiştirilmiş. Sizin "
            "gördüğünüz bilgiler onun yerine kaydedilsin mi?");
        const int id = storeUser(QStringLiteral("veli|p|Veli Bey|1|0|0|"));
        QVERIFY(id > 1);
        // Both cards read the user in the same state before either one saves; that is what makes
        // the second card's copy out of date.
        Tkullanicitanimfrm* first = newCard();
        Tkullanicitanimfrm* second = newCard();
        pick(first, id);
        pick(second, id);
        first->e_aciklama->setText(QStringLiteral("Veli Usta"));
        reset();
        answer(kEvet);
        first->kayitbutonClick();
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Kullanıcı Kartı Güncellendi")});

        second->cb_aktif->setCurrentIndex(1); // "Pasif"
        reset();
        // The first answer is for the usual confirmation, the second for the question about
        // overwriting, and the order of the shown texts below confirms it.
        answer(kEvet);
        answer(kHayir);
        second->kayitbutonClick();
        QCOMPARE(shownTexts(QStringLiteral("onay")),
                 (QStringList{QStringLiteral("Kullanıcı Bilgileri Güncellenecek, Onaylıyor musunuz?"), question}));
        QVERIFY(shownTexts(QStringLiteral("bilgi")).isEmpty());
        QCOMPARE(send(QStringLiteral("KULLANICIVER|%1|").arg(id)), QStringLiteral("%1|veli||Veli Usta|1|0|0|").arg(id));

        reset();
        // Both questions are answered with yes this time. The second card then stores its whole
        // copy: the description goes from "Veli Usta" back to "Veli Bey", and the user becomes
        // inactive.
        answer(kEvet);
        answer(kEvet);
        second->kayitbutonClick();
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Kullanıcı Kartı Güncellendi")});
        QCOMPARE(send(QStringLiteral("KULLANICIVER|%1|").arg(id)), QStringLiteral("%1|veli||Veli Bey|0|0|0|").arg(id));

        second->smrx->setText(QStringLiteral("0"));
        reset();
        answer(kEvet);
        // One answer is enough here: after its own save the card counts the stored user as the one
        // it knows, so the question about overwriting does not come again.
        second->kayitbutonClick();
        QCOMPARE(shownTexts(QStringLiteral("onay")),
                 QStringList{QStringLiteral("Kullanıcı Bilgileri Güncellenecek, Onaylıyor musunuz?")});
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Kullanıcı Kartı Güncellendi")});
    }

    // A new administrator password ends every session, this manager's too: the save is not read
    // back, so no login is asked for before "Kullanıcı Kartı Güncellendi".
    void newAdministratorPasswordAsksNoLoginAtTheSave()
    {
        Tkullanicitanimfrm* card = newCard();
        pick(card, 1);
        card->e_parola->setText(QStringLiteral("Yeni.2026"));
        reset();
        answer(kEvet);
        card->kayitbutonClick();
        // The order matters: question, waiting box, message. A login asked for during the save
        // would appear as another kind in this list.
        QCOMPARE(shownKinds(), (QStringList{QStringLiteral("onay"), QStringLiteral("bekleme"), QStringLiteral("bilgi")}));
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Kullanıcı Kartı Güncellendi")});
        reset();
        // The login comes with the next command, so the new password is queued as its answer
        // before that command is sent.
        answer(kAccept, QVariantMap{{QStringLiteral("e2"), QStringLiteral("Yeni.2026")}});
        const QString admin = send(QStringLiteral("KULLANICIVER|1|"));
        QVERIFY(admin.startsWith(QStringLiteral("1|admin||")));
        // Restores the former password. section() from index 3 takes the stored fields from the
        // description on, so the rest of the administrator's record goes back as it was read; the
        // reply is the user's ID.
        QCOMPARE(send(QStringLiteral("KULLANICIYAZ|1|admin|8593|") + admin.section(u'|', 3)), QStringLiteral("1"));
    }
};

QTEST_MAIN(TstManagerUsers)
#include "tst_manager_users.moc"
