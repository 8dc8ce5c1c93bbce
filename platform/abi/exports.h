// Helpers for the flat C exports of the system's libraries and plug-ins: the export macro,
// the per-library return buffer for texts, and the guard that keeps exceptions inside a module.
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>
#include <utility>

#define VELT_EXPORT extern "C" __attribute__((visibility("default")))

namespace abi {

// A returned text stays valid until the next call into the same library on the same thread.
// Each library owns one ReturnBuffer (declare it `static thread_local` in one .cpp file).
class ReturnBuffer {
public:
    const char* keep(const QString& text) { bytes_ = text.toUtf8(); return bytes_.constData(); }
    const char* keepBytes(QByteArray bytes) { bytes_ = std::move(bytes); return bytes_.constData(); }
private:
    QByteArray bytes_;
};

// UTF-8 text from a C caller; a null pointer is the empty text.
inline QString fromC(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

// Runs body and returns its result; any exception becomes `failure`, so none crosses the boundary.
template <typename T, typename Body>
T guarded(T failure, Body&& body) noexcept
{
    try {
        return body();
    } catch (...) {
        return failure;
    }
}

template <typename Body>
void guardedVoid(Body&& body) noexcept
{
    try {
        body();
    } catch (...) {
    }
}

} // namespace abi
