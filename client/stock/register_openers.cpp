// The stock area's entries of the typed opener table: the stock card (by ID, new, modal new),
// the barcode-template card, the linked-product dialog, the stock movement listing behind the
// main window's hidden button, the warehouse card, the warehouse slips of kinds 0, 1, 2, the
// recipe card, the production slip, the warehouse slip list and the warehouse waybill print; and
// the extra-barcode and barcode-command dialogs made once at start-up; the history list over
// another area's rows.
#include "stock/register_openers.h"

#include "stock/barkodkomutfrm.h"
#include "stock/depoarasihareket2frm.h"
#include "stock/depoarasihareketfiyatli2frm.h"
#include "stock/depoduzeltmefrm.h"
#include "stock/depohareketlistefrm.h"
#include "stock/depoirsaliyeyazdirfrm.h"
#include "stock/depotanimfrm.h"
#include "stock/detaybarkodfrm.h"
#include "stock/ekbarkodfrm.h"
#include "stock/fiyataktarfrm.h"
#include "stock/imalatgirisfrm.h"
#include "stock/log1frm.h"
#include "stock/recetefrm.h"
#include "stock/stok_hareket_dokumu.h"
#include "stock/stokdetayfrm.h"
#include "stock/stokkodunvanfrm.h"
#include "stock/stoktanimbagliurunfrm.h"
#include "stock/stokkodunvanraporfrm.h"
#include "stock/stoktanimfrm.h"

#include "client_context.h"
#include "opener_table.h"

#include <QApplication>

namespace stock {
namespace {

db::Connection& firma() { return core::ClientContext::current()->data.FirmaConnection; }

} // namespace

void registerOpeners(core::OpenerTable& t)
{
    t.stokhareketdokumu_ac = [] { stokhareketdokumu_ac(); };
    t.stoktanim.kartAc = [](qint64 id) -> QWidget* {
        if (id == 0)
            return nullptr;
        auto* w = new Tstoktanimfrm(firma());
        if (!w->kartYukle(id)) {
            w->deleteLater();
            return nullptr;
        }
        w->goster();
        return w;
    };
    t.stoktanim.yeniKartAc = []() -> QWidget* {
        auto* w = new Tstoktanimfrm(firma());
        w->yeniKartAc();
        return w;
    };
    t.stoktanim.yeniKartModalAc = [] {
        Tstoktanimfrm w(firma());
        return w.yeniKartModalAc();
    };
    t.detaybarkod.yeniKartAc = []() -> QWidget* {
        auto* w = new Tdetaybarkodfrm(firma());
        w->yeniKartAc();
        return w;
    };
    t.stoktanimbagliurun.bagliUrunDuzenle = [](qint64 stokId, core::BagliUrunDegerleri& degerler) {
        Tstoktanimbagliurunfrm d(firma());
        return d.bagliUrunDuzenle(stokId, degerler);
    };
    ekbarkodfrmOlustur();

    t.depotanim.kartAc = [](qint64 id) -> QWidget* {
        if (id == 0)
            return nullptr;
        auto* w = new Tdepotanimfrm(firma());
        w->kartAc(id); // a missing card frees the window itself
        return w->isVisible() ? w : nullptr;
    };
    t.depotanim.yeniKartAc = []() -> QWidget* {
        auto* w = new Tdepotanimfrm(firma());
        w->yeniKartAc();
        return w;
    };
    t.depoarasihareket2.yeniFisAc = [](int tur, const QDate& tarih) -> QWidget* {
        auto* w = new Tdepoarasihareket2frm(firma());
        w->yeniFisAc(tur, tarih);
        return w;
    };
    t.depoarasihareket2.fisAc = [](qint64 fisNo, qint64 satirId, core::Yenile yenile) -> QWidget* {
        auto* w = new Tdepoarasihareket2frm(firma());
        w->setKapaninca(std::move(yenile));
        return w->fisAc(fisNo, satirId) ? w : nullptr;
    };
    t.depoarasihareketfiyatli2.yeniFisAc = [](int tur, const QDate& tarih) -> QWidget* {
        auto* w = new Tdepoarasihareketfiyatli2frm(firma());
        w->yeniFisAc(tur, tarih);
        return w;
    };
    t.depoarasihareketfiyatli2.fisAc = [](qint64 fisNo, qint64 satirId, core::Yenile yenile) -> QWidget* {
        auto* w = new Tdepoarasihareketfiyatli2frm(firma());
        w->setKapaninca(std::move(yenile));
        return w->fisAc(fisNo, satirId) ? w : nullptr;
    };
    t.depoduzeltme.yeniFisAc = [](const QDate& tarih) -> QWidget* {
        auto* w = new Tdepoduzeltmefrm(firma());
        w->yeniFisAc(tarih);
        return w;
    };
    t.recete.yeniKartAc = []() -> QWidget* {
        auto* w = new Trecetefrm(firma());
        w->yeniKartAc();
        return w;
    };
    t.depohareketliste_ac = [] { return Tdepohareketlistefrm::ac(firma()); };
    t.depoirsaliyeyazdir.depoIrsaliyesiAc = [] {
        Tdepoirsaliyeyazdirfrm w(firma());
        w.depoIrsaliyesiAc();
    };
    barkodkomutfrmOlustur();
    t.barkodkomut.komutCalistir = [](const QString& komut) { barkodkomutfrm().komutCalistir(komut); };
    t.imalatgiris.yeniFisAc = []() -> QWidget* {
        auto* w = new Timalatgirisfrm(firma());
        w->yeniFisAc();
        return w;
    };
    // The stock detail window, one per call; the code/title table, kept by the opener.
    t.stokdetay.detayAc = [](qint64 stokId) -> QWidget* {
        auto* w = new Tstokdetayfrm;
        w->detayAc(stokId);
        return w;
    };
    t.stokkodunvan.listeAc = [](QWidget* kept) -> QWidget* {
        auto* w = qobject_cast<Tstokkodunvanfrm*>(kept);
        if (!w)
            w = new Tstokkodunvanfrm;
        w->listeAc();
        return w;
    };
    // The stock code/title report and its price-copy dialog, made once for the program.
    stokkodunvanraporfrmOlustur();
    fiyataktarfrmOlustur();
    t.stokkodunvanrapor.raporAc = [] { stokkodunvanraporfrm().raporAc(); };
    // Another area's rows in a history list of its own, shown modally and freed.
    t.log1.gecmisGoster = [](const db::Dataset& satirlar) {
        Tlog1frm pencere(QApplication::activeWindow());
        pencere.doldur(satirlar);
        pencere.calistir();
    };
}

} // namespace stock
