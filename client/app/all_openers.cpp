/*
 * Fills one opener table by passing it to the core and then to each business area in a fixed
 * order. All calls write to the same table, so a new area's openers are missing until its call is
 * added here.
 */
#include "all_openers.h"

#include "core_openers.h"
#include "opener_table.h"

#include "accounts/register_openers.h"
#include "finance/register_openers.h"
#include "invoices/register_openers.h"
#include "orders/register_openers.h"
#include "pricing/register_openers.h"
#include "printing/register_openers.h"
#include "stock/register_openers.h"

namespace app {

void registerAllOpeners(core::OpenerTable& openers)
{
    core::registerOpeners(openers);
    accounts::registerOpeners(openers);
    stock::registerOpeners(openers);
    invoices::registerOpeners(openers);
    finance::registerOpeners(openers);
    pricing::registerOpeners(openers);
    printing::registerOpeners(openers);
    orders::registerOpeners(openers);
}

} // namespace app
