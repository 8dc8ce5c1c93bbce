// The printing area's openers: none of its windows is built yet, so it registers no entry and the
// core answers such an entry with its log line.
#include "printing/register_openers.h"

#include "opener_table.h"

namespace printing {

void registerOpeners(core::OpenerTable&)
{
}

} // namespace printing
