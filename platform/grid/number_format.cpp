// Turkish number display: the digits come from Qt's C-locale formatting, which is exact and
// locale-free, and the separators are then written the Turkish way.
#include "grid/number_format.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>

namespace grid {

QString formatNumber(double value, int decimals, bool thousands, int minDecimals)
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
    QString fraction = dot < 0 ? QString() : digits.mid(dot + 1);
    while (minDecimals >= 0 && fraction.size() > minDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    if (thousands) {
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, QLatin1Char('.'));
    }
    QString out = negative ? QStringLiteral("-") + whole : whole;
    if (!fraction.isEmpty())
        out += QLatin1Char(',') + fraction;
    return out;
}

double parseNumber(const QString& text, bool* ok)
{
    QString t = text.trimmed();
    // Dots group thousands after a first group of one to three digits not starting with 0: "0.125"
    // is a decimal point.
    static const QRegularExpression grouped(QStringLiteral("^[-+]?[1-9]\\d{0,2}(\\.\\d{3})+(,\\d*)?$"));
    if (t.contains(u',') || grouped.match(t).hasMatch())
        t = t.remove(u'.').replace(u',', u'.');
    bool sayi = false;
    const double d = t.isEmpty() ? 0.0 : t.toDouble(&sayi);
    if (ok)
        *ok = sayi;
    return sayi ? d : 0.0;
}

} // namespace grid

namespace grid {

QString formatDateTime(const QDateTime& value)
{
    if (!value.isValid())
        return {};
    const QString day = value.date().toString(QStringLiteral("dd.MM.yyyy"));
    return value.time() == QTime(0, 0) ? day : day + u' ' + value.time().toString(QStringLiteral("hh:mm:ss"));
}

} // namespace grid
