// The first-run server dialog: checks the entry, writes the file, and stays open when the
// entry is wrong or the file cannot be written.
#include "sunucugirisfrm.h"

#include "loginfile/connection_file.h"
#include "mesajkutusufrm.h"
#include "server_entry.h"

#include "text/ini_text.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace lgn {

// Collects the details of the server on a first run and hands them to
// ConnectionFile::writeFirstRun. The constructor fills the fields with proposals, btn_kaydetClick
// checks them and writes, and handleEnter lets the keyboard reach the same save. The enabled state
// of kind_ is shared by these steps: it records whether remote connections are allowed, and no
// separate member holds that. The dialog is accepted only after the file has been written.
const QString Tsunucugirisfrm::kNumbersNote = QStringLiteral(
    "Birden fazla yetki numarası belirtilecekse numaralar ',' (virgül) ile ayrılarak belirtilmelidir. Ör: 1,3,4,5");

QString proposedServerName()
{
    // applicationDirPath() needs an application object, so without one the current folder is used
    // to find the settings file.
    const QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    QSettings settings(QDir(folder).filePath(QStringLiteral("VELT_LGN.ini")), QSettings::IniFormat);
    return text::iniText(settings, QStringLiteral("VELT_LGN/VarsayilanSunucu"));
}

Tsunucugirisfrm::Tsunucugirisfrm(const QString& product, const QString& version, const QString& filePath,
                                 bool remoteAllowed)
    : LgnForm(QStringLiteral("Sunucu Girişi")), filePath_(filePath)
{
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(product + u' ' + version, this);
    title->setObjectName(QStringLiteral("lbl_baslik"));
    info_ = new QLabel(product + u' ' + version
                           + QStringLiteral(" Sisteminizde ilk defa çalışmak üzere ayarlanacak.  Şimdi VELT Yönetim "
                                            "Konsol Uygulamasının ağ ismini (ya da ip numasını) belirtmeniz gerekiyor"),
                       this);
    info_->setWordWrap(true);
    layout->addWidget(title);
    layout->addWidget(info_);

    auto* form = new QFormLayout;
    host_ = new QLineEdit(proposedServerName(), this);
    host_->setObjectName(QStringLiteral("edt_host"));
    port_ = new QLineEdit(QString::number(ConnectionFile::kDefaultPort), this);
    port_->setObjectName(QStringLiteral("edt_port"));
    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("cb_baglantisekli"));
    // The order of these items matters: the position 0, 1 or 2 is passed as the connection kind
    // when the entry is saved.
    kind_->addItems({QStringLiteral("Sadece Yerel Bağlantı"), QStringLiteral("Uzak veya Yerel Seçimli Bağlantı"),
                     QStringLiteral("Sadece Uzak Bağlantı")});
    // Later code reads this state back: a disabled box makes Enter on the port save at once and
    // makes the saved kind -1.
    kind_->setEnabled(remoteAllowed);
    numbers_ = new QLineEdit(QStringLiteral("0"), this);
    numbers_->setObjectName(QStringLiteral("edt_yetkino"));
    form->addRow(QStringLiteral("VELT Yönetim Sunucusu"), host_);
    form->addRow(QStringLiteral("Port Numarası"), port_);
    form->addRow(QStringLiteral("Bağlantı Şekli"), kind_);
    form->addRow(QStringLiteral("Yetki Numaraları"), numbers_);
    layout->addLayout(form);
    auto* note = new QLabel(kNumbersNote, this);
    note->setWordWrap(true);
    layout->addWidget(note);

    auto* buttons = new QHBoxLayout;
    auto* save = addButton(buttons, QStringLiteral("Kaydet"), "btn_kaydet", QDialog::Accepted);
    auto* cancel = addButton(buttons, QStringLiteral("İptal"), "btn_iptal", QDialog::Rejected);
    connect(save, &QPushButton::clicked, this, &Tsunucugirisfrm::btn_kaydetClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addLayout(buttons);
    setFieldChain({host_, port_, kind_, numbers_}, save, cancel);
}

QString Tsunucugirisfrm::seamText() const
{
    return info_->text();
}

bool Tsunucugirisfrm::handleEnter(QWidget* widget)
{
    // Returning false reports the key as not handled here. That covers the other fields, and the
    // port too while the kind box can still be reached.
    if (widget != port_ || kind_->isEnabled())
        return false;
    btn_kaydetClick(); // without the kind field Enter on the port saves
    return true;
}

void Tsunucugirisfrm::btn_kaydetClick()
{
    const QString host = host_->text().trimmed();
    // portOf gives 0 for text such as "abc" or "70000", and the check below turns that 0 into the
    // message about the port.
    const int port = portOf(port_->text());
    if (const QString error = firstRunEntryError(host, port); !error.isEmpty()) {
        showMessage(error);
        return;
    }
    QString error;
    // The index shown in a disabled box is not a choice of the user, so -1 is passed in its place.
    const int kind = kind_->isEnabled() ? kind_->currentIndex() : -1;
    // A failed write leaves the dialog open with the typed values, so the user can try again after
    // reading the message.
    if (!ConnectionFile::writeFirstRun(filePath_, host, port, kind, numbers_->text().trimmed(), &error)) {
        showMessage(QStringLiteral("Parametre Dosyası Yazılamadı: ") + error);
        return;
    }
    accept();
}

} // namespace lgn
