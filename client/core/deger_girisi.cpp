// One layout for the three one-value entries: 360 x 150, the prompt on top.
#include "deger_girisi.h"

#include "yerel_dialog_sonuclari.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace core {

// Builds and runs a small modal entry dialog around an edit that the derived class supplies. The
// constructor takes that edit in as a child and places it under the prompt. Each call of sor then
// refills the same widgets, centres the window and blocks until a button closes it, so one
// instance can be asked repeatedly and the typed value is read from Edit1 afterwards.
DegerGirisi::DegerGirisi(const char* name, const QString& caption, const QString& alanBasligi, QLineEdit* edit,
                         QWidget* parent)
    : YerelDialog(name, caption, false, parent), Edit1(edit)
{
    promptLabel = kalinSoru(336);
    alanLabel = new QLabel(alanBasligi, this);
    alanLabel->setGeometry(12, 46, 336, 16);
    Edit1->setParent(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(12, 64, 336, 22);
    tamamButon = sonucDugmesi(QStringLiteral("Tamam"), "tamamButon", kTamam);
    tamamButon->setGeometry(172, 108, 84, 26);
    vazgecButon = sonucDugmesi(QStringLiteral("Vazgeç"), "vazgecButon", kIptal);
    vazgecButon->setGeometry(264, 108, 84, 26);
    setFixedSize(360, 146);
}

bool DegerGirisi::sor(const char* tur, const QString& prompt, const QString& varsayilan, bool tumunuSec)
{
    promptLabel->setText(prompt);
    Edit1->setText(varsayilan);
    ekranOrtala(this, true, true);
    odakla(Edit1, tumunuSec);
    return calistir(tur, prompt) == kTamam;
}

// Keys end in a button click, so they close the dialog with the same result as the mouse. Enter
// counts only from the edit or the dialog itself; elsewhere it returns false and is left to the
// focused widget.
bool DegerGirisi::onizlemeTus(QWidget* hedef, QKeyEvent* olay)
{
    if (enterMi(olay) && (hedef == Edit1 || hedef == this))
        tamamButon->click();
    else if (olay->key() == Qt::Key_Escape)
        vazgecButon->click();
    else
        return false;
    return true;
}

} // namespace core
