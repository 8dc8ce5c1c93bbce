// The web-service login dialog: Enter and Esc move between the two fields, Enter in the password
// accepts (-1), Esc in the user name and the close button close (1).
#include "accounts/veltwebayarfrm.h"

#include "ui/scripted_form.h"

#include <algorithm>

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QFormLayout>

namespace accounts {
namespace {
// girisBilgileriDuzelt tells the outcomes apart by testing for a result below 1, so kKabul must
// stay below 1 and kKapat must not.
constexpr int kKabul = -1;
constexpr int kKapat = 1;
} // namespace

Tveltwebayarfrm::Tveltwebayarfrm(QWidget* parent)
    : YerelDialog("Tveltwebayarfrm", QStringLiteral("VELTTicari Web Hizmeti Kullanım Bilgileri"), false, parent)
{
    auto* kok = new QVBoxLayout(this);
    auto* grup = new QGroupBox(QStringLiteral("Web Hizmetleri"), this);
    auto* form = new QFormLayout(grup);
    kullaniciEdit = new QLineEdit(grup);
    kullaniciEdit->setObjectName(QStringLiteral("kullaniciEdit"));
    // 30 characters is the usual limit; girisBilgileriDuzelt raises it for a longer stored value.
    kullaniciEdit->setMaxLength(30);
    parolaEdit = new QLineEdit(grup);
    parolaEdit->setObjectName(QStringLiteral("parolaEdit"));
    parolaEdit->setMaxLength(30);
    parolaEdit->setEchoMode(QLineEdit::Password);
    parolaGoster = new QCheckBox(QStringLiteral("Parolayı Göster"), grup);
    parolaGoster->setObjectName(QStringLiteral("parolaGoster"));
    form->addRow(QStringLiteral("Kullanıcı Adı"), kullaniciEdit);
    form->addRow(QStringLiteral("Parola"), parolaEdit);
    form->addRow(QString(), parolaGoster);
    kok->addWidget(grup);
    auto* not_ = new QLabel(QStringLiteral("Bu bilgiler web üzerinden hesap hizmetleri vermenize yarar. Ayrıntılı bilgi "
                                           "ve entegrasyon için VELT ile irtibata geçin"),
                            this);
    not_->setWordWrap(true);
    kok->addWidget(not_);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    kabulButon = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), QString(), this);
    kabulButon->setObjectName(QStringLiteral("kabulButon"));
    kapatButon = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QString(), this);
    kapatButon->setObjectName(QStringLiteral("kapatButon"));
    dugmeler->addWidget(kabulButon);
    dugmeler->addWidget(kapatButon);
    kok->addLayout(dugmeler);
    // The code set on each button and the one passed to done() below must stay the same.
    ui::setButtonResult(kabulButon, kKabul);
    ui::setButtonResult(kapatButon, kKapat);
    connect(kabulButon, &QPushButton::clicked, this, [this] { done(kKabul); });
    connect(kapatButon, &QPushButton::clicked, this, [this] { done(kKapat); });
    // Only the way the password is displayed changes; the text itself is untouched.
    connect(parolaGoster, &QCheckBox::toggled, this,
            [this](bool acik) { parolaEdit->setEchoMode(acik ? QLineEdit::Normal : QLineEdit::Password); });
    resize(360, 200);
}

// Fills the fields, runs the dialog and returns true when it was accepted. The new values are not
// returned here: the caller reads them afterwards through kullaniciAdi() and parola().
bool Tveltwebayarfrm::girisBilgileriDuzelt(const QString& kullaniciAdi, const QString& parola, const QString& baslik)
{
    setWindowTitle(baslik);
    // A stored value longer than the field's limit is shown whole, so a save keeps it uncut.
    kullaniciEdit->setMaxLength(std::max(30, int(kullaniciAdi.size())));
    parolaEdit->setMaxLength(std::max(30, int(parola.size())));
    // The limits have to be set first, because setText cuts a text that exceeds maxLength. A
    // stored name of 40 characters raises the limit to 40, while one of 5 leaves it at 30.
    kullaniciEdit->setText(kullaniciAdi);
    parolaEdit->setText(parola);
    parolaGoster->setChecked(false);
    // Set explicitly as well, since unchecking a box that is already unchecked sends no toggled
    // signal.
    parolaEdit->setEchoMode(QLineEdit::Password);
    odakla(kullaniciEdit, true);
    // The password never goes to the seam's record: only the user name is reported.
    return calistir(kWebGirisTuru, kullaniciAdi) < 1;
}

// The field keeps its text after the dialog closes, also when it was cancelled, so the result
// counts only after girisBilgileriDuzelt returned true.
QString Tveltwebayarfrm::kullaniciAdi() const { return kullaniciEdit->text(); }
QString Tveltwebayarfrm::parola() const { return parolaEdit->text(); }

// Esc in the password goes back to the user name, and a second Esc there closes. Accepting and
// closing go through the buttons' click, so keyboard and mouse end in the same handlers. False
// leaves the key to its normal handling, as for the check box and the buttons.
bool Tveltwebayarfrm::onizlemeTus(QWidget* hedef, QKeyEvent* olay)
{
    const bool enter = enterMi(olay), esc = olay->key() == Qt::Key_Escape;
    if (!enter && !esc)
        return false;
    if (hedef == kullaniciEdit) {
        if (enter)
            odakla(parolaEdit, true);
        else
            kapatButon->click();
        return true;
    }
    if (hedef == parolaEdit) {
        if (enter)
            kabulButon->click();
        else
            odakla(kullaniciEdit, true);
        return true;
    }
    return false;
}

} // namespace accounts
