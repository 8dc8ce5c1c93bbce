// The invoices area's entries of the typed opener table: none of its windows is built yet, so
// it fills none and the core answers such an entry with its log line.
#include "invoices/register_openers.h"

#include "opener_table.h"

namespace invoices {

void registerOpeners(core::OpenerTable&)
{
}

} // namespace invoices
