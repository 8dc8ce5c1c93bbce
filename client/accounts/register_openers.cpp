// The accounts area's entries of the typed opener table: the account card, its extra
// descriptions and the address picker, the finance, income/expense and portfolio cards, the bank
// list, the special-code settings, the group window and an account's groups, the account detail
// window, the code/title table and report, the report browser (one window for the run, made on
// its first showing) and the fixed reports that the core and other areas open.
#include "accounts/register_openers.h"

#include "accounts/bankakartfrm.h"
#include "accounts/baslangic_pencereleri.h"
#include "accounts/carifaturaadresfrm.h"
#include "accounts/carikodunvanfrm.h"
#include "accounts/carikodunvanraporfrm.h"
#include "accounts/caritanimekaciklamafrm.h"
#include "accounts/caridetayfrm.h"
#include "accounts/caritanimfrm.h"
#include "accounts/finance_card_window.h"
#include "accounts/fixed_reports.h"
#include "accounts/gelirgidertanimfrm.h"
#include "accounts/gruptanimfrm.h"
#include "accounts/kartgruplarifrm.h"
#include "accounts/ozelkodayarfrm.h"
#include "accounts/portfoytanimfrm.h"
#include "accounts/sqlraporbulfrm.h"

#include "client_context.h"
#include "opener_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>

namespace accounts {
namespace {

Tsqlraporbulfrm* raporTarayicisi()
{
    static QPointer<Tsqlraporbulfrm> pencere;
    if (!pencere) {
        pencere = new Tsqlraporbulfrm(QDir(QCoreApplication::applicationDirPath()).absolutePath() + u'/');
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, pencere.data(), &QObject::deleteLater);
    }
    return pencere;
}

// The account card's entries: a new window per call, owned by the application. A card that
// shows nothing (ID 0, or no row) is freed at once.
void cariKartGirisleri(core::OpenerTable& t)
{
    t.caritanim.kartAc = [](qint64 id) -> QWidget* {
        QPointer<Tcaritanimfrm> w = new Tcaritanimfrm;
        w->kartAc(id);
        if (w && !w->isVisible()) {
            delete w.data();
            return nullptr;
        }
        return w.data();
    };
    t.caritanim.yeniKartAc = []() -> QWidget* {
        auto* w = new Tcaritanimfrm;
        w->yeniKartAc();
        return w;
    };
    t.caritanim.yeniKartModalAc = [](int tur) {
        auto* w = new Tcaritanimfrm;
        const int id = w->yeniKartModalAc(tur);
        delete w;
        return id;
    };
    // The dialog's caption is the card title and " [Ek Açıklama Alanları]"; the card passes no title.
    t.caritanimekaciklama.aciklamaDuzelt = [](const QString& kartBaslik, const QString&, const QStringList& mevcut,
                                              QStringList& yeni) {
        Tcaritanimekaciklamafrm d;
        return d.aciklamaDuzelt(kartBaslik, mevcut, yeni);
    };
    t.carifaturaadressec.sec = [](qint64 chId) { return carifaturaadressecfrm().sec(chId); };
}

db::Connection& firma() { return core::ClientContext::current()->data.FirmaConnection; }

// A card window's two entries: an existing card (none for ID 0 or a missing row) and a new one.
template <typename W>
void kartGirisleri(core::KartPenceresi& giris)
{
    giris.kartAc = [](qint64 id) -> QWidget* {
        if (id == 0)
            return nullptr;
        auto* w = new W(firma());
        w->kartAc(id);
        return w->isVisible() ? w : nullptr;
    };
    giris.yeniKartAc = []() -> QWidget* {
        auto* w = new W(firma());
        w->yeniKartAc();
        return w;
    };
}

template <typename W>
void yeniKartGirisi(core::YeniKartPenceresi& giris)
{
    giris.yeniKartAc = []() -> QWidget* {
        auto* w = new W(firma());
        w->yeniKartAc();
        return w;
    };
}

// The bank list: made once for the run, shown modally by the main window.
Tbankakartfrm* bankaTanimlari()
{
    static QPointer<Tbankakartfrm> pencere;
    if (!pencere) {
        pencere = new Tbankakartfrm;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, pencere.data(), &QObject::deleteLater);
    }
    return pencere;
}

} // namespace

void registerOpeners(core::OpenerTable& t)
{
    baslangicPencereleriniKur();
    cariKartGirisleri(t);
    kartGirisleri<Tbankahesaptanimfrm>(t.bankahesaptanim);
    kartGirisleri<Tkredikartitanimfrm>(t.kredikartitanim);
    kartGirisleri<Tpostanimfrm>(t.postanim);
    kartGirisleri<Tkasatanimfrm>(t.kasatanim);
    yeniKartGirisi<Tgelirgidertanimfrm>(t.gelirgidertanim);
    yeniKartGirisi<Tportfoytanimfrm>(t.portfoytanim);
    t.bankakart.goster = [] { return bankaTanimlari()->goster(); };
    t.sqlraporbul.goster = [](const QString& klasor) -> QWidget* {
        Tsqlraporbulfrm* p = raporTarayicisi();
        p->klasorAyarla(klasor);
        p->show();
        p->raise();
        p->activateWindow();
        return p;
    };
    t.sabitrapor_siparisdokum = [](const QStringList& onAyarlar, QWidget* sahip) {
        sabitrapor_siparisdokum(onAyarlar.isEmpty() ? nullptr : &onAyarlar, sahip);
    };
    // One new detail window per call, kinds 1 account .. 5 credit card.
    t.caridetay.detayAc = [](qint64 kartId, int tur) -> QWidget* {
        auto* p = new Tcaridetayfrm;
        p->detayAc(kartId, tur);
        return p;
    };
    // The code/title table: the kept window is listed again, or a new one is made.
    t.carikodunvan.listeAc = [](QWidget* kept) -> QWidget* {
        auto* p = qobject_cast<Tcarikodunvanfrm*>(kept);
        if (!p)
            p = new Tcarikodunvanfrm;
        p->listeAc();
        return p;
    };
    // The report made at start-up: every call resets it and shows it.
    t.carikodunvanrapor.raporAc = []() -> QWidget* {
        Tcarikodunvanraporfrm& p = carikodunvanraporfrm();
        p.raporAc();
        return &p;
    };
    t.sabitrapor_hatirlatmalar = [](QWidget* sahip) { sabitrapor_hatirlatmalar(sahip); };
    t.sabitrapor_faturairsaliyeleri = [](int mod, qint64 faturaId, const QList<qint64>& irsaliyeIdleri,
                                         const QString& cariMetin, const QString& faturaNo) {
        sabitrapor_faturairsaliyeleri(mod, faturaId, irsaliyeIdleri, cariMetin, faturaNo);
    };
    t.gruptanim.grupAc = [](int tip) -> QWidget* {
        auto* p = new Tgruptanimfrm;
        p->grupAc(tip);
        return p;
    };
    t.kartgruplari.gruplariGoster = [](int tur, qint64 kartId) {
        Tkartgruplarifrm pencere;
        pencere.gruplariGoster(tur, kartId);
    };
    t.ozelkodayar.ayarAc = [] {
        Tozelkodayarfrm pencere;
        pencere.ayarAc();
    };
}

} // namespace accounts
