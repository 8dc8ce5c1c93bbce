// u_genel's texts: Turkish letters folded to plain Latin ones for comparisons of unit names, and
// field n of a delimited text (the system's one delimited-field routine).
#pragma once

#include <QString>

namespace core {

// Ç ç Ğ ğ İ ı Ö ö Ş ş Ü ü become C c G g I i O o S s U u; nothing else changes.
QString metin_turkcekarakterkaldir(const QString& metin);
// Field n (from 1; 0 or less gives field 1) of `metin` split at `ayirac`, "" when missing.
QString metin_parca(const QString& metin, int n, const QString& ayirac);

} // namespace core
