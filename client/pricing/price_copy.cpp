// The copy rule and the two column orders of the price dialogs.
#include "pricing/price_copy.h"

#include "bind_dbu.h"

namespace pricing {

namespace {
const char* const kKopyaKolonlari[7] = {"FIYAT1", "FIYAT2", "FIYAT3", "FIYAT4", "FIYAT5", "FIYATPERAKENDE", "FIYATALIS"};
// The two orders agree up to index 4 and part at the end: index 5 is FIYATPERAKENDE above but
// FIYATALIS here, so an index of one dialog must not be looked up in the other's table.
const char* const kYeniListeKolonlari[7] = {"FIYAT1", "FIYAT2", "FIYAT3", "FIYAT4", "FIYAT5", "FIYATALIS", "FIYATPERAKENDE"};

QString kolon(const char* const (&tablo)[7], int index)
{
    return index >= 0 && index < 7 ? QLatin1String(tablo[index]) : QString();
}
} // namespace

double fiyatKopyaDegeri(bool kopya, double v, double p, int d)
{
    // With kopya set, 0 and 100 percent both hand v back unrounded: 80 at 0 stays 80, while
    // without kopya it becomes 0.
    if (kopya && (p == 0 || p == 100))
        return v;
    return yuvarla(v * p * 0.01, -d);
}

// Indexes 0, 1 and 2 give 2, 3 and 4 decimals; an index outside them gives 2.
int kopyaOndalik(int ondalikIndex) { return ondalikIndex >= 0 && ondalikIndex <= 2 ? ondalikIndex + 2 : 2; }

QString kopyaKolonu(int index) { return kolon(kKopyaKolonlari, index); }
QString yeniListeKaynakKolonu(int index) { return kolon(kYeniListeKolonlari, index); }

} // namespace pricing
