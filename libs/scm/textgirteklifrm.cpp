// Text dialog: Enter accepts and Esc refuses in the edit.
// The masked variant shows "*" for every character.
#include "textgirteklifrm.h"

#include "ui/dialog_seam.h"

#include <QVBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace scm {

Ttextgirteklifrm::Ttextgirteklifrm(QWidget* parent)
    : DegerDialog(QStringLiteral("Metin Gir"), parent)
{
    setObjectName(QStringLiteral("Ttextgirteklifrm"));
    maskedit1 = new QLineEdit(this);
    girisKontrolu(maskedit1, true);
    maskedit1->setObjectName(QStringLiteral("maskedit1"));
    maskedit1->setMinimumWidth(240);
    govde->addWidget(maskedit1);
}

void Ttextgirteklifrm::hazirla(const QString& baslik, const QString& metin, bool sifreli)
{
    if (sifreli)
        maskedit1->setEchoMode(QLineEdit::Password);
    Label1->setText(baslik);
    maskedit1->setText(metin);
}



void Ttextgirteklifrm::cevapUygula(const ui::DialogAnswer& cevap)
{
    if (cevap.value.isValid())
        maskedit1->setText(cevap.value.toString());
}

} // namespace scm
