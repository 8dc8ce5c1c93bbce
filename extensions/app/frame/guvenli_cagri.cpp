// The guard's log line, on Qt's warning channel like the hosts' own plug-in lines.
#include "frame/guvenli_cagri.h"

#include <QtGlobal>

namespace appframe {

void hataYaz(const char* adim, const char* neden) noexcept
{
    try {
        qWarning("VELT_APPEXT: %s: %s", adim ? adim : "?", neden ? neden : "bilinmeyen hata");
    } catch (...) {
    }
}

} // namespace appframe
