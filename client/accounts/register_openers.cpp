// The accounts area's entries of the typed opener table: none of its windows is built yet, so
// it fills none and the core answers such an entry with its log line.
#include "accounts/register_openers.h"

#include "opener_table.h"

namespace accounts {

void registerOpeners(core::OpenerTable&)
{
}

} // namespace accounts
