// Number dialog: Enter accepts and Esc refuses in the edit; a scripted text goes in as typed
// and is refused like a typed one when it is not a number.
#include "sayigirteklifrm.h"

#include "sayiedit.h"
#include "ui/dialog_seam.h"

#include <QVBoxLayout>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace scm {

Tsayigirteklifrm::Tsayigirteklifrm(QWidget* parent)
    : DegerDialog(QStringLiteral("Değer Gir"), parent)
{
    setObjectName(QStringLiteral("Tsayigirteklifrm"));
    d8 = new SayiEdit(this);
    girisKontrolu(d8, true);
    d8->setObjectName(QStringLiteral("d8"));
    d8->setAralik(0, 99999999999.0);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Değer"), d8);
    govde->addLayout(form);
}

void Tsayigirteklifrm::hazirla(const QString& baslik, int ondalik, double deger)
{
    d8->setOndalik(ondalik);
    Label1->setText(baslik);
    d8->setDeger(deger);
}



void Tsayigirteklifrm::cevapUygula(const ui::DialogAnswer& cevap)
{
    if (cevap.value.metaType().id() == QMetaType::QString) {
        d8->setText(cevap.value.toString());
        d8->oku();
    } else if (cevap.value.isValid()) {
        d8->setDeger(cevap.value.toDouble());
    }
}

} // namespace scm
