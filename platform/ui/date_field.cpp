#include "ui/date_field.h"

#include "dates/tarih_tamamla.h"
#include "ui/dialog_seam.h"
#include "ui/refused_field.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>

namespace ui {
namespace {

// The default refusal: recorded with the seam (which answers it under test), else a critical box.
void showRefusal(const QString& message)
{
    DialogAnswer answer;
    if (DialogSeam::instance().intercept({QStringLiteral("hata"), QStringLiteral("Hata"), message}, &answer))
        return;
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Hata"), message);
}

DateField::RefusalTeller& refusalTeller()
{
    static DateField::RefusalTeller teller = showRefusal;
    return teller;
}

bool isBare(const QKeyEvent& event)
{
    return (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool isDigit(const QKeyEvent& event)
{
    return isBare(event) && event.text().size() == 1 && event.text().at(0).isDigit();
}

} // namespace

DateField::DateField(QWidget* parent) : QDateEdit(parent) {}

DateField::DateField(const QDate& date, QWidget* parent) : QDateEdit(date, parent) {}

void DateField::setRefusalTeller(RefusalTeller teller)
{
    refusalTeller() = teller ? std::move(teller) : RefusalTeller(showRefusal);
}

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
// Home and End select the first and the last section the same way.
// The separator ends a section typed in part ("5." is the 5th) and moves on; after a section
// typed whole the field has moved on itself, so the separator then only confirms it.
// Enter first refuses an impossible date, as leaving the field does.
void DateField::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool bare = isBare(*event);
    const bool arrow = bare && (key == Qt::Key_Left || key == Qt::Key_Right);
    const bool homeEnd = bare && (key == Qt::Key_Home || key == Qt::Key_End);
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (isReadOnly()) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    if (enter && refuseImpossibleDay()) {
        event->accept();
        return;
    }
    if (homeEnd) {
        event->accept();
        selectSection(key == Qt::Key_Home ? 0 : sectionCount() - 1);
        return;
    }
    if (isDigit(*event)) {
        typeKey(event);
        return;
    }
    if (!arrow && !isSeparator(*event)) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!arrow && lineEdit()->hasSelectedText())
        return;
    selectSection(currentSectionIndex() + (key == Qt::Key_Left ? -1 : 1));
}

// A digit typed over the whole text starts the date from its day, as after Home.
void DateField::typeKey(QKeyEvent* event)
{
    const QLineEdit* line = lineEdit();
    if (line->hasSelectedText() && line->selectedText() == line->text())
        selectSection(0);
    const bool inDay = currentSection() == QDateTimeEdit::DaySection;
    const bool dayWasSelected = inDay && line->hasSelectedText();
    QDateEdit::keyPressEvent(event);
    noteTypedDay(*event, dayWasSelected, inDay);
    applyTypedDay();
}

// Qt's date edit pulls a day the month shown cannot hold back to the month's last day, or drops
// its second digit, so the day typed is kept here as typed.
void DateField::noteTypedDay(const QKeyEvent& event, bool dayWasSelected, bool inDay)
{
    if (inDay) {
        if (dayWasSelected || typedDay_.size() >= 2)
            typedDay_.clear();
        typedDay_ += event.text();
    }
    if (!typedDay_.isEmpty())
        dateAfterTyping_ = date();
}

// Once month and year hold the typed day, the date is that day. Not while a section is typed in
// part: Qt's date edit is still waiting for its next digit.
void DateField::applyTypedDay()
{
    const bool typing = currentSection() == QDateTimeEdit::DaySection || text() != date().toString(displayFormat());
    if (typedDay_.isEmpty() || typing)
        return;
    const QDate shown = date();
    const QDate typed(shown.year(), shown.month(), typedDay_.toInt());
    if (!typed.isValid() || typed == shown)
        return;
    const int section = currentSectionIndex();
    const int cursor = lineEdit()->cursorPosition();
    setDate(typed);
    setCurrentSectionIndex(section);
    lineEdit()->setCursorPosition(cursor);
    dateAfterTyping_ = date();
}

// The entry ends (the field left, Enter): a short year is completed first, then the typed day
// is taken when the month and year hold it. One they cannot hold is refused: the date from
// before the entry comes back, the clerk is told and the field gets the focus again. A date
// changed since by other means (the arrows, the calendar) is left as it is.
bool DateField::refuseImpossibleDay()
{
    const QString day = typedDay_;
    typedDay_.clear();
    if (day.isEmpty() || date() != dateAfterTyping_)
        return false;
    if (text() != date().toString(displayFormat()))
        interpretText();
    const QDate shown = date();
    const QDate typed(shown.year(), shown.month(), day.toInt());
    if (typed.isValid()) {
        setDate(typed);
        return false;
    }
    const QString named = QStringLiteral("%1.%2.%3")
                              .arg(day.rightJustified(2, QLatin1Char('0')))
                              .arg(shown.month(), 2, 10, QLatin1Char('0'))
                              .arg(shown.year());
    setDate(dateBeforeEntry_);
    refuseAndReturnFocus(this, [named] { refusalTeller()(dates::gecersizTarihMesaji(named)); });
    return true;
}

void DateField::focusInEvent(QFocusEvent* event)
{
    if (!focusLeftForAWhile(event)) {
        dateBeforeEntry_ = date();
        typedDay_.clear();
    }
    QDateEdit::focusInEvent(event);
}

void DateField::focusOutEvent(QFocusEvent* event)
{
    if (!focusLeftForAWhile(event))
        refuseImpossibleDay();
    QDateEdit::focusOutEvent(event);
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
