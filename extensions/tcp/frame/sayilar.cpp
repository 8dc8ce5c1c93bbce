// Decimal reading, the point-to-comma change and half-up rounding.
#include "frame/sayilar.h"

#include "frame/kayit_hatasi.h"

#include <QRegularExpression>

#include <cmath>

namespace tcpext {

double sayi_oku(const QString& text)
{
    // Both separators become one; what is left must be one plain decimal number.
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
    QString t = text;
    t.replace(u',', u'.');
    if (number.match(t).hasMatch()) {
        bool ok = false;
        const double v = t.trimmed().toDouble(&ok);
        if (ok && std::isfinite(v))
            return v;
    }
    throw KayitHatasi(QStringLiteral("'%1' geçerli bir sayı değil").arg(text));
}

QString nokta_virgul(const QString& text)
{
    QString t = text;
    return t.replace(u'.', u',');
}

double yuvarla_basamak(int d, double x)
{
    const double f = std::pow(10.0, -d);
    const double s = x * f;
    double k = std::floor(s);
    if (s - k >= 0.5)
        k += 1;
    return k / f;
}

} // namespace tcpext
