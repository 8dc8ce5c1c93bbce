// Denomination table and sums of the cash count. Sums are taken in kuruş so that 3 × 5 Kr
// comes out as 0,15 and not as a binary fraction next to it.
#include "nakit_sayim.h"

#include "sayi_metin.h"

#include <cmath>

namespace scm {

// The position in this table is the index used everywhere: for the stored counts, the dialog's
// fields and the result lines. The dialog builds the amount field's name by dropping the first
// letter of `alan`, so "r200" gives "rs200" and each name needs its leading "r".
const std::array<Kupur, kKupurSayisi> kKupurler = {{
    {"200TL", "x 200 TL =", 200, "r200", true},
    {"100TL", "x 100 TL =", 100, "r100", true},
    {"50TL", "x 50 TL =", 50, "r50", true},
    {"20TL", "x 20 TL =", 20, "r20", true},
    {"10TL", "x 10 TL =", 10, "r10", true},
    {"5TL", "x 5 TL =", 5, "r5", true},
    {"100KR", "x 1 TL =", 1, "r1", false},
    {"50KR", "x 50 Kr =", 0.5, "r50k", false},
    {"25KR", "x 25 Kr =", 0.25, "r25k", false},
    {"10KR", "x 10 Kr =", 0.1, "r10k", false},
    {"5KR", "x 5 Kr =", 0.05, "r5k", false},
}};

namespace {

double topla(const std::array<double, kKupurSayisi>& sayilar, bool banknot)
{
    // Rounding each value to whole kuruş keeps the sum of whole counts free of fractions until the
    // single division: 3 × 25 Kr and 1 × 10 Kr give 75 + 10 = 85, hence 0,85.
    double kurus = 0;
    for (int i = 0; i < kKupurSayisi; ++i)
        if (kKupurler[i].banknot == banknot)
            kurus += sayilar[i] * std::round(kKupurler[i].deger * 100);
    return kurus / 100.0;
}

} // namespace

double NakitSayim::banknotToplam() const { return topla(sayilar_, true); }
double NakitSayim::bozukToplam() const { return topla(sayilar_, false); }

QStringList NakitSayim::sonucSatirlari(const std::array<int, kKupurSayisi>& sayilar)
{
    QStringList l;
    for (int i = 0; i < kKupurSayisi; ++i)
        l << QLatin1String(kKupurler[i].anahtar) + QLatin1Char('=') + QString::number(sayilar[i]);
    return l;
}

int NakitSayim::anahtarSirasi(const QString& anahtar)
{
    // The match is exact, case included; the -1 makes `onAyarla` skip the line.
    for (int i = 0; i < kKupurSayisi; ++i)
        if (anahtar == QLatin1String(kKupurler[i].anahtar))
            return i;
    return -1;
}

bool NakitSayim::degerOku(const QString& metin, double* deger)
{
    const auto v = sayiOku(metin);
    // Written only on success, so a failed read leaves the caller's value as it was.
    if (v)
        *deger = *v;
    return bool(v);
}

} // namespace scm
