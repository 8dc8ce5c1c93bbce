// Turkish number display: the digits come from Qt's C-locale formatting, which is exact and
// locale-free, and the separators are then written the Turkish way.
#include "grid/number_format.h"

#include <cmath>

namespace grid {

QString formatNumber(double value, int decimals, bool thousands)
{
    if (!std::isfinite(value))
        return QString::number(value);
    decimals = qBound(0, decimals, 15);
    const double scale = std::pow(10.0, decimals);
    double rounded = std::round(std::abs(value) * scale + 1e-9) / scale;
    const bool negative = value < 0 && rounded != 0.0;
    const QString digits = QString::number(rounded, 'f', decimals);
    const qsizetype dot = digits.indexOf(QLatin1Char('.'));
    QString whole = dot < 0 ? digits : digits.left(dot);
    const QString fraction = dot < 0 ? QString() : digits.mid(dot + 1);
    if (thousands) {
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, QLatin1Char('.'));
    }
    QString out = negative ? QStringLiteral("-") + whole : whole;
    if (!fraction.isEmpty())
        out += QLatin1Char(',') + fraction;
    return out;
}

} // namespace grid
