// What the report library's own modal windows report to the dialog seam: their kinds. The
// text is the window's message or caption, the details its lines.
#pragma once

namespace rpr::tur {
inline constexpr const char* sqlhata = "rapor_sqlhata"; // SQL error window: message, SQL lines
// "Raporlama Ayarları": one detail line per column, its fields joined by "|". A scripted answer
// gives result 1 for "Tamam" (0 "Vazgeç") and a map of edits: "<NO>.<FIELD>" = a table value,
// and the form's named fields ("kapaliGrupOzet" = the collapsed-group summary box).
inline constexpr const char* ayarlar = "rapor_ayarlar";
} // namespace rpr::tur
