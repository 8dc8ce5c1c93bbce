// The connection choice dialog: the defined server or another (a known server or a typed
// host), and the server list editor behind its button.
#include "sunucusorfrm.h"

#include "loginfile/connection_file.h"
#include "mesajkutusufrm.h"
#include "server_entry.h"
#include "sunuculistesiayarfrm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lgn {

// Asks which server to connect to and returns the answer as a ServerChoice. For kind 1 the
// constructor adds two radio buttons; for other kinds defined_ and other_ stay null, which the
// methods read as "another server" being the only option. fillServers loads the box from file_,
// updateNumbers follows the selection, and btn_tamamClick builds the result. Box positions match
// positions in file_.servers, so the box has to be refilled whenever the list editor changes
// file_. The fields must exist before the closing calls to fillServers and updateFields.
Tsunucusorfrm::Tsunucusorfrm(ConnectionFile& file, const QString& filePath)
    : LgnForm(QStringLiteral("VELTTicari Bağlantı Seçimi")), file_(file), filePath_(filePath)
{
    auto* layout = new QVBoxLayout(this);
    heading_ = new QLabel(QStringLiteral("Bağlantı için VELT Sunucusu Belirleyin"), this);
    layout->addWidget(heading_);
    if (file.kind == 1) {
        heading_->hide();
        QString definedText = QStringLiteral("Tanımlı VELT Sunucusuna Bağlan");
        if (!file.host.isEmpty())
            definedText += QStringLiteral(" (") + file.host + u')';
        defined_ = new QRadioButton(definedText, this);
        other_ = new QRadioButton(QStringLiteral("Başka VELT Sunucusuna Bağlan"), this);
        defined_->setObjectName(QStringLiteral("rb_tanimli"));
        other_->setObjectName(QStringLiteral("rb_baska"));
        defined_->setChecked(true);
        layout->addWidget(defined_);
        layout->addWidget(other_);
        connect(other_, &QRadioButton::toggled, this, &Tsunucusorfrm::updateFields);
    }
    fields_ = new QWidget(this);
    auto* form = new QFormLayout(fields_);
    server_ = new QComboBox(fields_);
    server_->setEditable(true);
    server_->setObjectName(QStringLiteral("cb_sunucu"));
    port_ = new QLineEdit(QString::number(ConnectionFile::kDefaultPort), fields_);
    port_->setObjectName(QStringLiteral("edt_port"));
    numbers_ = new QLineEdit(QStringLiteral("0"), fields_);
    numbers_->setObjectName(QStringLiteral("edt_yetkino"));
    form->addRow(QStringLiteral("VELT Yönetim Sunucusu için IP"), server_);
    form->addRow(QStringLiteral("Port Numarası"), port_);
    form->addRow(QStringLiteral("Yetki Numarası"), numbers_);
    layout->addWidget(fields_);
    connect(server_, &QComboBox::currentIndexChanged, this, &Tsunucusorfrm::updateNumbers);
    connect(server_, &QComboBox::editTextChanged, this, &Tsunucusorfrm::updateNumbers);

    auto* buttons = new QHBoxLayout;
    auto* ok = addButton(buttons, QStringLiteral("Tamam"), "btn_tamam", QDialog::Accepted);
    auto* cancel = addButton(buttons, QStringLiteral("İptal"), "btn_iptal", QDialog::Rejected);
    auto* list = addButton(buttons, QStringLiteral("Sunucu Listesi"), "btn_liste", 2);
    setDefaultButton(ok);
    connect(ok, &QPushButton::clicked, this, &Tsunucusorfrm::btn_tamamClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(list, &QPushButton::clicked, this, &Tsunucusorfrm::btn_listeClick);
    layout->addLayout(buttons);
    fillServers();
    updateFields();
}

QString Tsunucusorfrm::seamText() const
{
    // defined_ and other_ are created together, so testing one of them is enough.
    return defined_ ? defined_->text() + u'\n' + other_->text() : heading_->text();
}

void Tsunucusorfrm::fillServers()
{
    // Clearing and filling the box would call updateNumbers while it is only partly set up, so
    // signals are blocked and the update is made once at the end.
    const QSignalBlocker block(server_);
    server_->clear();
    server_->addItems(file_.shownTexts());
    server_->setCurrentIndex(file_.defaultServerIndex());
    // Without a default server the box starts with empty text, so the user has to pick or type a
    // host.
    if (server_->currentIndex() < 0)
        server_->setEditText(QString());
    updateNumbers();
}

void Tsunucusorfrm::updateNumbers()
{
    const int index = server_->currentIndex();
    // In an editable box the index can stay on the old item while the user types, so the text must
    // match too. Picking the first server and adding a letter to its text counts as a typed host,
    // and the numbers go back to "0".
    const bool selected = index >= 0 && index < file_.servers.size()
                          && server_->currentText() == server_->itemText(index);
    numbers_->setText(selected ? file_.servers.at(index).numbers : QStringLiteral("0"));
}

void Tsunucusorfrm::updateFields()
{
    // Without radio buttons the fields are always shown; with them, only while the other server is
    // chosen.
    fields_->setVisible(!other_ || other_->isChecked());
}

void Tsunucusorfrm::btn_tamamClick()
{
    if (other_ && !other_->isChecked()) {
        // The defined server is taken from the file as it stands, so the hidden fields are neither
        // read nor checked.
        choice_ = {ServerChoice::DefinedServer, file_.host, file_.port, file_.numbers};
        accept();
        return;
    }
    const int index = server_->currentIndex();
    const bool selected = index >= 0 && index < file_.servers.size()
                          && server_->currentText() == server_->itemText(index);
    // A known server gives its stored host, since the text shown in the box may differ from it.
    // Typed text is used as the host after trimming.
    const QString host = selected ? file_.servers.at(index).host : server_->currentText().trimmed();
    const int port = portOf(port_->text());
    if (const QString error = otherServerEntryError(selected ? host : server_->currentText(), port); !error.isEmpty()) {
        showMessage(error);
        return;
    }
    // The port and the numbers come from the fields even for a known server, so what the user
    // changed there is what counts.
    choice_ = {ServerChoice::OtherServer, host, port, numbers_->text().trimmed()};
    accept();
}

void Tsunucusorfrm::btn_listeClick()
{
    // A confirmed edit may have changed, moved or removed servers, so the box is loaded again and
    // returns to the default one. After a cancel the current selection stays.
    if (editServerList(file_, filePath_))
        fillServers();
}

ServerChoice chooseServer(ConnectionFile& file, const QString& filePath)
{
    Tsunucusorfrm form(file, filePath);
    // The empty result has the answer Cancelled, its default value, so callers should test the
    // answer before using host or port.
    if (form.runModal() != QDialog::Accepted)
        return {};
    return form.choice();
}

} // namespace lgn
