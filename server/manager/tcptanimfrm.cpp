// The module details follow the chosen module; the first entry stands for none. The firm
// field is filled from "FIRMAVER" and shows name " (" year ")".
#include "tcptanimfrm.h"

#include "admin_channel.h"
#include "admin_records.h"
#include "library_wrappers.h"
#include "mainfrm.h"

#include "../service/allowed_networks.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace manager {
namespace {

// Asks for the firm, module, port, auto start and allowed networks of one TCP server and returns
// them as one bar-separated text. The constructor fills the window from its arguments,
// modulDegisti() keeps the module labels in step with the combo box, and setFirm() fetches a
// firm's name and year from the service. btn_tamamClick() checks the input and builds the result
// partly from the labels and the firm field, so their texts are data as well as display.
// tcptanim_ac() runs the dialog modally and returns an empty text when it was not accepted.
QLabel* detail(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

// With isNew set, dll, autoStart, port and networks are ignored and the fields start empty or at
// 0. firmId is used in both cases, so a caller adding a server has to pass -1 for no firm.
Ttcptanimfrm::Ttcptanimfrm(const QString& modules, const QString& dll, bool isNew, bool autoStart, int port, int firmId,
                           const QString& networks, QWidget* parent)
    : ManagerForm(parent, QStringLiteral("TCP Sunucusu")), modules_(dollarItems(modules))
{
    setObjectName(QStringLiteral("tcptanimfrm"));
    auto* layout = new QVBoxLayout(this);
    auto* firmBox = new QGroupBox(this);
    auto* firmLayout = new QVBoxLayout(firmBox);
    auto* radios = new QHBoxLayout;
    rb_firmayok = new QRadioButton(QStringLiteral("Firma Bağlantısı Yok"), firmBox);
    rb_firmavar = new QRadioButton(QStringLiteral("Firma Bağlantısı Var"), firmBox);
    rb_firmayok->setObjectName(QStringLiteral("rb_firmayok"));
    rb_firmavar->setObjectName(QStringLiteral("rb_firmavar"));
    radios->addWidget(rb_firmayok);
    radios->addWidget(rb_firmavar);
    firmLayout->addLayout(radios);
    pnl_firma = new QWidget(firmBox);
    auto* firmRow = new QHBoxLayout(pnl_firma);
    firmRow->setContentsMargins(0, 0, 0, 0);
    firmRow->addWidget(new QLabel(QStringLiteral("Firma / Çalışma Yılı"), pnl_firma));
    e_firma = new QLineEdit(pnl_firma);
    e_firma->setObjectName(QStringLiteral("e_firma"));
    e_firma->setReadOnly(true);
    firmRow->addWidget(e_firma, 1);
    btn_sec = new QPushButton(QStringLiteral("Seç"), pnl_firma);
    btn_sec->setObjectName(QStringLiteral("btn_sec"));
    firmRow->addWidget(btn_sec);
    firmLayout->addWidget(pnl_firma);
    layout->addWidget(firmBox);

    auto* moduleBox = new QGroupBox(this);
    auto* form = new QFormLayout(moduleBox);
    cb_modul = new QComboBox(moduleBox);
    cb_modul->setObjectName(QStringLiteral("cb_modul"));
    cb_modul->addItem(QStringLiteral("<TCP Sunucu Modülü Seçin>"));
    // Entry 0 is the prompt and stands for no module, so element i of modules_ is entry i + 1 of
    // the combo box. A library that is not in the list leaves the prompt selected.
    int selected = 0;
    for (int i = 0; i < modules_.size(); ++i) {
        cb_modul->addItem(barField(modules_.at(i), 2));
        // The test for 0 keeps the first match: if elements 1 and 3 both name the library, entry 2
        // is selected.
        if (!isNew && barField(modules_.at(i), 1) == dll && selected == 0)
            selected = i + 1;
    }
    form->addRow(QStringLiteral("TCP Sunucu Modülü"), cb_modul);
    lbl_kutuphane = detail("lbl_kutuphane", moduleBox);
    lbl_modulismi = detail("lbl_modulismi", moduleBox);
    lbl_aciklama = detail("lbl_aciklama", moduleBox);
    lbl_surum = detail("lbl_surum", moduleBox);
    lbl_hazirlayan = detail("lbl_hazirlayan", moduleBox);
    form->addRow(QStringLiteral("Kütüphane"), lbl_kutuphane);
    form->addRow(QStringLiteral("Modül İsmi"), lbl_modulismi);
    form->addRow(QStringLiteral("Açıklama"), lbl_aciklama);
    form->addRow(QStringLiteral("Sürüm"), lbl_surum);
    form->addRow(QStringLiteral("Hazırlayan"), lbl_hazirlayan);
    se_port = new QSpinBox(moduleBox);
    se_port->setObjectName(QStringLiteral("se_port"));
    // 0 stays possible as the value of a port not yet chosen; btn_tamamClick() refuses it through
    // portRangeFault().
    se_port->setRange(0, 65535);
    se_port->setValue(isNew ? 0 : port);
    form->addRow(QStringLiteral("Port"), se_port);
    lbl_varsayilanport = detail("lbl_varsayilanport", moduleBox);
    // A QLabel has no clicked signal, so its mouse release is caught in eventFilter().
    lbl_varsayilanport->installEventFilter(this);
    form->addRow(QString(), lbl_varsayilanport);
    cb_otobaslat = new QComboBox(moduleBox);
    cb_otobaslat->setObjectName(QStringLiteral("cb_otobaslat"));
    cb_otobaslat->addItems({QStringLiteral("Hayır"), QStringLiteral("Evet")});
    cb_otobaslat->setCurrentIndex(!isNew && autoStart ? 1 : 0);
    form->addRow(QStringLiteral("Otomatik Başlat"), cb_otobaslat);
    e_izinliaglar = new QLineEdit(isNew ? QString() : networks, moduleBox);
    e_izinliaglar->setObjectName(QStringLiteral("e_izinliaglar"));
    e_izinliaglar->setPlaceholderText(QStringLiteral("Sunucu bilgisayarın ağları"));
    e_izinliaglar->setToolTip(QStringLiteral("Örnek: 192.168.1.0/24, 10.0.0.5 (herkes için 0.0.0.0/0)"));
    form->addRow(QStringLiteral("İzinli Ağlar"), e_izinliaglar);
    layout->addWidget(moduleBox);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btn_tamam = new QPushButton(QStringLiteral("Tamam"), this);
    btn_vazgec = new QPushButton(QStringLiteral("Vazgeç"), this);
    btn_tamam->setObjectName(QStringLiteral("btn_tamam"));
    btn_vazgec->setObjectName(QStringLiteral("btn_vazgec"));
    buttons->addWidget(btn_tamam);
    buttons->addWidget(btn_vazgec);
    layout->addLayout(buttons);
    setButtonResult(btn_tamam, kAccept);
    setButtonResult(btn_vazgec, kRefuse);
    connect(btn_tamam, &QPushButton::clicked, this, &Ttcptanimfrm::btn_tamamClick);
    connect(btn_vazgec, &QPushButton::clicked, this, [this] { done(kRefuse); });
    connect(btn_sec, &QPushButton::clicked, this, &Ttcptanimfrm::btn_secClick);
    connect(rb_firmavar, &QRadioButton::toggled, this, &Ttcptanimfrm::showFirmArea);
    connect(cb_modul, &QComboBox::currentIndexChanged, this, &Ttcptanimfrm::modulDegisti);

    cb_modul->setCurrentIndex(selected);
    // The first item added already made index 0 current, so selecting 0 again emits no
    // currentIndexChanged. Without this direct call the labels would stay empty for a new server.
    modulDegisti();
    // This may ask the service while the dialog is still being built, so a failure message from it
    // appears before the dialog does.
    setFirm(firmId);
    resize(430, 390);
}

void Ttcptanimfrm::showFirmArea() { pnl_firma->setVisible(rb_firmavar->isChecked()); }

// Step 1 of the dialog: the radio, the firm area and, for a stored firm, its name and year.
void Ttcptanimfrm::setFirm(int firmId)
{
    firmId_ = firmId;
    (firmId == -1 ? rb_firmayok : rb_firmavar)->setChecked(true);
    // toggled comes only on a change. With firm id -1 in a new dialog rb_firmavar was unchecked
    // from the start, so the firm area is hidden only by this call.
    showFirmArea();
    // Only -1 selects the radio for no firm. An id of 0 selects the firm radio but has no firm to
    // fetch, so the name field keeps its text.
    if (firmId <= 0)
        return;
    // For firm 12 the command is "FIRMAVER|12|".
    const QString firm = komut(QStringLiteral("FIRMAVER|") + QString::number(firmId) + u'|');
    if (channelFailed(firm))
        return;
    if (firm == QStringLiteral("X1")) {
        mesaj_kritikdur(QStringLiteral("Firma Bilgilerine Ulaşılamıyor"));
        return;
    }
    // Fields 9 and 10 are the name and the year, giving a text like "F (2024)". btn_tamamClick()
    // puts this text into the result as it stands, so its form also shows up in the server table.
    e_firma->setText(barField(firm, 9) + QStringLiteral(" (") + barField(firm, 10) + u')');
}

void Ttcptanimfrm::modulDegisti()
{
    const int n = cb_modul->currentIndex();
    // Covers the prompt at 0, the -1 of a combo box without a selection, and an index beyond the
    // list. Otherwise entry n belongs to element n - 1, so entry 1 reads element 0.
    const bool none = n <= 0 || n > modules_.size();
    const auto f = [&](int i) { return none ? QStringLiteral("-") : barField(modules_.at(n - 1), i); };
    // btn_tamamClick() reads this label and the next one back as the library and module name of
    // the result; a prefix added here for display would end up in the saved server.
    lbl_kutuphane->setText(none ? QStringLiteral("<Modül Seçilmedi>") : f(1));
    lbl_modulismi->setText(f(2));
    lbl_aciklama->setText(f(3));
    lbl_surum->setText(f(4));
    lbl_hazirlayan->setText(f(5));
    lbl_varsayilanport->setText(none ? QString() : QStringLiteral("(Modül Varsayılan Port : ") + f(6) + u')');
}

bool Ttcptanimfrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lbl_varsayilanport && event->type() == QEvent::MouseButtonRelease)
        modulDegisti();
    return ManagerForm::eventFilter(watched, event);
}

void Ttcptanimfrm::btn_secClick()
{
    const QString list = komut(QStringLiteral("FIRMALISTESIVER"));
    if (channelFailed(list))
        return;
    // The chosen line number is used as an index into the ids, so both lists have to keep the same
    // order. A negative answer, or one beyond the ids, leaves the firm as it was.
    const FirmChoices choices = readFirmChoices(list);
    const int chosen = teklisecim(choices.lines, 0);
    if (chosen >= 0 && chosen < choices.ids.size())
        setFirm(choices.ids.at(chosen));
}

void Ttcptanimfrm::btn_tamamClick()
{
    // Outer blanks are cut and inner runs of whitespace become one space, and this cleaned text is
    // both checked and returned.
    const QString networks = e_izinliaglar->text().simplified();
    // A bar would add a field to the result and move those after it, and a dollar sign would break
    // a list that dollarItems() splits. Both are refused together with = and %, even where valid()
    // accepts the text.
    if (!server::AllowedNetworks::valid(networks) || networks.contains(u'=') || networks.contains(u'%')
        || networks.contains(u'$') || networks.contains(u'|')) {
        mesaj_kritikdur(QStringLiteral("İzinli Ağlar Okunamadı (Örnek: 192.168.1.0/24, 10.0.0.5)"));
        return;
    }
    // The server table applies the same range rule, so a port accepted here does not fail it
    // there. Clashes with other servers or with the service's own ports are not looked for here,
    // since the dialog does not know them.
    if (const QString fault = portRangeFault(se_port->value()); !fault.isEmpty()) {
        mesaj_kritikdur(fault);
        se_port->setFocus();
        return;
    }
    // Without a module the labels hold a prompt and a dash, which must not be saved as names, so
    // the two fields are left empty instead. Without a firm the id is written as -1, even when one
    // was chosen before the radio was switched.
    const bool module = cb_modul->currentIndex() > 0;
    const bool firm = rb_firmavar->isChecked();
    const QStringList fields{module ? lbl_kutuphane->text() : QString(),
                             module ? lbl_modulismi->text() : QString(),
                             firm ? QString::number(firmId_) : QStringLiteral("-1"),
                             firm ? e_firma->text() : QString(),
                             QString::number(se_port->value()),
                             cb_otobaslat->currentIndex() == 1 ? QStringLiteral("1") : QStringLiteral("0"), networks};
    // The closing bar ends the last field even when it is empty. No module, no firm, port 5000,
    // auto start on and no networks give "||-1||5000|1||", so an accepted result is not empty and
    // callers can tell it from a refusal.
    sonuc_ = fields.join(u'|') + u'|';
    done(kAccept);
}

// An empty text means that the port can be used: 1 and 65535 pass, 0 and 65536 give the message.
// portFault() adds the line number to this text.
QString portRangeFault(int port)
{
    return port > 0 && port <= 65535 ? QString() : QStringLiteral("TCP Sunucusu İçin Port Belirtmelisiniz");
}

QString tcptanim_ac(const QString& modules, const QString& dll, bool isNew, bool autoStart, int port, int firmId,
                    const QString& networks, QWidget* parent)
{
    Ttcptanimfrm dialog(modules, dll, isNew, autoStart, port, firmId, networks, parent);
    return dialog.runModal() == kAccept ? dialog.sonuc() : QString();
}

} // namespace manager
