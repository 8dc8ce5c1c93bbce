// Values of the synchronisation: the Turkish-letter folding, the text form of a stored value in
// a table stream, its form in a database script, and the SQL literal list of an insert line.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace senkron {

struct Sutun;

// Ç Ğ İ Ö Ş Ü and ç ğ ı ö ş ü become C G I O S U and c g i o s u; every other letter stays.
QString turkce_sadelestir(const QString& text);

// The display text of a stored value (dates dd.MM.yyyy[ hh:mm:ss], decimals in their shortest
// form, bits True/False), every "," made "." and folded; on one line, with "|" made "¦" and the
// row-end byte µ made "u", so the value stays one field of its row.
QString akisMetni(const QVariant& value, const Sutun& column);

// The value as a script literal by the column's type code; empty for a type code the script
// does not write. A text's line breaks become spaces: each statement is one line.
QString betikDegeri(const QVariant& value, int tipKodu);

// A text literal bound to a date column as the date it names (yyyy-MM-dd[ hh:mm[:ss]], or
// MM.dd.yyyy[ hh:mm[:ss]] as the scripts write dates to the terminals); an empty text, the
// script's form of no date, becomes NULL. False for a text that names no date.
bool tarihDegeri(QVariant* value, int tipKodu);

// A literal bound to a bit or number column as the value that column holds, as the terminals'
// own server took it: for a bit 'True' or 'False' (any case) or a number (any but 0 is 1); for a
// whole number a fraction cut toward zero or a text that reads as a number; for a decimal a text
// that reads as one. An empty text is no value. False for a text that names no such number; a
// NULL and the values of other columns stay as they are.
bool sayiDegeri(QVariant* value, int tipKodu);

// A list of SQL literals separated by ",": texts in single quotes (a doubled quote standing for
// one), numbers and NULL. False when the text is not such a list.
bool sqlLiteralleri(const QString& text, QVariantList* values);

} // namespace senkron
