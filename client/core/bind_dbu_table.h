// The exports of VELT_DBU that the client binds, as a table (see bind_table.h).
#pragma once

#include "bind_table.h"

#include "dbu/velt_dbu.h"

// A single list of export names builds the whole table: the macro applies X to each name, and
// DbuExports passes an X that expands to the binding entry for that name. To bind another export,
// add its name here; the wrappers then reach it through dbuExports().
#define VELT_DBU_BOUND(X)                                                                               \
    X(handle) X(ver_surum) X(ayar_adoconn) X(sqltransection_baslat) X(sqltransection_kontrollubitir)     \
    X(StringToStringlist2) X(transfer_excelegonder) X(transfer_excelegonder2)                            \
    X(transfer_exceldenal_referansli) X(transfer_exceldenal_referansli2) X(sqlkodsifirla) X(sqlkodekle) X(sqlkoddosyayayaz)                 \
    X(sqlkisakodcalistir) X(sqlkisakodcalistir4) X(sqlkisakodsorgugetir) X(sqlkisakodsorgugetir4)        \
    X(sqlkisakodsorgugetir_combodoldur) X(strparam) X(strparam_count) X(duzelt) X(ekle) X(ekle2) X(sil)  \
    X(hatamesajlistesi_sifirla) X(hazirla) X(hazirla2)                                                   \
    X(EkleAlan) X(EkleAlanA) X(EkleAlanB) X(EkleAlanN) X(EkleAlanF) X(EkleAlanD) X(EkleAlanT)            \
    X(EkleAlanA2) X(EkleAlanN2) X(EkleAlan2)                                                             \
    X(DuzeltAlan) X(DuzeltAlanA) X(DuzeltAlanB) X(DuzeltAlanN) X(DuzeltAlanF) X(DuzeltAlanD) X(DuzeltAlanT)

namespace core::bind {

// For ekle the entry is VELT_BIND_ENTRY(DBU, ekle), which the wrappers call as dbu().ekle.
struct DbuExports {
#define VELT_DBU_ENTRY(name) VELT_BIND_ENTRY(DBU, name)
    VELT_DBU_BOUND(VELT_DBU_ENTRY)
#undef VELT_DBU_ENTRY
};

// The table the wrappers call through, one per program.
inline DbuExports& dbuExports()
{
    // Built on the first call and only once, even with several threads, so static initialisation
    // order elsewhere does not matter.
    static DbuExports table;
    return table;
}

} // namespace core::bind
