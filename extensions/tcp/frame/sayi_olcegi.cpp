// The scales come from the firm schema's column index, kept per thread and table as the widths
// are; only doubles with more decimals than their column takes are written again, and one with
// more digits before the point than the column holds refuses the record.
#include "frame/sayi_olcegi.h"

#include "dbupdate/firm_schema.h"
#include "frame/kayit_hatasi.h"
#include "frame/metin_genisligi.h"

#include <QHash>

#include <algorithm>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace tcpext {

namespace {

// A numeric column's decimals and digits before the point (-1 for a column of another type), and
// the first value too long for it (10 to that power), found once per column.
struct Olcek {
    int ondalik = -1;
    int tamBasamak = -1;
    double sinir = HUGE_VAL;
};

QHash<QString, Olcek>& bilinenOlcekler(const QString& tablo)
{
    thread_local QHash<QString, QHash<QString, Olcek>> bilinen;
    return bilinen[tablo];
}

Olcek olcek(QHash<QString, Olcek>& tablonun, const QString& tablo, const QString& sutun)
{
    if (const auto it = tablonun.constFind(sutun); it != tablonun.cend())
        return *it;
    Olcek o{dbupdate::currentFirmColumnScale(tablo, sutun), dbupdate::currentFirmColumnWholeDigits(tablo, sutun)};
    if (o.tamBasamak >= 0 && o.tamBasamak <= 300)
        o.sinir = std::pow(10.0, o.tamBasamak);
    tablonun.insert(sutun, o);
    return o;
}

// Every numeric column of the firm schema takes at least ten digits before the point.
constexpr double kHerSutunaSigar = 1e9;

// A number too long for its column: PostgreSQL refuses the statement, SQLite would store it.
void basamaklariDenetle(const QString& tablo, const QString& sutun, double deger, const Olcek& o)
{
    if (std::fabs(deger) < o.sinir)
        return;
    throw KayitReddi(QStringLiteral("%1.%2 en fazla %3 tam basamak alabilir; gelen sayı %4")
                         .arg(tablo, sutun)
                         .arg(o.tamBasamak)
                         .arg(QString::number(deger, 'f', std::max(o.ondalik, 0))));
}

// Half away from zero on the shortest decimal form of `deger`, from its digits: for a value whose
// scaled fraction lies within a few units of the last place of one half.
double yarimdanYuvarla(double deger, int olcek)
{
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
    return sonuc == 0 ? 0.0 : std::copysign(sonuc, deger);
}

} // namespace

double olcegine(double deger, int olcek)
{
    static constexpr double kOnKati[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (olcek < 0 || olcek > 15 || !std::isfinite(deger) || deger == std::trunc(deger))
        return deger;
    const double kat = kOnKati[olcek];
    const double s = std::fabs(deger) * kat;
    if (s >= 0x1p52)
        return yarimdanYuvarla(deger, olcek); // the product keeps no fraction: the digits decide
    const double tam = std::floor(s);
    const double kesir = s - tam;
    // Near one half the product's rounding may have crossed it: the digits decide. Elsewhere the
    // side is certain, and the nearest double to the rounded decimal is the exact quotient's.
    if (std::fabs(kesir - 0.5) <= s * 8 * std::numeric_limits<double>::epsilon() + 1e-300)
        return yarimdanYuvarla(deger, olcek);
    const double r = (kesir > 0.5 ? tam + 1 : tam) / kat;
    return r == 0 ? 0.0 : std::copysign(r, deger);
}

void olcegeYuvarla(const QString& tablo, const QStringList& sutunlar, QVariantList& degerler)
{
    QHash<QString, Olcek>* tablonun = nullptr;
    for (qsizetype i = 0; i < sutunlar.size() && i < degerler.size(); ++i) {
        const QVariant& v = degerler.at(i);
        if (v.typeId() != QMetaType::Double)
            continue;
        const double d = *static_cast<const double*>(v.constData());
        if (d == std::trunc(d) && std::fabs(d) < kHerSutunaSigar)
            continue; // a short whole number fits every numeric column
        if (!tablonun)
            tablonun = &bilinenOlcekler(tablo);
        const Olcek o = olcek(*tablonun, tablo, sutunlar.at(i));
        if (o.ondalik < 0)
            continue;
        const double r = olcegine(d, o.ondalik);
        basamaklariDenetle(tablo, sutunlar.at(i), r, o);
        if (r != d)
            degerler[i] = r;
    }
}

void sutunlaraUydur(const QString& tablo, const QStringList& sutunlar, QVariantList& degerler)
{
    genislikleriDenetle(tablo, sutunlar, degerler);
    olcegeYuvarla(tablo, sutunlar, degerler);
}

} // namespace tcpext
