// Reading the map library's delimited lines: one field by the delimited-field rule, and the
// numbers in them (decimals with "." or ",", 32-bit integers), each telling when it does not read.
#pragma once

#include <QChar>
#include <QString>
#include <optional>

namespace gps {

// Field n (from 1): the text between the (n-1)-th and n-th separator; past the end empty.
QString alan(const QString& satir, int n, QChar ayirici);
// A finite decimal written with "." or "," as its mark; none when it is not one.
std::optional<double> ondalikOku(const QString& metin);
std::optional<int> tamsayiOku(const QString& metin);

} // namespace gps
