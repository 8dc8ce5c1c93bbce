// The orders area's entries of the typed opener table: siparis.siparisAc and
// siparis.yeniSiparisAc, each a new order window of its own on the firm connection.
#include "orders/register_openers.h"

#include "orders/siparisfrm.h"

#include "client_context.h"
#include "opener_table.h"

#include <QPointer>

namespace orders {

namespace {
db::Connection& firma() { return core::ClientContext::current()->data.FirmaConnection; }
} // namespace

void registerOpeners(core::OpenerTable& t)
{
    t.siparis.siparisAc = [](qint64 id, bool iptaldeKapat, core::Yenile yenile) -> QWidget* {
        QPointer<Tsiparisfrm> w = new Tsiparisfrm(firma());
        w->setSiparisYenile(std::move(yenile));
        if (!w->siparisAc(id, iptaldeKapat))
            return nullptr; // the window frees itself
        return w.data();
    };
    t.siparis.yeniSiparisAc = [](int tur, bool iptaldeKapat) -> QWidget* {
        auto* w = new Tsiparisfrm(firma());
        w->yeniSiparisAc(tur, iptaldeKapat);
        return w;
    };
}

} // namespace orders
