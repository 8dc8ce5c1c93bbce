// The close confirmation window.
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
    auto* ok = new QPushButton(QStringLiteral("Tamam [ENTER]"), this);
    auto* cancel = new QPushButton(QStringLiteral("İptal [ESC]"), this);
    ok->setObjectName(QStringLiteral("btn_tamam"));
    cancel->setObjectName(QStringLiteral("btn_iptal"));
    ok->setDefault(true);
    setButtonResult(ok, QDialog::Accepted);
    setButtonResult(cancel, QDialog::Rejected);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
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
