// Line discounts and VAT of terminal documents (orders, invoices, waybills, retail slips).
#include "velt_evrakkayit.h"

#include "frame/sayilar.h"

namespace mobil {

KalemTutarlari kalem_hesapla(bool kdvDahil, double brutTutar, double kdvOrani, double evrakIskonto1,
                             double evrakIskonto2, double iskonto1, double iskonto2, double iskonto3)
{
    KalemTutarlari t;
    double kalan = brutTutar;
    // In this order: line discounts 1 to 3, then document discounts 1 and 2.
    const struct {
        double* tutar;
        double oran;
    } sira[] = {{&t.iskonto1, iskonto1}, {&t.iskonto2, iskonto2}, {&t.iskonto3, iskonto3},
                {&t.evrakIskonto1, evrakIskonto1}, {&t.evrakIskonto2, evrakIskonto2}};
    for (const auto& s : sira) {
        const double oran = iskonto_orani(s.oran);
        *s.tutar = kalan - kalan * (100 - oran) / 100;
        kalan -= *s.tutar;
    }
    const double v = kdvOrani / 100;
    if (kdvDahil) {
        t.toplam = kalan;
        t.matrah = kalan / (1 + v);
        t.kdv = kalan - t.matrah;
    } else {
        t.matrah = kalan;
        t.toplam = t.matrah + t.matrah * v;
        t.kdv = t.toplam - t.matrah;
    }
    return t;
}

double iskonto_orani(double oran) { return tcpext::yuvarla_basamak(-2, oran); }

} // namespace mobil
