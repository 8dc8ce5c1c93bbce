// The responsibility centres and user groups against the real VELTServerSV: order, entry row,
// questions and checks, save and its failures, keys, and the pages of the administration window.
#include "manager_fixture.h"

#include "admin_channel.h"
#include "admin_records.h"
#include "firmatanimfrm.h"
#include "kullanicigruptanimfrm.h"
#include "mainfrm.h"
#include "manager_form.h"
#include "manager_pages.h"
#include "manager_settings.h"
#include "serverfrm.h"
#include "smtanimfrm.h"
#include "tcpyonetimfrm.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace manager;
using namespace fixture;

namespace {


// The model's rows are read through sourceRow, so the numbers come out in the order the grid shows
// them. The sort checks depend on this, because the underlying rows need not be in that order.
QStringList shownNumbers(NumberedListForm& form)
{
    QStringList out;
    const grid::GridModel* model = form.DBGrid1->gridModel();
    for (int row = 0; row < model->rowCount(); ++row)
        out << model->displayText(model->sourceRow(row), 0);
    return out;
}

// Fills the entry row and clicks the add button, so the form's own checks and questions run as
// they do for a user. When the number is already listed the form asks first, so the reply has to
// be queued with answer() before this call.
void enter(NumberedListForm& form, int number, const QString& description)
{
    form.se_no->setValue(number);
    form.e_aciklama->setText(description);
    form.btn_ekle->click();
}

} // namespace

// One service process and one main window serve all tests, so whatever a test stores stays at the
// service until init() writes empty lists. main_ is declared after server_ and is therefore
// destroyed first, while the process object still exists.
class TstManagerLists : public QObject {
    Q_OBJECT
    ServerProcess server_;
    std::unique_ptr<Tmainfrm> main_;

    // Talks to the service directly, past the forms. Tests use it to set up a stored list and to
    // check what a save really left there, independent of what a window shows.
    QString send(const QString& command) { return main_->komutGonder(command); }

private slots:
    // The first write needs a working login, so a failed start or login stops the run here and not
    // in the middle of some test. main_ is checked first because send() dereferences it.
    void initTestCase()
    {
        main_ = adminTray(server_);
        QVERIFY(main_);
        QCOMPARE(send(QStringLiteral("SMLISTESIYAZ|")), QStringLiteral("OK"));
    }
    // reset() drops the texts recorded so far, so a later shownTexts() holds only what the test
    // itself caused. The two writes carry no entries and so empty both stored lists.
    void init()
    {
        reset();
        QCOMPARE(send(QStringLiteral("SMLISTESIYAZ|")), QStringLiteral("OK"));
        QCOMPARE(send(QStringLiteral("KULLANICIGRUPLISTESIYAZ|")), QStringLiteral("OK"));
    }

    // Centre numbers are compared as text: "10" comes before "2" because the character 1 sorts
    // before 2. The user groups below sort by value, so the two windows must not share one
    // comparison.
    void centresSortAsTextAndSave()
    {
        // ac() creates the window, loads it and shows it. The QPointer turns null when the window
        // is destroyed, which is what the check after close() waits for; a plain pointer would
        // dangle there.
        QPointer<Tsmtanimfrm> window = Tsmtanimfrm::ac();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Sorumluluk Merkezleri"));
        enter(*window, 1, QStringLiteral("Merkez"));
        enter(*window, 2, QStringLiteral("Şube"));
        enter(*window, 10, QStringLiteral("Depo"));
        enter(*window, 0, QString()); // no check: 0 and an empty description are taken
        QCOMPARE(shownNumbers(*window), (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("2")}));
        // An accepted entry clears the entry row for the next one: the number returns to 0 and the
        // description is emptied.
        QCOMPARE(window->se_no->value(), 0);
        QVERIFY(window->e_aciklama->text().isEmpty());
        screenshot(window, QStringLiteral("smtanimfrm"));
        // The key is sent to the description box, which shows that F5 saves while the focus is in
        // an entry field. This window stays open after a save, unlike the user group window.
        QTest::keyClick(window->e_aciklama, Qt::Key_F5);
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Sorumluluk Merkezleri Kaydedildi")});
        QVERIFY(window->isVisible());
        QCOMPARE(send(QStringLiteral("SMLISTESIVER")), QStringLiteral("0$|1$Merkez|10$Depo|2$Şube|"));
        window->close();
        // The window deletes itself after closing, but possibly only once the event loop runs, so
        // the check is retried while events are processed.
        QTRY_VERIFY(!window);

        window = Tsmtanimfrm::ac(); // a new window loads the stored list
        QCOMPARE(shownNumbers(*window), (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("2")}));
        delete window;
    }

    // The window is never shown here; its handlers are called directly. The service keeps 1 and 2
    // until the final save, so everything before that line changes only the window's own table.
    void centreEntryRowQuestionsAndRemoval()
    {
        QCOMPARE(send(QStringLiteral("SMLISTESIYAZ|1$Merkez|2$Şube|")), QStringLiteral("OK"));
        Tsmtanimfrm window;
        QVERIFY(window.yukle());
        // The reply is queued before the click because the question is asked and answered inside
        // the click handler.
        answer(kHayir);
        enter(window, 2, QStringLiteral("Yeni"));
        QCOMPARE(shownTexts(QStringLiteral("onay")), QStringList{QStringLiteral("2 numaralı sorumluluk merkezi açıklaması değiştirilsin mi?")});
        QCOMPARE(window.items().at(1).description, QStringLiteral("Şube"));
        QCOMPARE(window.se_no->value(), 2); // "no" keeps the entry row
        QCOMPARE(window.e_aciklama->text(), QStringLiteral("Yeni"));
        // The refused entry is still in the entry row, so a second click asks the same question
        // again. With "yes" the row with number 2 is overwritten in place and the count stays at
        // 2: a number is not added twice.
        answer(kEvet);
        window.btn_ekle->click();
        QCOMPARE(window.items().at(1).description, QStringLiteral("Yeni"));
        QCOMPARE(window.items().size(), 2);

        window.setCurrentRow(0);
        // Editing only copies the row into the entry row. The row stays in the table, so clearing
        // the entry row afterwards loses nothing.
        window.duzeltClick();
        QCOMPARE(window.se_no->value(), 1);
        QCOMPARE(window.e_aciklama->text(), QStringLiteral("Merkez"));
        QCOMPARE(window.items().size(), 2);
        window.btn_temizleClick();
        QCOMPARE(window.se_no->value(), 0);
        reset();
        answer(kEvet);
        window.setCurrentRow(0);
        window.silClick();
        QCOMPARE(shownTexts(QStringLiteral("onay")), QStringList{QStringLiteral("Sorumluluk merkezi açıklaması silinecek. Emin misiniz?")});
        QCOMPARE(numberedListText(window.items()), QStringLiteral("2$Yeni|"));
        // No row is chosen again: after the first removal the remaining row is the current one, so
        // this call removes it and leaves the table empty.
        answer(kEvet);
        window.silClick();
        reset();
        // Both calls meet an empty table, and each stops with the same message and asks no
        // question; that is why two equal texts are expected.
        window.duzeltClick();
        window.silClick();
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList(2, QStringLiteral("Giriş Seçilmedi ya da Liste Boş")));
        QCOMPARE(send(QStringLiteral("SMLISTESIVER")), QStringLiteral("1$Merkez|2$Şube|")); // nothing sent yet
        // An empty table is a valid list to save. It replaces the stored 1 and 2, and the service
        // then answers with an empty text.
        window.btn_tamamClick();
        QCOMPARE(send(QStringLiteral("SMLISTESIVER")), QString());
    }

    void centreKeysAndFailedSave()
    {
        Tsmtanimfrm window;
        QVERIFY(window.yukle());
        window.show();
        // focusWidget() is asked of the window itself, so the focus checks do not depend on the
        // window being the active one on the desktop.
        window.se_no->setFocus();
        QTest::keyClick(window.se_no, Qt::Key_Return);
        QCOMPARE(window.focusWidget(), window.e_aciklama);
        // The three separators are dropped as they are typed, so "A|B#C$D" leaves ABCD. In a list
        // "$" parts number from description and "|" ends an entry, while "#" parts the fields of
        // the request, so one of them inside a description would break the text sent.
        QTest::keyClicks(window.e_aciklama, QStringLiteral("A|B#C$D"));
        QCOMPARE(window.e_aciklama->text(), QStringLiteral("ABCD"));
        QTest::keyClick(window.e_aciklama, Qt::Key_Escape);
        QCOMPARE(window.focusWidget(), window.se_no);
        window.se_no->setValue(5);
        QTest::keyClick(window.se_no, Qt::Key_Return);
        QTest::keyClick(window.e_aciklama, Qt::Key_Return); // Enter in the description adds
        QCOMPARE(numberedListText(window.items()), QStringLiteral("5$ABCD|"));
        QCOMPARE(window.se_no->maximum(), 255);

        // The list is read again first (unchanged: the empty list loaded), then sent.
        FakeListener listener(kServiceGreeting, serviceReplies({QStringLiteral(""), QStringLiteral("E0")}));
        {
            // The save in this block goes to the fake listener, which answers the write with E0.
            // The block destroys the second tray before the results are checked.
            std::unique_ptr<Tmainfrm> fake = trayFor(listener.port());
            // The new tray has no login yet, so the save asks for one and the reply must already
            // be queued.
            answer(kAccept, kAdminLogin);
            window.btn_tamamClick();
        }
        // A failed save leaves both the window and its table as they were, so the user can try
        // again without typing the entries anew.
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{QStringLiteral("Bilinmeyen HATA!")});
        QVERIFY(window.isVisible());
        QCOMPARE(numberedListText(window.items()), QStringLiteral("5$ABCD|"));
        // The index counts from 0, so the write is the fourth request; the repeated read of the
        // list is among the three before it.
        QCOMPARE(listener.requests().value(3), QStringLiteral("VELTSERVER#SMLISTESIYAZ|5$ABCD|#0123456789abcdef0123456789abcdef"));

        // Escape depends on the field: in the description it steps back to the number, in the
        // number it closes the window.
        QTest::keyClick(window.se_no, Qt::Key_Escape); // closes without sending
        QVERIFY(!window.isVisible());
        QCOMPARE(send(QStringLiteral("SMLISTESIVER")), QString());
    }

    // Groups are checked where centres are not: the number must be above 0 and the description
    // filled. A refused entry adds no row and puts the focus on the field at fault.
    void groupsCheckSortAsNumberAndClose()
    {
        Tkullanicigruptanimfrm window;
        QVERIFY(window.yukle());
        enter(window, 0, QStringLiteral("Sıfır"));
        QCOMPARE(window.focusWidget(), window.se_no);
        enter(window, 3, QString());
        QCOMPARE(window.focusWidget(), window.e_aciklama);
        QCOMPARE(shownTexts(QStringLiteral("hata")), (QStringList{QStringLiteral("Grup Numarası Sıfırdan Büyük Olmalıdır"),
                                                                  QStringLiteral("Grup Açıklaması Belirtmelisiniz")}));
        QVERIFY(window.items().isEmpty());
        reset();
        // Entered as 10, 2, 1 and shown as 1, 2, 10, because groups are sorted by value. Sorted as
        // text, 10 would stand between 1 and 2.
        enter(window, 10, QStringLiteral("On"));
        enter(window, 2, QStringLiteral("İki"));
        enter(window, 1, QStringLiteral("Bir"));
        QCOMPARE(shownNumbers(window), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("10")}));
        answer(kHayir);
        enter(window, 2, QStringLiteral("Başka"));
        QCOMPARE(shownTexts(QStringLiteral("onay")), QStringList{QStringLiteral("2 numaralı Kullanıcı Grubu Açıklaması Değiştirilsin mi?")});
        QCOMPARE(window.e_aciklama->text(), QStringLiteral("Başka"));
        window.btn_temizleClick();
        screenshot(&window, QStringLiteral("kullanicigruptanimfrm"));
        window.btn_tamamClick();
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Kullanıcı Grupları Düzenlendi")});
        // A successful save accepts and closes this dialog, so a caller can tell it from a
        // cancelled one by the result.
        QCOMPARE(window.result(), int(kAccept));
        QVERIFY(!window.isVisible());
        QCOMPARE(send(QStringLiteral("KULLANICIGRUPLISTESIVER")), QStringLiteral("1$Bir|2$İki|10$On|"));
    }

    // A group removed in the window and saved takes its module rights with it: a group entered
    // later under the same number starts without them; the other group keeps its own.
    void groupRemovedInTheWindowTakesItsRights()
    {
        const QString module = QStringLiteral("VELT_APPEXT_VELTTicari.dll");
        // Rights are stored per key and module, and a group's key is its number made negative: -2
        // is group 2. An answer of only "MODULYETKI$" means that no right is stored.
        const auto rightsOf = [&](int key) {
            return send(QStringLiteral("MODULYETKILISTESIVER$%1$%2$").arg(key).arg(module));
        };
        QCOMPARE(send(QStringLiteral("KULLANICIGRUPLISTESIYAZ|1$Satış|2$Depo Şefleri|")), QStringLiteral("OK"));
        QCOMPARE(send(QStringLiteral("MODULYETKILISTESIYAZ$-1|%1$FATURA=1|").arg(module)), QStringLiteral("OK"));
        QCOMPARE(send(QStringLiteral("MODULYETKILISTESIYAZ$-2|%1$FATURA=2|KISITLAMA_EKSISTOK=1|").arg(module)),
                 QStringLiteral("OK"));
        {
            Tkullanicigruptanimfrm window;
            QVERIFY(window.yukle());
            QCOMPARE(shownNumbers(window), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
            answer(kEvet);
            window.setCurrentRow(1);
            window.silClick();
            // Removing a group asks first: "Hayır" sends nothing and keeps the window's table.
            const QString question = QStringLiteral(
                "2 numaralı kullanıcı grupları listeden kaldırılacak: modül yetkileri silinir ve bu gruplardaki "
                "kullanıcılar başka bir grup verilene kadar sisteme giriş yapamaz. Onaylıyor musunuz?");
            // Drops the record of the row removal's own question, so the lists compared below hold
            // only the question asked by the save.
            reset();
            answer(kHayir);
            window.btn_tamamClick();
            QCOMPARE(shownTexts(QStringLiteral("onay")), QStringList{question});
            QVERIFY(shownTexts(QStringLiteral("bilgi")).isEmpty());
            QCOMPARE(send(QStringLiteral("KULLANICIGRUPLISTESIVER")), QStringLiteral("1$Satış|2$Depo Şefleri|"));
            // After "no" the row is still gone from the window although the service keeps it, so
            // the next save compares the same two lists and asks the same question.
            QCOMPARE(shownNumbers(window), QStringList{QStringLiteral("1")});
            reset();
            answer(kEvet);
            window.btn_tamamClick();
            QCOMPARE(shownTexts(QStringLiteral("onay")), QStringList{question});
            QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Kullanıcı Grupları Düzenlendi")});
        }
        QCOMPARE(send(QStringLiteral("KULLANICIGRUPLISTESIVER")), QStringLiteral("1$Satış|"));
        QCOMPARE(rightsOf(-2), QStringLiteral("MODULYETKI$"));
        reset();
        // A new window is needed because the first one was accepted and closed. It loads the list
        // without group 2, so entering number 2 adds a row and raises no question.
        Tkullanicigruptanimfrm window;
        QVERIFY(window.yukle());
        enter(window, 2, QStringLiteral("Yeni Grup"));
        window.btn_tamamClick();
        QCOMPARE(send(QStringLiteral("KULLANICIGRUPLISTESIVER")), QStringLiteral("1$Satış|2$Yeni Grup|"));
        QCOMPARE(rightsOf(-2), QStringLiteral("MODULYETKI$"));
        QCOMPARE(rightsOf(-1), QStringLiteral("MODULYETKI$FATURA=1$"));
    }

    void groupsWindowLife()
    {
        QCOMPARE(send(QStringLiteral("KULLANICIGRUPLISTESIYAZ|4$Dört|")), QStringLiteral("OK"));
        answer(kAccept); // the modal window's "Tamam [F5]" sends the list it loaded
        // The call runs the dialog and returns only when it ends, so its reply has to be queued
        // beforehand.
        kullanicigrup_ac();
        QCOMPARE(shownTexts(QStringLiteral("form")), QStringList{QStringLiteral("Kullanıcı Grupları")});
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Kullanıcı Grupları Düzenlendi")});
        QCOMPARE(send(QStringLiteral("KULLANICIGRUPLISTESIVER")), QStringLiteral("4$Dört|"));
    }

    void channelCodes_data() { channelCodeRows(QStringLiteral("Servis Tanınmıyor")); }
    void channelCodes()
    {
        QFETCH(QByteArray, greeting);
        // Held in a named variable so that the tray stays in place until the test ends; a
        // temporary would be gone before the first window is tried.
        const TrayOver over = trayGreeting(greeting, 4);
        // Three ways to the service are tried: opening the centres, opening the groups, and saving
        // from a group window that was never loaded. Each reports the error once, hence the three
        // equal messages, and a failed opening of the centres returns null.
        QVERIFY(!Tsmtanimfrm::ac());
        kullanicigrup_ac();
        Tkullanicigruptanimfrm window;
        window.btn_tamamClick();
        QFETCH(QString, message);
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList(3, message));
        QVERIFY(shownTexts(QStringLiteral("form")).isEmpty()); // no window was run
    }

    void administrationPagesOpenTheirWindows()
    {
        // The pages must be registered before openPage() can reach them.
        registerManagerPages();
        openPage(1);
        openPage(1);
        QCOMPARE(visibleWindows("firmatanimfrm"), 2); // a new card per opening
        openPage(5);
        QCOMPARE(visibleWindows("smtanimfrm"), 1);
        openPage(6);
        QVERIFY(Ttcpyonetimfrm::current());
        // The TCP server window is a single one: opening its page again brings no second window,
        // unlike the firm card.
        openPage(6);
        QCOMPARE(visibleWindows("tcpyonetimfrm"), 1);
        answer(kRefuse);
        openPage(8);
        QCOMPARE(shownTexts(QStringLiteral("form")), QStringList{QStringLiteral("Kullanıcı Grupları")});
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != main_.get())
                w->close();
        // Deleting a null pointer does nothing, so this holds whether or not closing has already
        // destroyed the window.
        delete Ttcpyonetimfrm::current();
    }

    // Two windows on the same list: the later save finds the list changed since it was read and
    // asks before putting its own over it; "Hayır" sends nothing and keeps the window's table.
    // A window's own last save is no change to it.
    void secondWindowsSaveAsksBeforeOverwriting()
    {
        const QString question = QStringLiteral(
            "Liste siz açtıktan sonra başka bir pencerede ya da yönetim programında değiştirilmiş. Sizin listeniz onun "
            "yerine kaydedilsin mi? (Hayır: pencereyi kapatıp yeniden açın.)");
        QCOMPARE(send(QStringLiteral("SMLISTESIYAZ|1$Merkez|")), QStringLiteral("OK"));
        Tsmtanimfrm first;
        Tsmtanimfrm second;
        // Both windows must load before either saves; this makes the second one's copy out of date
        // once the first has stored centre 2.
        QVERIFY(first.yukle() && second.yukle());
        enter(first, 2, QStringLiteral("Şube"));
        first.btn_tamamClick();
        QVERIFY(shownTexts(QStringLiteral("onay")).isEmpty());
        QCOMPARE(send(QStringLiteral("SMLISTESIVER")), QStringLiteral("1$Merkez|2$Şube|"));

        enter(second, 3, QStringLiteral("Depo"));
        reset();
        answer(kHayir);
        second.btn_tamamClick();
        QCOMPARE(shownTexts(QStringLiteral("onay")), QStringList{question});
        QVERIFY(shownTexts(QStringLiteral("bilgi")).isEmpty());
        QCOMPARE(send(QStringLiteral("SMLISTESIVER")), QStringLiteral("1$Merkez|2$Şube|"));
        QCOMPARE(numberedListText(second.items()), QStringLiteral("1$Merkez|3$Depo|"));

        reset();
        // "Yes" replaces the stored list as a whole and merges nothing: centre 2, saved by the
        // first window, is gone and only 1 and 3 remain.
        answer(kEvet);
        second.btn_tamamClick();
        QCOMPARE(shownTexts(QStringLiteral("onay")), QStringList{question});
        QCOMPARE(send(QStringLiteral("SMLISTESIVER")), QStringLiteral("1$Merkez|3$Depo|"));

        // The save above became this window's new basis for comparison, so adding 4 and saving
        // again raises no question.
        reset();
        enter(second, 4, QStringLiteral("Ambar"));
        second.btn_tamamClick();
        QVERIFY(shownTexts(QStringLiteral("onay")).isEmpty());
        QCOMPARE(send(QStringLiteral("SMLISTESIVER")), QStringLiteral("1$Merkez|3$Depo|4$Ambar|"));
    }

    // A description longer than the service keeps is refused at the entry row with its limit,
    // the entry kept for correction; 255 characters are taken and saved whole.
    void descriptionOverTheLimitRefusedAtEntry_data()
    {
        QTest::addColumn<bool>("groups");
        QTest::newRow("centres") << false;
        QTest::newRow("user groups") << true;
    }
    // Both windows are driven through their common base, so the limit is shown to hold for each of
    // them.
    void descriptionOverTheLimitRefusedAtEntry()
    {
        QFETCH(bool, groups);
        std::unique_ptr<NumberedListForm> window;
        if (groups)
            window = std::make_unique<Tkullanicigruptanimfrm>();
        else
            window = std::make_unique<Tsmtanimfrm>();
        QVERIFY(window->yukle());
        // 254 letters plus one make exactly 255, and one more makes the refused 256. The letters
        // take more than one byte in UTF-8, so a limit counted in bytes would fail this test, and
        // the different last letter reveals a cut.
        const QString longest = QString(254, u'ç') + u'İ';
        enter(*window, 7, longest + u'ı');
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{QStringLiteral("Açıklama en fazla 255 karakter olabilir")});
        QCOMPARE(window->table.recordCount(), 0);
        QCOMPARE(window->e_aciklama->text(), longest + u'ı');
        reset();
        enter(*window, 7, longest);
        QVERIFY(shownTexts(QStringLiteral("hata")).isEmpty());
        window->btn_tamamClick();
        const QString word = groups ? QStringLiteral("KULLANICIGRUPLISTESIVER") : QStringLiteral("SMLISTESIVER");
        QCOMPARE(send(word), QStringLiteral("7$") + longest + u'|');
    }
};

QTEST_MAIN(TstManagerLists)
#include "tst_manager_lists.moc"
