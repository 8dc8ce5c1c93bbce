// What the report library's own modal windows report to the dialog seam: their kinds. The
// text is the window's message or caption, the details its lines.
#pragma once

namespace rpr::tur {
inline constexpr const char* sqlhata = "rapor_sqlhata"; // SQL error window: message, SQL lines
} // namespace rpr::tur
