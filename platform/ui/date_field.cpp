#include "ui/date_field.h"

#include "dates/tarih_tamamla.h"
#include "ui/dialog_seam.h"
#include "ui/refused_field.h"
#include "ui/section_keys.h"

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

// A function key or a Ctrl or Alt combination: a command of the window, not typing.
bool isCommandKey(const QKeyEvent& event)
{
    const bool functionKey = event.key() >= Qt::Key_F1 && event.key() <= Qt::Key_F35;
    return functionKey || (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

DateField::DateField(QWidget* parent) : QDateEdit(parent) {}

DateField::DateField(const QDate& date, QWidget* parent) : QDateEdit(date, parent) {}

void DateField::setRefusalTeller(RefusalTeller teller)
{
    refusalTeller() = teller ? std::move(teller) : RefusalTeller(showRefusal);
}

void DateField::tellRefusal(const QString& message)
{
    refusalTeller()(message);
}

// Tab and Shift+Tab take the focus to the next or previous field of the window, never to the next
// section of the date. Qt's date edit turns them into section moves before any key handler runs.
// A command key (F5 "Kaydet", Ctrl+P ...) ends the entry first: an impossible date is refused
// and the command not run, so it never works on the date Qt made of it.
bool DateField::event(QEvent* event)
{
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (keyEvent && !isReadOnly() && isCommandKey(*static_cast<QKeyEvent*>(event)) && refuseImpossibleDay()) {
        event->accept();
        return true;
    }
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

// The section keys (Left, Right, Home, End, the separator) as every date and time field has
// them; Enter first refuses an impossible date, as leaving the field does.
void DateField::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (isReadOnly()) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    if ((enter && refuseImpossibleDay()) || sectionKey(*this, *event)) {
        event->accept();
        return;
    }
    if (isDigit(*event))
        typeKey(event);
    else
        QDateEdit::keyPressEvent(event);
}

// A digit typed over the whole text has started the date from its day (sectionKey).
void DateField::typeKey(QKeyEvent* event)
{
    const QLineEdit* line = lineEdit();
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

// A year typed with two digits ("5.1.27") is that year of this century. Qt's date edit takes such
// a year as unfinished and keeps the year shown before, so a date typed for next year was this
// year's. The typed text is given its whole year for Qt to read.
void DateField::completeShortYear()
{
    if (displayFormat() != QLatin1String("dd.MM.yyyy"))
        return;
    const QStringList parts = text().split(QLatin1Char('.'));
    if (parts.size() != 3)
        return;
    if (!dates::ikiHaneliYil(parts.at(2)))
        return;
    const QString whole = parts.at(0) + u'.' + parts.at(1) + QStringLiteral(".20") + parts.at(2).trimmed();
    lineEdit()->setText(whole);
    interpretText();
    if (!typedDay_.isEmpty())
        dateAfterTyping_ = date();
}

// The entry ends (the field left, Enter): a short year is completed first, then the typed day
// is taken when the month and year hold it. One they cannot hold is refused: the date from
// before the entry comes back, the clerk is told and the field gets the focus again. A date
// changed since by other means (the arrows, the calendar) is left as it is.
bool DateField::refuseImpossibleDay()
{
    completeShortYear();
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

} // namespace ui
