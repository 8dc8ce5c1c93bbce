// The stock area's entries of the typed opener table: none of its windows is built yet, so
// it fills none and the core answers such an entry with its log line.
#include "stock/register_openers.h"

#include "opener_table.h"

namespace stock {

void registerOpeners(core::OpenerTable&)
{
}

} // namespace stock
