// Reading document lines: the VAT rate is a whole number ("18.0" fails), an empty second unit
// repeats the first unit, quantity and price.
#include "evrak_kalemi.h"

#include "frame/kayit_satiri.h"
#include "frame/sayilar.h"

namespace mobil {

// A point or a comma is read alike, so the field goes in as the terminal sent it and a refusal
// names that text.
double ondalik_oku(const QString& text) { return tcpext::sayi_oku(text); }

namespace {

EvrakKalemi kalem_oku(const tcpext::KayitSatiri& satir, int n)
{
    auto sub = [&](int m) { return satir.altAlan(n, m); };
    EvrakKalemi k;
    k.alan = satir.alan(n);
    k.stokId = tcpext::tamsayi_oku(sub(1));
    k.kdvOrani = tcpext::tamsayi_oku(sub(2));
    k.miktar = ondalik_oku(sub(3));
    k.birim = sub(4);
    k.fiyat = ondalik_oku(sub(5));
    k.ambalajMiktar = ondalik_oku(sub(6));
    k.iskonto1 = ondalik_oku(sub(8));
    k.iskonto2 = ondalik_oku(sub(9));
    k.iskonto3 = ondalik_oku(sub(10));
    k.birim2 = sub(11);
    if (k.birim2.isEmpty()) {
        k.birim2 = k.birim;
        k.miktar2 = k.miktar;
        k.fiyat2 = k.fiyat;
    } else {
        k.miktar2 = ondalik_oku(sub(12));
        k.fiyat2 = ondalik_oku(sub(13));
    }
    return k;
}

} // namespace

QList<EvrakKalemi> kalemleri_oku(const tcpext::KayitSatiri& satir, int ilkAlan)
{
    QList<EvrakKalemi> kalemler;
    for (int n = ilkAlan; !satir.alan(n).isEmpty(); ++n)
        kalemler << kalem_oku(satir, n);
    return kalemler;
}

} // namespace mobil
