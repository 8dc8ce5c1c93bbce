// The close confirmation window: its text, the two buttons with the keys named in their
// captions, and the window brought to the front when shown.
#include "kapatonayfrm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lgn {

const QString Tkapatonayfrm::kText = QStringLiteral("Uygulama Kapatılacak. Emin misiniz?");

Tkapatonayfrm::Tkapatonayfrm() : LgnForm(QStringLiteral("VELT"))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(kText, this));
    auto* buttons = new QHBoxLayout;
    auto* ok = addButton(buttons, QStringLiteral("Tamam [ENTER]"), "btn_tamam", QDialog::Accepted);
    auto* cancel = addButton(buttons, QStringLiteral("İptal [ESC]"), "btn_iptal", QDialog::Rejected);
    setDefaultButton(ok); // Enter on a focused "İptal" cancels: the program stays open
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addLayout(buttons);
}

void Tkapatonayfrm::showEvent(QShowEvent* event)
{
    LgnForm::showEvent(event);
    raise();
    activateWindow();
}

bool confirmClose()
{
    Tkapatonayfrm form;
    return form.runModal() == QDialog::Accepted;
}

} // namespace lgn
