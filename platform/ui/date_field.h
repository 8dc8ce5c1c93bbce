// The date field of every window: Tab and Shift+Tab leave it like any other field, Left and Right
// move between its day, month and year, and the format's separator ends the section typed. Qt's
// own date edit walks its sections on Tab, so a clerk who tabs on and types the next field's entry
// ("D002") silently changes the date instead; and its separator after a day typed whole skips the
// month, so "05.01.2027" came out as the 5th of the month the field showed before.
// Home (or the whole text selected) and then digits type the date from its day. A day typed that
// the month shown cannot hold is kept aside until the month and year are typed: a date of the
// calendar then comes out as typed ("29.02.2028"), an impossible one ("31.02.2026") is refused
// when the field is left or Enter is pressed, with a message and the date from before the entry.
#pragma once

#include <QDate>
#include <QDateEdit>

#include <functional>

namespace ui {

// Display format, calendar popup, limits and Enter stay whatever the window sets.
class DateField : public QDateEdit {
    Q_OBJECT
public:
    explicit DateField(QWidget* parent = nullptr);
    explicit DateField(const QDate& date, QWidget* parent = nullptr);

    // Shows the refusal of an impossible date; the program sets its own message box, the
    // default records it with the dialog seam and shows a critical box.
    using RefusalTeller = std::function<void(const QString& message)>;
    static void setRefusalTeller(RefusalTeller teller);
    // Tells a refusal with that same box; other platform dialogs refuse a typed value through it.
    static void tellRefusal(const QString& message);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void typeKey(QKeyEvent* event);
    void noteTypedDay(const QKeyEvent& event, bool dayWasSelected, bool inDay);
    void applyTypedDay();
    bool refuseImpossibleDay();
    void completeShortYear();

    QDate dateBeforeEntry_;
    QString typedDay_;       // digits the clerk typed into the day, up to two
    QDate dateAfterTyping_;  // the date as the last digit typed left it
};

} // namespace ui
