// The date field of every window: Tab and Shift+Tab leave it like any other field, Left and Right
// move between its day, month and year, and the format's separator ends the section typed. Qt's
// own date edit walks its sections on Tab, so a clerk who tabs on and types the next field's entry
// ("D002") silently changes the date instead; and its separator after a day typed whole skips the
// month, so "05.01.2027" came out as the 5th of the month the field showed before.
#pragma once

#include <QDateEdit>

namespace ui {

// Display format, calendar popup, limits and Enter stay whatever the window sets.
class DateField : public QDateEdit {
    Q_OBJECT
public:
    explicit DateField(QWidget* parent = nullptr);
    explicit DateField(const QDate& date, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool isSeparator(const QKeyEvent& event) const;
    void selectSection(int index);
};

} // namespace ui
