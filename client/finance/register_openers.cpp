// The finance area's entries of the typed opener table: the account-transaction window behind
// the cariislem entries.
#include "finance/register_openers.h"

#include "finance/cariislemfrm.h"

#include "opener_table.h"

namespace finance {

void registerOpeners(core::OpenerTable& tablo)
{
    cariIslemAcicilariniKaydet(tablo);
}

} // namespace finance
