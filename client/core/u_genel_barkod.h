// u_genel's barcode resolution: a scanned or typed text to a stock card, the slot it matched,
// a quantity and a unit, with the card's two slots (ordinary or scale barcodes) and the extra
// barcodes of `barkod`. Reads the firm database of the current client context; a failed
// statement throws core::DbError.
#pragma once

#include <QString>

namespace core {

// The card's ID, or 0 with `slot` 1, quantity and unit unchanged and the error sound. `slot` 1
// when the card's or an extra barcode's first slot matched, 0 for the second. A scale barcode's
// quantity is its quantity digits times the slot's multiplier / 1000 (0 for a multiplier of 0 or
// digits that are no number); an ordinary barcode gives the slot's fixed quantity.
qint64 barkod_coz(const QString& barkod, unsigned char& slot, double& miktar, qint64& birimNo);

} // namespace core
