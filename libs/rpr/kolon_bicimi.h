// Display formats of report columns: the format text of a slot (",0" ... ",0.0000" or a number
// pattern of the definition) as grid column settings, the numeric test of a field, and the text
// of a subtotal in the slot's format.
#pragma once

#include <QString>

namespace db { class Dataset; }
namespace grid { struct ColumnDef; }

namespace rpr {

// Sets decimals, thousands and the texts around the number on the column: "," before the
// decimal point asks for thousands, the placeholders ("0", "#") after "." are the decimals,
// other characters stay around the number. A text without placeholders (or an empty one)
// leaves the value's own text. Sections after ";" ("#,##0.00;(#,##0.00);0") show negatives
// (by their magnitude, the section giving the sign) and zero; an empty or missing section leaves
// those values to the first. Answers whether the column now shows a number format.
bool bicimUygula(const QString& bicim, grid::ColumnDef& kolon);
// True when the field exists and its first non-empty value reads as a number (no rows: true).
bool sayisalAlan(const db::Dataset& veri, const QString& alan);
// A subtotal as its label shows it: rounded to four decimals, then ",0" ... ",0.0000" with
// thousands and that many decimals; any other format the plain number with `digerOndalik`
// decimals at most and no trailing zeros. Turkish separators.
QString toplamMetni(double toplam, const QString& bicim, int digerOndalik = 4);
// The spreadsheet number format of such a subtotal: ",0" ... ",0.0000" as "#,##0" ... "#,##0.0000";
// any other format the sheet's general one (empty).
QString toplamSayfaBicimi(const QString& bicim);

} // namespace rpr
