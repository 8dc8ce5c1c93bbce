// Rows loaded from the service show the module's description and "name[year]"; rows set by
// the dialog its name and "name (year)", as the dialog result carries them; a server without a
// firm shows "Firma Bağlantısı Yok", the dialog's words for it.
#include "tcpayarfrm.h"

#include "admin_channel.h"
#include "admin_records.h"
#include "library_wrappers.h"
#include "list_grid.h"
#include "mainfrm.h"
#include "tcptanimfrm.h"
#include "window_keys.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace manager {
namespace {

// Edits the service's list of TCP servers in an in-memory table and sends it back as a whole.
// yukle() fetches the server, module and firm lists and makes one row of each server record.
// Adding and editing go through tcptanim_ac(), whose bar-separated result applyDialogResult()
// writes into a row. tcpayar_ac() loads, runs the window modally and calls kaydet() only after it
// was accepted, so the changes stay local until then. The save button and kaydet() both check the
// ports first, and a list with a port fault is not sent.
const QStringList kFields{QStringLiteral("ID"), QStringLiteral("FIRMAID"), QStringLiteral("FIRMAISIM"),
                          QStringLiteral("DLLID"), QStringLiteral("DLL"), QStringLiteral("DLLISIM"),
                          QStringLiteral("DLLACIKLAMA"), QStringLiteral("DLLHAZIRLAYAN"), QStringLiteral("DLLSURUM"),
                          QStringLiteral("PORT"), QStringLiteral("OTOMATIKBASLAT"), QStringLiteral("OTOMATIKBASLATA"),
                          QStringLiteral("IZINLIAGLAR")};

QString evetHayir(bool on) { return on ? QStringLiteral("Evet") : QStringLiteral("Hayır"); }

// What keeps the service from opening the port of a row (counted from 0): no usable port, a port an
// earlier row holds, or one of the service's own ports. Empty when every port is free.
QString portFault(const QList<TcpServerEntry>& entries, int adminPort, int clientPort, int* row)
{
    // The caller's variable is the loop counter, so after a fault it still holds the row at fault,
    // which portsOpenable() then shows. Without a fault it ends at the number of rows and means
    // nothing.
    for (*row = 0; *row < entries.size(); ++*row) {
        const int port = entries.at(*row).port;
        const QString line = QString::number(*row + 1);
        // The range is checked before the comparisons, so port 0 is reported as missing even when
        // several rows have it or when the service port passed in is 0.
        if (const QString fault = portRangeFault(port); !fault.isEmpty())
            return fault + QStringLiteral(" (Satır %1)").arg(line);
        if (port == adminPort)
            return QStringLiteral("Port %1 Servisin Yönetim Portu (Satır %2); TCP Sunucusu Başka Bir Port Kullanmalı")
                .arg(port).arg(line);
        if (port == clientPort)
            return QStringLiteral("Port %1 Servisin İstemci Portu (Satır %2); TCP Sunucusu Başka Bir Port Kullanmalı")
                .arg(port).arg(line);
        for (int earlier = 0; earlier < *row; ++earlier)
            if (entries.at(earlier).port == port)
                return QStringLiteral("Port %1 Birden Fazla TCP Sunucusunda Kullanılıyor (Satır %2 ve %3); Her TCP "
                                      "Sunucusu Başka Bir Port Kullanmalı")
                    .arg(port).arg(earlier + 1).arg(line);
    }
    return QString();
}

} // namespace

Ttcpayarfrm::Ttcpayarfrm(QWidget* parent) : ManagerForm(parent, QStringLiteral("TCP Sunucuları")), table(kFields)
{
    setObjectName(QStringLiteral("tcpayarfrm"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fontLabel(QStringLiteral("TCP Sunucuları"), 12, true, this));
    model_ = new grid::GridModel(this);
    // The columns pick seven of the thirteen table fields by name. OTOMATIKBASLATA holds the word
    // shown, OTOMATIKBASLAT the value that entries() reads, so code that changes one has to change
    // the other.
    model_->setColumns({listColumn("ID", QStringLiteral("#"), 30), listColumn("DLL", QStringLiteral("Kütüphane"), 170),
                        listColumn("DLLACIKLAMA", QStringLiteral("Modül"), 150), listColumn("FIRMAISIM", QStringLiteral("Firma"), 150),
                        listColumn("PORT", QStringLiteral("Port"), 50), listColumn("OTOMATIKBASLATA", QStringLiteral("Oto.Başlat"), 70),
                        listColumn("IZINLIAGLAR", QStringLiteral("İzinli Ağlar"), 150)});
    model_->setDataset(&table);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(QStringLiteral("Sunucu Ekle"), this, &Ttcpayarfrm::sunucuEkleClick);
    QAction* edit = PopupMenu1->addAction(QStringLiteral("Sunucuyu Düzenle"), this, &Ttcpayarfrm::sunucuDuzenleClick);
    PopupMenu1->addAction(QStringLiteral("Sunucuyu Sil"), this, &Ttcpayarfrm::sunucuSilClick);
    PopupMenu1->setDefaultAction(edit);
    DBGrid1 = listGrid(model_, PopupMenu1, this);
    layout->addWidget(DBGrid1, 1);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, &Ttcpayarfrm::sunucuDuzenleClick);

    layout->addLayout(acceptCloseRow(this, QStringLiteral("Kaydet [F5]"), "btn_kaydet", &btn_kaydet, &btn_kapat));
    setButtonResult(btn_kaydet, kAccept);
    setButtonResult(btn_kapat, kRefuse);
    // done() ends the modal run, so it is called only when the ports pass; otherwise the rows stay
    // open for correction. kaydet() repeats the check because it can also be called without this
    // button.
    connect(btn_kaydet, &QPushButton::clicked, this, [this] {
        if (portsOpenable())
            done(kAccept);
    });
    connect(btn_kapat, &QPushButton::clicked, this, [this] { done(kRefuse); });
    installKeyButtons(this, {{Qt::Key_F5, btn_kaydet}});
    resize(820, 340);
}

bool Ttcpayarfrm::yukle()
{
    bekleme_goster2(QStringLiteral("Alınıyor"));
    const QString servers = komut(QStringLiteral("TCPSERVERLISTESIVER"));
    const QString modules = komut(QStringLiteral("TCPMODULLISTESIVER"));
    const QString firms = komut(QStringLiteral("FIRMALISTESIVER"));
    // Nothing of the editor is changed before this check, so a load that fails here leaves the
    // earlier rows and stored replies as they were.
    if (!channelMessage(firms).isEmpty()) {
        bekleme_kapat();
        channelFailed(firms);
        return false;
    }
    serverList = servers;
    // Kept as the raw reply, because tcptanim_ac() takes the module list in this form and splits
    // it itself.
    moduleList = modules;
    firmList = firms;
    table.clear();
    const QStringList items = dollarItems(servers);
    for (int n = 1; n <= items.size(); ++n) {
        const auto f = [&](int i) { return barField(items.at(n - 1), i); };
        // Only the exact text "1" switches auto start on.
        const bool autoStart = f(10) == QStringLiteral("1");
        // The values must follow the order of kFields, which differs from the record's order: the
        // firm is in fields 7 and 8, the port in field 6, and fields 5 and 4 go in swapped as
        // DLLHAZIRLAYAN and DLLSURUM. DLLID is set to 0 and the row number serves as ID.
        table.append({n, wholeNumber(f(7), -1), firmOfServer(f(7), f(8)), 0, f(1), f(2), f(3), f(5), f(4), wholeNumber(f(6), 0), autoStart,
                      evetHayir(autoStart), f(11)});
    }
    showTable(0);
    bekleme_kapat();
    return true;
}

void Ttcpayarfrm::showTable(int currentRow) { showRows(model_, DBGrid1, table, currentRow); }

void Ttcpayarfrm::applyDialogResult(int row, const QString& result)
{
    // A negative row means a new server: a blank row with firm id -1, for no firm, is appended and
    // then filled by the same code as an edited one.
    if (row < 0) {
        table.append({0, -1, QString(), 0, QString(), QString(), QString(), QString(), QString(), 0, false, evetHayir(false),
                      QString()});
        row = table.recordCount() - 1;
    }
    // setValue() takes no row number and writes to the table's current row, so the table has to be
    // moved first.
    table.moveTo(row);
    const auto f = [&](int i) { return barField(result, i); };
    const bool autoStart = f(6) == QStringLiteral("1");
    // The field numbers follow the text built by Ttcptanimfrm::btn_tamamClick(): library, module
    // name, firm id, firm text, port, auto start, networks. In "x.dll|M|12|F (2024)|5000|1||"
    // field 3 is firm 12 and field 5 is port 5000. A change of order has to be made in both
    // places. The fields that entries() reads are all set here.
    table.setValue(QStringLiteral("DLL"), f(1));
    table.setValue(QStringLiteral("DLLACIKLAMA"), f(2));
    table.setValue(QStringLiteral("FIRMAID"), wholeNumber(f(3), -1));
    table.setValue(QStringLiteral("FIRMAISIM"), firmOfServer(f(3), f(4)));
    table.setValue(QStringLiteral("PORT"), wholeNumber(f(5), 0));
    table.setValue(QStringLiteral("OTOMATIKBASLAT"), autoStart);
    table.setValue(QStringLiteral("OTOMATIKBASLATA"), evetHayir(autoStart));
    table.setValue(QStringLiteral("IZINLIAGLAR"), f(7));
    showTable(row);
}

void Ttcpayarfrm::sunucuEkleClick()
{
    const QString result = tcptanim_ac(moduleList, QString(), true, false, 0, -1, QString(), this);
    // An accepted dialog returns at least its separators, so an empty text can only mean that the
    // user gave up; the table is then left alone.
    if (result.isEmpty())
        return;
    applyDialogResult(-1, result);
    // The appended row has ID 0 until it is numbered here.
    numarala();
}

void Ttcpayarfrm::sunucuDuzenleClick()
{
    const int row = rowToEdit(DBGrid1, table);
    if (row < 0)
        return;
    // The present values are read from the table's current row, which has to be the row that
    // rowToEdit() answered; applyDialogResult() later moves to that row by its number.
    const QString result = tcptanim_ac(moduleList, table.text(QStringLiteral("DLL")), false,
                                       table.boolean(QStringLiteral("OTOMATIKBASLAT")),
                                       int(table.integer(QStringLiteral("PORT"))), int(table.integer(QStringLiteral("FIRMAID"))),
                                       table.text(QStringLiteral("IZINLIAGLAR")), this);
    if (result.isEmpty())
        return;
    applyDialogResult(row, result);
    numarala();
}

void Ttcpayarfrm::sunucuSilClick()
{
    // IDs are row numbers, so a removal leaves a gap: deleting the second of three rows leaves 1
    // and 3 until numarala() runs.
    if (deleteAskedRow(model_, DBGrid1, table, QStringLiteral("Sunucu Tanımlardan Kaldırılacak. Onaylıyor musunuz?")))
        numarala();
}

void Ttcpayarfrm::numarala() { renumberShown(model_, DBGrid1, table, QStringLiteral("ID")); }

// Columns are looked up by name once, before the loop, so this does not depend on the order of
// kFields. Reading through allRows() leaves the table's current row where it is, which matters to
// the edit and delete actions.
QList<TcpServerEntry> Ttcpayarfrm::entries() const
{
    QList<TcpServerEntry> out;
    const int firm = table.fieldIndex(QStringLiteral("FIRMAID")), port = table.fieldIndex(QStringLiteral("PORT"));
    const int autoStart = table.fieldIndex(QStringLiteral("OTOMATIKBASLAT")), dll = table.fieldIndex(QStringLiteral("DLL"));
    const int networks = table.fieldIndex(QStringLiteral("IZINLIAGLAR"));
    for (const db::Dataset::Row& r : table.allRows())
        out << TcpServerEntry{int(db::Dataset::toInteger(r.at(firm))), int(db::Dataset::toInteger(r.at(port))),
                              db::Dataset::toBoolean(r.at(autoStart)), db::Dataset::toText(r.at(dll)),
                              db::Dataset::toText(r.at(networks))};
    return out;
}

bool Ttcpayarfrm::portsOpenable()
{
    Tmainfrm* main = Tmainfrm::instance();
    int row = 0;
    // The client port is known from this computer's settings: a remote service's may differ.
    const int adminPort = main ? main->channel().port() : 0;
    // 0 stands for a port that is not known here, without a main window or with a remote service.
    // It matches no row, because portFault() has already refused port 0 when it compares.
    const int clientPort = main && main->channel().isLocal() ? main->serviceClientPort() : 0;
    const QString fault = portFault(entries(), adminPort, clientPort, &row);
    if (fault.isEmpty())
        return true;
    // The row is brought up before the message, so the user can see the line that the text speaks
    // of.
    showTable(row);
    mesaj_kritikdur(fault);
    return false;
}

bool Ttcpayarfrm::kaydet()
{
    if (!portsOpenable())
        return false;
    bekleme_goster();
    const QString reply = komut(QStringLiteral("TCPSERVERLISTESIYAZ|") + tcpServerListText(entries()));
    if (!channelMessage(reply).isEmpty()) {
        channelFailed(reply);
        bekleme_kapat();
        return false;
    }
    // "OK" once the list is stored; a list file the service could not write is answered with an
    // empty line.
    if (reply != QStringLiteral("OK")) {
        bekleme_kapat();
        mesaj_kritikdur(QStringLiteral("TCP Servis listesi Güncellenemedi!"));
        return false;
    }
    return true; // the panel's next fetch closes the wait box
}

bool tcpayar_ac(QWidget* parent)
{
    // The editor lives for this one call, and the save runs while it still holds the rows. False
    // covers a failed load, a refusal by the user and a failed save alike.
    Ttcpayarfrm editor(parent);
    if (!editor.yukle())
        return false;
    if (editor.runModal() != kAccept)
        return false;
    return editor.kaydet();
}

} // namespace manager
