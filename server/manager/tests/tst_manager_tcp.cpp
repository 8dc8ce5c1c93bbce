// The TCP pages against the real VELTServerSV with the service's test TCP extension and SQLite
// firms: the editor's table, the dialog "TCP Sunucusu", the run panel's start and stop, and
// the channel codes.
#include "manager_fixture.h"

#include "admin_channel.h"
#include "admin_records.h"
#include "mainfrm.h"
#include "manager_form.h"
#include "manager_settings.h"
#include "tcpayarfrm.h"
#include "tcptanimfrm.h"
#include "tcpyonetimfrm.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace manager;
using namespace fixture;

namespace {

// The extension reports both a name and a description, and the tests use the difference: a row
// read from the service shows the description, while a row that has gone through the dialog shows
// the name. Comparing against the right one therefore also tells where the row's text came from.
const QString kEcho = QStringLiteral("VELT_TCPEXT_TestEcho.dll");
const QString kEchoName = QStringLiteral("Test Eklentisi Ş");
const QString kEchoDescription = QStringLiteral("Testler için");

// Collects one field over the rows in the order the grid shows them; sourceRow() turns a shown row
// into the row of the underlying table. A field that has a grid column gives its display text,
// such as "Hayır" for auto start, and a field without one falls back to its plain text.
QStringList column(Ttcpayarfrm& editor, const QString& field)
{
    QStringList out;
    const grid::GridModel* model = editor.DBGrid1->gridModel();
    // A negative number means the grid has no column for the field, which selects the fallback in
    // the loop below.
    const int def = model->defColumnOfField(field);
    for (int row = 0; row < model->rowCount(); ++row)
        out << (def >= 0 ? model->displayText(model->sourceRow(row), def) : model->text(model->sourceRow(row), field));
    return out;
}

} // namespace

// Drives the editor, the server dialog and the run panel as a user would, then asks the service
// over the manager's own channel what it has stored. One service process and two firms serve the
// whole class; the server list is emptied before each test, so a test writes the entries it needs.
// Answers to modal dialogs are queued with answer() before the click that opens them, because the
// click does not return until the dialog is done, and shownTexts() afterwards tells what was
// shown.
class TstManagerTcp : public QObject {
    Q_OBJECT
    ServerProcess server_;
    // Declared after server_, so it is destroyed first and the manager's side goes away before the
    // service object does.
    std::unique_ptr<Tmainfrm> main_;
    QTemporaryDir data_;
    // IDs the service gave the two firms: acme_ has a database file in data_, missing_ names one
    // that is not created.
    int acme_ = 0;
    int missing_ = 0;

    QString send(const QString& command) { return main_->komutGonder(command); }
    // The text replaces the whole stored list, so an empty string clears it and entries from an
    // earlier call do not remain.
    void writeServers(const QString& entries) { QCOMPARE(send(QStringLiteral("TCPSERVERLISTESIYAZ|") + entries), QStringLiteral("OK")); }
    // Counted up before use, so the first firm gets number 1 and the second number 2.
    int firmNumber_ = 0;
    // A firm of its own number: a number and year belong to one firm.
    int firm(const QString& database, const QString& name)
    {
        // The -1 asks for a new record and the reply is its ID. A reply that is not a number
        // becomes 0 through toInt(), which the check in initTestCase() catches. arg() is applied
        // to the first literal before the path is joined on, so a percent sign in the path is not
        // taken for a placeholder.
        return send(QStringLiteral("FIRMAYAZ|-1|%1|sqlite:").arg(++firmNumber_) + data_.path() + u'|' + database
                    + QStringLiteral("|||1|K|") + name + QStringLiteral("|2026|0|0000|0|"))
            .toInt();
    }

private slots:
    void initTestCase()
    {
        // Comes before adminTray() is handed the server, so the extension is already in place when
        // the service is first used.
        server_.installPlugin(QStringLiteral("VELT_TCPEXT_TestEcho"));
        main_ = adminTray(server_);
        QVERIFY(main_);
        QFile database(QDir(data_.path()).filePath(QStringLiteral("acme.sqlite")));
        QVERIFY(database.open(QIODevice::WriteOnly)); // an empty file is an empty SQLite database
        database.close();
        acme_ = firm(QStringLiteral("acme"), QStringLiteral("Acme"));
        // This firm is stored like the other, but no "yok" database file is made for it.
        // runPanelStartsAndStops() needs it for the start that fails on the database connection.
        missing_ = firm(QStringLiteral("yok"), QStringLiteral("Kayıp"));
        // A failed store would give 0 here, and the second condition also requires the two IDs to
        // differ and to grow.
        QVERIFY(acme_ > 0 && missing_ > acme_);
    }
    void init()
    {
        reset();
        writeServers(QString());
    }
    // Closing the run panel only hides it, and ac() would hand the same one to the next test with
    // its rows. Deleting a null pointer does nothing, so tests that open no panel need no special
    // case.
    void cleanup() { delete Ttcpyonetimfrm::current(); }

    void editorAddsAServerWithoutFirm()
    {
        Ttcpayarfrm editor;
        QVERIFY(editor.yukle());
        QCOMPARE(editor.table.recordCount(), 0);
        // The map sets the dialog's widgets by their names before it is accepted. Module index 1
        // is the test extension, since index 0 holds the prompt "<TCP Sunucu Modülü Seçin>".
        answer(kAccept, QVariantMap{{QStringLiteral("rb_firmayok"), true}, {QStringLiteral("cb_modul"), 1},
                                    {QStringLiteral("se_port"), 5616}});
        editor.sunucuEkleClick();
        QCOMPARE(shownTexts(QStringLiteral("form")), QStringList{QStringLiteral("TCP Sunucusu")});
        QCOMPARE(column(editor, QStringLiteral("ID")), QStringList{QStringLiteral("1")});
        QCOMPARE(column(editor, QStringLiteral("DLLACIKLAMA")), QStringList{kEchoName});
        QCOMPARE(column(editor, QStringLiteral("OTOMATIKBASLATA")), QStringList{QStringLiteral("Hayır")});
        // One entry of the list that is written: firm ID, port, auto start and library, separated
        // by "%", then a field that is empty here, closed by "$". For this row it reads -1, 5616,
        // 0 and the library's file name.
        QCOMPARE(tcpServerListText(editor.entries()), QStringLiteral("-1%5616%0%") + kEcho + QStringLiteral("%%$"));
        QVERIFY(editor.kaydet());
        // The list read back has another shape than the one written: fields are split by "|" and
        // the library is followed by what the extension says of itself, before the port, the firm
        // and the flags.
        QCOMPARE(send(QStringLiteral("TCPSERVERLISTESIVER")),
                 kEcho + u'|' + kEchoName + u'|' + kEchoDescription + QStringLiteral("|1.00|Test Yazar|5616|-1|[]|0|0$"));

        // The networks entered in the dialog reach the server and come back with the list.
        answer(kAccept, QVariantMap{{QStringLiteral("e_izinliaglar"), QStringLiteral("10.0.0.0/8")}});
        // The edit works on the current row, so one has to be chosen first. The queued answer
        // names just the networks box; the other fields keep what the dialog loaded from the row.
        editor.DBGrid1->setCurrentSourceRow(0);
        editor.sunucuDuzenleClick();
        QCOMPARE(column(editor, QStringLiteral("IZINLIAGLAR")), QStringList{QStringLiteral("10.0.0.0/8")});
        QVERIFY(editor.kaydet());
        // Networks come as a further field behind the two flags. The entry without networks above
        // ended right after "|0|0", so a reader of this list has to cope with both lengths.
        QVERIFY(send(QStringLiteral("TCPSERVERLISTESIVER")).endsWith(QStringLiteral("|0|0|10.0.0.0/8$")));
        // A second editor starts from the service's reply, so the networks it shows cannot be left
        // over from the first editor's table.
        Ttcpayarfrm again;
        QVERIFY(again.yukle());
        QCOMPARE(column(again, QStringLiteral("IZINLIAGLAR")), QStringList{QStringLiteral("10.0.0.0/8")});
        screenshot(&again, QStringLiteral("tcpayarfrm_izinliaglar"));
    }

    void editorShowsLoadedAndChangedRowsAndRenumbers()
    {
        // The three entries cover a server with a firm, one with auto start and no firm, and one
        // without a library.
        writeServers(tcpServerListText({{acme_, 5620, false, kEcho}, {-1, 5621, true, kEcho}, {-1, 5622, false, QString()}}));
        send(QStringLiteral("TCPSERVERSTOP|2|")); // auto start opened it
        Ttcpayarfrm editor;
        QVERIFY(editor.yukle());
        QCOMPARE(column(editor, QStringLiteral("ID")), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
        QCOMPARE(column(editor, QStringLiteral("DLLACIKLAMA")).first(), kEchoDescription);
        QCOMPARE(column(editor, QStringLiteral("FIRMAISIM")).first(), QStringLiteral("Acme[2026]"));
        QCOMPARE(column(editor, QStringLiteral("OTOMATIKBASLATA")),
                 (QStringList{QStringLiteral("Hayır"), QStringLiteral("Evet"), QStringLiteral("Hayır")}));
        QCOMPARE(column(editor, QStringLiteral("PORT")), (QStringList{QStringLiteral("5620"), QStringLiteral("5621"), QStringLiteral("5622")}));
        screenshot(&editor, QStringLiteral("tcpayarfrm"));

        answer(kAccept); // the dialog opens on the row and is confirmed as it stands
        editor.DBGrid1->setCurrentSourceRow(0);
        editor.sunucuDuzenleClick();
        // Confirming the dialog rewrites the row from the dialog's result, so the texts change
        // although nothing was edited: the description becomes the name and "Acme[2026]" becomes
        // "Acme (2026)". The port stays 5620.
        QCOMPARE(column(editor, QStringLiteral("DLLACIKLAMA")).first(), kEchoName);
        QCOMPARE(column(editor, QStringLiteral("FIRMAISIM")).first(), QStringLiteral("Acme (2026)"));
        QCOMPARE(column(editor, QStringLiteral("PORT")).first(), QStringLiteral("5620"));

        answer(kEvet);
        editor.DBGrid1->setCurrentSourceRow(1);
        editor.sunucuSilClick();
        QCOMPARE(shownTexts(QStringLiteral("onay")), QStringList{QStringLiteral("Sunucu Tanımlardan Kaldırılacak. Onaylıyor musunuz?")});
        // The ID column is the row's position and no lasting key: after row 2 is removed, the
        // server on port 5622 moves from ID 3 to ID 2.
        QCOMPARE(column(editor, QStringLiteral("ID")), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
        QCOMPARE(column(editor, QStringLiteral("PORT")), (QStringList{QStringLiteral("5620"), QStringLiteral("5622")}));
        QCOMPARE(tcpServerListText(editor.entries()),
                 QString::number(acme_) + QStringLiteral("%5620%0%") + kEcho + QStringLiteral("%%$-1%5622%0%%%$"));

        // No row is chosen between these deletions, so the editor itself has to leave a current
        // row after the first one. Two rows were left, and the loop empties the table.
        for (int i = 0; i < 2; ++i) {
            answer(kEvet);
            editor.sunucuSilClick();
        }
        reset();
        // With the table empty, editing and deleting both stop at the same message, hence the list
        // of two equal texts below.
        editor.sunucuDuzenleClick();
        editor.sunucuSilClick();
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList(2, QStringLiteral("Giriş Seçilmedi ya da Liste Boş")));
        QCOMPARE(tcpServerListText(editor.entries()), QString());
        // An empty table is a valid list to save and clears what the service had stored.
        QVERIFY(editor.kaydet());
        QCOMPARE(send(QStringLiteral("TCPSERVERLISTESIVER")), QString());
    }

    // A port the service could not open for a server (none, one another server holds, the
    // service's administration port) is refused by "Kaydet [F5]" and by the save: the editor
    // stays open on the row, nothing is sent, the stored list stays as it was.
    void editorRefusesPortsTheServiceCannotOpen_data()
    {
        QTest::addColumn<QList<int>>("ports");
        QTest::addColumn<QString>("message");
        const int admin = server_.adminPort();
        // In each data row the port at fault, or the second of a pair, stands last, because the
        // test expects the editor to end up on row ports.size() - 1. The row numbers in the
        // messages count from 1: for {5630, 0} the message says "Satır 2" and the current row is
        // index 1.
        QTest::newRow("no port") << QList<int>{5630, 0} << QStringLiteral("TCP Sunucusu İçin Port Belirtmelisiniz (Satır 2)");
        // A number that is no possible port gets the same message as a missing one.
        QTest::newRow("port above 65535") << QList<int>{70000} << QStringLiteral("TCP Sunucusu İçin Port Belirtmelisiniz (Satır 1)");
        QTest::newRow("port twice") << QList<int>{5630, 5631, 5630}
                                    << QStringLiteral("Port 5630 Birden Fazla TCP Sunucusunda Kullanılıyor (Satır 1 ve 3); "
                                                      "Her TCP Sunucusu Başka Bir Port Kullanmalı");
        QTest::newRow("client port") << QList<int>{5630, int(server_.clientPort())}
                                     << QStringLiteral("Port %1 Servisin İstemci Portu (Satır 2); TCP Sunucusu Başka Bir Port Kullanmalı")
                                            .arg(server_.clientPort());
        QTest::newRow("administration port")
            << QList<int>{admin} << QStringLiteral("Port %1 Servisin Yönetim Portu (Satır 1); TCP Sunucusu Başka Bir Port Kullanmalı").arg(admin);
    }
    void editorRefusesPortsTheServiceCannotOpen()
    {
        QFETCH(QList<int>, ports);
        QFETCH(QString, message);
        // Port 5640 is used in none of the data rows, so a refused list that was sent all the same
        // would show up in the comparison with the earlier reply.
        const QString stored = tcpServerListText({{-1, 5640, false, kEcho}});
        writeServers(stored);
        const QString before = send(QStringLiteral("TCPSERVERLISTESIVER"));
        Ttcpayarfrm editor;
        QVERIFY(editor.yukle());
        // The loaded row is removed first, so the table holds just the ports of the data row and
        // the row numbers in the messages fit.
        editor.DBGrid1->setCurrentSourceRow(0);
        answer(kEvet);
        editor.sunucuSilClick();
        // The rows are put in through applyDialogResult(), with -1 for a new row, because the
        // dialog itself would refuse the missing port. The text has the form of the dialog's
        // result: library, name, firm ID, firm name, port, auto start and networks, each closed by
        // "|".
        for (int port : ports)
            editor.applyDialogResult(-1, kEcho + u'|' + kEchoName + QStringLiteral("|-1||%1|0||").arg(port));
        // Shown without exec(), so the test goes on running and can check below that the refused
        // save left the window visible.
        editor.show();
        reset();
        editor.btn_kaydet->click();
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{message});
        QVERIFY(editor.isVisible()); // still open for the correction
        QCOMPARE(editor.result(), 0);
        QCOMPARE(editor.DBGrid1->currentIndex().row(), int(ports.size()) - 1); // the row at fault is shown
        // The save is also called directly, since it must refuse the list by itself and not rely
        // on the button's check.
        QVERIFY(!editor.kaydet());
        QCOMPARE(send(QStringLiteral("TCPSERVERLISTESIVER")), before);

        // Corrected to ports of their own, the list is saved.
        reset();
        // Gives the rows 5650, 5651 and so on, which differ from one another and fall in the valid
        // range.
        for (int row = 0; row < editor.table.recordCount(); ++row) {
            editor.table.moveTo(row);
            editor.table.setValue(QStringLiteral("PORT"), 5650 + row);
        }
        editor.btn_kaydet->click();
        QVERIFY(shownTexts(QStringLiteral("hata")).isEmpty());
        QCOMPARE(editor.result(), kAccept);
        QVERIFY(editor.kaydet());
        QCOMPARE(dollarItems(send(QStringLiteral("TCPSERVERLISTESIVER"))).size(), ports.size());
    }

    // A server without a firm says so in the editor and the run panel, instead of the "[]" the
    // service sends for it; the list it saves keeps the firm ID -1.
    void serverWithoutFirmSaysSo()
    {
        writeServers(tcpServerListText({{-1, 5621, false, kEcho}, {acme_, 5620, false, kEcho}}));
        const QString none = QStringLiteral("Firma Bağlantısı Yok");
        Ttcpayarfrm editor;
        QVERIFY(editor.yukle());
        QCOMPARE(column(editor, QStringLiteral("FIRMAISIM")), (QStringList{none, QStringLiteral("Acme[2026]")}));
        answer(kAccept); // the dialog confirmed as it stands: still no firm
        editor.DBGrid1->setCurrentSourceRow(0);
        editor.sunucuDuzenleClick();
        answer(kAccept, QVariantMap{{QStringLiteral("rb_firmayok"), true}, {QStringLiteral("cb_modul"), 1},
                                    {QStringLiteral("se_port"), 5622}});
        editor.sunucuEkleClick();
        QCOMPARE(column(editor, QStringLiteral("FIRMAISIM")), (QStringList{none, QStringLiteral("Acme[2026]"), none}));
        // "Firma Bağlantısı Yok" is display text only: the entries without a firm are written with
        // -1 and the text does not get into the list.
        QCOMPARE(tcpServerListText(editor.entries()),
                 QStringLiteral("-1%5621%0%") + kEcho + QStringLiteral("%%$") + QString::number(acme_) + QStringLiteral("%5620%0%") + kEcho
                     + QStringLiteral("%%$-1%5622%0%") + kEcho + QStringLiteral("%%$"));
        screenshot(&editor, QStringLiteral("tcpayarfrm_firmasiz"));

        Ttcpyonetimfrm* panel = Ttcpyonetimfrm::ac();
        QVERIFY(panel);
        QStringList firms;
        // The panel's firm labels are picked out by their "Firma : " prefix among the labels it
        // holds.
        for (const QLabel* label : panel->findChildren<QLabel*>())
            if (label->text().startsWith(QStringLiteral("Firma : ")))
                firms << label->text();
        QCOMPARE(firms, (QStringList{QStringLiteral("Firma : ") + none, QStringLiteral("Firma : Acme[2026]")}));
        screenshot(panel, QStringLiteral("tcpyonetimfrm_firmasiz"));
    }

    // The dialog itself refuses a server without a port: the message of the save, the dialog
    // kept open for the port, and "Sunucu Ekle" adds no row.
    void dialogRefusesNoPort()
    {
        const QString modules = send(QStringLiteral("TCPMODULLISTESIVER"));
        // A new server: the module list, no library, then true for new, auto start off, port 0 and
        // firm -1. The stored server in dialogChoosesModuleAndFirm() passes false in the third
        // place.
        Ttcptanimfrm dialog(modules, QString(), true, false, 0, -1);
        // With a module chosen, the port is the one thing left to refuse.
        dialog.cb_modul->setCurrentIndex(1);
        dialog.btn_tamamClick();
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{QStringLiteral("TCP Sunucusu İçin Port Belirtmelisiniz")});
        QCOMPARE(dialog.sonuc(), QString());
        QCOMPARE(dialog.result(), 0);
        // The 0 in the box is selected so that the typed digits replace it instead of being added
        // to it.
        dialog.se_port->selectAll();
        QTest::keyClicks(dialog.se_port, QStringLiteral("5633"));
        reset();
        dialog.btn_tamamClick();
        QVERIFY(shownTexts(QStringLiteral("hata")).isEmpty());
        QCOMPARE(dialog.sonuc(), kEcho + u'|' + kEchoName + QStringLiteral("|-1||5633|0||"));

        Ttcpayarfrm editor;
        QVERIFY(editor.yukle());
        const int rows = editor.table.recordCount();
        reset();
        // The same refusal by way of the editor: although the answer accepts, the dialog gives no
        // result and the row count must stay as it was.
        answer(kAccept, QVariantMap{{QStringLiteral("cb_modul"), 1}, {QStringLiteral("se_port"), 0}});
        editor.sunucuEkleClick();
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{QStringLiteral("TCP Sunucusu İçin Port Belirtmelisiniz")});
        QCOMPARE(editor.table.recordCount(), rows);
    }

    void dialogChoosesModuleAndFirm()
    {
        const QString modules = send(QStringLiteral("TCPMODULLISTESIVER"));
        Ttcptanimfrm dialog(modules, QString(), true, false, 0, -1);
        QVERIFY(dialog.rb_firmayok->isChecked());
        // The dialog is not shown in this test, so isVisible() would be false for any of its
        // widgets. isHidden() reports whether the panel itself was hidden, which tells the two
        // firm choices apart.
        QVERIFY(dialog.pnl_firma->isHidden());
        QCOMPARE(dialog.cb_modul->itemText(0), QStringLiteral("<TCP Sunucu Modülü Seçin>"));
        QCOMPARE(dialog.lbl_kutuphane->text(), QStringLiteral("<Modül Seçilmedi>"));
        QCOMPARE(dialog.lbl_surum->text(), QStringLiteral("-"));
        QVERIFY(dialog.lbl_varsayilanport->text().isEmpty());
        dialog.cb_modul->setCurrentIndex(1);
        QCOMPARE(dialog.lbl_kutuphane->text(), kEcho);
        QCOMPARE(dialog.lbl_aciklama->text(), kEchoDescription);
        QCOMPARE(dialog.lbl_hazirlayan->text(), QStringLiteral("Test Yazar"));
        QCOMPARE(dialog.lbl_varsayilanport->text(), QStringLiteral("(Modül Varsayılan Port : 5699)"));
        dialog.rb_firmavar->setChecked(true);
        QVERIFY(!dialog.pnl_firma->isHidden());
        const FirmChoices choices = readFirmChoices(send(QStringLiteral("FIRMALISTESIVER")));
        // The firm picker is answered with a position in the list and not with an ID, so the
        // position of acme_ is looked up in a freshly read list.
        answer(-1, int(choices.ids.indexOf(acme_)));
        dialog.btn_secClick();
        QCOMPARE(dialog.e_firma->text(), QStringLiteral("Acme (2026)"));
        dialog.se_port->setValue(5630);
        dialog.cb_otobaslat->setCurrentIndex(1);
        screenshot(&dialog, QStringLiteral("tcptanimfrm"));
        dialog.btn_tamamClick();
        QCOMPARE(dialog.sonuc(), kEcho + u'|' + kEchoName + QStringLiteral("|%1|Acme (2026)|5630|1||").arg(acme_));
        // Allowed networks: a list that is not networks is refused with a message and keeps the dialog open.
        dialog.e_izinliaglar->setText(QStringLiteral("192.168.1.0/24, yerel"));
        dialog.btn_tamamClick();
        QCOMPARE(shownTexts(QStringLiteral("hata")).value(0), QStringLiteral("İzinli Ağlar Okunamadı (Örnek: 192.168.1.0/24, 10.0.0.5)"));
        // The networks are tidied when accepted: the outer blanks go, and the two blanks after the
        // comma become one in the result below.
        dialog.e_izinliaglar->setText(QStringLiteral(" 192.168.1.0/24,  10.0.0.5 "));
        dialog.btn_tamamClick();
        QCOMPARE(dialog.sonuc(), kEcho + u'|' + kEchoName + QStringLiteral("|%1|Acme (2026)|5630|1|192.168.1.0/24, 10.0.0.5|").arg(acme_));

        // A stored server opens on its module, port, auto start and firm.
        Ttcptanimfrm stored(modules, kEcho, false, true, 5640, acme_);
        QCOMPARE(stored.cb_modul->currentIndex(), 1);
        QCOMPARE(stored.se_port->value(), 5640);
        QCOMPARE(stored.cb_otobaslat->currentText(), QStringLiteral("Evet"));
        QVERIFY(stored.rb_firmavar->isChecked());
        QCOMPARE(stored.e_firma->text(), QStringLiteral("Acme (2026)"));
        QCOMPARE(tcptanim_ac(modules, kEcho, false, true, 5640, acme_), QString()); // no answer: cancelled
    }

    void runPanelStartsAndStops()
    {
        // Held open until the test ends, so the second server's start meets a port in use. Port 0
        // lets the system choose one that is free at that moment.
        QTcpServer taken;
        QVERIFY(taken.listen(QHostAddress::Any, 0));
        const quint16 free = freePort(), free2 = freePort();
        // The three rows stand for the three outcomes of a start: one that works, one whose port
        // is taken and one whose firm's database cannot be reached.
        writeServers(tcpServerListText({{acme_, free, false, kEcho}, {acme_, taken.serverPort(), false, kEcho},
                                        {missing_, free2, false, kEcho}}));
        Ttcpyonetimfrm* panel = Ttcpyonetimfrm::ac();
        QVERIFY(panel);
        QCOMPARE(panel->rows.size(), 3);
        QCOMPARE(panel->Label2->text(), QStringLiteral("Yüklü 1 TCP Sunucu Eklentisi Var. TCP Sunucu eklentileri için VELT ile irtibata geçin"));
        for (const ExtensionRow& row : panel->rows)
            QCOMPARE(row.durum->text(), QStringLiteral("Durduruldu"));

        panel->rows[0].baslat->click();
        QCOMPARE(panel->rows[0].durum->text(), QStringLiteral("Çalışıyor"));
        QVERIFY(panel->rows[0].durum->styleSheet().contains(QStringLiteral("#008000")));
        // Just one of the two buttons is offered at a time, following the state of the row.
        QVERIFY(panel->rows[0].baslat->isHidden() && !panel->rows[0].durdur->isHidden());
        QTcpSocket peer;
        peer.connectToHost(QHostAddress::LocalHost, free);
        QVERIFY(peer.waitForConnected(3000));
        peer.write("ECHO merhaba\r\n");
        // waitForReadyRead() returns false when nothing new arrives, even if the answer is already
        // buffered; canReadLine() covers that case.
        QVERIFY(peer.waitForReadyRead(3000) || peer.canReadLine());
        QCOMPARE(peer.readLine().trimmed(), QByteArray("ECHO merhaba"));
        screenshot(panel, QStringLiteral("tcpyonetimfrm"));

        panel->rows[1].baslat->click();
        panel->rows[2].baslat->click();
        // The messages come in the order of the two clicks, the port first and then the database,
        // and both rows stay stopped.
        QCOMPARE(shownTexts(QStringLiteral("hata")),
                 (QStringList{QStringLiteral("TCP Sunucu Port Hatası"), QStringLiteral("TCP Sunucu Veritabanı Bağlantı Hatası")}));
        QCOMPARE(panel->rows[1].durum->text(), QStringLiteral("Durduruldu"));
        QCOMPARE(panel->rows[2].durum->text(), QStringLiteral("Durduruldu"));
        send(QStringLiteral("TCPSERVERSTOP|3|")); // the service opens the port of a firm it cannot reach all the same

        panel->rows[0].durdur->click();
        QCOMPARE(panel->rows[0].durum->text(), QStringLiteral("Durduruldu"));
        QVERIFY(panel->rows[0].durum->styleSheet().contains(QStringLiteral("#ff0000")));
        QVERIFY(send(QStringLiteral("TCPSERVERLISTESIVER")).endsWith(QStringLiteral("|0|0$")));

        panel->close(); // hidden, kept with its rows
        // The same pointer shows that ac() brings the hidden panel back and does not build a
        // second one.
        QCOMPARE(Ttcpyonetimfrm::ac(), panel);
        QCOMPARE(panel->rows.size(), 3);
        QVERIFY(panel->isVisible());
    }

    void runPanelReloadsAfterTheEditor()
    {
        writeServers(tcpServerListText({{-1, 5650, false, kEcho}}));
        Ttcpyonetimfrm* panel = Ttcpyonetimfrm::ac();
        QVERIFY(panel);
        QCOMPARE(panel->rows.size(), 1);
        answer(kRefuse); // the editor closed: nothing sent, nothing reloaded
        panel->duzenleClick();
        QCOMPARE(panel->rows.size(), 1);
        QVERIFY(shownTexts(QStringLiteral("bilgi2")).isEmpty());

        // Written past the open panel, which still has its one row. That the row is gone
        // afterwards proves the panel read the list again after the editor's save.
        writeServers(QString()); // the editor loads the emptied list and saves it
        answer(kAccept);
        panel->duzenleClick();
        QCOMPARE(shownTexts(QStringLiteral("bilgi2")), QStringList{QStringLiteral("TCP Servis listesi Güncellendi")});
        QVERIFY(panel->rows.isEmpty());
        QVERIFY(!panel->emptyText->isHidden());
        QCOMPARE(panel->emptyText->text(), QStringLiteral("[ Hiçbir TCP Sunucu Modülü Çalıştırılmıyor ]"));
        QVERIFY(panel->isEnabled());
        screenshot(panel, QStringLiteral("tcpyonetimfrm_bos"));

        // A list file the service could not write is answered with an empty line: the panel said
        // "Güncellendi" over the list the service still had.
        const QString file = QDir(server_.folder()).filePath(QStringLiteral("TcpServer.VELTSYS"));
        // A directory takes the place of the list file, and the directory inside it keeps it from
        // being empty, so the service cannot write its list under that name.
        QVERIFY(QFile::remove(file) && QDir().mkpath(file + QStringLiteral("/engel")));
        reset();
        answer(kAccept);
        panel->duzenleClick();
        // The obstacle goes before the checks, so a failed comparison does not leave it in the
        // service's folder.
        QVERIFY(QDir(file).removeRecursively());
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList{QStringLiteral("TCP Servis listesi Güncellenemedi!")});
        QVERIFY(shownTexts(QStringLiteral("bilgi2")).isEmpty());
        QVERIFY(panel->isEnabled());
    }

    // The rows come from the fixture and hold a greeting and the message expected for it. The text
    // passed in is compared letter for letter, and the user card's tests pass "Service" where this
    // one has "Servis".
    void channelCodes_data() { channelCodeRows(QStringLiteral("Servis Tanınmıyor")); }
    void channelCodes()
    {
        QFETCH(QByteArray, greeting);
        const TrayOver over = trayGreeting(greeting, 5);
        QVERIFY(!Ttcpyonetimfrm::ac());
        QVERIFY(!Ttcpyonetimfrm::current());
        QVERIFY(!tcpayar_ac());
        QFETCH(QString, message);
        // Three calls but two messages: ac() and tcpayar_ac() each try the channel and report,
        // while current() just looks for an existing panel.
        QCOMPARE(shownTexts(QStringLiteral("hata")), QStringList(2, message));
        QVERIFY(shownTexts(QStringLiteral("form")).isEmpty());
    }
};

// The Q_OBJECT class is defined in a .cpp, so the generated .moc is included below it, where the
// class is already known.
QTEST_MAIN(TstManagerTcp)
#include "tst_manager_tcp.moc"
