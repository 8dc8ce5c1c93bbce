// Windows-1254 (Turkish) code page: the byte form of the system's TCP lines, settings files,
// scramble input and local text files. Converts only at those edges; inside, text is QString.
#pragma once

#include <QByteArray>
#include <QString>

namespace text {

// Every byte maps to one character; the five bytes the code page leaves unassigned map to the
// C1 control characters of the same value, as Windows does, so all 256 bytes round-trip.
QString fromCp1254(const QByteArray& bytes);
QString fromCp1254(const char* data, qsizetype size);

// A character the code page cannot hold becomes '?'.
QByteArray toCp1254(const QString& text);

// The first character of `text` the code page cannot hold (a surrogate pair as one character),
// or an empty text when every character fits: lets a writer refuse a typed text before
// toCp1254 would store '?' in its place.
QString firstOutsideCp1254(const QString& text);

// One character to its byte ('?' when outside the code page), and one byte to its character.
char cp1254Byte(QChar c);
QChar cp1254Char(unsigned char byte);

} // namespace text
