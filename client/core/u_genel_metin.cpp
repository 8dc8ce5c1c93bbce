// Both routines are the platform's own: the letter folding of text/turkish_case and the field
// routine of velt_delimited, so every module folds and splits alike.
#include "u_genel_metin.h"

#include "delimited/delimited.h"
#include "text/turkish_case.h"

namespace core {

QString metin_turkcekarakterkaldir(const QString& metin) { return text::foldTurkishLetters(metin); }

QString metin_parca(const QString& metin, int n, const QString& ayirac) { return delimited::field(metin, n, ayirac); }

} // namespace core
