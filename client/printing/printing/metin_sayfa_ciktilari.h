// The text-printer form's page outputs: the invoice or waybill, warehouse slip and line-list
// pages as raw jobs (one a page, each sent only after the previous one was handed over) or as
// previews. The rows of the last print's pages stay readable for tests.
#pragma once

#include "printing/metin_sayfa_araclari.h"
#include "printing/yazici_sayfa_ciktilari.h"

#include <QStringList>

namespace printing {

class MetinEvrakSayfasi;
class MetinListeSayfasi;

// The text printer's parts of the page outputs.
struct MetinYazici {
    using Araclar = MetinSayfaAraclari;
    using Sayfa = QStringList;
    using EvrakSayfasi = MetinEvrakSayfasi;
    using ListeSayfasi = MetinListeSayfasi;
    static constexpr FaturaYolu yol = FaturaYolu::Metin;
    static void evrakHazirlaniyor(); // the wait window's "Hazırlanıyor..."
    class Cikis; // the printer's raw queue or the text preview
};

extern template class YaziciSayfaCiktilari<MetinYazici>;

class MetinSayfaCiktilari : public YaziciSayfaCiktilari<MetinYazici> {
public:
    MetinSayfaCiktilari(core::Tdata& data, core::Tdata2& data2);
    ~MetinSayfaCiktilari() override;
};

} // namespace printing
