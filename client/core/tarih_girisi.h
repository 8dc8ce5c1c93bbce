// The masked date edit of the client's date dialogs: "  .  .    " when empty, completed by
// tarih_cevir (and written back) when it loses the focus; a whole date that is no day of the
// calendar ("31.02.2026") is refused instead, kept as typed and given the focus back.
#pragma once

#include <QDate>
#include <QLineEdit>

namespace core {

// The refusal of a date range that ends before it starts (it would list nothing, as if the days
// had no movement).
inline constexpr const char* kTersTarihAraligi = "Başlangıç tarihi bitiş tarihinden sonra olamaz";

class TarihGirisi : public QLineEdit {
    Q_OBJECT
public:
    explicit TarihGirisi(QWidget* parent = nullptr);
    void setTarih(const QDate& tarih);
    QString metin() const; // the text with its blanks, e.g. "15.  .    "
    QDate tarih() const;   // the date the text reads as, invalid while partial
    void tamamla();        // the text becomes its completed date
    // tamamla, unless the text is a whole date that is no day of the calendar: that is refused
    // (message, text kept, focus back) and false returned, so the caller stops its save.
    bool tamamlaVeyaReddet();

protected:
    void focusOutEvent(QFocusEvent* olay) override;
};

} // namespace core
