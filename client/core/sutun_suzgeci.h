// The column value filter of a list window: the filter text and the filtered column (from 1, 0 for
// none), and the one record filter every window uses for it, so callers cannot diverge: a row
// passes when no column is filtered or when the text occurs, case-sensitive, in its column's text.
#pragma once

#include <QString>

#include <functional>

namespace grid { class GridModel; }

namespace core {

struct SutunSuzgeci {
    QString filtreMetni;
    int filtreKolonu = 0; // defined column + 1; 0: no filter

    // The record filter over the model's source rows; it comes on top of a window's own filters.
    std::function<bool(int sourceRow)> kayitSuzgeci(const grid::GridModel& model) const;
};

} // namespace core
