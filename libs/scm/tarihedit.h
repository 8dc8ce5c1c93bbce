// A date edit that can hold a partly typed date: the masked text "dd.mm.yyyy" with blanks as
// spaces ("15.  .    "), completed into a date when the user leaves it; an impossible whole date
// is refused instead and kept as typed for correction.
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
    // tamamla, unless the text is a whole date that is no day of the calendar ("31.02.2026"):
    // that is refused (message, text kept, focus back) and false returned, so the caller stops.
    bool tamamlaVeyaReddet();

protected:
    void focusOutEvent(QFocusEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;  // Alt+Down or F4 opens the calendar

private:
    void takvimAc();
};

} // namespace scm
