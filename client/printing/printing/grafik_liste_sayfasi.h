// The warehouse slip and line-list pages on a Windows printer: head elements 1-11 at their
// places, the line band with the carry line on the pages after the first, the band of unit and
// package totals (sorted, descending) on the last page, and on a slip S22 with the grand total
// on every page when A22 is set (a list shows no total). Lines the paper cannot hold go to the
// next page.
#pragma once

#include "printing/duzen_konumlari.h"
#include "printing/grafik_sayfa_araclari.h"
#include "printing/konumlu_sayfa.h"
#include "printing/satir_listesi.h"

namespace printing {

class GrafikListeSayfasi {
public:
    static inline const QString kNakliYekun = QStringLiteral(" **Nakli Yekün**");

    explicit GrafikListeSayfasi(GrafikSayfaAraclari& araclar) : araclar_(araclar) {}

    void ayarla(const core::LayoutTable& duzen);
    void hazirla(SatirListesi liste, const core::LayoutTable& duzen);
    int sayfaSayisi() const { return sayfaSayisi_; }
    KonumluSayfa sayfa(int k);

    // The price text by the decimals the page's prices need: 2 (also for none), 3, or the
    // general number form.
    static QString fiyatMetni(double fiyat, int basamak);

private:
    int satirYerlestir(KonumluSayfa& s, const FaturaSatiri* r, int ust, int basamak) const;

    GrafikSayfaAraclari& araclar_;
    SatirListesi liste_;
    DuzenKonumlari k_;
    int kalemSayisi_ = 0, sayfaSayisi_ = 0, siradaki_ = 0;
    SayfaPlani plan_;
    double yuruyenToplam_ = 0;
};

} // namespace printing
