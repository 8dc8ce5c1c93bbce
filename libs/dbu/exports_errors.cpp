// C exports of the error list: the list itself, its reset and its newest entry.
#include "error_log.h"
#include "results.h"

#include "abi/exports.h"

VELT_EXPORT QStringList* VELT_DBU_ver_hatamesajlistesi()
{
    return dbu::ErrorLog::instance().list();
}

VELT_EXPORT void VELT_DBU_hatamesajlistesi_sifirla()
{
    abi::guardedVoid([] { dbu::ErrorLog::instance().reset(); });
}

VELT_EXPORT const char* VELT_DBU_ver_sonhata()
{
    return abi::guarded<const char*>("", [] { return dbu::keepText(dbu::ErrorLog::instance().newest()); });
}
