// The exports of VELT_LGN that the client binds, as a table (see bind_table.h).
#pragma once

#include "bind_table.h"

#include "lgn/velt_lgn.h"

#define VELT_LGN_BOUND(X)                                                                              \
    X(handle) X(ver_surum) X(kapatonay) X(smyazma_sor_getir) X(smyazmayetkivarmi) X(ver_connstr)        \
    X(ver_kullanici) X(ver_kullaniciparola) X(ver_sorumlulukmerkezi)                                    \
    X(ver_sorumlulukmerkezicalismasekli) X(ver_sorumlulukmerkezilistesi) X(ver_yetki) X(ver_firmaisim)  \
    X(ver_calismayili) X(ver_smtp) X(ver_modulyetki) X(modulyetki_baskakullanici)                       \
    X(al_smtp_updatefunction) X(al_pop_updatefunction) X(logindll)

namespace core::bind {

struct LgnExports {
#define VELT_LGN_ENTRY(name) VELT_BIND_ENTRY(LGN, name)
    VELT_LGN_BOUND(VELT_LGN_ENTRY)
#undef VELT_LGN_ENTRY
};

// The table the wrappers call through, one per program.
inline LgnExports& lgnExports()
{
    static LgnExports table;
    return table;
}

} // namespace core::bind
