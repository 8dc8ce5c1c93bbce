// The exports of VELT_SCM that the client binds, as a table (see bind_table.h).
#pragma once

#include "bind_table.h"

#include "scm/velt_scm.h"
#include "scm/velt_scm_secim.h"

// Names the bound exports once and expands that list into a struct of function pointers, each
// preset to the address of its export. The wrappers fetch the table through scmExports() on each
// call, so a swapped entry takes effect at once. A new export needs its name here and its
// declaration in a library header, from which decltype takes the signature.
#define VELT_SCM_BOUND(X)                                                                              \
    X(handle) X(ayar_adoconn) X(ayar_dllparametre) X(ayar_transparanformgoster) X(ver_surum)            \
    X(mesaj_tamam) X(mesaj_kritikdur) X(mesaj2_tamam) X(mesaj2_kritikdur) X(onay) X(listeonay)           \
    X(evethayirsecim) X(tarihsecim) X(tariharaliksecim) X(ver_tariharalik_ilktarih)                      \
    X(ver_tariharalik_sontarih) X(sayisecim) X(metinsecim) X(ver_metinsecim_sonuc) X(teklisecim)         \
    X(coklusecim) X(hesapmakinesi) X(nakitgiris_ac) X(ver_nakitgirissonuc) X(bekleme_goster)             \
    X(bekleme_goster2) X(bekleme_kapat) X(ayar_sec) X(ayar_sec2) X(ayar_sec_baglananlar) X(sec) X(ver_sec_islemsonu) \
    X(ver_sec_sonuc) X(parametre2_hazirla) X(parametre2_paramlist_ekle) X(parametre2_grupisimlist_ekle)  \
    X(parametre2_sec) X(parametre2_ver_degersql) X(parametre2_ver_degerbool)

namespace core::bind {

struct ScmExports {
// X(onay) becomes a member `onay` that holds &::VELT_SCM_onay.
#define VELT_SCM_ENTRY(name) VELT_BIND_ENTRY(SCM, name)
    VELT_SCM_BOUND(VELT_SCM_ENTRY)
#undef VELT_SCM_ENTRY
};

// The table the wrappers call through, one per program.
inline ScmExports& scmExports()
{
    static ScmExports table;
    return table;
}

} // namespace core::bind
