// The pricing area's entries of the typed opener table: the price-list editor and the campaign
// card, one new window per call; and the new-list and account-link dialogs made once at start-up.
#include "pricing/register_openers.h"

#include "pricing/fiyat2frm.h"
#include "pricing/fiyatcaribaglantifrm.h"
#include "pricing/kampanyatanimfrm.h"
#include "pricing/yenifiyatlistesifrm.h"

#include "client_context.h"
#include "opener_table.h"

namespace pricing {

void registerOpeners(core::OpenerTable& t)
{
    t.fiyat2.listeleriAc = []() -> QWidget* {
        auto* w = new Tfiyat2frm(core::ClientContext::current()->data.FirmaConnection);
        w->listeleriAc();
        return w;
    };
    t.kampanyatanim.yeniKartAc = []() -> QWidget* {
        auto* w = new Tkampanyatanimfrm(core::ClientContext::current()->data.FirmaConnection);
        w->yeniKartAc();
        return w;
    };
    yenifiyatlistesifrmOlustur();
    fiyatcaribaglantifrmOlustur();
}

} // namespace pricing
