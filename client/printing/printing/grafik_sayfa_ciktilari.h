// The Windows-printer form's page outputs: the invoice or waybill, warehouse slip and
// line-list pages on positioned pages (printer, PDF folder or preview), each page sent as it
// is built. The pages of the last print stay readable for tests.
#pragma once

#include "printing/grafik_sayfa_araclari.h"
#include "printing/konumlu_sayfa.h"
#include "printing/yazici_sayfa_ciktilari.h"

namespace printing {

class GrafikEvrakSayfasi;
class GrafikListeSayfasi;

// The Windows printer's parts of the page outputs.
struct GrafikYazici {
    using Araclar = GrafikSayfaAraclari;
    using Sayfa = KonumluSayfa;
    using EvrakSayfasi = GrafikEvrakSayfasi;
    using ListeSayfasi = GrafikListeSayfasi;
    static constexpr FaturaYolu yol = FaturaYolu::Grafik;
    static void evrakHazirlaniyor() {}
    class Cikis; // the printer, the PDF folder or the preview (SayfaCikisi)
};

extern template class YaziciSayfaCiktilari<GrafikYazici>;

class GrafikSayfaCiktilari : public YaziciSayfaCiktilari<GrafikYazici> {
public:
    GrafikSayfaCiktilari(core::Tdata& data, core::Tdata2& data2);
    ~GrafikSayfaCiktilari() override;
};

} // namespace printing
