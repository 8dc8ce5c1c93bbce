// Priced slip lines: main-unit quantity and price through the unit's factors, the amount.
#include "stock/fiyatli_kalem.h"

#include "bind_dbu.h"

namespace stock {

// Indices 1 to 3 pick an extra unit; other values keep q and p as they are. A positive bolen goes
// before carpan: with bolen 12, q 24 and p 5 become 2 and 60, both worth 120. On false, kalem is
// untouched.
bool fiyatliKalemDegerleri(const StokBirimleri& birimler, int indeks, double q, double p, double a, DepoFisKalemi& kalem)
{
    double miktar = q, fiyat = p;
    if (indeks >= 1 && indeks <= 3) {
        const EkBirim& b = birimler.ek[indeks - 1];
        if (b.bolen > 0) {
            miktar = q / b.bolen;
            fiyat = p * b.bolen;
        } else if (b.carpan != 0) {
            miktar = q * b.carpan;
            fiyat = p / b.carpan;
        } else {
            return false;
        }
    }
    kalem.miktar2 = q;
    kalem.fiyat2 = p;
    kalem.miktar = miktar;
    kalem.fiyat = fiyat;
    kalem.tutar = ::yuvarla(a, -2);
    return true;
}

double kalemTutari(double q, double p) { return ::yuvarla(q * p, -2); }

// A zero quantity gives price 0 instead of a division by zero.
double kalemFiyati(double a, double q) { return q == 0 ? 0 : ::yuvarla(a / q, -4); }

} // namespace stock
