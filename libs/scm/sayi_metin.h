// Numbers as the Turkish user sees them: "," before the decimals, "." between thousands.
// One place for showing and reading numbers, so every dialog agrees on the format.
#pragma once

#include <QString>
#include <optional>

namespace scm {

// The display form ",0.##…": grouped thousands, at most `ondalik` decimals, trailing zeros off.
QString sayiBicimle(double deger, int ondalik);
// A number in the system's format ("1.500,5", "1500,5", "-3"); nothing when it is not one.
std::optional<double> sayiOku(const QString& metin);
// The general text of a number in the system's format (significant digits, "," as separator).
QString genelMetin(double deger);

} // namespace scm
