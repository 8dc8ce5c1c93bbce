#include "ui/date_field.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace ui {

DateField::DateField(QWidget* parent) : QDateEdit(parent) {}

DateField::DateField(const QDate& date, QWidget* parent) : QDateEdit(date, parent) {}

// Tab and Shift+Tab take the focus to the next or previous field of the window, never to the next
// section of the date. Qt's date edit turns them into section moves before any key handler runs.
bool DateField::event(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDateEdit::event(event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (!tab || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return QDateEdit::event(event);
    const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
    QWidget::focusNextPrevChild(forward);
    return true;
}

// A bare Left or Right selects the neighbouring section whole (stopping at the first and the
// last), so the digits typed next replace it; Qt would only move the cursor by one character.
// The separator ends a section typed in part ("5." is the 5th) and moves on; after a section
// typed whole the field has moved on itself, so the separator then only confirms it.
void DateField::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool bare = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool arrow = bare && (key == Qt::Key_Left || key == Qt::Key_Right);
    const bool separator = isSeparator(*event);
    if (isReadOnly() || (!arrow && !separator)) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (separator && lineEdit()->hasSelectedText())
        return;
    selectSection(currentSectionIndex() + (key == Qt::Key_Left ? -1 : 1));
}

// The format's separator ("." of dd.MM.yyyy) typed before the last section.
bool DateField::isSeparator(const QKeyEvent& event) const
{
    const QString text = event.text();
    if ((event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || text.size() != 1)
        return false;
    if (text.at(0).isLetterOrNumber() || !text.at(0).isPrint())
        return false;
    return displayFormat().contains(text) && currentSectionIndex() < sectionCount() - 1;
}

void DateField::selectSection(int index)
{
    setCurrentSectionIndex(qBound(0, index, sectionCount() - 1));
    setSelectedSection(currentSection());
}

} // namespace ui
