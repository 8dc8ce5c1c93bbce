// Exports of the library shell: owner window, version, close confirmation and the
// message-service stubs that only keep their flag.
#include "lgn/velt_lgn.h"

#include "kapatonayfrm.h"
#include "lgn_form.h"
#include "library.h"

#include <QWidget>

using namespace lgn;

namespace {
abi::ReturnBuffer& versionBuffer()
{
    static thread_local abi::ReturnBuffer buffer;
    return buffer;
}
} // namespace

VELT_EXPORT void VELT_LGN_handle(QWidget* window)
{
    abi::guardedVoid([&] { setOwnerWindow(window); });
}

VELT_EXPORT const char* VELT_LGN_ver_surum()
{
    return versionBuffer().keep(Library::kVersion);
}

VELT_EXPORT bool VELT_LGN_kapatonay()
{
    return abi::guarded(false, [] { return ui::canShowWindows() && confirmClose(); });
}

VELT_EXPORT bool VELT_LGN_iletiservisibaslat()
{
    library().messageService = true;
    return true;
}

VELT_EXPORT bool VELT_LGN_iletiservisidurdur()
{
    library().messageService = false;
    return true;
}

VELT_EXPORT void VELT_LGN_messengerdll_ac() {}

VELT_EXPORT void iletiac() {}
