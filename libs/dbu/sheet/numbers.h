// Number from text with either decimal separator, and rounding at a decimal digit position:
// the conversions behind the library's StrToFloat exports.
#pragma once

#include <QString>

namespace dbu {

// The number in `text` read with the decimal separator of the current locale, after turning
// the other separator into it: blanks around, an optional sign, digits with at most one
// separator, an optional exponent; no thousands separators. False when the text is not a
// number (or the locale uses neither "." nor ",", whose result is 0).
bool parseNumber(const QString& text, double* value);

// value / 10^position rounded to a whole number, halves to the even one, times 10^position
// (position from -37 to 37; 876.543 at -2 is 876.54, at 2 is 900).
double roundAt(double value, int position);

// The conversion error's message, as the last-error export shows it.
QString notANumberMessage(const QString& text);

} // namespace dbu
