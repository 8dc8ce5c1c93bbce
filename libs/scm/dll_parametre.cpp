// The settings dialog of the library: builds the dimming row, hands it to the criteria dialog
// and writes the chosen value back, re-reading the flag.
#include "dll_parametre.h"

#include "pencere.h"
#include "scm_durum.h"
#include "scm_registry.h"

namespace scm {

QString dllParametreTanimi(bool kararma)
{
    return kararma ? QStringLiteral("PARAM_KARARMAEFEKTI,Ekran Kararma Efektleri (Tümü),EvetHayir,1,Evet")
                   : QStringLiteral("PARAM_KARARMAEFEKTI,Ekran Kararma Efektleri (Tümü),EvetHayir,0,Hayır");
}

void dllParametreSonucu(const QStringList& donen)
{
    if (donen.isEmpty())
        return;
    registry_yaz(QStringLiteral("KARARMAEFEKTI"), alan_al(donen.first(), 1, QLatin1Char(',')));
    durum().kararmaEfekti = kararma_oku();
}

void ayar_dllparametre(const KriterDiyalogu& diyalog)
{
    if (!diyalog)
        return;
    const QStringList tanim{dllParametreTanimi(durum().kararmaEfekti)};
    dllParametreSonucu(diyalog(QStringLiteral("VELT_SCM.dll"), QStringLiteral("VELT_SCM.dll Parametreleri"),
                               tanim, {}, {}, 1));
}

KriterDiyalogu& kriterDiyalogu()
{
    static KriterDiyalogu d;
    return d;
}

} // namespace scm
