// The record filter reads the filtered column's field once and tests containment per row.
#include "sutun_suzgeci.h"

#include "grid/column_values.h"
#include "grid/grid_model.h"

namespace core {

std::function<bool(int)> SutunSuzgeci::kayitSuzgeci(const grid::GridModel& model) const
{
    if (filtreKolonu <= 0 || filtreKolonu > model.columns().size())
        return [](int) { return true; };
    return grid::containsFilter(model, model.columns()[filtreKolonu - 1].field, filtreMetni);
}

} // namespace core
