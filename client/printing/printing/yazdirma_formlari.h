// The two long-lived print forms of a client context and the output library's binding, made
// once and kept while the context's opener table holds the entries that reach them.
#pragma once

#include "printing/faturayazdirdosfrm.h"
#include "printing/faturayazdirfrm.h"
#include "printing/u_d1_veltfaturacikti.h"

#include <memory>

namespace core { class ClientContext; class OpenerTable; }

namespace printing {

struct YazdirmaFormlari {
    // `kutuphaneKlasoru`: where the output library is looked for (the program's folder).
    explicit YazdirmaFormlari(core::ClientContext& context, const QString& kutuphaneKlasoru = {});
    DisFaturaCiktisi dis;
    Tfaturayazdirfrm faturayazdirfrm;
    Tfaturayazdirdosfrm faturayazdirdosfrm;
};

// Fills the print entries of `table` with these forms; the entries keep them alive.
void girisleriBagla(core::OpenerTable& table, std::shared_ptr<YazdirmaFormlari> formlar);

} // namespace printing
