// The pricing area's entries of the typed opener table: the price-list editor and the campaign
// card, one new window per call; the new-list, account-link and price copy dialogs made once at
// start-up; and the two special-price views.
#include "pricing/register_openers.h"

#include "pricing/cariozelfiyatlandirmafrm.h"
#include "pricing/fiyat2frm.h"
#include "pricing/fiyatkopyala_formu.h"
#include "pricing/fiyatcaribaglantifrm.h"
#include "pricing/fiyatlistefrm.h"
#include "pricing/kampanyatanimfrm.h"
#include "pricing/kartozelfiyatlandirmafrm.h"
#include "pricing/toplufiyatdegisiklikfrm.h"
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
    fiyatkopyalafrmOlustur();
    // Special prices: the per-stock view made once and shown modally, the per-account view
    // one window per opening.
    cariozelfiyatlandirmafrmOlustur();
    t.cariozelfiyatlandirma.stokIcinAc = [](qint64 stokId) -> QWidget* {
        Tcariozelfiyatlandirmafrm& f = cariozelfiyatlandirmafrm();
        f.stokIcinAc(stokId);
        return &f;
    };
    t.kartozelfiyatlandirma.cariIcinAc = [](qint64 chId) -> QWidget* {
        auto* w = new Tkartozelfiyatlandirmafrm(core::ClientContext::current()->data.FirmaConnection);
        w->cariIcinAc(chId);
        return w;
    };
    // The price control table, one window per opening.
    t.toplufiyatdegisiklik.tabloAc = []() -> QWidget* {
        auto* w = new Ttoplufiyatdegisiklikfrm(core::ClientContext::current()->data.FirmaConnection);
        w->tabloAc();
        return w;
    };
    // The stock price grid: one window per opening.
    t.fiyatliste.stokFiyatlariAc = []() -> bool {
        auto* w = new Tfiyatlistefrm(core::ClientContext::current()->data.FirmaConnection);
        w->stokFiyatlariAc();
        return true;
    };
}

} // namespace pricing
