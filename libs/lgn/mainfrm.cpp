// The login form: firm and year lists, remembered user, keys, and the Tamam handler that sends
// LOGIN and keeps the form open after a refusal.
#include "mainfrm.h"

#include "beklemefrm.h"
#include "library.h"
#include "login_protocol.h"
#include "mesajkutusufrm.h"
#include "remembered_login.h"
#include "varsayilanfirmafrm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lgn {

// Builds the login form and drives one login attempt per press of Tamam. prepare fills in the
// remembered user and the lists from the Library, the firm choice decides the years offered, and
// btn_tamamClick sends the request and hands the accepted values back to the Library. The signals
// are connected here, before any field is filled, so filling code has to allow for the handlers it
// sets off. The form closes as accepted only from the end of btn_tamamClick.
Tmainfrm::Tmainfrm(Library& library) : LgnForm(QStringLiteral("VELT Ticari")), lib_(library)
{
    auto* layout = new QVBoxLayout(this);
    title_ = new QLabel(lib_.product + u' ' + lib_.version, this);
    family_ = new QLabel(QStringLiteral("* \"%1\" VELTTicari Ürün Ailesi Modülüdür.").arg(lib_.product), this);
    version_ = new QLabel(Library::kFileName + QStringLiteral(" Sürüm ") + Library::kVersion + QStringLiteral("[EK]"), this);
    mac_ = new QLabel(QStringLiteral("Mac :") + lib_.networkAddress, this);
    title_->setObjectName(QStringLiteral("lbl_baslik"));
    family_->setObjectName(QStringLiteral("lbl_urun"));
    version_->setObjectName(QStringLiteral("lbl_surum"));
    mac_->setObjectName(QStringLiteral("lbl_mac"));
    layout->addWidget(title_);
    layout->addWidget(family_);

    auto* form = new QFormLayout;
    firm_ = new QComboBox(this);
    year_ = new QComboBox(this);
    user_ = new QLineEdit(this);
    password_ = new QLineEdit(this);
    password_->setEchoMode(QLineEdit::Password);
    remember_ = new QCheckBox(QStringLiteral("Beni Hatırla"), this);
    // Stays disabled until edt_kullaniciChange sees a user name, as there is nothing to remember
    // without one.
    remember_->setEnabled(false);
    firm_->setObjectName(QStringLiteral("cb_firma"));
    year_->setObjectName(QStringLiteral("cb_yil"));
    user_->setObjectName(QStringLiteral("edt_kullanici"));
    password_->setObjectName(QStringLiteral("edt_parola"));
    remember_->setObjectName(QStringLiteral("chk_benihatirla"));
    form->addRow(QStringLiteral("Firma"), firm_);
    form->addRow(QStringLiteral("Çalışma Yılı"), year_);
    form->addRow(QStringLiteral("Kullanıcı Adı"), user_);
    form->addRow(QStringLiteral("Parola"), password_);
    form->addRow(QString(), remember_);
    layout->addLayout(form);

    auto* buttons = new QHBoxLayout;
    auto* menuButton = new QToolButton(this);
    menuButton->setText(QStringLiteral("..."));
    menuButton->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(menuButton);
    menu->addAction(QStringLiteral("Varsayılan Firma Ayarları"));
    menu->addAction(QStringLiteral("VELTServer Bağlantı Parametreleri"));
    menuButton->setMenu(menu);
    buttons->addWidget(menuButton);
    auto* ok = addButton(buttons, QStringLiteral("Tamam [ENTER]"), "btn_tamam", QDialog::Accepted);
    auto* close = addButton(buttons, QStringLiteral("Kapat [ESC]"), "btn_kapat", QDialog::Rejected);
    // Goes to the handler and not straight to accept, so a failed attempt leaves the form open.
    connect(ok, &QPushButton::clicked, this, &Tmainfrm::btn_tamamClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    layout->addLayout(buttons);
    layout->addWidget(version_);
    layout->addWidget(mac_);

    connect(firm_, &QComboBox::currentIndexChanged, this, &Tmainfrm::cb_firmaChange);
    connect(user_, &QLineEdit::textChanged, this, &Tmainfrm::edt_kullaniciChange);
    setFieldChain({firm_, year_, user_, password_, remember_}, ok, close);
}

QString Tmainfrm::seamText() const
{
    return title_->text();
}

// The remembered user is kept in the same directory as the parameter file.
QString Tmainfrm::rememberedPath() const
{
    return QFileInfo(lib_.filePath).dir().filePath(QLatin1String(remembered_login::kFileName));
}

void Tmainfrm::prepare()
{
    const QString user = remembered_login::readUser(rememberedPath());
    if (!user.isEmpty()) {
        // Setting the text runs edt_kullaniciChange, which enables the box but clears its tick.
        // The tick must therefore be set afterwards.
        user_->setText(user);
        remember_->setChecked(true);
    }
    fillLists();
}

void Tmainfrm::fillLists()
{
    // Clearing, adding the first firm and selecting the default could each run cb_firmaChange on a
    // half-filled list. With the signals held back, the years are filled once by the direct call
    // below, even if the index ends up unchanged.
    const QSignalBlocker block(firm_);
    firm_->clear();
    for (const FirmList::Firm& f : lib_.firms.firms())
        firm_->addItem(f.name);
    firm_->setCurrentIndex(lib_.firms.defaultIndex(lib_.file.defaultFirm));
    cb_firmaChange();
}

void Tmainfrm::cb_firmaChange()
{
    year_->clear();
    year_->addItems(lib_.firms.years(firm_->currentIndex()));
    // Selects the last year in the list: with three years this is index 2. With no years it is -1,
    // which means no selection.
    year_->setCurrentIndex(year_->count() - 1);
}

// A tick belongs to the name it was set for, so any edit removes it and the user must tick again
// for the new name.
void Tmainfrm::edt_kullaniciChange()
{
    remember_->setChecked(false);
    remember_->setEnabled(!user_->text().isEmpty());
}

// With a remembered name already filled in, the cursor starts in the password field.
void Tmainfrm::showEvent(QShowEvent* event)
{
    LgnForm::showEvent(event);
    (user_->text().isEmpty() ? user_ : password_)->setFocus();
}

bool Tmainfrm::handleEnter(QWidget* widget)
{
    // Enter in the password goes to Tamam, not to the "Beni Hatırla" tick that follows it.
    if (widget != remember_ && widget != password_)
        return false;
    btn_tamamClick();
    return true;
}

void Tmainfrm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F2) {
        lib_.file.defaultFirm = chooseDefaultFirm(lib_.firms, lib_.file.defaultFirm, lib_.filePath);
        // Refilling applies the new default at once and so replaces the firm and year chosen so
        // far. The user name and password are kept.
        fillLists();
        return;
    }
    LgnForm::keyPressEvent(event);
}

void Tmainfrm::refuse(const QString& message)
{
    showMessage(message);
    // Clearing the name also unticks and disables "Beni Hatırla" through edt_kullaniciChange, so
    // the next press of Tamam forgets the stored name unless the box is ticked again.
    user_->clear();
    password_->clear();
    user_->setFocus();
}

// Runs one attempt from start to end: reset the previous login, check connection and firm, send
// LOGIN, then store the result. Each early return leaves the form open with the Library marked as
// not logged in.
void Tmainfrm::btn_tamamClick()
{
    // Done before any check, so an unticked box removes the stored name even when this attempt
    // fails.
    if (!remember_->isChecked())
        remembered_login::forget(rememberedPath());
    lib_.takeLogin(LoginValues{}, false);
    if (!lib_.client.isConnected()) {
        showMessage(QStringLiteral("Bağlantı Kurulamadı"));
        return;
    }
    if (firm_->currentIndex() < 0) {
        showMessage(QStringLiteral("Giriş Yapılacak Firma Seçilmedi"));
        return;
    }
    // The firm and year positions together select the id to send, so both lists must still be in
    // the order in which lib_.firms filled them.
    const QString firmId = lib_.firms.firmId(firm_->currentIndex(), year_->currentIndex());
    LoginValues values;
    const protocol::LoginResult result = whileWaiting(QStringLiteral("Sunucu Doğrulanıyor"), [&] {
        return protocol::login(lib_.client, firmId, user_->text(), password_->text(), lib_.networkAddress, &values);
    });
    // Only a refusal clears the typed name and password. After Unanswered or Other they stay, so
    // the user can press Tamam again.
    switch (result.kind) {
    case protocol::LoginResult::Refused:
        refuse(result.message);
        return;
    case protocol::LoginResult::Unanswered:
        showMessage(QStringLiteral("Bağlantı Kurulamadı"));
        return;
    case protocol::LoginResult::Other:
        return;
    case protocol::LoginResult::Accepted:
        break;
    }
    // Written only after acceptance, so a name the server refused is not remembered.
    if (remember_->isChecked())
        remembered_login::write(rememberedPath(), lib_.networkAddress, user_->text());
    // The Library must hold the values before accept ends the modal run, because runLogin then
    // returns accepted_ to its caller.
    lib_.takeLogin(values, true);
    accepted_ = true;
    accept();
}

} // namespace lgn
