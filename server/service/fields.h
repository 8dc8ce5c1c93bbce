// Delimited fields of protocol and settings lines (the shared routine of the database
// utilities), and the reading of decimal numbers in them.
#pragma once

#include "delimited/delimited.h"

#include <QString>

namespace server {

using delimited::field;
using delimited::fieldCount;

// A decimal integer, or `fallback` (with *ok false) when the text is not one.
int toInt(const QString& text, int fallback, bool* ok = nullptr);

} // namespace server
