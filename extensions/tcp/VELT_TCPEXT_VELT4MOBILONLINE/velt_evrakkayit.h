// The amounts of one document line of a terminal: three line discounts and two document
// discounts one after the other, then net and VAT for prices with or without VAT.
#pragma once

namespace mobil {

struct KalemTutarlari {
    double iskonto1 = 0, iskonto2 = 0, iskonto3 = 0;   // line discounts
    double evrakIskonto1 = 0, evrakIskonto2 = 0;        // document discounts
    double matrah = 0;                                 // net, without VAT
    double kdv = 0;
    double toplam = 0;                                 // gross, with VAT
};

// Rates in percent; each discount rate counts rounded half up to 2 decimals, the VAT rate as
// given. No amount is rounded.
KalemTutarlari kalem_hesapla(bool kdvDahil, double brutTutar, double kdvOrani, double evrakIskonto1,
                             double evrakIskonto2, double iskonto1, double iskonto2, double iskonto3);
// A discount rate as kalem_hesapla applies it: the value a document stores for it, so that it
// claims no other rate than its amounts were worked out with.
double iskonto_orani(double oran);

} // namespace mobil
