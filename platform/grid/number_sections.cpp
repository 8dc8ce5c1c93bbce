// The choice of a format's section for a value: the zero section wins for a value that rounds to
// zero, the negative section shows the magnitude (its own texts give the sign), and a value whose
// section is missing shows through the first section as a plain format shows it.
#include "grid/number_sections.h"

#include "grid/number_format.h"

#include <cmath>

namespace grid {
namespace {

bool roundsToZero(double value, int decimals)
{
    const double scale = std::pow(10.0, qBound(0, decimals, 15));
    return std::round(std::abs(value) * scale + 1e-9) == 0.0;
}

QString inSection(double magnitude, const NumberSection& s)
{
    if (s.decimals < 0)
        return s.prefix;
    return s.prefix + formatNumber(magnitude, s.decimals, s.thousands) + s.suffix;
}

} // namespace

QString formatInColumn(double value, const ColumnDef& c)
{
    if (c.zeroSection && std::isfinite(value) && roundsToZero(value, c.decimals))
        return inSection(0.0, *c.zeroSection);
    if (c.negativeSection && value < 0 && !roundsToZero(value, c.decimals))
        return inSection(-value, *c.negativeSection);
    return c.prefix + formatNumber(value, c.decimals, c.thousands, c.minDecimals) + c.suffix;
}

} // namespace grid
