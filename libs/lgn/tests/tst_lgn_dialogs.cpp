// Tests of the library's dialogs on their own: server list editor and default firm dialog
// through the seam, field stepping and focus on offscreen windows, message box layout.
#include "login_fixture.h"

#include "centre_rights.h"
#include "kapatonayfrm.h"
#include "loginfile/connection_file.h"
#include "smsecfrm.h"
#include "library.h"
#include "mainfrm.h"
#include "mesajkutusufrm.h"
#include "sunucugirisfrm.h"
#include "sunucusorfrm.h"
#include "sunuculistesiayarfrm.h"
#include "varsayilanfirmafrm.h"
#include "yetkiligirisfrm.h"
#include "beklemefrm.h"
#include "testsupport/screenshot_dir.h"
#include "testsupport/typing.h"
#include "testsupport/window_stacking.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <stdexcept>

using namespace fixture;
using namespace lgn;

namespace {

// Turns the UTF-8 literals of this file into QString, which the Turkish letters need.
QString s(const char* text) { return QString::fromUtf8(text); }

// Focus checks only work in an active window, so this waits for activation. A failing QVERIFY here
// leaves only this helper; the calling test carries on with the failure recorded.
void activate(QWidget* w)
{
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
}

} // namespace

// Two ways of driving a dialog are used. Some cases queue answers in the seam and call the library
// function, which then runs without a window; others build the form, show it with activate() and
// send keys to its widgets. The queue must be filled before the call or key press that opens the
// dialog, since the answers are taken while that call runs.
class TstLgnDialogs : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // All cases share one temporary folder, so this path is the same in each of them.
    QString path() const { return dir_.filePath(QStringLiteral("lbaglanti.velt")); }

private slots:
    // Runs before every test function and every data row. Only the parameter file is removed; the
    // lkullanici.velt that one case writes stays in the folder for those after it.
    void init()
    {
        reset();
        QFile::remove(path());
    }

    void serverListEditorEditsAndWritesInGridOrder()
    {
        // Server a starts as the default with number 1; b has no description and number 2.
        writeParameterFile(path(), QStringLiteral("h"), 5614,
                           {QStringLiteral("YETKINO=4"), QStringLiteral("SUNUCU=a|A|1|1"), QStringLiteral("SUNUCU=b||0|2")});
        ConnectionFile file;
        QCOMPARE(file.read(path()), ConnectionFile::ReadResult::Ok);
        // The results name the buttons: 11 edits the chosen row, 12 deletes it, 10 saves the boxes
        // to the list and 1 closes with writing. Rows count from 0, so row 1 is b.
        answer(11, {{"grid_sunucular", 1}});                  // Düzelt on b
        // Only two boxes are filled. Host and number come from the edit step before, which is why
        // the saved line still reads b and 2.
        answer(10, {{"edt_aciklama", "Bee"}, {"cb_varsayilan", 1}}); // Kaydet: replaces b, now default
        // After a save no entry is being edited any more, so this one is added at the end rather
        // than replacing b.
        answer(10, {{"edt_host", "c"}});                       // Kaydet: appended
        answer(1);                                             // Tamam [F5]
        QVERIFY(editServerList(file, path()));
        // Making b the default takes the mark from a, whose line changes from 1 to 0. YETKINO is a
        // line the editor does not touch and must survive. The bytes F0 and FD are ğ and ı in
        // cp1254.
        QCOMPARE(fileBytes(path()), QByteArray("<VELT Ba\xF0lant\xFD Parametre Dosyas\xFD>\r\nHOST=h\r\nPORT=5614\r\n"
                                               "YETKINO=4\r\nSUNUCU=a|A|0|1\r\nSUNUCU=b|Bee|1|2\r\nSUNUCU=c||0|0\r\n"
                                               "Bitir DOSYA\r\n"));
        QCOMPARE(file.defaultServerIndex(), 1);
        // An entry without a description is shown by its host, as c is here.
        QCOMPARE(file.shownTexts(), (QStringList{"A", "Bee", "c"}));
    }

    // Deleting another entry while one is being edited shifts the rows: the save still
    // replaces the entry chosen with "Düzelt", and no entry is doubled.
    void serverListEditorSavesTheEditedEntryAfterADeletion()
    {
        writeParameterFile(path(), QStringLiteral("h"), 5614,
                           {QStringLiteral("SUNUCU=a|A|0|1"), QStringLiteral("SUNUCU=b|B|0|2"), QStringLiteral("SUNUCU=c|C|0|3")});
        ConnectionFile file;
        QCOMPARE(file.read(path()), ConnectionFile::ReadResult::Ok);
        // Entry c is at row 2 when editing starts. Deleting a moves it to row 1, so a save that
        // kept the old row number would miss it.
        answer(11, {{"grid_sunucular", 2}});        // Düzelt on c
        answer(12, {{"grid_sunucular", 0}});        // Sil on a
        answer(10, {{"edt_aciklama", s("Çarşı")}}); // Kaydet
        answer(1);                                  // Tamam [F5]
        QVERIFY(editServerList(file, path()));
        ConnectionFile again;
        QCOMPARE(again.read(path()), ConnectionFile::ReadResult::Ok);
        QCOMPARE(again.shownTexts(), (QStringList{s("B"), s("Çarşı")}));
        // Only the description was changed, so host and number must still be those of c.
        QCOMPARE(again.servers.at(1).host, s("c"));
        QCOMPARE(again.servers.at(1).numbers, s("3"));
    }

    // A known server's line separates its fields with "|": one typed into a box was written as
    // it stood and shifted the fields after it, so the server lost its default mark and numbers.
    void serverListEditorRefusesTheFieldSeparator()
    {
        writeParameterFile(path(), QStringLiteral("h"), 5614);
        ConnectionFile file;
        QCOMPARE(file.read(path()), ConnectionFile::ReadResult::Ok);
        // The form is built directly rather than through editServerList, so that the text can be
        // typed into its boxes and its buttons called one after the other.
        Tsunuculistesiayarfrm editor(file, path());
        // Cleared first, so that the box holds nothing but what is typed below.
        auto* numbers = editor.findChild<QLineEdit*>(QStringLiteral("edt_yetkino"));
        numbers->clear();
        testsupport::typeText(editor.findChild<QLineEdit*>(QStringLiteral("edt_host")), s("192.168.1.5|"));
        testsupport::typeText(editor.findChild<QLineEdit*>(QStringLiteral("edt_aciklama")), s("Merkez|Şube"));
        testsupport::typeText(numbers, s("1,2|"));
        editor.findChild<QComboBox*>(QStringLiteral("cb_varsayilan"))->setCurrentIndex(1);
        // Two steps are needed: Kaydet puts the boxes into the list, and Tamam writes the list to
        // the file.
        editor.btn_kaydetClick();
        editor.btn_tamamClick();
        // The separator is left out without a message, so "Merkez|Şube" is kept as "MerkezŞube".
        QVERIFY(shownTexts(QStringLiteral("hata")).isEmpty());

        // Read back from the disk, because a stray separator would only show once the line is
        // split into its fields again.
        ConnectionFile again;
        QCOMPARE(again.read(path()), ConnectionFile::ReadResult::Ok);
        QCOMPARE(again.servers.size(), 1);
        QCOMPARE(again.servers.at(0).host, s("192.168.1.5"));
        QCOMPARE(again.servers.at(0).description, s("MerkezŞube"));
        // These last fields of the line are the ones an extra "|" before them would push out of
        // place.
        QVERIFY(again.servers.at(0).isDefault);
        QCOMPARE(again.servers.at(0).numbers, s("1,2"));
        QCOMPARE(again.defaultServerIndex(), 0);
    }

    void serverListEditorMessagesAndCancel()
    {
        writeParameterFile(path(), QStringLiteral("h"), 1);
        const QByteArray before = fileBytes(path());
        ConnectionFile file;
        QCOMPARE(file.read(path()), ConnectionFile::ReadResult::Ok);
        // The list is empty, so both editing and deleting bring up a message. Each message takes
        // an answer from the same queue, hence an acknowledgement after each button.
        answer(11);
        acknowledge();
        answer(12);
        acknowledge();
        // A host made up of blanks counts as missing.
        answer(10, {{"edt_host", " "}});
        acknowledge();
        // Result 0 cancels the editor, which must then answer false and leave the file as it was,
        // byte for byte.
        answer(0);
        QVERIFY(!editServerList(file, path()));
        QCOMPARE(shownTexts(QStringLiteral("hata")),
                 (QStringList{s("Giriş Seçilmedi ya da Liste Boş"), s("Giriş Seçilmedi ya da Liste Boş"),
                              s("IP Adresi / Host İsmi Belirtmelisiniz")}));
        QCOMPARE(fileBytes(path()), before);
    }

    void defaultFirmDialog()
    {
        writeParameterFile(path(), QStringLiteral("h"), 1, {QStringLiteral("OZEL=1")});
        // Lines starting with 0 name a firm and those starting with 1 a year of that firm. The
        // second field is the firm's number: 1 is ABC and 2 is XYZ.
        const FirmList firms({s("0$1$0$ABC"), s("1$1$7$2010"), s("0$2$0$XYZ"), s("1$2$9$2012")});
        // Grid row 1 is XYZ, so the grid lists firms only; if it held the year lines too, row 1
        // would be 2010 of firm 1 and the answer would be 1.
        answer(1, {{"rb_secili", true}, {"grid_firmalar", 1}});
        QCOMPARE(chooseDefaultFirm(firms, 0, path()), 2);
        QCOMPARE(ui::DialogSeam::instance().last().text, Tvarsayilanfirmafrm::kNote);
        ConnectionFile file;
        QCOMPARE(file.read(path()), ConnectionFile::ReadResult::Ok);
        QCOMPARE(file.defaultFirm, 2);
        // The new line goes directly before the end line, and the OZEL line, which this dialog
        // does not know, stays in place.
        QVERIFY(fileBytes(path()).contains("OZEL=1\r\nVARSAYILANFIRMA=2\r\nBitir DOSYA"));
        // The queue is empty at this point, which the seam treats as a cancelled dialog.
        QCOMPARE(chooseDefaultFirm(firms, 2, path()), 2); // cancelled: the current default stays
        // Leaving the choice to the server is stored as no line at all and answered as 0, so 0 is
        // not a firm number here.
        answer(1, {{"rb_sunucu", true}});
        QCOMPARE(chooseDefaultFirm(firms, 2, path()), 0);
        QVERIFY(!fileBytes(path()).contains("VARSAYILANFIRMA"));
        // The current default is preselected.
        Tvarsayilanfirmafrm form(firms, 2, path());
        QVERIFY(form.findChild<QWidget*>(QStringLiteral("rb_secili"))->property("checked").toBool());
    }

    void firstRunDialogKeys()
    {
        ui::DialogSeam::instance().setScripted(true); // the message box is answered by the seam
        // With false as the last argument the form has no kind field, which makes the port the
        // last box and gives Enter there its saving role.
        Tsunucugirisfrm form(QStringLiteral("VELTEntegre"), QStringLiteral("5.0.0"), path(), false);
        activate(&form);
        auto* host = form.findChild<QLineEdit*>(QStringLiteral("edt_host"));
        auto* port = form.findChild<QLineEdit*>(QStringLiteral("edt_port"));
        host->setFocus();
        QTest::keyClick(host, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), port);
        QTest::keyClick(port, Qt::Key_Escape); // back one field
        QCOMPARE(QApplication::focusWidget(), host);
        QTest::keyClick(host, Qt::Key_Return);
        // The acknowledgement is queued before the key press because the message box opens and is
        // answered inside keyClick.
        acknowledge();
        QTest::keyClick(port, Qt::Key_Return); // no kind field: Enter on the port saves
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{s("VELTTicari Sunucusu Belirtmelisiniz")});
        // A missing host only brings the message; the form stays open for another try.
        QVERIFY(form.isVisible());
        host->setText(QStringLiteral("sunucu"));
        QTest::keyClick(port, Qt::Key_Return);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        // init() removed the file, so its presence shows that this form wrote it before closing.
        QVERIFY(QFile::exists(path()));

        // The second form is built over the file just written and checks that Esc on the first box
        // closes it instead of stepping back.
        Tsunucugirisfrm second(QStringLiteral("VELTEntegre"), QStringLiteral("5.0.0"), path(), true);
        activate(&second);
        auto* host2 = second.findChild<QLineEdit*>(QStringLiteral("edt_host"));
        host2->setFocus();
        QTest::keyClick(host2, Qt::Key_Escape); // Esc on the host cancels
        QCOMPARE(second.result(), int(QDialog::Rejected));
    }

    // The close confirmation answers the button the clerk is on: Enter on "İptal [ESC]" after
    // a Tab keeps the program open, as Esc does anywhere; Enter elsewhere confirms.
    void closeConfirmationKeys_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("Enter on Tamam") << "btn_tamam" << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("keypad Enter on Tamam") << "btn_tamam" << int(Qt::Key_Enter) << int(QDialog::Accepted);
        QTest::newRow("Enter on İptal") << "btn_iptal" << int(Qt::Key_Return) << int(QDialog::Rejected);
        QTest::newRow("Esc on Tamam") << "btn_tamam" << int(Qt::Key_Escape) << int(QDialog::Rejected);
        QTest::newRow("Esc on İptal") << "btn_iptal" << int(Qt::Key_Escape) << int(QDialog::Rejected);
    }
    void closeConfirmationKeys()
    {
        QFETCH(QString, focused);
        QFETCH(int, key);
        Tkapatonayfrm form;
        activate(&form);
        auto* button = form.findChild<QPushButton*>(focused);
        QVERIFY(button);
        button->setFocus();
        // Checked before the key is sent, so that a button which cannot take the focus does not
        // look like a wrong key answer.
        QCOMPARE(QApplication::focusWidget(), button);
        // A new QDialog already has result 0, which equals Rejected. Setting -1 makes sure the
        // Rejected rows pass only if the key really closed the form.
        form.setResult(-1);
        QTest::keyClick(button, Qt::Key(key));
        QTEST(form.result(), "result");
        QVERIFY(!form.isVisible());
    }

    void loginFormFocusAndRememberTick()
    {
        // A Library of the test's own, so the firms and path set here do not reach the shared one
        // behind library().
        Library lib;
        lib.product = QStringLiteral("VELTEntegre");
        lib.version = QStringLiteral("5.0.0");
        lib.filePath = path();
        // Firm 1 has the years 2010 and 2011, which lets the test tell the newest year from the
        // first in the list.
        lib.firms = FirmList({s("0$1$0$ABC"), s("1$1$7$2010"), s("2$1$8$2011")});
        // The remembered user is looked up in the folder of the parameter file, so the file has to
        // lie beside path().
        QFile remembered(dir_.filePath(QStringLiteral("lkullanici.velt")));
        QVERIFY(remembered.open(QIODevice::WriteOnly));
        remembered.write("<x>\r\nMAC=1\r\nKULLANICI=ali\r\n");
        remembered.close();
        Tmainfrm form(lib);
        // Must come before the form is shown and checked: it fills the lists and the remembered
        // user.
        form.prepare();
        activate(&form);
        auto* user = form.findChild<QLineEdit*>(QStringLiteral("edt_kullanici"));
        auto* remember = form.findChild<QCheckBox*>(QStringLiteral("chk_benihatirla"));
        auto* firm = form.findChild<QComboBox*>(QStringLiteral("cb_firma"));
        auto* year = form.findChild<QComboBox*>(QStringLiteral("cb_yil"));
        QCOMPARE(user->text(), QStringLiteral("ali"));
        QVERIFY(remember->isChecked());
        // The name is already filled in, so the focus starts on the password.
        QCOMPARE(QApplication::focusWidget(), form.findChild<QLineEdit*>(QStringLiteral("edt_parola")));
        QCOMPARE(year->currentText(), QStringLiteral("2011")); // the newest year
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("lbl_urun"))->text(),
                 s("* \"VELTEntegre\" VELTTicari Ürün Ailesi Modülüdür."));
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("lbl_surum"))->text(), s("VELT_LGN.dll Sürüm 5.07[EK]"));
        user->setText(QStringLiteral("ali2"));
        QVERIFY(!remember->isChecked()); // any change unticks it
        user->clear();
        // An empty name cannot be remembered, so the tick is locked and not merely cleared.
        QVERIFY(!remember->isEnabled());
        firm->setFocus();
        QTest::keyClick(firm, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), year);
        QTest::keyClick(year, Qt::Key_Escape);
        // Esc goes back one field at a time and closes the form only from the firm, the first one.
        QCOMPARE(QApplication::focusWidget(), firm);
        QTest::keyClick(firm, Qt::Key_Escape); // Esc on the first field: Kapat
        QCOMPARE(form.result(), int(QDialog::Rejected));
        QVERIFY(!form.accepted());
    }

    void enterInThePasswordIsTamam()
    {
        Library lib;
        lib.filePath = path();
        lib.firms = FirmList({s("1$1$7$2010")});
        Tmainfrm form(lib);
        form.prepare();
        activate(&form);
        ui::DialogSeam::instance().setScripted(true);
        // Emptied so that last() below can only be the message raised by this key press.
        ui::DialogSeam::instance().clear();
        // The name is set here so that the case does not depend on a remembered user left in the
        // folder.
        form.findChild<QLineEdit*>(QStringLiteral("edt_kullanici"))->setText(QStringLiteral("ali"));
        auto* password = form.findChild<QLineEdit*>(QStringLiteral("edt_parola"));
        password->setFocus();
        QTest::keyClick(password, Qt::Key_Return);
        // Tamam ran: with no server connection it says so, and the focus stays on the password.
        QCOMPARE(ui::DialogSeam::instance().last().text, s("Bağlantı Kurulamadı"));
        QCOMPARE(QApplication::focusWidget(), password);
        // Safe for the cases after this one, since init() switches the scripted mode on again.
        ui::DialogSeam::instance().setScripted(false);
    }

    void approvalDialogEnterOnLeave()
    {
        Tyetkiligirisfrm form(QStringLiteral("Onay"));
        activate(&form);
        auto* leave = form.findChild<QWidget*>(QStringLiteral("rb_ayril"));
        leave->setFocus();
        QTest::keyClick(leave, Qt::Key_Return);
        // Leaving also closes the form as accepted, so the result alone does not mean an approval;
        // a caller has to ask approving().
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QVERIFY(!form.approving());

        Tyetkiligirisfrm second(QStringLiteral("Onay"));
        activate(&second);
        auto* authorised = second.findChild<QWidget*>(QStringLiteral("rb_yetkiliyim"));
        auto* user = second.findChild<QLineEdit*>(QStringLiteral("edt_kullanici"));
        auto* password = second.findChild<QLineEdit*>(QStringLiteral("edt_parola"));
        authorised->setFocus();
        QTest::keyClick(authorised, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), user);
        QTest::keyClick(user, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), password);
        // Both boxes are still empty, yet the form accepts: it does not insist on a name or
        // password itself.
        QTest::keyClick(password, Qt::Key_Return);
        QCOMPARE(second.result(), int(QDialog::Accepted));
        QVERIFY(second.approving());
    }

    void centrePickerKeys()
    {
        CentreRights rights;
        // The lines are given out of order on purpose. The grid sorts them to 1, 12, 13, which
        // puts the proposed 13 in row 2 and the user's own 1 in row 0.
        rights.build(1, 2, {QStringLiteral("12|a"), QStringLiteral("1|b"), QStringLiteral("13|c")});
        Tsmsecfrm form(rights, 13);
        activate(&form);
        auto* grid = form.findChild<QTableWidget*>(QStringLiteral("grid_sm"));
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("1"));
        QCOMPARE(grid->currentRow(), 2); // the proposed centre is selected
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(form.choice(), 13);
        // A proposal of -1 means none, and the selection then falls on the user's own centre.
        Tsmsecfrm closed(rights, -1);
        activate(&closed);
        auto* grid2 = closed.findChild<QTableWidget*>(QStringLiteral("grid_sm"));
        QCOMPARE(grid2->currentRow(), 0); // the user's own centre
        grid2->setFocus();
        QTest::keyClick(grid2, Qt::Key_Escape);
        QCOMPARE(closed.result(), int(QDialog::Rejected));
        // pickCentre goes through the seam, and with an empty queue the dialog counts as closed.
        // The answer is -1, the same value that stands for no centre.
        QCOMPARE(pickCentre(rights, -1), -1); // no answer: closed
        // Result 2 is the button for the own centre, so the answer is 1 although 13 was proposed.
        ui::DialogSeam::instance().queueResult(2);
        QCOMPARE(pickCentre(rights, 13), 1); // "Kendi Sorumluluk Merkezim"
    }

    // Enter on a button the clerk moved to with Tab presses that button, not "Seç": the own
    // centre is his own, and "Kapat" writes no record.
    void centrePickerEnterOnAFocusedButton_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("choice");
        // Centre 13 is proposed and the user's own is 1, so the choice shows which of the two
        // accepting buttons was pressed.
        QTest::newRow("Seç") << "btn_sec" << int(QDialog::Accepted) << 13;
        QTest::newRow("Kendi Sorumluluk Merkezim") << "btn_kendi" << int(QDialog::Accepted) << 1;
        QTest::newRow("Kapat") << "btn_kapat" << int(QDialog::Rejected) << -1;
    }
    void centrePickerEnterOnAFocusedButton()
    {
        QFETCH(QString, focused);
        CentreRights rights;
        rights.build(1, 2, {QStringLiteral("12|a"), QStringLiteral("1|b"), QStringLiteral("13|c")});
        Tsmsecfrm form(rights, 13);
        activate(&form);
        auto* button = form.findChild<QPushButton*>(focused);
        QVERIFY(button);
        button->setFocus();
        // The starting result 0 would pass for Rejected, so it is replaced before the key is sent.
        form.setResult(-1);
        QTest::keyClick(button, Qt::Key_Return);
        QTEST(form.result(), "result");
        // The choice has a meaning only after an accepted form; the -1 in the Kapat row is
        // therefore not compared.
        if (form.result() == QDialog::Accepted)
            QTEST(form.choice(), "choice");
    }

    void connectionChoiceEnterOnAFocusedCancel()
    {
        // The file already holds a connection kind, so Enter could confirm a ready choice if the
        // form ignored which button has the focus.
        writeParameterFile(path(), QStringLiteral("h"), 5614, {QStringLiteral("BAGLANTISEKLI=1")});
        ConnectionFile file;
        QCOMPARE(file.read(path()), ConnectionFile::ReadResult::Ok);
        Tsunucusorfrm form(file, path());
        activate(&form);
        auto* cancel = form.findChild<QPushButton*>(QStringLiteral("btn_iptal"));
        cancel->setFocus();
        QTest::keyClick(cancel, Qt::Key_Return);
        QCOMPARE(form.result(), int(QDialog::Rejected));
        // The answer is checked besides the dialog result because callers receive the choice,
        // which must say Cancelled on its own.
        QCOMPARE(form.choice().answer, ServerChoice::Cancelled);
    }

    // The wait window shown while the modal login form waits for the server belongs to that form,
    // so a window manager keeps it above the form; a second text keeps it there. It never takes
    // the keyboard, which would be with no window once it closes.
    void waitWindowStandsOverTheModalForm()
    {
        Library lib;
        lib.filePath = path();
        lib.firms = FirmList({s("1$1$7$2010")});
        Tmainfrm form(lib);
        form.prepare();
        // show() does not make a form modal, so this has to be set before activate().
        form.setWindowModality(Qt::ApplicationModal); // as its modal run shows it
        activate(&form);
        QCOMPARE(QApplication::activeModalWidget(), &form);
        // One instance serves the whole program. The case has to close it at the end, or it would
        // still be visible in the next.
        Tbeklemefrm& wait = Tbeklemefrm::instance();
        // The second round changes the text while the window is already up, which must not lose
        // its place or its parent.
        for (const char* text : {"Sunucuya Bağlanılıyor", "Sunucu Doğrulanıyor"}) {
            wait.goster(s(text));
            // On the screen when it returns: the caller's blocking call lets nothing paint it later.
            QVERIFY(wait.windowHandle()->isExposed());
            // Stacking can only be seen where a window manager runs. Elsewhere the transient
            // parent checked below is the evidence that the window belongs to the form.
            if (testsupport::underWindowManager())
                QTRY_VERIFY(testsupport::standsAbove(wait, form));
            QCOMPARE(wait.windowHandle()->transientParent(), form.windowHandle());
            if (testsupport::underWindowManager()) { // the offscreen platform activates every shown window
                QTest::qWait(100);                     // the window manager's focus change has come by now
                QCOMPARE(QApplication::activeWindow(), &form); // the form keeps the keys
            }
        }
        QVERIFY(wait.grab().save(testsupport::screenshotDir(QStringLiteral("lgn_screenshots"))
                                 + QStringLiteral("/beklemefrm.png")));
        wait.kapat();
        QVERIFY(!wait.isVisible());
        form.hide();
    }

    // The wait window shows while the call runs and is gone after it, whether the call returns
    // or throws; a thrown exception reaches the caller unchanged.
    void waitWindowClosesWhenItsCallThrows()
    {
        Tbeklemefrm& wait = Tbeklemefrm::instance();
        bool shownDuringCall = false;
        // The value returned by the call, here 12, must come back through whileWaiting.
        QCOMPARE(whileWaiting(s("Sunucu Doğrulanıyor"), [&] {
                     shownDuringCall = wait.isVisible();
                     return 12;
                 }),
                 12);
        QVERIFY(shownDuringCall);
        QVERIFY(!wait.isVisible());
        // Cleared, since the first call left it true and the check after the second would pass
        // without it.
        shownDuringCall = false;
        QString caught;
        try {
            // The return type is written out because a lambda that only throws would be taken to
            // return void.
            whileWaiting(s("Sunucuya Bağlanılıyor"), [&]() -> int {
                shownDuringCall = wait.isVisible() && wait.text() == s("Sunucuya Bağlanılıyor");
                throw std::runtime_error("bağlantı koptu");
            });
        } catch (const std::runtime_error& e) {
            caught = QString::fromUtf8(e.what());
        }
        // Shows that the exception came from inside the call, with the window up and carrying this
        // text, and not from before it.
        QVERIFY(shownDuringCall);
        QCOMPARE(caught, s("bağlantı koptu"));
        QVERIFY(!wait.isVisible());
    }

    void messageBoxLayout()
    {
        Tmesajkutusufrm box(QStringLiteral("Sunucuya Erişilemiyor"));
        QCOMPARE(box.windowTitle(), QStringLiteral("VELT"));
        const QList<QLabel*> labels = box.findChildren<QLabel*>();
        // The layout is read by position: the icon is the first label and the text the second. The
        // two-line case below relies on the same order, so a further label in the box would upset
        // both.
        QCOMPARE(labels.size(), 2);
        QLabel* icon = labels.at(0);
        QLabel* text = labels.at(1);
        QCOMPARE(icon->x(), 35);
        QCOMPARE(text->x(), 75);
        // The text starts at 75, so a width of text plus 120 leaves 45 to its right. The box grows
        // with its text.
        QCOMPARE(box.width(), text->width() + 120);
        QVERIFY(box.windowFlags().testFlag(Qt::FramelessWindowHint));
    }

    // The failure's detail on a second line: the box grows, the button stays under the text.
    void twoLineMessageBox()
    {
        Tmesajkutusufrm box(QString::fromUtf8("Sunucuya Erişilemiyor\nConnection refused (adres: 127.0.0.1:7391; "
                                              "ayar: lbaglanti.velt HOST=/PORT=)"));
        box.show();
        // Positions and sizes are read only once the window is on the screen and its layout has
        // settled.
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QLabel* text = box.findChildren<QLabel*>().at(1);
        const auto* ok = box.findChild<QPushButton*>(QStringLiteral("btn_tamam"));
        // Two pixels of slack are allowed: with a line height of 16 the text must be taller than
        // 30, which a single line cannot reach.
        QVERIFY(text->height() > 2 * text->fontMetrics().height() - 2);
        // bottom() is the last pixel row inside the rectangle, so a smaller value than the
        // button's y means the two do not overlap. The next check keeps the button inside the box
        // in the same way.
        QVERIFY(text->geometry().bottom() < ok->y());
        QVERIFY(ok->geometry().bottom() < box.height());
        QVERIFY(box.grab().save(testsupport::screenshotDir(QStringLiteral("lgn_screenshots"))
                                + QStringLiteral("/mesajkutusufrm_ayrinti.png")));
    }
};

// The forms need a full QApplication, which this macro creates in a program that uses the widgets
// module.
QTEST_MAIN(TstLgnDialogs)
#include "tst_lgn_dialogs.moc"
