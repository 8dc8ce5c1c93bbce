// kayitListesi: the read-only record list the pricing dialogs show under their entries: whole
// rows picked one at a time, no row header, 20-pixel rows, its captions, and a context menu
// that opens where the list is right-clicked.
#pragma once

#include <span>

class QMenu;
class QString;
class QTableWidget;
class QWidget;

namespace pricing {

// A list named `ad` of one column per UTF-8 caption in `basliklar`, owned by `sahip`; `menu`
// opens on a right click.
QTableWidget* kayitListesi(QWidget* sahip, const QString& ad, std::span<const char* const> basliklar, QMenu* menu);

} // namespace pricing
