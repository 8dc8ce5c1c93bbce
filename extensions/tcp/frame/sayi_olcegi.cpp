// The scales come from the firm schema's column index, kept per thread and table as the widths
// are; only doubles with more decimals than their column takes are written again.
#include "frame/sayi_olcegi.h"

#include "dbupdate/firm_schema.h"

#include <QHash>

#include <charconv>
#include <cmath>
#include <cstring>

namespace tcpext {

namespace {

QHash<QString, int>& bilinenOlcekler(const QString& tablo)
{
    thread_local QHash<QString, QHash<QString, int>> bilinen;
    return bilinen[tablo];
}

int olcek(QHash<QString, int>& tablonun, const QString& tablo, const QString& sutun)
{
    if (const auto it = tablonun.constFind(sutun); it != tablonun.cend())
        return *it;
    const int o = dbupdate::currentFirmColumnScale(tablo, sutun);
    tablonun.insert(sutun, o);
    return o;
}

} // namespace

double olcegine(double deger, int olcek)
{
    if (olcek < 0 || !std::isfinite(deger) || deger == std::trunc(deger))
        return deger;
    // The shortest fixed form of the magnitude (a double with a fraction has at most 16 digits
    // before the point and some 330 after it), behind one place for a carry.
    char sayi[400];
    char* ilk = sayi + 1;
    const auto yazildi = std::to_chars(ilk, sayi + sizeof sayi, std::fabs(deger), std::chars_format::fixed);
    if (yazildi.ec != std::errc())
        return deger;
    const char* nokta = static_cast<const char*>(std::memchr(ilk, '.', size_t(yazildi.ptr - ilk)));
    if (!nokta || yazildi.ptr - nokta - 1 <= olcek)
        return deger; // as many decimals as the column takes, or fewer
    const char* son = olcek == 0 ? nokta : nokta + olcek + 1;
    if (nokta[olcek + 1] >= '5') {
        char* p = ilk + (son - ilk) - 1;
        for (; p >= ilk && (*p == '9' || *p == '.'); --p)
            if (*p == '9')
                *p = '0';
        if (p < ilk)
            *--ilk = '1'; // 9.995 at 2 gives 10.00
        else
            ++*p;
    }
    double sonuc = 0;
    std::from_chars(ilk, son, sonuc);
    return std::signbit(deger) ? -sonuc : sonuc;
}

void olcegeYuvarla(const QString& tablo, const QStringList& sutunlar, QVariantList& degerler)
{
    QHash<QString, int>* tablonun = nullptr;
    for (qsizetype i = 0; i < sutunlar.size() && i < degerler.size(); ++i) {
        const QVariant& v = degerler.at(i);
        if (v.typeId() != QMetaType::Double)
            continue;
        const double d = *static_cast<const double*>(v.constData());
        if (d == std::trunc(d))
            continue; // a whole number fits every scale
        if (!tablonun)
            tablonun = &bilinenOlcekler(tablo);
        const int o = olcek(*tablonun, tablo, sutunlar.at(i));
        if (o < 0)
            continue;
        if (const double r = olcegine(d, o); r != d)
            degerler[i] = r;
    }
}

} // namespace tcpext
