// The column editor's rules, callable without a window: a summary choice applied to ticked
// columns of the super report grid (kinds, formats, the cells' number format, computed entries)
// and the footer row's visibility that follows.
#pragma once

#include "hesapli_ozetler.h"

#include <QList>
#include <QString>

namespace grid { class GridModel; class GroupModel; }

namespace rpr {

// r1 ... r9 of the editor, in order.
enum class KolonOzetTuru { Yok, Toplam, Ortalama, EnBuyuk, EnKucuk, KayitSayisi, AgirlikliOran, AgirlikliYuzde,
                           GrupDagilim };

struct KolonOzetSecimi {
    KolonOzetTuru tur = KolonOzetTuru::Yok;
    QString bicim;              // "" (free) or ",0" ... ",0.0000"
    QString alanA, alanB;       // operands of the computed kinds (B empty for the group share)
};

// Applies the choice to the grid columns `kolonlar`; answers whether the footer row shows (every
// kind but "<Yok>"). A plain kind removes the column's computed entries, which would otherwise
// keep overwriting the new summary; a computed kind replaces the column's entry in its lists.
bool kolonOzetiUygula(grid::GridModel& satirlar, grid::GroupModel& gruplar, HesapliOzetListeleri& hesapli,
                      const QList<int>& kolonlar, const KolonOzetSecimi& secim);

} // namespace rpr
