// Helpers of the library's C exports: guards that keep exceptions inside and refuse to open a
// window off the GUI thread, and the copy of a caller's optional string list.
#pragma once

#include "abi/exports.h"

#include <QApplication>
#include <QStringList>
#include <QThread>

namespace scm {

// Windows can only be made on the GUI thread of a widget application. A call from elsewhere
// (a server thread, a console program) gets the refusal value instead of a process abort.
inline bool pencereAcilabilir()
{
    auto* uygulama = qobject_cast<QApplication*>(QCoreApplication::instance());
    return uygulama && QThread::currentThread() == uygulama->thread();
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
