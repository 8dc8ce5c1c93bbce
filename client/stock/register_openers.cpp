// The stock area's entries of the typed opener table: the stock movement listing behind the
// main window's hidden button, the recipe card and the production slip.
#include "stock/register_openers.h"

#include "stock/imalatgirisfrm.h"
#include "stock/recetefrm.h"
#include "stock/stok_hareket_dokumu.h"

#include "client_context.h"
#include "opener_table.h"

namespace stock {

void registerOpeners(core::OpenerTable& t)
{
    t.stokhareketdokumu_ac = [] { stokhareketdokumu_ac(); };
    t.recete.yeniKartAc = []() -> QWidget* {
        auto* w = new Trecetefrm(core::ClientContext::current()->data.FirmaConnection);
        w->yeniKartAc();
        return w;
    };
    t.imalatgiris.yeniFisAc = []() -> QWidget* {
        auto* w = new Timalatgirisfrm(core::ClientContext::current()->data.FirmaConnection);
        w->yeniFisAc();
        return w;
    };
}

} // namespace stock
