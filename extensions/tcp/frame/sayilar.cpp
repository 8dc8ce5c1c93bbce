// Decimal reading, the point-to-comma change and half-up rounding.
#include "frame/sayilar.h"

#include "frame/kayit_hatasi.h"

#include <cmath>

namespace tcpext {

namespace {

bool bosluk(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

bool rakam(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Spaces, a sign, ASCII digits with at most one point (one digit at least), an exponent with its
// digits, spaces: one plain decimal number, read by hand since every amount of a record passes
// here while its connection is held.
bool duzSayi(QStringView t)
{
    const qsizetype n = t.size();
    qsizetype i = 0;
    const auto rakamlar = [&] {
        const qsizetype bas = i;
        while (i < n && rakam(t[i]))
            ++i;
        return i - bas;
    };
    while (i < n && bosluk(t[i]))
        ++i;
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    qsizetype hane = rakamlar();
    if (i < n && t[i] == u'.') {
        ++i;
        hane += rakamlar();
    }
    if (hane == 0)
        return false;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            ++i;
        if (rakamlar() == 0)
            return false;
    }
    while (i < n && bosluk(t[i]))
        ++i;
    return i == n;
}

} // namespace

double sayi_oku(const QString& text)
{
    // Both separators become one; what is left must be one plain decimal number.
    QString t = text;
    t.replace(u',', u'.');
    if (duzSayi(t)) {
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
