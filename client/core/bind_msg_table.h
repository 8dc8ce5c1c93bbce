// The exports of VELT_MSG that the client binds, as a table (see bind_table.h).
#pragma once

#include "bind_table.h"

#include "msg/velt_msg.h"

#define VELT_MSG_BOUND(X)                                                                              \
    X(handle) X(ver_surum) X(ayar_SMTP_tumbilgi) X(ayar_smtp_guncellemefonksiyon)                       \
    X(ayar_formlisteeklefonksiyon) X(ayar_formlistekaldirfonksiyon) X(ayar_formlistegetirfonksiyon)     \
    X(ayar_SMTP_alici) X(ayar_SMTP_alicilist) X(ayar_SMTP_ekdosyalistesi) X(ac_mailgonder)              \
    X(ac_SMSgonder) X(ac_tcmbdovizkurlari) X(ac_gezgin)

namespace core::bind {

struct MsgExports {
#define VELT_MSG_ENTRY(name) VELT_BIND_ENTRY(MSG, name)
    VELT_MSG_BOUND(VELT_MSG_ENTRY)
#undef VELT_MSG_ENTRY
};

// The table the wrappers call through, one per program.
inline MsgExports& msgExports()
{
    static MsgExports table;
    return table;
}

} // namespace core::bind
