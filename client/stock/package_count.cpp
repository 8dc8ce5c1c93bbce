// The package count of a scanned quantity from the card's package thresholds.
#include "stock/stock_units.h"

#include "db/dataset.h"

#include <cmath>

namespace stock {

namespace {
QVariant alan(const QVariantMap& kart, const char* ad)
{
    const QString aranan = QLatin1String(ad);
    for (auto it = kart.cbegin(); it != kart.cend(); ++it)
        if (it.key().compare(aranan, Qt::CaseInsensitive) == 0)
            return it.value();
    return {};
}
} // namespace

double ambalajSayisi(double miktar, bool esikVar, double esik)
{
    // A threshold of 0 or below would divide by nothing: it counts as no threshold.
    if (!esikVar || esik <= 0 || esik > miktar)
        return 1;
    // The quotient is rounded to six decimals before its whole part is taken: 0,3 / 0,1 comes
    // out of the binary division as 2,999... and is 3 packages.
    return std::floor(std::round(miktar / esik * 1e6) / 1e6);
}

Ambalaj barkodAmbalaji(const QVariantMap& kart, bool ilkBarkod, double miktar)
{
    Ambalaj a;
    if (!db::Dataset::toBoolean(alan(kart, "AMBALAJLIBIRIM")))
        return a;
    a.birim = db::Dataset::toText(alan(kart, ilkBarkod ? "AMBALAJBIRIM1" : "AMBALAJBIRIM2"));
    a.sayi = ambalajSayisi(miktar, db::Dataset::toBoolean(alan(kart, "AMBALAJBIRIMESIKVAR")),
                           db::Dataset::toNumber(alan(kart, ilkBarkod ? "AMBALAJBIRIMESIK1" : "AMBALAJBIRIMESIK2")));
    return a;
}

} // namespace stock
