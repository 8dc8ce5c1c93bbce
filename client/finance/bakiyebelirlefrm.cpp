// The wanted-balance dialog: Enter walks from the amount to the side and confirms there, Esc
// cancels from the amount and goes back from the side. A typed amount that is not a number is
// refused with a message, never taken as 0.
#include "finance/bakiyebelirlefrm.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "field_binding.h"

#include "ui/dialog_seam.h"
#include "ui/scripted_form.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace finance {
namespace {

// Asks for the balance an account should be brought to and returns it signed: positive for
// "Borçlu", negative for "Alacaklı". hedefBakiyeSor resets the fields, runs the form and reads the
// answer after it closes. Confirming stores the answer in sonuc_ and closes with -1, while the
// cancel paths close with 1 or 2, so the sign of the close code tells them apart. As 0 is a valid
// target, cancelling is reported with this out-of-range value instead.
constexpr double kIptal = -999999999;

} // namespace

Tbakiyebelirlefrm::Tbakiyebelirlefrm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("bakiyebelirlefrm"));
    setWindowTitle(QStringLiteral("Bakiye Belirle"));
    setModal(true);
    auto* dikey = new QVBoxLayout(this);
    auto* son = new QGroupBox(QStringLiteral("Hesabın Son Bakiyesi"), this);
    auto* sonYatay = new QHBoxLayout(son);
    bakiyelabel2_ = new QLabel(son);
    bakiyelabel2_->setObjectName(QStringLiteral("bakiyelabel2"));
    bakiyelabel2_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sonYatay->addWidget(bakiyelabel2_);
    dikey->addWidget(son);
    auto* hedef = new QGroupBox(QStringLiteral("Bakiyeyi Şu Değere Getir"), this);
    auto* hedefYatay = new QHBoxLayout(hedef);
    b1_ = new QLineEdit(hedef);
    b1_->setObjectName(QStringLiteral("b1"));
    b1_->setAlignment(Qt::AlignRight);
    b2_ = new QComboBox(hedef);
    b2_->setObjectName(QStringLiteral("b2"));
    // The order matters: kayitbutonClick takes index 1 as the credit side and negates the amount.
    b2_->addItems({QStringLiteral("Borçlu"), QStringLiteral("Alacaklı")});
    hedefYatay->addWidget(b1_, 1);
    hedefYatay->addWidget(b2_);
    dikey->addWidget(hedef);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    // The two commands carry pictures only, as on the other small dialogs.
    kayitbuton_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), QString(), this);
    kayitbuton_->setObjectName(QStringLiteral("kayitbuton"));
    silbuton_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this);
    silbuton_->setObjectName(QStringLiteral("silbuton"));
    for (QPushButton* b : {kayitbuton_, silbuton_}) {
        // With auto-default on, QDialog would let Enter press a button; here Enter has to walk
        // from the amount to the side first.
        b->setAutoDefault(false);
        b->setFixedWidth(48);
        alt->addWidget(b);
    }
    dikey->addLayout(alt);
    // These codes match the ones passed to done() in the click handlers: -1 confirms, a positive
    // one cancels.
    ui::setButtonResult(kayitbuton_, -1);
    ui::setButtonResult(silbuton_, 1);
    connect(kayitbuton_, &QPushButton::clicked, this, &Tbakiyebelirlefrm::kayitbutonClick);
    connect(silbuton_, &QPushButton::clicked, this, &Tbakiyebelirlefrm::silbutonClick);
    b1_->installEventFilter(this);
    b2_->installEventFilter(this);
    setFixedSize(300, 170);
}

// The side is read from the balance rounded to the cent: a card's sums taken as binary
// fractions leave a trace at 0 that is neither side.
QString Tbakiyebelirlefrm::bakiyeMetni(double tutar)
{
    // -0.001 rounds to zero and prints as a plain zero without a side; -12.5 prints as 12.5 in the
    // amount format followed by "(Alacak)".
    const double bakiye = yuvarla(tutar, -2);
    if (bakiye < 0)
        return core::FieldBindings::tutarMetni(-bakiye) + QStringLiteral(" (Alacak)");
    if (bakiye > 0)
        return core::FieldBindings::tutarMetni(bakiye) + QStringLiteral(" (Borç)");
    return core::FieldBindings::tutarMetni(0);
}

double Tbakiyebelirlefrm::hedefBakiyeSor(double mevcut)
{
    // The window is kept between calls, so the previous answer, amount and side have to be cleared
    // before it is shown again.
    sonuc_ = 0;
    bakiyelabel2_->setText(bakiyeMetni(mevcut));
    b1_->setText(core::FieldBindings::tutarMetni(0));
    b2_->setCurrentIndex(0);
    const int r = ui::runForm(this, ui::ShownDialog{QStringLiteral("bakiyebelirle"), windowTitle(), bakiyelabel2_->text()});
    // A code of 0 or below counts as confirmed, which is why cancelling must never close with 0.
    return r <= 0 ? sonuc_ : kIptal;
}

void Tbakiyebelirlefrm::kayitbutonClick()
{
    // An empty result means the text is not a number; the dialog then stays open with the focus
    // back on the amount.
    const std::optional<double> tutar = core::sayiCoz(b1_->text(), 2);
    if (!tutar) {
        scm_mesaj_kritikdur(QStringLiteral("Tutar geçerli değil"));
        b1_->setFocus();
        return;
    }
    // 250 with "Alacaklı" chosen gives -250. sonuc_ is set before done(), because hedefBakiyeSor
    // reads it once the form has ended.
    sonuc_ = b2_->currentIndex() == 1 ? -*tutar : *tutar;
    done(-1);
}

void Tbakiyebelirlefrm::silbutonClick() { done(1); }

// QDialog's own reject closes with 0, which hedefBakiyeSor would take as a confirmation, so a
// positive code is used.
void Tbakiyebelirlefrm::reject() { done(2); }

void Tbakiyebelirlefrm::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    // Done at each showing, as the kept window would otherwise open with the focus where it was
    // last. Selecting the text lets the first key replace the zero.
    b1_->setFocus();
    b1_->selectAll();
}

bool Tbakiyebelirlefrm::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() != QEvent::KeyPress)
        return QDialog::eventFilter(nesne, olay);
    // The keys handled below are swallowed by returning true. Without that, Esc on the side box
    // would go on to QDialog and close the window instead of returning to the amount.
    const int tus = static_cast<QKeyEvent*>(olay)->key();
    const bool enter = tus == Qt::Key_Return || tus == Qt::Key_Enter;
    if (nesne == b1_ && enter)
        b2_->setFocus();
    else if (nesne == b1_ && tus == Qt::Key_Escape)
        silbutonClick();
    else if (nesne == b2_ && enter)
        kayitbutonClick();
    else if (nesne == b2_ && tus == Qt::Key_Escape)
        b1_->setFocus();
    else
        return QDialog::eventFilter(nesne, olay);
    return true;
}

} // namespace finance
