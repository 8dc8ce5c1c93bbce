// The date field of every window: Tab and Shift+Tab leave it like any other field, and Left and
// Right move between its day, month and year. Qt's own date edit walks its sections on Tab, so a
// clerk who tabs on and types the next field's entry ("D002") silently changes the date instead.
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
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace ui
