// A number shown in a column's format, the negative and zero sections of a sectioned format
// ("#,##0.00;(#,##0.00);0") included, as the cell and every export of it read.
#pragma once

#include "grid/column_def.h"

#include <QString>

namespace grid {

// `value` as a column with `decimals` 0 or more shows it: the prefix, the number and the suffix,
// negatives and zero through their own sections when the column has them.
QString formatInColumn(double value, const ColumnDef& column);

} // namespace grid
