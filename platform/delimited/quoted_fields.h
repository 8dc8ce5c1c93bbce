// The fields of a parameter definition line ("NAME,CAPTION,TYPE,VALUE,DISPLAY,..."), whose value
// or shown text may hold commas: such a field is quoted, so the fields after it keep their places.
#pragma once

#include <QString>
#include <QStringList>

namespace delimited {

// The line split at ","; a field that starts with a quote and has its closing quote (a doubled
// quote stays inside) right before a comma or the line's end runs on past the commas within the
// quotes. Quotes stay in the fields.
QStringList quotedFields(const QString& line);
// A text as one field: between quotes, inner quotes doubled, when it holds a comma; else as it is.
QString textField(const QString& text);
// The text of a field that `textField` wrote: a quoted field holding a comma loses its quotes,
// any other field stays as it is (a quoted SQL text without a comma keeps its quotes).
QString fieldText(const QString& field);

} // namespace delimited
