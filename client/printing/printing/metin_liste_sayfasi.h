// The warehouse slip and line-list pages on a text printer: the head elements 1-11 (79 on a
// slip), the line columns, the stacked unit totals in order of appearance on the last page,
// the carry row " **Nakli Yekün**" on the pages after the first and the running total on the
// pages before the last. The W1, W2, W5 values of these pages are switches: 1 or more prints
// the label on one row, below 1 wraps it (the invoice page reads them as wrap widths). A layout
// whose page is too short for its header band and lines per page prints nothing and says so.
#pragma once

#include "printing/duzen_konumlari.h"
#include "printing/metin_sayfa_araclari.h"
#include "printing/satir_listesi.h"

namespace printing {

class MetinListeSayfasi {
public:
    static inline const QString kNakliYekun = QStringLiteral(" **Nakli Yekün**");

    explicit MetinListeSayfasi(MetinSayfaAraclari& araclar) : araclar_(araclar) {}

    // The page setup before the values are gathered (folding and lengths from the layout).
    void ayarla(const core::LayoutTable& duzen);
    void hazirla(SatirListesi liste, const core::LayoutTable& duzen);
    int sayfaSayisi() const { return sayfaSayisi_; }
    QStringList sayfa(int k); // k = 1 .. sayfaSayisi(), in order

private:
    KarakterKaydi kayit(const FaturaSatiri& r) const;

    MetinSayfaAraclari& araclar_;
    SatirListesi liste_;
    DuzenKonumlari k_;
    double sayfaBoyu_ = 0;
    int kalemSayisi_ = 0, sayfaSayisi_ = 0, siradaki_ = 0;
    double yuruyenToplam_ = 0;
};

} // namespace printing
