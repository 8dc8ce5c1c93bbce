// The grid column of the accounts area's lists: a field shown under a UTF-8 caption at a width.
#pragma once

#include "grid/column_def.h"

namespace accounts {

inline grid::ColumnDef sutun(const char* alan, const char* baslik, int genislik)
{
    grid::ColumnDef c;
    c.field = QLatin1String(alan);
    c.caption = QString::fromUtf8(baslik);
    c.width = genislik;
    return c;
}

} // namespace accounts
