/*
 * Turns arrow, Home, End and separator keys into whole-section selections of a date or time field.
 * The event filter passes key presses to sectionKey, whose true result stops the event there,
 * while false lets the field handle the key itself. A digit is never used up: at most the
 * selection is changed before the field receives it.
 */
#include "ui/section_keys.h"

#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>

namespace ui {
namespace {

void selectSection(QDateTimeEdit& edit, int index)
{
    // Left on section 0 asks for -1 and is held at 0, so it selects the first section again.
    edit.setCurrentSectionIndex(qBound(0, index, edit.sectionCount() - 1));
    edit.setSelectedSection(edit.currentSection());
}

// The format's separator typed before the last section.
bool isSeparator(const QDateTimeEdit& edit, const QString& text)
{
    if (text.size() != 1 || text.at(0).isLetterOrNumber() || !text.at(0).isPrint())
        return false;
    return edit.displayFormat().contains(text) && edit.currentSectionIndex() < edit.sectionCount() - 1;
}

class SectionKeys : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* edit = qobject_cast<QDateTimeEdit*>(watched);
        return edit && event->type() == QEvent::KeyPress && sectionKey(*edit, *static_cast<QKeyEvent*>(event));
    }
};

} // namespace

bool sectionKey(QDateTimeEdit& edit, const QKeyEvent& key)
{
    // Shift is let through because some layouts need it to type a separator; Ctrl+A goes on to the
    // field.
    if (edit.isReadOnly() || (key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier)
        return false;
    const QLineEdit* line = edit.findChild<QLineEdit*>();
    const bool bare = !(key.modifiers() & Qt::ShiftModifier);
    switch (bare ? key.key() : 0) {
    case Qt::Key_Home: selectSection(edit, 0); return true;
    case Qt::Key_End: selectSection(edit, edit.sectionCount() - 1); return true;
    case Qt::Key_Left: selectSection(edit, edit.currentSectionIndex() - 1); return true;
    case Qt::Key_Right: selectSection(edit, edit.currentSectionIndex() + 1); return true;
    default: break;
    }
    const QString text = key.text();
    if (isSeparator(edit, text)) {
        // After "5" nothing is selected, so the separator moves on; after "08" the next section is
        // already selected, so it stays.
        if (!line || !line->hasSelectedText())
            selectSection(edit, edit.currentSectionIndex() + 1);
        return true;
    }
    if (bare && text.size() == 1 && text.at(0).isDigit() && line && line->hasSelectedText()
        && line->selectedText() == line->text())
        selectSection(edit, 0);
    return false;
}

void takeSectionKeys(QDateTimeEdit* edit)
{
    edit->installEventFilter(new SectionKeys(edit));
}

} // namespace ui
