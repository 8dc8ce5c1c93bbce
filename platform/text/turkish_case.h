// Turkish upper and lower case: i/İ and ı/I are two pairs, unlike in other Latin alphabets.
#pragma once

#include <QString>

namespace text {

QString turkishUpper(const QString& s);
QString turkishLower(const QString& s);

// Equal after Turkish upper-casing: "istanbul" equals "İSTANBUL", "i" does not equal "I".
bool turkishEqualsIgnoreCase(const QString& a, const QString& b);

} // namespace text
