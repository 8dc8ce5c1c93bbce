// The accounts area's openers: none of its windows is built yet, so it registers no entry and the
// core answers such an entry with its log line.
#include "accounts/register_openers.h"

#include "opener_table.h"

namespace accounts {

void registerOpeners(core::OpenerTable&)
{
}

} // namespace accounts
