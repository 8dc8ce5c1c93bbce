// A document's totals: every line through the discount cascade (kalem_tutarhesapla), summed over
// the document and per VAT rate. The sums are not rounded; a document rounds where its rules say.
#pragma once

#include <QList>
#include <QMap>

namespace core {

// The inputs of one line's cascade (rates in percent).
struct KalemGirdisi {
    double tutar = 0;       // quantity x price
    double kdvYuzde = 0;
    double kalemIskonto1 = 0, kalemIskonto2 = 0, kalemIskonto3 = 0;
    double tevkifatYuzde = 0;
};

// The document's settings of the cascade.
struct EvrakIskontolari {
    bool kdvDahil = false;
    double iskonto1 = 0, iskonto2 = 0; // the document's two discount rates
};

struct KdvToplami {
    double net = 0; // base of that rate
    double kdv = 0;
};

struct EvrakToplamlari {
    double brut = 0;          // sum of the line amounts before any discount (without VAT)
    double kalemIskonto = 0;  // the three line discounts
    double evrakIskonto = 0;  // the document's two discounts
    double net = 0;           // base of VAT
    double kdv = 0;
    double tevkifat = 0;
    double toplam = 0;        // net + VAT
    QMap<double, KdvToplami> kdvOranlari; // by VAT rate
};

EvrakToplamlari evrak_toplamlari(const QList<KalemGirdisi>& kalemler, const EvrakIskontolari& iskontolar);

} // namespace core
