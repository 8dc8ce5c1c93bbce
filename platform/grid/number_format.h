// Display of numbers in the grid with Turkish separators: "." between thousands and "," before
// the decimals, as the suite's users read amounts; and of dates, day first.
#pragma once

#include <QString>

class QDateTime;

namespace grid {

// value with `decimals` decimals (rounded half away from zero); thousands groups when asked.
// With `minDecimals` below `decimals`, trailing zeros are dropped down to that many (a price
// kept to four places reads "42,50" and "1.234,5679").
QString formatNumber(double value, int decimals, bool thousands, int minDecimals = -1);

// A date as a cell shows it: "19.12.2026", with " hh:mm:ss" when the time is not midnight;
// empty for an invalid value.
QString formatDateTime(const QDateTime& value);

// A number typed the Turkish way ("12,5", "1.234,50", "-3"); a lone "." with other than three
// digits after it reads as the decimal point ("12.5"). Blanks around it are ignored; *ok is
// false for anything else (an empty text included).
double parseNumber(const QString& text, bool* ok);

} // namespace grid
