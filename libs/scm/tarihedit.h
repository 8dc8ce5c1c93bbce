// A date edit that can hold a partly typed date: the masked text "dd.mm.yyyy" with blanks as
// spaces ("15.  .    "), completed into a date when the user leaves it.
#pragma once

#include <QDate>
#include <QLineEdit>

namespace scm {

class TarihEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TarihEdit(QWidget* parent = nullptr);
    void setTarih(const QDate& tarih);
    void setMetin(const QString& metin);  // as typed, blanks as spaces
    QString metin() const;                 // the text with its blanks, e.g. "15.  .    "
    QDate tarih() const;                   // the date the text reads as (invalid when partial)
    void tamamla();                        // replaces the text by its completed date

protected:
    void focusOutEvent(QFocusEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;  // Alt+Down or F4 opens the calendar

private:
    void takvimAc();
};

} // namespace scm
