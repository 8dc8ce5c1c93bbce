// The invoices area's entries of the typed opener table: the document window's four entries,
// each on a new window over the firm connection with the refresh callback it is given, the
// invoice list (one at a time), the waybill bulk invoicing, and the layout designer, whose group
// button runs the one group-default dialog of the run (made on first use).
#include "invoices/register_openers.h"

#include "invoices/faturadizaynfrm.h"
#include "invoices/faturafrm.h"
#include "invoices/faturalistesi2frm.h"
#include "invoices/faturayazdirsecimfrm.h"
#include "invoices/toplufaturalafrm.h"

#include "client_context.h"
#include "opener_table.h"

#include <memory>

namespace invoices {
namespace {

Tfaturafrm* yeniPencere(core::Yenile yenile = {})
{
    auto* w = new Tfaturafrm(core::ClientContext::current()->data.FirmaConnection);
    w->setYenilemeBildirimi(std::move(yenile));
    return w;
}

} // namespace

void registerOpeners(core::OpenerTable& t)
{
    t.fatura.evrakAc = [](qint64 id, bool kapat, qint64 satirId, core::Yenile yenile) -> QWidget* {
        Tfaturafrm* w = yeniPencere(std::move(yenile));
        if (w->evrakAc(id, kapat, satirId))
            return w;
        delete w;
        return nullptr;
    };
    t.fatura.yeniEvrakAc = [](const QString& kod, bool kapat, const QDate& tarih, int, core::Yenile yenile) -> QWidget* {
        Tfaturafrm* w = yeniPencere(std::move(yenile));
        w->yeniEvrakAc(kod, kapat, tarih);
        return w;
    };
    t.fatura.cariYeniEvrakAc = [](const QString& kod, bool kapat, qint64 chId, const QDate& tarih,
                                  core::Yenile yenile) -> QWidget* {
        Tfaturafrm* w = yeniPencere(std::move(yenile));
        w->cariYeniEvrakAc(kod, kapat, chId, tarih);
        return w;
    };
    t.fatura.kalemliYeniEvrakAc = [](const QString& kod, bool kapat, const db::Dataset* kalemler, qint64 siparisId,
                                     const core::SiparisDegerleri& siparis, const QDate& tarih,
                                     core::Yenile yenile) -> QWidget* {
        Tfaturafrm* w = yeniPencere(std::move(yenile));
        w->kalemliYeniEvrakAc(kod, kapat, kalemler, siparisId, siparis, tarih);
        return w;
    };
    t.toplufaturala.irsaliyeSecimiAc = [] {
        Ttoplufaturalafrm w(core::ClientContext::current()->data.FirmaConnection);
        w.irsaliyeSecimiAc();
    };
    t.faturalistesi2_ac = [] { return Tfaturalistesi2frm::ac(); };
    auto secim = std::make_shared<std::unique_ptr<Tfaturayazdirsecimfrm>>();
    t.faturadizayn.goster = [secim]() -> QWidget* {
        return faturaDizayniGoster(core::ClientContext::current()->data, [secim] {
            if (!*secim)
                *secim = std::make_unique<Tfaturayazdirsecimfrm>();
            return (*secim)->secenekleriDuzenle();
        });
    };
}

} // namespace invoices
