// Completion of a partly typed date "dd.mm.yyyy": blank month and year take the current ones,
// out-of-range parts are mended, anything unusable becomes today.
#pragma once

#include <QDate>
#include <QString>

namespace dates {

inline constexpr const char* kBosTarih = "  .  .    ";

// `bugun` is the computer's date; passed in so the rules can be checked for any day.
QDate tarih_tamamla(const QString& metin, const QDate& bugun = QDate::currentDate());

} // namespace dates
