// Turkish number texts through QLocale's Turkish rules, so grouping and decimal separators
// follow the system's format wherever the library shows or reads a number.
#include "sayi_metin.h"

#include <QLocale>
#include <cmath>

namespace scm {
namespace {

const QLocale& turkce()
{
    static const QLocale l(QLocale::Turkish, QLocale::Turkey);
    return l;
}

} // namespace

QString sayiBicimle(double deger, int ondalik)
{
    QString s = turkce().toString(deger, 'f', ondalik);
    const QString ayirici = turkce().decimalPoint();
    if (ondalik > 0 && s.contains(ayirici)) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(ayirici))
            s.chop(ayirici.size());
    }
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

std::optional<double> sayiOku(const QString& metin)
{
    bool ok = false;
    const double v = turkce().toDouble(metin.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QString genelMetin(double deger)
{
    QString s = QString::number(deger, 'g', 15);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

} // namespace scm
