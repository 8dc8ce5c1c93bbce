// Frame of the value-entry and picker dialogs, laid out with Qt layouts.
// The input control named by a dialog gets the focus and the Enter/Esc keys.
#include "deger_dialog.h"

#include "scm/dialog_sonuclari.h"
#include "logo.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace scm {

// The caption, an empty body layout and the button strip are built here, and derived dialogs add
// their controls to govde. A derived dialog registers its input with girisKontrolu before showing;
// showEvent then focuses it and onizlemeTus turns its Enter and Esc into clicks on tamam and
// kapat. Both buttons end the dialog through done, so mouse and keys give the same modal results.
DegerDialog::DegerDialog(const QString& pencereBasligi, QWidget* parent)
    : ScmDialog(true, parent)
{
    setWindowTitle(pencereBasligi);
    auto* lay = new QVBoxLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    // Callers' captions are shown literally, so a "<" in one is not taken as markup.
    Label1->setTextFormat(Qt::PlainText);
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    lay->addWidget(Label1);
    govde = new QVBoxLayout;
    lay->addLayout(govde, 1);

    auto* serit = new QHBoxLayout;
    serit->addWidget(new Logo(this));
    serit->addStretch();
    tamam = new QToolButton(this);
    tamam->setObjectName(QStringLiteral("tamam"));
    tamam->setToolTip(QStringLiteral("Tamam"));
    tamam->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton));
    kapat = new QToolButton(this);
    kapat->setObjectName(QStringLiteral("kapat"));
    kapat->setToolTip(QStringLiteral("Vazgeç"));
    kapat->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton));
    serit->addWidget(tamam);
    serit->addWidget(kapat);
    lay->addLayout(serit);
    connect(tamam, &QToolButton::clicked, this, [this] { done(kKabul); });
    connect(kapat, &QToolButton::clicked, this, [this] { done(kRed); });
}

void DegerDialog::girisKontrolu(QWidget* kontrol, bool metniSec)
{
    giris_ = kontrol;
    metniSec_ = metniSec;
}

bool DegerDialog::onizlemeTus(QObject* hedef, QKeyEvent* olay)
{
    // The parent test also admits direct children of the input, such as a list's viewport. Without
    // a registered input no key is handled here.
    if (!giris_ || (hedef != giris_ && hedef->parent() != giris_))
        return false;
    return enterEsc(olay, tamam, kapat);
}

void DegerDialog::showEvent(QShowEvent* olay)
{
    ScmDialog::showEvent(olay);
    // Dialogs that registered no input keep the focus Qt gives them.
    if (giris_)
        odakla(giris_, metniSec_);
}

} // namespace scm
