// The lines of a super report saved from its window ("VELT Rapor Kaydet"), callable without a
// window: header keys with the grid's date grouping, the ticked header information lines, the
// breakdown templates, the SQL with presets and unasked parameters fixed to their current
// values, the visible columns as the grid shows them, the parameters still asked, the ticked
// sub-operations and, when given, the help text.
#pragma once

#include "hesapli_ozetler.h"
#include "super_rapor.h"

#include <QList>
#include <QStringList>

namespace grid { class GridModel; class GroupModel; }

namespace rpr {

struct SuperKayitSecimi {
    QString raporIsmi, altBilgi;
    QStringList yardim;             // "Yardım Metni": written as a YARDIM section when not empty
    QList<bool> sorulanlar;         // c1, one per parameter definition
    QList<bool> aciklamalar;        // c2, one per ACIKLAMALAR line
    QList<bool> altIslemler;        // c3, one per sub-operation block
    QList<bool> gosterilenler;      // c4, one per visible column
};

// The resolved SQL lines (blanked lines left out): presets and unasked parameters fixed; lines of
// asked parameters untouched so the saved report asks and resolves them when it runs.
QStringList superSqlCoz(const SuperRapor& r, const QList<bool>& sorulanlar);

QStringList superRaporSatirlari(const SuperRapor& r, const grid::GridModel& satirlar, const grid::GroupModel& gruplar,
                                const HesapliOzetListeleri& hesapli, const QStringList& kirilimlar,
                                const SuperKayitSecimi& secim);

} // namespace rpr
