// Numbers in terminal texts and the half-up rounding of the record handlers.
#pragma once

#include <QString>

namespace tcpext {

// A decimal with a point or a comma as separator; a text with both, a thousands separator or no
// digits is not a number and raises KayitHatasi.
double sayi_oku(const QString& text);
// Every "." becomes ",".
QString nokta_virgul(const QString& text);
// Half up (towards plus infinity) at 10^d: d = -2 rounds to hundredths. Floors on doubles, so
// amounts beyond the 32-bit range round as well.
double yuvarla_basamak(int d, double x);

} // namespace tcpext
