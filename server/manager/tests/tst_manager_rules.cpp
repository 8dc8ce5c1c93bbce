// The access rules against the real VELTServerSV: rules added in the window saved and read back,
// the cell styles, the dialog's refusals in their order, the delete, and the load's name lookups
// counted from a listener that plays the service.
#include "manager_fixture.h"

#include "erisimyetkifrm.h"
#include "erisimyetkikuralfrm.h"
#include "mainfrm.h"
#include "manager_form.h"
#include "manager_settings.h"
#include "protocol_client.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

using namespace manager;
using namespace fixture;

namespace {
// Six pairs joined by ":" come to exactly 17 characters, the longest address the dialog accepts.
// It holds digits only, so letter case plays no part in the tests that use it.
const QString kMac = QStringLiteral("00:11:22:33:44:55");
}

// One service process and one signed-in manager window serve the whole run; the firm and the user
// are created once, while the rule list is emptied before each test. A test may therefore rely on
// firm_ and user_ but never on rules left by another test, and anything it breaks in the service's
// folder has to be put back before it ends.
class TstManagerRules : public QObject {
    Q_OBJECT
    ServerProcess server_;
    // Declared after server_, so it is destroyed first: members go in reverse order, and the
    // window is gone before the process it talks to.
    std::unique_ptr<Tmainfrm> main_;
    // Guarded pointers, because a window whose load fails deletes itself; its entry then turns
    // null and cleanup() deletes nothing for it.
    QList<QPointer<QWidget>> windows_;
    int firm_ = 0;
    int user_ = 0;

    QString send(const QString& command) { return main_->komutGonder(command); }
    // Gives null when the load fails, so callers check the result before using it. The window is
    // listed before listeAc() runs, which leaves cleanup() responsible for it whatever the load
    // answers.
    Terisimyetkifrm* openList()
    {
        auto* w = new Terisimyetkifrm;
        windows_ << w;
        return w->listeAc() ? w : nullptr;
    }
    // Goes from field name to column definition to model column, so the checks hold when grid
    // columns are reordered. The role picks what is compared: the text shown, the font or the
    // colour.
    QVariant cell(Terisimyetkifrm* w, int row, const char* field, int role)
    {
        auto* model = static_cast<grid::GridModel*>(w->DBGrid1->model());
        return model->data(model->index(row, model->modelColumnOf(model->defColumnOfField(QLatin1String(field)))), role);
    }

private slots:
    // An ID of -1 asks the service for a new record, and its reply is the ID given. toInt() turns
    // a reply that is no number into 0, so the comparisons below also catch a refused command.
    void initTestCase()
    {
        main_ = adminTray(server_);
        QVERIFY(main_);
        firm_ = send(QStringLiteral("FIRMAYAZ|-1|1|srv|acme|||1|A|Acme|2026|0|0000|0|")).toInt();
        QVERIFY(firm_ > 0);
        user_ = send(QStringLiteral("KULLANICIYAZ|-1|ali|p|Ali Veli|1|0|0|")).toInt();
        QVERIFY(user_ > 1);
    }
    // A write command with nothing after its "$" stores an empty rule list, which is why a window
    // opened at the start of a test shows 0 records. The firm and the user are left in place.
    void init()
    {
        reset();
        send(QStringLiteral("YETKILISTESIYAZ$"));
    }
    // Qt Test calls this after a failed test too, so windows do not pile up when a check returns
    // early.
    void cleanup()
    {
        for (const QPointer<QWidget>& w : windows_)
            delete w.data();
        windows_.clear();
    }

    // Follows two rules through the whole circle: dialog to row, row to command text, text to
    // service, and back into a second window. The two are chosen as opposites, so that every field
    // is seen with both its general and its particular value.
    void ruleAddedSavedAndReloaded()
    {
        Terisimyetkifrm* list = openList();
        QVERIFY(list);
        QCOMPARE(list->windowTitle(), QStringLiteral("Erişim Yetkileri"));
        QCOMPARE(list->table.recordCount(), 0);
        Terisimyetkikuralfrm macRule(list);
        // "-1" means "all" for the user, the IP and the MAC. The last two arguments are the action
        // and the state: true, true is saved as "0|1" (allow, active), and false, false further
        // down as "1|0" (block, passive).
        macRule.hazirla(firm_, -1, QStringLiteral("-1"), kMac, true, true);
        QCOMPARE(macRule.e_firma->text(), QStringLiteral("Acme (2026)"));
        QVERIFY(macRule.rb_tumkullanici->isChecked() && macRule.rb_tumip->isChecked() && macRule.rb_mac->isChecked());
        QVERIFY(macRule.pnl_kullanici->isHidden() && macRule.pnl_ip->isHidden() && !macRule.pnl_mac->isHidden());
        // Row -1 appends a new row. The values are read straight from the dialog's widgets, so it
        // need not be shown or accepted first.
        list->satirYaz(-1, macRule);
        Terisimyetkikuralfrm anyIp(list);
        anyIp.hazirla(firm_, user_, QStringLiteral("0.0.0.0"), QStringLiteral("-1"), false, false);
        QCOMPARE(anyIp.e_kullanici->text(), QStringLiteral("Ali Veli"));
        screenshot(&anyIp, QStringLiteral("erisimyetkikuralfrm"));
        list->satirYaz(-1, anyIp);
        // Numbers the rows by their position, which gives the second rule the ID 2 checked below.
        list->siraNoYaz();
        QCOMPARE(list->table.recordCount(), 2);
        // A row written from the dialog carries the dialog's firm text, period included. The same
        // rule loaded from the service shows plain "Acme", as the reloaded window proves further
        // on.
        QCOMPARE(cell(list, 0, "FIRMAISIM", Qt::DisplayRole).toString(), QStringLiteral("Acme (2026)"));
        QCOMPARE(cell(list, 1, "ID", Qt::DisplayRole).toString(), QStringLiteral("2"));
        screenshot(list, QStringLiteral("erisimyetkifrm"));

        const QString rules = QStringLiteral("VELTSERVERYETKI|1|%1|-1||%2|0|1|$VELTSERVERYETKI|2|%1|%3|0.0.0.0||1|0|$")
                                  .arg(firm_).arg(kMac).arg(user_);
        QCOMPARE(list->yetkiListesiMetni(), QStringLiteral("YETKILISTESIYAZ$") + rules);
        // The key is sent to the grid, where the focus normally is, so the shortcut is tested
        // along with the save it starts.
        QTest::keyClick(list->DBGrid1, Qt::Key_F5);
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Yetki Listesi Güncellendi")});
        QCOMPARE(send(QStringLiteral("YETKILISTESIVER")), rules);

        // Opened after the save, so everything in this window was parsed from the service's text
        // and nothing comes from the dialogs above.
        Terisimyetkifrm* reloaded = openList();
        QVERIFY(reloaded);
        QCOMPARE(cell(reloaded, 0, "FIRMAISIM", Qt::DisplayRole).toString(), QStringLiteral("Acme"));
        QCOMPARE(cell(reloaded, 0, "KULLANICIISIM", Qt::DisplayRole).toString(), QStringLiteral("<Tümü>"));
        // "All" is set apart by style as well as by text: grey italics here, whereas the named
        // user in the second row must not be italic.
        QVERIFY(cell(reloaded, 0, "KULLANICIISIM", Qt::FontRole).value<QFont>().italic());
        QCOMPARE(cell(reloaded, 0, "KULLANICIISIM", Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
        QCOMPARE(cell(reloaded, 0, "IPA", Qt::DisplayRole).toString(), QStringLiteral("<Tümü>"));
        QCOMPARE(cell(reloaded, 0, "ISLEMA", Qt::ForegroundRole).value<QColor>(), QColor(Qt::darkGreen));
        QCOMPARE(cell(reloaded, 1, "KULLANICIISIM", Qt::DisplayRole).toString(), QStringLiteral("Ali Veli"));
        QVERIFY(!cell(reloaded, 1, "KULLANICIISIM", Qt::FontRole).value<QFont>().italic());
        QCOMPARE(cell(reloaded, 1, "IPA", Qt::DisplayRole).toString(), QStringLiteral("0.0.0.0"));
        QCOMPARE(cell(reloaded, 1, "ISLEMA", Qt::DisplayRole).toString(), QStringLiteral("Engelle"));
        QCOMPARE(cell(reloaded, 1, "ISLEMA", Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        QVERIFY(cell(reloaded, 1, "ID", Qt::FontRole).value<QFont>().bold());
        QCOMPARE(cell(reloaded, 1, "AKTIFA", Qt::DisplayRole).toString(), QStringLiteral("Pasif"));
        screenshot(reloaded, QStringLiteral("erisimyetkifrm_yuklu"));

        reset(); // deleting both rows and saving the empty table leaves the service without rules
        // No row is selected between the two rounds: after the first delete the remaining rule has
        // to become the current one, or the second round would find nothing to delete.
        for (int i = 0; i < 2; ++i) {
            answer(kEvet);
            reloaded->kuralSilClick();
        }
        QCOMPARE(shownTexts(QStringLiteral("onay")).value(0), QStringLiteral("Kural Silinecek. Onaylıyor musunuz?"));
        QCOMPARE(reloaded->yetkiListesiMetni(), QStringLiteral("YETKILISTESIYAZ$"));
        reloaded->kaydetClick();
        QCOMPARE(send(QStringLiteral("YETKILISTESIVER")), QString());
    }

    // A rule file the service could not write answered an empty line, and the window still said
    // "Yetki Listesi Güncellendi" while the service kept no rule.
    void failedSaveIsNotReportedDone()
    {
        Terisimyetkifrm* list = openList();
        QVERIFY(list);
        Terisimyetkikuralfrm rule(list);
        // This IP rule is allowed and active, and its empty MAC field shows up as "||" in the text
        // compared at the end.
        rule.hazirla(firm_, user_, QStringLiteral("192.168.1.0"), QStringLiteral("-1"), true, true);
        list->satirYaz(-1, rule);
        list->siraNoYaz();
        // The file exists at this point because init() has just had the service write its empty
        // list, so a failing remove() means the path is wrong.
        const QString file = QDir(server_.folder()).filePath(QStringLiteral("Yetki.VELTSYS"));
        QVERIFY(QFile::remove(file));
        // The inner folder keeps the outer one from being empty, so it cannot be cleared away by a
        // plain folder delete; the write has to fail.
        QVERIFY(QDir().mkpath(file + QStringLiteral("/engel"))); // a folder in the file's place
        QTest::keyClick(list->DBGrid1, Qt::Key_F5);
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{QStringLiteral("Yetki Listesi Güncellenemedi!")});
        QVERIFY(shownTexts(QStringLiteral("bilgi")).isEmpty());
        QCOMPARE(list->table.recordCount(), 1); // kept for another try

        // The folder must go before the second try, and also for the tests that follow, which save
        // through the same service.
        QVERIFY(QDir(file).removeRecursively());
        reset();
        QTest::keyClick(list->DBGrid1, Qt::Key_F5);
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Yetki Listesi Güncellendi")});
        QCOMPARE(send(QStringLiteral("YETKILISTESIVER")),
                 QStringLiteral("VELTSERVERYETKI|1|%1|%2|192.168.1.0||0|1|$").arg(firm_).arg(user_));
    }

    // Each round presses "Tamam", expects the first thing still missing, then supplies it: the
    // firm after round 0, the user after round 1. Round 2 complains of the MAC; the else branch
    // then only shows the same user again, and the address is filled in after the loop.
    void dialogRefusesInOrder()
    {
        Terisimyetkikuralfrm dialog;
        dialog.hazirla(-1, -1, QStringLiteral("-1"), QStringLiteral("-1"), true, true);
        // Choosing "one user" and "this MAC" without giving either makes both required; left on
        // "all" they would not be asked for.
        dialog.rb_kullanici->setChecked(true);
        dialog.rb_mac->setChecked(true);
        const QStringList expected{QStringLiteral("Firma Seçmelisiniz"), QStringLiteral("Kullanıcı Seçmelisiniz"),
                                   QStringLiteral("MAC Adresi Belirtmelisiniz")};
        for (int step = 0; step < 3; ++step) {
            reset();
            dialog.btn_tamam->click();
            QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{expected.at(step)});
            // A result of 0 means the dialog was not accepted, so a refusal must show its message
            // and also leave the dialog open for correction.
            QCOMPARE(dialog.result(), 0);
            if (step == 0)
                dialog.firmaGoster(firm_);
            else
                dialog.kullaniciGoster(user_);
        }
        reset();
        dialog.e_mac->setText(kMac);
        dialog.btn_tamam->click();
        QVERIFY(shownKinds().isEmpty());
        QCOMPARE(dialog.result(), kAccept);
        QCOMPARE(dialog.macText(), kMac);
        // The IP choice was never moved off "all", and the dialog reports that as "-1", the same
        // value hazirla() takes.
        QCOMPARE(dialog.ipText(), QStringLiteral("-1"));
    }

    // A stored address longer than the box's 17 characters shows whole and is refused on
    // "Tamam" with the field's limit, where the box cut it and the list stored the cut one.
    void longMacShownWholeAndRefused()
    {
        // 17 characters plus ":66" make 20, three over the limit.
        const QString stored = kMac + QStringLiteral(":66");
        Terisimyetkikuralfrm dialog;
        dialog.hazirla(firm_, -1, QStringLiteral("-1"), stored, true, true);
        // A QLineEdit with a maximum length cuts text given to setText(), so the limit has to be
        // checked on "Tamam" instead of being set on the box.
        QCOMPARE(dialog.e_mac->text(), stored);
        reset();
        dialog.btn_tamam->click();
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{QStringLiteral("MAC ID en fazla 17 karakter olabilir")});
        QCOMPARE(dialog.result(), 0);
        dialog.e_mac->setText(kMac);
        reset();
        dialog.btn_tamam->click();
        QVERIFY(shownKinds().isEmpty());
        QCOMPARE(dialog.macText(), kMac);
    }

    // Covers the three row commands when there is nothing to work on: an add that is refused, then
    // a change and a delete on an empty list.
    void addWithoutFirmAndChangeOnEmpty()
    {
        Terisimyetkifrm* list = openList();
        QVERIFY(list);
        reset();
        // Answers are queued before the click, since the click opens the dialog and comes back
        // only once it has been dealt with.
        answer(kAccept); // "Tamam" with no firm: refused, the dialog not accepted
        list->kuralEkleClick();
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{QStringLiteral("Firma Seçmelisiniz")});
        QCOMPARE(list->table.recordCount(), 0);
        reset();
        list->kuralDuzeltClick();
        list->kuralSilClick();
        // Change and delete give the same message, hence a list of two equal texts, one from each
        // click.
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList(2, QStringLiteral("Giriş Seçilmedi ya da Liste Boş")));
        // The menu is prepared without being popped up; an action's visible flag is its own
        // property, so it can be read while the menu is closed.
        list->menuHazirla();
        QVERIFY(!list->mi_duzelt->isVisible() && !list->mi_sil->isVisible() && !list->mi_ayrac->isVisible());
        QCOMPARE(list->PopupMenu1->defaultAction(), list->mi_duzelt);
    }

    // Changing a rule must replace its row and not append one, since the position decides the
    // number it is saved with.
    void changedRuleKeepsItsPlace()
    {
        // The stored IDs 7 and 9 are deliberately not in sequence: loading numbers the rows 1 and
        // 2, and the text built at the end carries the new numbers.
        send(QStringLiteral("YETKILISTESIYAZ$VELTSERVERYETKI|7|%1|-1|||1|1|$VELTSERVERYETKI|9|%1|%2|||0|1|$").arg(firm_).arg(user_));
        Terisimyetkifrm* list = openList();
        QVERIFY(list);
        QCOMPARE(cell(list, 1, "ID", Qt::DisplayRole).toString(), QStringLiteral("2"));
        list->DBGrid1->setCurrentSourceRow(0);
        reset();
        // The map sets widgets by name before the dialog is accepted. Only the first IP box gets a
        // value; the other three stay at 0, which gives 10.0.0.0. Index 0 of the action box is
        // "İzin Ver", so the rule's action goes from 1 to 0.
        answer(kAccept, QVariantMap{{QStringLiteral("rb_ip"), true}, {QStringLiteral("se_ip1"), 10}, {QStringLiteral("cb_islem"), 0}});
        list->kuralDuzeltClick();
        QCOMPARE(list->table.recordCount(), 2);
        QCOMPARE(cell(list, 0, "IPA", Qt::DisplayRole).toString(), QStringLiteral("10.0.0.0"));
        QCOMPARE(cell(list, 0, "ISLEMA", Qt::DisplayRole).toString(), QStringLiteral("İzin Ver"));
        QCOMPARE(cell(list, 0, "FIRMAISIM", Qt::DisplayRole).toString(), QStringLiteral("Acme (2026)"));
        QCOMPARE(list->yetkiListesiMetni(),
                 QStringLiteral("YETKILISTESIYAZ$VELTSERVERYETKI|1|%1|-1|10.0.0.0||0|1|$VELTSERVERYETKI|2|%1|%2|||0|1|$")
                     .arg(firm_).arg(user_));
    }

    // A stored pattern that matches no address loaded into the four boxes as a range: opened and
    // closed with "Tamam", the rule came back matching every address of that range.
    void unmatchedIpIsNotWidenedUnasked_data()
    {
        // Each row pairs a stored pattern with what the number boxes make of it: missing octets
        // become 0, 300 is held at the box's maximum of 255, "010" is read as the number 10, and a
        // fifth octet is dropped.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("boxes");
        QTest::newRow("two octets") << QStringLiteral("192.168") << QStringLiteral("192.168.0.0");
        QTest::newRow("octet above 255") << QStringLiteral("10.300.1.0") << QStringLiteral("10.255.1.0");
        QTest::newRow("leading zero") << QStringLiteral("010.0.0.0") << QStringLiteral("10.0.0.0");
        QTest::newRow("five octets") << QStringLiteral("10.1.2.3.4") << QStringLiteral("10.1.2.3");
    }
    // The same stored rule is opened twice, answered first "Hayır" and then "Evet"; after that two
    // dialogs without a list show when the question must not appear.
    void unmatchedIpIsNotWidenedUnasked()
    {
        QFETCH(QString, stored);
        QFETCH(QString, boxes);
        const QString rule = QStringLiteral("VELTSERVERYETKI|1|%1|-1|%2||1|1|$").arg(firm_).arg(stored);
        // The service takes the pattern as it is, so such a rule can really be met when a list is
        // loaded.
        QCOMPARE(send(QStringLiteral("YETKILISTESIYAZ$") + rule), QStringLiteral("1"));
        Terisimyetkifrm* list = openList();
        QVERIFY(list);
        const QString question = QStringLiteral("Kayıtlı IP kuralı (%1) hiçbir IP adresine uymuyor; %2 olarak "
                                                "kaydedilirse bu aralıktaki adreslere uygulanacak. Onaylıyor musunuz?")
                                     .arg(stored, boxes);
        reset();
        answer(kAccept, QVariantMap{{QStringLiteral("cb_aktif"), 1}}); // only "Pasif" changed
        // Used up second: the question rises out of the dialog's "Tamam", so its answer has to be
        // queued behind the dialog's own.
        answer(kHayir);
        list->kuralDuzeltClick();
        QCOMPARE(shownTexts(QStringLiteral("onay")), QStringList{question});
        // "Hayır" drops the whole edit. The "Pasif" choice is lost with it, and the row still
        // gives the stored pattern and an active state.
        QCOMPARE(list->yetkiListesiMetni(), QStringLiteral("YETKILISTESIYAZ$") + rule);

        reset();
        answer(kAccept);
        answer(kEvet);
        list->kuralDuzeltClick();
        QCOMPARE(shownTexts(QStringLiteral("onay")), QStringList{question});
        QCOMPARE(cell(list, 0, "IPA", Qt::DisplayRole).toString(), boxes);

        Terisimyetkikuralfrm typed; // boxes the administrator typed anew are taken without a question
        typed.hazirla(firm_, -1, stored, QStringLiteral("-1"), true, true);
        typed.se_ip[3]->setValue(7);
        reset();
        typed.btn_tamam->click();
        QVERIFY(shownKinds().isEmpty());
        QCOMPARE(typed.result(), kAccept);
        QCOMPARE(typed.ipText(), boxes.section(u'.', 0, 2) + QStringLiteral(".7"));

        Terisimyetkikuralfrm plain; // a pattern as the service writes it asks nothing
        plain.hazirla(firm_, -1, boxes, QStringLiteral("-1"), true, true);
        reset();
        plain.btn_tamam->click();
        QVERIFY(shownKinds().isEmpty());
        QCOMPARE(plain.result(), kAccept);
    }

    // "Kuralı Düzelt" on a rule whose firm or user was deleted kept the ID, and "Tamam" stored a
    // rule for a record that no longer exists (and for the next one given that ID).
    void deletedFirmOrUserIsNotKept_data()
    {
        QTest::addColumn<bool>("firmDeleted");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("firm") << true
                              << QStringList{QStringLiteral("Firma Bilgilerine Ulaşılamıyor"), QStringLiteral("Firma Seçmelisiniz")};
        QTest::newRow("user") << false
                              << QStringList{QStringLiteral("Kullanıcı Bilgilerine Ulaşılamıyor"),
                                             QStringLiteral("Kullanıcı Seçmelisiniz")};
    }
    // Works on a firm or user made for this test alone, because deleting firm_ or user_ would
    // spoil the tests that follow.
    void deletedFirmOrUserIsNotKept()
    {
        QFETCH(bool, firmDeleted);
        const int gone = firmDeleted ? send(QStringLiteral("FIRMAYAZ|-1|2|srv|eski|||1|E|Eski Çağ|2025|0|0000|0|")).toInt()
                                     : send(QStringLiteral("KULLANICIYAZ|-1|ayse|p|Ayşe|1|0|0|")).toInt();
        QVERIFY(gone > 0);
        // In the firm case the rule is for all users (-1), in the user case for the shared firm,
        // so only one of the two lookups can fail.
        const int firm = firmDeleted ? gone : firm_;
        const int user = firmDeleted ? -1 : gone;
        const QString rule = QStringLiteral("VELTSERVERYETKI|1|%1|%2|||1|1|$").arg(firm).arg(user);
        QCOMPARE(send(QStringLiteral("YETKILISTESIYAZ$") + rule), QStringLiteral("1"));
        Terisimyetkifrm* list = openList();
        QVERIFY(list);
        // Deleted only after the list has loaded: the row is read while the record still exists,
        // and the dialog is the first to meet the missing one. The service answers a delete with
        // the ID deleted.
        QCOMPARE(send((firmDeleted ? QStringLiteral("FIRMASIL|") : QStringLiteral("KULLANICISIL|")) + QString::number(gone)),
                 QString::number(gone));
        reset();
        answer(0);       // the lookup's message, shown as the dialog fills
        answer(kAccept); // then "Tamam"
        list->kuralDuzeltClick();
        QFETCH(QStringList, messages);
        // Two messages in this order: the failed lookup while the dialog fills, then the refusal
        // on "Tamam", which shows that the unknown ID was let go and not kept behind an empty box.
        QCOMPARE(shownTexts(QStringLiteral("hata")), messages);
        QCOMPARE(list->yetkiListesiMetni(), QStringLiteral("YETKILISTESIYAZ$") + rule); // the row as it was

        Terisimyetkikuralfrm dialog; // a firm and user the service knows are taken again
        dialog.hazirla(firm, user, QStringLiteral("-1"), QStringLiteral("-1"), true, true);
        // Drops the lookup message that hazirla() has just caused, so the check below sees only
        // what comes after the new choice.
        reset();
        dialog.firmaGoster(firm_);
        dialog.kullaniciGoster(user_);
        dialog.btn_tamam->click();
        QVERIFY(shownTexts(QStringLiteral("hata")).isEmpty());
        QCOMPARE(dialog.result(), kAccept);
        QCOMPARE(dialog.firmId(), firm_);
        QCOMPARE(dialog.e_firma->text(), QStringLiteral("Acme (2026)"));
    }

    // Three rules of one firm and user: each name asked once.
    void namesAskedOncePerLoad()
    {
        // Only the rule number varies; firm 4 and user 9 are the same in all three.
        const QString rule = QStringLiteral("VELTSERVERYETKI|%1|4|9|||0|1|$");
        // The replies are handed out in the order of the requests, so the rule list has to come
        // before the firm and the user. A repeated lookup would upset that order as well as the
        // count.
        FakeListener listener(kServiceGreeting,
                              serviceReplies({rule.arg(1) + rule.arg(2) + rule.arg(3), QStringLiteral("4|1|s|d|u|p|1|K|Firma|2026|0|0000|0|"),
                                              QStringLiteral("9|veli|p|Veli|1|0|0|")}));
        std::unique_ptr<Tmainfrm> fake = trayFor(listener.port());
        // Queued before the window opens, since the load cannot go on until the login has been
        // answered.
        answer(kAccept, kAdminLogin);
        Terisimyetkifrm* list = openList();
        QVERIFY(list);
        QCOMPARE(list->table.recordCount(), 3);
        QCOMPARE(cell(list, 2, "FIRMAISIM", Qt::DisplayRole).toString(), QStringLiteral("Firma"));
        QCOMPARE(cell(list, 2, "KULLANICIISIM", Qt::DisplayRole).toString(), QStringLiteral("Veli"));
        const QStringList requests = listener.requests();
        // Three requests lead up to the names and two fetch them. Asking per row would take 3 x 2
        // = 6 lookups, 9 requests in all.
        QCOMPARE(requests.size(), 5);
        QVERIFY(requests.at(3).startsWith(QStringLiteral("VELTSERVER#FIRMAVER|4#")));
        QVERIFY(requests.at(4).startsWith(QStringLiteral("VELTSERVER#KULLANICIVER|9#")));
    }

    // The rows, each a greeting with the message it must lead to, come from the fixture; the
    // argument is the text specific to this service.
    void failedLoadFreesTheWindow_data() { channelCodeRows(QStringLiteral("Service Tanınmıyor")); }
    void failedLoadFreesTheWindow()
    {
        QFETCH(QByteArray, greeting);
        const TrayOver over = trayGreeting(greeting, 1);
        // Kept out of windows_ on purpose: the point is that the window frees itself, and the
        // guarded pointer shows when it has.
        QPointer<Terisimyetkifrm> list = new Terisimyetkifrm;
        QVERIFY(!list->listeAc());
        QFETCH(QString, message);
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{message});
        // Waits with the event loop running, so a deletion put off until control returns to the
        // loop is seen too.
        QTRY_VERIFY(list.isNull());
    }

    // The login library sends its address as capital pairs joined by ":". A refusing rule typed
    // as system tools print addresses (small letters, or "-" between the pairs) was stored as
    // typed, never matched, and let the computer in.
    void macRuleTypedAsToolsPrintItRefuses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("small letters") << QStringLiteral("aa:bb:cc:dd:ee:0f");
        QTest::newRow("dashes") << QStringLiteral("AA-BB-CC-DD-EE-0F");
        QTest::newRow("mixed") << QStringLiteral("aA-bb:Cc-dd:ee-0F");
    }
    // Goes past the stored text to the effect: after the save a client logs in to the real
    // service, once with the blocked address and once with another.
    void macRuleTypedAsToolsPrintItRefuses()
    {
        const QString sent = QStringLiteral("AA:BB:CC:DD:EE:0F");
        Terisimyetkifrm* list = openList();
        QVERIFY(list);
        Terisimyetkikuralfrm rule(list);
        rule.hazirla(firm_, -1, QStringLiteral("-1"), QStringLiteral("-1"), false, true);
        // hazirla() was given "-1" and so chose "all"; the MAC choice has to be made by hand
        // before an address counts.
        rule.rb_mac->setChecked(true);
        QFETCH(QString, typed);
        // Typed key by key, not set, so the box's own input filter must let small letters and "-"
        // through.
        QTest::keyClicks(rule.e_mac, typed);
        reset();
        rule.btn_tamam->click();
        QVERIFY(shownKinds().isEmpty());
        QCOMPARE(rule.result(), kAccept);
        list->satirYaz(-1, rule);
        // Whatever was typed, the row already holds the sent form: "AA-BB-CC-DD-EE-0F" becomes
        // "AA:BB:CC:DD:EE:0F" before the save.
        QCOMPARE(cell(list, 0, "MACA", Qt::DisplayRole).toString(), sent);
        QTest::keyClick(list->DBGrid1, Qt::Key_F5);
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Yetki Listesi Güncellendi")});
        QCOMPARE(send(QStringLiteral("YETKILISTESIVER")), QStringLiteral("VELTSERVERYETKI|1|%1|-1||%2|1|1|$").arg(firm_).arg(sent));

        testing::ProtocolClient client;
        QVERIFY(client.connectTo(server_.clientPort()));
        // The service speaks first; its greeting has to be taken off the connection before the
        // login, or the next read would return it as the answer.
        QVERIFY(client.readPlain().startsWith(QStringLiteral("W0|")));
        client.send(QStringLiteral("LOGIN$%1$ali$p$%2$").arg(firm_).arg(sent));
        // The refusal is T5 followed by the address it concerns.
        QCOMPARE(client.read(), QStringLiteral("T5$") + sent + u'$');
        // The counter-check: same firm, user and password with another address get T0, so the
        // refusal above was due to the rule and not to the account.
        client.send(QStringLiteral("LOGIN$%1$ali$p$00:11:22:33:44:55$").arg(firm_));
        QCOMPARE(client.read(), QStringLiteral("T0"));
    }

    // An address that no computer sends is refused with the form the note asks for.
    void macRuleOfAnotherFormRefused()
    {
        Terisimyetkikuralfrm rule;
        rule.hazirla(firm_, -1, QStringLiteral("-1"), QStringLiteral("-1"), false, true);
        rule.rb_mac->setChecked(true);
        // Five pairs, a character that is no hex digit, and no separators at all: each breaks the
        // form in a different way.
        for (const QString& typed : {QStringLiteral("00:11:22:33:44"), QStringLiteral("00:11:22:33:44:5g"),
                                     QStringLiteral("001122334455")}) {
            // setText() is not held back by an input filter, so the check made on "Tamam" is what
            // gets tested.
            rule.e_mac->setText(typed);
            reset();
            rule.btn_tamam->click();
            QCOMPARE(shownTexts(QStringLiteral("hata")),
                     QStringList{QStringLiteral("MAC Adresi 00:00:00:00:00:00 biçiminde belirtilmelidir")});
            QCOMPARE(rule.result(), 0);
            // The refused text stays in the box to be corrected.
            QCOMPARE(rule.e_mac->text(), typed);
        }
    }

    // "|", "#" and "$" divide the fields and commands sent to the service, so one of them inside
    // an address would shift everything after it.
    void macBoxRefusesSeparators()
    {
        Terisimyetkikuralfrm dialog;
        QTest::keyClicks(dialog.e_mac, QStringLiteral("00|11#22$33"));
        // Typing drops only the forbidden characters and keeps the rest.
        QCOMPARE(dialog.e_mac->text(), QStringLiteral("00112233"));
        QApplication::clipboard()->setText(QStringLiteral("a$b"));
        dialog.e_mac->paste();
        // Pasting is all or nothing: "a$b" adds not even its harmless letters.
        QCOMPARE(dialog.e_mac->text(), QStringLiteral("00112233"));
        QCOMPARE(dialog.se_ip[0]->maximum(), 255);
    }

    // The rule list changed by another manager after this window read it: the save asks before
    // putting this window's list over it; "Hayır" sends nothing.
    void saveAsksBeforeOverwritingAnotherChange()
    {
        Terisimyetkifrm* list = openList();
        QVERIFY(list);
        Terisimyetkikuralfrm rule(list);
        rule.hazirla(firm_, user_, QStringLiteral("10.0.0.0"), QStringLiteral("-1"), false, true); // "Engelle"
        list->satirYaz(-1, rule);
        const QString other = QStringLiteral("VELTSERVERYETKI|1|%1|-1|||1|1|$").arg(firm_);
        // Sent after the window has read the empty list; this stands for the other manager's
        // change, and the order is what makes the window's copy out of date.
        QCOMPARE(send(QStringLiteral("YETKILISTESIYAZ$") + other), QStringLiteral("1"));
        reset();
        answer(kHayir);
        list->kaydetClick();
        QCOMPARE(shownTexts(QStringLiteral("onay")),
                 QStringList{QStringLiteral("Liste siz açtıktan sonra başka bir pencerede ya da yönetim programında "
                                            "değiştirilmiş. Sizin listeniz onun yerine kaydedilsin mi? (Hayır: pencereyi "
                                            "kapatıp yeniden açın.)")});
        // After "Hayır" there must be no success message, the service must still hold the other
        // list, and this window must keep its own row for a later try.
        QVERIFY(shownTexts(QStringLiteral("bilgi")).isEmpty());
        QCOMPARE(send(QStringLiteral("YETKILISTESIVER")), other);
        QCOMPARE(list->table.recordCount(), 1);

        reset();
        answer(kEvet);
        list->kaydetClick();
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Yetki Listesi Güncellendi")});
        const QString mine = QStringLiteral("VELTSERVERYETKI|1|%1|%2|10.0.0.0||1|1|$").arg(firm_).arg(user_);
        QCOMPARE(send(QStringLiteral("YETKILISTESIVER")), mine);
        reset();
        // After a successful save the window has to compare against the list it just sent; holding
        // on to the one read at opening would make every second save ask.
        list->kaydetClick(); // its own save is no change
        QVERIFY(shownTexts(QStringLiteral("onay")).isEmpty());
        QCOMPARE(shownTexts(QStringLiteral("bilgi")), QStringList{QStringLiteral("Yetki Listesi Güncellendi")});
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the private slots in the
// order they are declared.
QTEST_MAIN(TstManagerRules)
#include "tst_manager_rules.moc"
