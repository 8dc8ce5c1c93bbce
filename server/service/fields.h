// Delimited fields of protocol and settings lines: field n of a text split by a separator,
// counted from 1, every field past the last one reading as empty.
#pragma once

#include <QString>

namespace server {

// Field n (from 1) of text split by sep; a separator of several characters counts as one unit.
QString field(const QString& text, int n, const QString& sep);

// The number of fields before the first empty one (0 when field 1 is empty).
int fieldCount(const QString& text, const QString& sep);

// A decimal integer, or `fallback` (with *ok false) when the text is not one.
int toInt(const QString& text, int fallback, bool* ok = nullptr);

} // namespace server
