// Delimited fields and numbers of the map library's lines; a value that does not read is
// reported as missing, so callers can refuse the line instead of drawing a wrong point.
#include "text_fields.h"

#include <QLocale>
#include <cmath>

namespace gps {

QString alan(const QString& satir, int n, QChar ayirici)
{
    if (n < 1)
        return {};
    qsizetype bas = 0;
    for (int i = 1; i < n; ++i) {
        const qsizetype s = satir.indexOf(ayirici, bas);
        if (s < 0)
            return {};
        bas = s + 1;
    }
    const qsizetype son = satir.indexOf(ayirici, bas);
    return satir.mid(bas, son < 0 ? -1 : son - bas);
}

std::optional<double> ondalikOku(const QString& metin)
{
    QString s = metin.trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(s, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<int> tamsayiOku(const QString& metin)
{
    bool ok = false;
    const int v = metin.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

} // namespace gps
