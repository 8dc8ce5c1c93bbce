// C exports of the text routines: version, delimited fields, string lists from fields, number
// conversion and the scramble. Each converts its arguments and calls one routine.
#include "delimited/delimited.h"
#include "error_log.h"
#include "numbers.h"
#include "results.h"
#include "scramble/scramble_keys.h"

#include "abi/exports.h"
#include "text/cp1254.h"

#include <QStringList>

using abi::fromC;

namespace {

const QString kVersion = QStringLiteral("5.08");
// Fixed separator of VELT_DBU_StringToStringlist; the variant ending in 2 takes its separator from
// the caller.
const QChar kListSeparator(0x00AE); // ®, byte 0xAE in Windows-1254

// Reads up to the terminating zero unit, so the text must have one; null becomes an empty string.
QString fromWide(const char16_t* text)
{
    return text ? QString::fromUtf16(text) : QString();
}

// What survives a trip through the system code page (characters it lacks become "?").
QString asCodePageText(const QString& text)
{
    return text::fromCp1254(text::toCp1254(text));
}

// Works on Windows-1254 bytes, not on UTF-16 units, so characters outside that code page are lost
// before scrambling. Only the low 16 bits of the key count: 65541 acts like 5, and -1 like 65535.
QString scrambleText(const QString& plain, int key)
{
    return QString::fromLatin1(scramble::scramble(text::toCp1254(plain), quint16(key),
                                                  scramble::installedKeys().multiplier));
}

// Undoes scrambleText, which needs the same low 16 key bits and the same installed multiplier. The
// result is bytes in Windows-1254 and is decoded as such.
QString restoreText(const QString& digits, int key)
{
    bool ok = false;
    const QByteArray plain = scramble::restore(text::toCp1254(digits), quint16(key), &ok,
                                               scramble::installedKeys().multiplier);
    // A malformed digit group records a message and gives empty text, not the part restored so
    // far.
    if (!ok) {
        dbu::ErrorLog::instance().record(
            QStringLiteral("'%1' çözülemedi: üç haneli bir sayı olmayan grup var").arg(digits));
        return {};
    }
    return text::fromCp1254(plain);
}

// Shared by the four conversions. recordFailure separates the plain ones, where bad text is an
// error, from the Def ones, where the caller has supplied an answer for it.
double numberOr(const char* text, double fallback, bool recordFailure)
{
    double v = 0;
    const QString t = fromC(text);
    if (dbu::parseNumber(t, &v))
        return v;
    if (recordFailure)
        dbu::ErrorLog::instance().record(dbu::notANumberMessage(t));
    return fallback;
}

} // namespace

VELT_EXPORT const char* VELT_DBU_ver_surum()
{
    return dbu::keepText(kVersion);
}

VELT_EXPORT const char* VELT_DBU_strparam(const char* text, int n, const char* separator)
{
    return abi::guarded<const char*>("", [&] {
        return dbu::keepText(delimited::field(fromC(text), n, fromC(separator)));
    });
}

VELT_EXPORT int VELT_DBU_strparam_count(const char* text, const char* separator)
{
    return abi::guarded(0, [&] { return delimited::fieldCount(fromC(text), fromC(separator)); });
}

// The wide variants return narrow text, so the field goes through the code page; splitting comes
// first, on the full UTF-16 text. Their fallback is null, where the narrow ones give empty text.
VELT_EXPORT const char* VELT_DBU_strparam2(const char16_t* text, int n, const char* separator)
{
    return abi::guarded<const char*>(nullptr, [&] {
        return dbu::keepTextOrNull(asCodePageText(delimited::field(fromWide(text), n, fromC(separator))));
    });
}

VELT_EXPORT int VELT_DBU_strparam2_count(const char16_t* text, const char* separator)
{
    return abi::guarded(0, [&] { return delimited::fieldCount(fromWide(text), fromC(separator)); });
}

// The list is new and no pointer to it is kept here, so the caller has to delete it; null is the
// fallback.
VELT_EXPORT QStringList* VELT_DBU_StringToStringlist(const char* text)
{
    return abi::guarded<QStringList*>(nullptr, [&] {
        return new QStringList(delimited::fields(fromC(text), QString(kListSeparator)));
    });
}

VELT_EXPORT QStringList* VELT_DBU_StringToStringlist2(const char* text, const char* separator)
{
    return abi::guarded<QStringList*>(nullptr, [&] {
        return new QStringList(delimited::fields(fromC(text), fromC(separator)));
    });
}

VELT_EXPORT double VELT_DBU_StrToFloat(const char* text)
{
    return abi::guarded(0.0, [&] { return numberOr(text, 0, true); });
}

VELT_EXPORT double VELT_DBU_StrToFloatDef(const char* text, double fallback)
{
    return abi::guarded(fallback, [&] { return numberOr(text, fallback, false); });
}

// Rounding comes after the conversion, so refused text records its message and rounds the 0.
VELT_EXPORT double VELT_DBU_StrToFloatRound(const char* text, signed char position)
{
    return abi::guarded(0.0, [&] { return dbu::roundAt(numberOr(text, 0, true), position); });
}

// The caller's fallback is rounded too when the text is not a number; only the guard's own
// fallback returns it unrounded.
VELT_EXPORT double VELT_DBU_StrToFloatDefRound(const char* text, signed char position, double fallback)
{
    return abi::guarded(fallback, [&] { return dbu::roundAt(numberOr(text, fallback, false), position); });
}

VELT_EXPORT const char* VELT_DBU_sifrele(const char* text, int key)
{
    return abi::guarded<const char*>("", [&] { return dbu::keepText(scrambleText(fromC(text), key)); });
}

// Empty text can mean an empty original or digits that could not be restored; only the latter adds
// to the error list.
VELT_EXPORT const char* VELT_DBU_sifreyiac(const char* digits, int key)
{
    return abi::guarded<const char*>("", [&] { return dbu::keepText(restoreText(fromC(digits), key)); });
}

VELT_EXPORT const char* VELT_DBU_sifrele2(const char16_t* text, int key)
{
    return abi::guarded<const char*>(nullptr, [&] {
        return dbu::keepTextOrNull(scrambleText(fromWide(text), key));
    });
}

// Takes wide digits but returns narrow text like VELT_DBU_sifreyiac, with null as the guard's
// fallback.
VELT_EXPORT const char* VELT_DBU_sifreyiac2(const char16_t* digits, int key)
{
    return abi::guarded<const char*>(nullptr, [&] {
        return dbu::keepTextOrNull(restoreText(fromWide(digits), key));
    });
}
