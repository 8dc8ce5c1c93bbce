// Test support: recorders that stand in for a library's exports in a binding table. Each call
// is written down as "VELT_<lib>_<name>(args)" and answers a canned value; a returned text is
// a buffer the next call overwrites, so only a wrapper that copies keeps it.
#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstddef>

namespace recording {

QStringList& calls();
QString shown(const char* text);
QString shown(const char16_t* text);
QString shown(const QStringList* list);
inline QString shown(QStringList* list) { return shown(static_cast<const QStringList*>(list)); }
QString shown(bool value);
QString shown(int value);
QString shown(unsigned char value);
QString shown(double value);
template <typename T> QString shown(T* pointer) { return pointer ? QStringLiteral("ptr") : QStringLiteral("null"); }
template <typename T> QString shown(T** places) { return places ? QStringLiteral("places") : QStringLiteral("null"); }
template <typename T> QString shown(const T&) { return QStringLiteral("method"); }

const char* textResult(const QString& name);
const char16_t* wideResult(const QString& name);

template <typename R> R canned(const QString& name)
{
    if constexpr (std::is_same_v<R, const char*>)
        return textResult(name);
    else if constexpr (std::is_same_v<R, const char16_t*>)
        return wideResult(name);
    else if constexpr (std::is_same_v<R, QStringList*>)
        return new QStringList{QStringLiteral("satır")};
    else if constexpr (std::is_pointer_v<R>)
        return nullptr;
    else if constexpr (std::is_same_v<R, bool>)
        return true;
    else if constexpr (std::is_same_v<R, double>)
        return 2.5;
    else if constexpr (!std::is_void_v<R>)
        return R(7);
}

template <std::size_t N> struct Name {
    char text[N];
    constexpr Name(const char (&t)[N]) { std::copy_n(t, N, text); }
};

template <Name N, typename R, typename... A> R recorder(A... args)
{
    QStringList parts{shown(args)...};
    calls() << QString::fromLatin1(N.text) + u'(' + parts.join(QStringLiteral(", ")) + u')';
    return canned<R>(QString::fromLatin1(N.text));
}

template <Name N, typename R, typename... A> void install(R (*&slot)(A...))
{
    slot = &recorder<N, R, A...>;
}

} // namespace recording

// Installs a recorder in entry `name` of the table `t` of library `lib`.
#define VELT_RECORD(t, lib, name) recording::install<"VELT_" #lib "_" #name>(t.name);
