// Completion of a partly typed date "dd.mm.yyyy": blank month and year take the current ones,
// out-of-range parts are mended, anything unusable becomes today.
#pragma once

#include <QDate>
#include <QString>

namespace dates {

inline constexpr const char* kBosTarih = "  .  .    ";

// `bugun` is the computer's date; passed in so the rules can be checked for any day.
QDate tarih_tamamla(const QString& metin, const QDate& bugun = QDate::currentDate());
// A date typed whole (a day and a month, one digit each at least, and a year of 1900 to 2100,
// or of two digits) that is no day of the calendar, "31.02.2026", "29.02.27":
// completing it would give today, so the fields refuse it instead and keep it for correction.
bool tarih_gecersiz(const QString& metin);
// The message of such a refusal.
QString gecersizTarihMesaji(const QString& metin);
// A year typed with two digits ("27", blanks around it allowed): that year of this century, in
// completion and refusal alike.
bool ikiHaneliYil(const QString& yil);

} // namespace dates
