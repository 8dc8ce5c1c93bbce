// Display of numbers in the grid with Turkish separators: "." between thousands and "," before
// the decimals, as the suite's users read amounts.
#pragma once

#include <QString>

namespace grid {

// value with `decimals` decimals (rounded half away from zero); thousands groups when asked.
QString formatNumber(double value, int decimals, bool thousands);

} // namespace grid
