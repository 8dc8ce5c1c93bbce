// C exports of the connection text, the computer name and the network address.
#include "identity.h"
#include "netaddress/netaddress.h"
#include "results.h"

#include "abi/exports.h"

using abi::fromC;

// Each of these exports passes its result through keepText, because the QString is a temporary
// that ends with the call and a pointer into it would dangle.
VELT_EXPORT const char* VELT_DBU_baglantimetniolustur(const char* server, const char* user, const char* password,
                                                      const char* database)
{
    return abi::guarded<const char*>("", [&] {
        return dbu::keepText(dbu::baglantimetni_olustur(fromC(server), fromC(user), fromC(password), fromC(database)));
    });
}

// Empty text is the fallback here and in the other two exports, so callers need no null test for
// it.
VELT_EXPORT const char* VELT_DBU_ver_bilgisayaragismi()
{
    return abi::guarded<const char*>("", [] { return dbu::keepText(dbu::computerName()); });
}

VELT_EXPORT const char* VELT_DBU_ver_macid()
{
    return abi::guarded<const char*>("", [] { return dbu::keepText(netaddress::macid_bul()); });
}
