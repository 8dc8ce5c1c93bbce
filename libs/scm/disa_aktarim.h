// Helpers of the library's C exports: guards that keep exceptions inside and refuse to open a
// window off the GUI thread, and the copy of a caller's optional string list.
#pragma once

#include "abi/exports.h"
#include "ui/can_show_windows.h"

#include <QStringList>

namespace scm {

// Windows can only be made on the GUI thread of a widget application (ui::canShowWindows). A
// call from elsewhere (a server thread, a console program) gets the refusal value instead of a
// process abort.
inline bool pencereAcilabilir()
{
    return ui::canShowWindows();
}

template <typename T, typename Body>
T pencereli(T failure, Body&& body) noexcept
{
    return pencereAcilabilir() ? abi::guarded(failure, std::forward<Body>(body)) : failure;
}

template <typename Body>
void pencereliVoid(Body&& body) noexcept
{
    if (pencereAcilabilir())
        abi::guardedVoid(std::forward<Body>(body));
}

inline QStringList liste(const QStringList* l)
{
    return l ? *l : QStringList();
}

} // namespace scm
