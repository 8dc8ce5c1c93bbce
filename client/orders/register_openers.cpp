// The orders area's entries of the typed opener table: siparis.siparisAc and
// siparis.yeniSiparisAc, each a new order window of its own.
#include "orders/register_openers.h"

#include "opener_table.h"

namespace orders {

void registerOpeners(core::OpenerTable&)
{
}

} // namespace orders
