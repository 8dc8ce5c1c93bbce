// The grid pickers' shared keys over the list, the search box and the window's two actions.
#include "secim_tuslari.h"

#include "secim_kabulu.h"
#include "secim_tanimi.h"

#include "grid/column_values.h"
#include "grid/grid_view.h"
#include "text/turkish_case.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

namespace scm {
namespace {

// Routes the key presses handed to tus by the widget they were meant for: the list, the search box
// or the rest of the window. Apart from that, an event filter on the list copies the current row
// into the box in free entry. Both do nothing until tanimla has set a definition, which is kept by
// pointer along with the model and must outlive its use here. kabul and kapat are called without a
// check, so they must be set before keys arrive.
bool yonTusu(int tus)
{
    return tus == Qt::Key_Up || tus == Qt::Key_Down || tus == Qt::Key_PageUp || tus == Qt::Key_PageDown;
}

bool enterTusu(int tus)
{
    return tus == Qt::Key_Return || tus == Qt::Key_Enter;
}

// Typed letters become capitals under Turkish rules (i to İ, ı to I) as they are entered.
class BuyukHarf : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& metin, int&) const override
    {
        // Changes the text in place and accepts it, so no input is ever refused.
        metin = text::turkishUpper(metin);
        return Acceptable;
    }
};

} // namespace

SecimTuslari::SecimTuslari(QWidget* pencere, grid::GridView* liste, QLineEdit* arama)
    : QObject(pencere), pencere_(pencere), liste_(liste), arama_(arama)
{
    arama_->setValidator(new BuyukHarf(arama_));
    liste_->installEventFilter(this);
}

void SecimTuslari::tanimla(const SecimTanimi* tanim, const grid::GridModel* model)
{
    tanim_ = tanim;
    model_ = model;
}

bool SecimTuslari::tus(QObject* hedef, QKeyEvent* olay)
{
    if (!tanim_)
        return false;
    if (hedef == liste_ || hedef == liste_->viewport())
        return listeTusu(olay);
    if (hedef == arama_)
        return aramaTusu(olay);
    if (olay->key() == Qt::Key_Escape) {
        kapat();
        return true;
    }
    return false;
}

bool SecimTuslari::eventFilter(QObject* hedef, QEvent* olay)
{
    if (hedef == liste_ && (olay->type() == QEvent::FocusIn || olay->type() == QEvent::KeyRelease))
        serbestSatirdanAl();
    // Never consumes the event, so the list still handles its own focus and keys.
    return false;
}

void SecimTuslari::serbestSatirdanAl()
{
    if (!tanim_ || !tanim_->serbestSecim)
        return;
    // A negative row means no current row; the box then keeps its text.
    const int r = liste_->currentSourceRow();
    if (r >= 0)
        arama_->setText(sonucDegeri(*tanim_, *model_, r));
}

bool SecimTuslari::listeTusu(QKeyEvent* olay)
{
    if (listeOzelTusu && listeOzelTusu(olay))
        return true;
    const int tus = olay->key();
    if (enterTusu(tus)) {
        // Copied first, so that in free entry the box already holds the current row's value when
        // kabul runs.
        serbestSatirdanAl();
        kabul();
        return true;
    }
    if (tus == Qt::Key_Escape) {
        kapat();
        return true;
    }
    // Arrow and page keys are left to the grid; with the box hidden there is nowhere to send other
    // keys.
    if (yonTusu(tus) || !arama_->isVisibleTo(pencere_))
        return false;
    // Any other key moves to the search box; a letter is typed there where the window asks for it.
    const QString harf = olay->text();
    if (harfiAramayaYaz && !harf.isEmpty() && harf[0].isPrint()
        && !(olay->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        arama_->setText(arama_->text() + text::turkishUpper(harf));
    aramayaGit();
    return true;
}

bool SecimTuslari::aramaTusu(QKeyEvent* olay)
{
    const int tus = olay->key();
    if (enterTusu(tus)) {
        kabul();
        return true;
    }
    if (tus == Qt::Key_Escape) {
        kapat();
        return true;
    }
    if (!yonTusu(tus))
        return false;
    // Page keys also move a single row from here. The step comes before the focus change, so the
    // copy made on FocusIn takes the new row.
    grid::stepCurrentRow(*liste_, tus == Qt::Key_Up || tus == Qt::Key_PageUp ? -1 : 1);
    liste_->setFocus();
    return true;
}

void SecimTuslari::aramayaGit()
{
    arama_->setFocus();
    // Without this a selected text would be replaced by the next typed letter.
    arama_->deselect();
    arama_->setCursorPosition(int(arama_->text().size()));
}

} // namespace scm
