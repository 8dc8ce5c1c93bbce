// The exports of VELT_RPR that the client binds, as a table (see bind_table.h).
#pragma once

#include "bind_table.h"

#include "rpr/velt_rpr.h"

#define VELT_RPR_BOUND(X)                                                                              \
    X(handle) X(ver_surum) X(ayar_adoconn) X(ayar_srm_liste) X(ayar_srm_no) X(ayar_srm_aciklama)        \
    X(ayar_srm_calismasekli) X(raporac2_parametrelerden) X(ayar_varsayilankayitdizin)                   \
    X(ayar_altdosyalardizin) X(ayar_firmaisim) X(rapor_tumunukapat) X(raporlama_ac)                     \
    X(ayar_islemacfonksiyon) X(ayar_formlisteeklefonksiyon) X(ayar_formlistekaldirfonksiyon)            \
    X(ayar_formlistegetirfonksiyon) X(ayar_epostagonderfonksiyon) X(ayar_arkaform)                      \
    X(raporac_dosyadan_parametreli) X(raporac_bellekten_parametreli)

namespace core::bind {

struct RprExports {
#define VELT_RPR_ENTRY(name) VELT_BIND_ENTRY(RPR, name)
    VELT_RPR_BOUND(VELT_RPR_ENTRY)
#undef VELT_RPR_ENTRY
};

// The table the wrappers call through, one per program.
inline RprExports& rprExports()
{
    static RprExports table;
    return table;
}

} // namespace core::bind
