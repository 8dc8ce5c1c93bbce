// Reading the X and Y columns of a layout record.
#include "printing/duzen_konumlari.h"

#include "bind_dbu.h"
#include "layout_table.h"

#include "db/dataset.h"

namespace printing {

// Fills the x and y arrays from the numbered columns of the layout record, zeroing them first so
// that a column not read stays 0.
void DuzenKonumlari::oku(const core::LayoutTable& duzen)
{
    x.fill(0);
    y.fill(0);
    for (auto* kolonlar : {&x, &y}) {
        const QChar harf = kolonlar == &x ? u'X' : u'Y';
        for (int n = 1; n <= 54; ++n)
            (*kolonlar)[n] = int(ver_alanint(duzen.kayitlar(), harf + QString::number(n)));
        for (int n = 55; n <= kElemanSayisi; ++n) {
            const QString ad = harf + QString::number(n);
            // The first missing column from 55 on ends that axis: without X60, x[60] and later
            // stay 0.
            if (!duzen.alanVarmi(ad))
                break;
            (*kolonlar)[n] = duzen.intAlan(ad);
        }
    }
}

} // namespace printing
