// Yes/no choice: the two items wrap under Up and Down; Enter or a double click accepts.
// Esc refuses; the list takes the focus when the dialog opens.
#include "booleangirteklifrm.h"

#include "scm/dialog_sonuclari.h"
#include "ui/dialog_seam.h"

#include <QVBoxLayout>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

namespace scm {

// A two-row list serves as the yes/no question. hazirla sets the caption and the starting row, the
// user or a seam answer may then change the selection, and seciliIndeks reads it back. onizlemeTus
// deals with the wrap at both ends and leaves Enter and Esc to DegerDialog.
Tbooleangirteklifrm::Tbooleangirteklifrm(QWidget* parent)
    : DegerDialog(QStringLiteral("Evet/Hayır"), parent)
{
    setObjectName(QStringLiteral("Tbooleangirteklifrm"));
    combobox1 = new QListWidget(this);
    combobox1->setObjectName(QStringLiteral("combobox1"));
    combobox1->addItems({QStringLiteral("Evet"), QStringLiteral("Hayır")});
    combobox1->setFixedHeight(44);
    girisKontrolu(combobox1, false);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Seçim"), combobox1);
    govde->addLayout(form);
    connect(combobox1, &QListWidget::itemDoubleClicked, this, [this] { tamam->click(); });
}

void Tbooleangirteklifrm::hazirla(const QString& baslik, int secili)
{
    Label1->setText(baslik);
    combobox1->clearSelection();
    // The current row is dropped as well, so a secili other than 0 or 1 leaves nothing chosen and
    // seciliIndeks gives -1.
    combobox1->setCurrentRow(-1);
    if (secili == 0 || secili == 1)
        combobox1->setCurrentRow(secili);
}

int Tbooleangirteklifrm::seciliIndeks() const
{
    const auto secilen = combobox1->selectedItems();
    return secilen.isEmpty() ? -1 : combobox1->row(secilen.first());
}


bool Tbooleangirteklifrm::onizlemeTus(QObject* hedef, QKeyEvent* olay)
{
    if (hedef != combobox1)
        return false;
    const int secili = seciliIndeks();
    switch (olay->key()) {
    case Qt::Key_Down:
        // Down on row 1 wraps to row 0. From row 0, or with nothing chosen (-1), false leaves the
        // key to the list itself.
        if (secili != 1)
            return false;
        combobox1->setCurrentRow(0);
        return true;
    case Qt::Key_Up:
        if (secili != 0)
            return false;
        combobox1->setCurrentRow(1);
        return true;
    default: return DegerDialog::onizlemeTus(hedef, olay);
    }
}

void Tbooleangirteklifrm::cevapUygula(const ui::DialogAnswer& cevap)
{
    // Without a value the choice made by hazirla stands; a number such as 5 clears it.
    if (!cevap.value.isValid())
        return;
    hazirla(Label1->text(), cevap.value.toInt());
}

} // namespace scm
