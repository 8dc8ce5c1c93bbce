// Text to number through the locale's separator, checked by one pattern so that both engines'
// callers see the same rules, and banker's rounding at a digit position.
#include "numbers.h"

#include <QLocale>
#include <QRegularExpression>

#include <cfenv>
#include <cmath>

namespace dbu {

bool parseNumber(const QString& text, double* value)
{
    const QString sample = QLocale().toString(1.1, 'g', 15);
    QString t = text;
    QChar separator;
    if (sample == QLatin1String("1.1")) {
        separator = QLatin1Char('.');
        t.replace(QLatin1Char(','), separator);
    } else if (sample == QLatin1String("1,1")) {
        separator = QLatin1Char(',');
        t.replace(QLatin1Char('.'), separator);
    } else {
        *value = 0;
        return false;
    }
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
    t.replace(separator, QLatin1Char('.'));
    if (!pattern.match(t).hasMatch())
        return false;
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

double roundAt(double value, int position)
{
    if (position < -37 || position > 37 || !std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, position);
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value / scale) * scale;
    std::fesetround(previous);
    // A negative position leaves float noise (876.54000000000008); the shortest text that
    // reads back the same is the value the caller means.
    if (position < 0)
        return QString::number(r, 'f', -position).toDouble();
    return r;
}

QString notANumberMessage(const QString& text)
{
    return QStringLiteral("'%1' geçerli bir sayı değil").arg(text);
}

} // namespace dbu
