// The supervisor approval dialog: leave or approve with another user's name and password,
// with the dialog's Enter and Esc steps.
#include "yetkiligirisfrm.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lgn {

// The dialog only collects an approval; it does not check the name or password, which the caller
// reads from the fields after it closes. Both radio choices end in accept(), so an accepted result
// alone does not mean approval: approving() tells the two apart. Enter on the radio buttons is
// handled here, and the order of the other steps comes from the field chain.
const QString Tyetkiligirisfrm::kNote = QStringLiteral("Vazgeçebilir ya da yetkinizi doğrulayarak izin isteyebilirsiniz");

Tyetkiligirisfrm::Tyetkiligirisfrm(const QString& text) : LgnForm(QStringLiteral("Yetkili Giriş"))
{
    auto* layout = new QVBoxLayout(this);
    text_ = new QLabel(text, this);
    text_->setWordWrap(true);
    layout->addWidget(text_);
    layout->addWidget(new QLabel(kNote, this));
    leave_ = new QRadioButton(QStringLiteral("Ayrıl"), this);
    authorised_ = new QRadioButton(QStringLiteral("Yetkiliyim"), this);
    leave_->setObjectName(QStringLiteral("rb_ayril"));
    authorised_->setObjectName(QStringLiteral("rb_yetkiliyim"));
    // Leaving is the preset choice, so Enter pressed on it at once closes without approval.
    leave_->setChecked(true);
    layout->addWidget(leave_);
    layout->addWidget(authorised_);
    group_ = new QGroupBox(QStringLiteral("Yetkili Kullanıcı"), this);
    auto* form = new QFormLayout(group_);
    user_ = new QLineEdit(group_);
    password_ = new QLineEdit(group_);
    password_->setEchoMode(QLineEdit::Password);
    user_->setObjectName(QStringLiteral("edt_kullanici"));
    password_->setObjectName(QStringLiteral("edt_parola"));
    form->addRow(QStringLiteral("Kullanıcı Adı"), user_);
    form->addRow(QStringLiteral("Parola"), password_);
    group_->setVisible(false);
    layout->addWidget(group_);
    // Going back to leave_ hides the fields but keeps their text, so user() and password() count
    // only while approving() is true.
    connect(authorised_, &QRadioButton::toggled, group_, &QWidget::setVisible);

    auto* buttons = new QHBoxLayout;
    auto* ok = addButton(buttons, QStringLiteral("Tamam"), "btn_tamam", QDialog::Accepted);
    auto* cancel = addButton(buttons, QStringLiteral("İptal"), "btn_iptal", QDialog::Rejected);
    connect(ok, &QPushButton::clicked, this, &Tyetkiligirisfrm::btn_tamamClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addLayout(buttons);
    // Enter on "Yetkiliyim" goes to the user, then the password, then Tamam; Esc steps back and
    // on "Ayrıl" closes.
    setFieldChain({leave_, authorised_, user_, password_}, ok, cancel);
}

QString Tyetkiligirisfrm::seamText() const
{
    return text_->text();
}

QString Tyetkiligirisfrm::user() const { return user_->text(); }
QString Tyetkiligirisfrm::password() const { return password_->text(); }

bool Tyetkiligirisfrm::handleEnter(QWidget* widget)
{
    if (widget == leave_) {
        btn_tamamClick();
        return true;
    }
    if (widget == authorised_) {
        // Checking first makes the group visible through toggled, so user_ is already shown when
        // it receives the focus.
        authorised_->setChecked(true);
        user_->setFocus();
        return true;
    }
    return false;
}

void Tyetkiligirisfrm::btn_tamamClick()
{
    // Stored before the dialog closes; the cancel button is wired to reject() instead, which
    // leaves the initial false.
    approving_ = authorised_->isChecked();
    accept();
}

} // namespace lgn
