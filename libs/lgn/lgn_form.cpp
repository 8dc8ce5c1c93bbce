// The library's windows, run through the platform's scripted forms, and the Enter/Esc field
// stepping they share.
#include "lgn_form.h"

#include "ui/dialog_seam.h"
#include "ui/scripted_form.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QBoxLayout>
#include <QTableWidget>

namespace lgn {

namespace {

// A QPointer turns null when the client destroys its window, so later dialogs open without an
// owner instead of with a dangling one.
QPointer<QWidget>& owner()
{
    static QPointer<QWidget> window;
    return window;
}

} // namespace

void setOwnerWindow(QWidget* window) { owner() = window; }

QWidget* ownerWindow() { return owner().data(); }

// The owner is read once, here: a window set later applies to forms created after it.
LgnForm::LgnForm(const QString& caption) : QDialog(ownerWindow())
{
    setWindowTitle(caption);
    setModal(true);
}

// Kind and text come from the derived form's overrides, so this belongs after construction, not in
// a constructor.
int LgnForm::runModal()
{
    return ui::runForm(this, {seamKind(), windowTitle(), seamText(), {}});
}

void LgnForm::setButtonResult(QAbstractButton* button, int result)
{
    ui::setButtonResult(button, result);
}

QPushButton* LgnForm::addButton(QBoxLayout* row, const QString& caption, const char* name, int result)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    // Qt makes push buttons in a dialog auto-default. Turned off here, Enter presses none of them
    // unless the form calls setDefaultButton().
    button->setAutoDefault(false);
    setButtonResult(button, result);
    row->addWidget(button);
    return button;
}

// Reverses the setting made by addButton() for the buttons that exist now. One added later would
// stay without it and not take Enter when focused.
void LgnForm::setDefaultButton(QPushButton* button)
{
    // A focused auto-default button takes Enter itself; the explicit default keeps it otherwise.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(true);
    button->setDefault(true);
}

QTableWidget* LgnForm::addGrid(const char* name, int rows, const QStringList& headers)
{
    auto* grid = new QTableWidget(rows, int(headers.size()), this);
    grid->setObjectName(QLatin1String(name));
    grid->setHorizontalHeaderLabels(headers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

void LgnForm::setFieldChain(const QList<QWidget*>& chain, QAbstractButton* enterButton,
                            QAbstractButton* escButton)
{
    // Widgets of an earlier chain are released first, so a form can set a new chain at any time.
    // Those already destroyed are null and skipped.
    for (const QPointer<QWidget>& w : chain_)
        if (w)
            w->removeEventFilter(this);
    chain_.clear();
    for (QWidget* w : chain) {
        chain_.append(w);
        w->installEventFilter(this);
    }
    enterButton_ = enterButton;
    escButton_ = escButton;
}

// Searches from the neighbour of `from` in steps of 1 or -1, passing over destroyed, disabled and
// hidden fields; a step of 0 would not end. With the middle of three fields disabled, Enter on the
// first reaches the third.
QWidget* LgnForm::nextInChain(int from, int step) const
{
    for (int i = from + step; i >= 0 && i < chain_.size(); i += step)
        if (chain_.at(i) && chain_.at(i)->isEnabled() && !chain_.at(i)->isHidden())
            return chain_.at(i);
    return nullptr;
}

bool LgnForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    const int at = chain_.indexOf(widget);
    if (at < 0)
        return QDialog::eventFilter(watched, event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // The form's own handling comes before the stepping; answering true leaves the focus where
        // the form put it.
        if (handleEnter(widget))
            return true;
        if (QWidget* next = nextInChain(at, 1))
            next->setFocus();
        else if (enterButton_)
            enterButton_->click();
        // The key is consumed even if nothing moved. Passed on, it would reach the dialog as well,
        // which could press its default button a second time.
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        if (QWidget* previous = nextInChain(at, -1))
            previous->setFocus();
        else if (escButton_)
            escButton_->click();
        // Also consumed on the first field without an escape button, so Esc there does not close
        // the dialog by QDialog's own handling.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace lgn
