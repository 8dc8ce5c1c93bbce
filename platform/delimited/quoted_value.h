// The leading value of a "VALUE,REST" line whose value may be quoted, as report parameters and
// criteria results store it: a value that starts with a quote runs to its closing quote (a
// doubled quote stays inside), so commas within the quotes stay in the value.
#pragma once

#include <QString>

namespace delimited {

// What the rest is when no comma follows the value: nothing, or the whole line again (the
// criteria's shown text is then the value itself).
enum class RestWithoutComma { Empty, WholeLine };

// Writes the value (the whole line when no comma follows it) and the text after its comma.
void splitQuotedValue(const QString& line, QString* value, QString* rest, RestWithoutComma withoutComma);

} // namespace delimited
