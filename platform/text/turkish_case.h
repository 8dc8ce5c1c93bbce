// Turkish upper and lower case: i/İ and ı/I are two pairs, unlike in other Latin alphabets.
#pragma once

#include <QString>

namespace text {

QString turkishUpper(const QString& s);
QString turkishLower(const QString& s);

// Equal after Turkish upper-casing: "istanbul" equals "İSTANBUL", "i" does not equal "I".
bool turkishEqualsIgnoreCase(const QString& a, const QString& b);

// A search's match: `text` holds `searched` after Turkish upper-casing ("çay" finds "ÇAY
// ŞEKERLİ", "DEVİR" finds "devir"), or after upper-casing only a to z, so that "ist", typed
// without Turkish letters, still finds "ISTANBUL". An empty `searched` is held by every text.
bool turkishContainsIgnoreCase(const QString& text, const QString& searched);

// The twelve Turkish letters replaced by plain Latin ones (Ç C, ç c, Ğ G, ğ g, İ I, ı i, Ö O,
// ö o, Ş S, ş s, Ü U, ü u), case kept; every other character stays as it is.
QString foldTurkishLetters(const QString& s);

} // namespace text
