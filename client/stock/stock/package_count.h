// The package (AMBALAJ) unit and count of a scanned line: the package unit that the barcode's
// slot names and the count that the card's package thresholds give for the quantity.
#pragma once

#include <QString>
#include <QVariantMap>

namespace stock {

// Packages of `miktar` under a threshold: 1 when the card has no threshold (`esikVar` false),
// when the threshold is not above 0, or when it is greater than the quantity; otherwise the
// whole part of miktar / esik (threshold 12: 30 gives 2, 5 gives 1).
double ambalajSayisi(double miktar, bool esikVar, double esik);

struct Ambalaj {
    QString birim;   // AMBALAJBIRIM1 or AMBALAJBIRIM2; empty for a card without packaged units
    double sayi = 0; // package count; 0 for a card without packaged units
};

// From a stoktanim row's values (AMBALAJLIBIRIM, AMBALAJBIRIM1, AMBALAJBIRIM2,
// AMBALAJBIRIMESIKVAR, AMBALAJBIRIMESIK1, AMBALAJBIRIMESIK2; names in any case): the package of
// a barcode that matched the card's first (`ilkBarkod` true) or second barcode, for `miktar`.
Ambalaj barkodAmbalaji(const QVariantMap& kart, bool ilkBarkod, double miktar);

} // namespace stock
