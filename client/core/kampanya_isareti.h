// The campaign mark of a free-goods line taken back into a line entry for editing. The line
// committed again for the same product stays the campaign's line (never merged into another,
// mark kept), so the next campaign run replaces it instead of adding its goods a second time.
// Committed for another product it is an ordinary line.
#pragma once

#include <QtGlobal>

namespace db { class Dataset; }

namespace core {

struct KampanyaIsareti {
    int tip = 0;            // KAMPANYATIP of the line (0: no campaign's line)
    qint64 kampanyaId = 0;  // KAMPANYAID
    qint64 stokId = 0;      // the product the mark belongs to

    // The mark of row `satir` of `kalemler`; none for a line no campaign run added.
    static KampanyaIsareti oku(const db::Dataset& kalemler, int satir);
    // Whether a line of `stok` committed from the entry keeps the mark.
    bool kalir(qint64 stok) const { return tip != 0 && stok == stokId; }
    // KAMPANYATIP and KAMPANYAID into the current row of `kalemler`.
    void yaz(db::Dataset& kalemler) const;
};

} // namespace core
