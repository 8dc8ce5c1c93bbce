// The stock area's entries of the typed opener table: the stock movement listing behind the
// main window's hidden button.
#include "stock/register_openers.h"

#include "stock/stok_hareket_dokumu.h"

#include "opener_table.h"

namespace stock {

void registerOpeners(core::OpenerTable& t)
{
    t.stokhareketdokumu_ac = [] { stokhareketdokumu_ac(); };
}

} // namespace stock
