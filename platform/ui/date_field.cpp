#include "ui/date_field.h"

#include <QKeyEvent>

namespace ui {

DateField::DateField(QWidget* parent) : QDateEdit(parent) {}

DateField::DateField(const QDate& date, QWidget* parent) : QDateEdit(date, parent) {}

// The focus goes to the next field of the window, never to the next section of the date.
bool DateField::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}

// A bare Left or Right selects the neighbouring section whole (stopping at the first and the last),
// so the digits typed next replace it; Qt would only move the cursor by one character.
void DateField::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool bare = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!bare || (key != Qt::Key_Left && key != Qt::Key_Right) || isReadOnly()) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    const int step = key == Qt::Key_Right ? 1 : -1;
    setCurrentSectionIndex(qBound(0, currentSectionIndex() + step, sectionCount() - 1));
    setSelectedSection(currentSection());
    event->accept();
}

} // namespace ui
