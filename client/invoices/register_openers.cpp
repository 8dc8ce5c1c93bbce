// The invoices area's entries of the typed opener table: the document window's four entries,
// each on a new window over the firm connection with the refresh callback it is given, the
// invoice list (one at a time), the waybill bulk invoicing, and the layout designer, whose group
// button runs the one group-default dialog of the run (made on first use).
#include "invoices/register_openers.h"

#include "invoices/faturadizaynfrm.h"
#include "invoices/evraknoayarfrm.h"
#include "invoices/faturafrm.h"
#include "invoices/faturalistesi2frm.h"
#include "invoices/faturalistesifrm.h"
#include "invoices/faturayazdirsecimfrm.h"
#include "invoices/toplufaturalafrm.h"

#include "client_context.h"
#include "opener_table.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>

namespace invoices {
namespace {

// The older invoice list of the run, made on first use.
QPointer<Tfaturalistesifrm>& faturaListesi()
{
    static QPointer<Tfaturalistesifrm> pencere;
    return pencere;
}

Tfaturafrm* yeniPencere(core::Yenile yenile = {})
{
    auto* w = new Tfaturafrm(core::ClientContext::current()->data.FirmaConnection);
    w->setYenilemeBildirimi(std::move(yenile));
    // A document window that closes reloads the older list while it is visible, on its row.
    QObject::connect(w, &QObject::destroyed, [] {
        if (Tfaturalistesifrm* liste = faturaListesi(); liste && liste->isVisible())
            liste->listele();
    });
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
    t.faturalistesi.listeAc = []() -> QWidget* {
        QPointer<Tfaturalistesifrm>& w = faturaListesi();
        if (!w)
            w = new Tfaturalistesifrm(core::ClientContext::current()->data.FirmaConnection);
        w->listeAc(QDate::currentDate(), QDate::currentDate());
        return w;
    };
    t.evraknoayar.ayarlariGoster = []() -> QWidget* {
        static QPointer<Tevraknoayarfrm> w;
        if (!w)
            w = new Tevraknoayarfrm(EvraknoAyarlari::programKlasorunde(QCoreApplication::applicationDirPath()));
        w->ayarlariGoster();
        return w;
    };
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
