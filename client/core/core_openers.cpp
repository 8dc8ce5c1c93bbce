// Each entry runs the form of the current context; pickers ask no right, as their callers did.
// The later windows of the core (reminders board and card, notes, about box) are made per call.
#include "core_openers.h"

#include "aboutfrm.h"
#include "carikartdetayfrm.h"
#include "hatirlatmafrm.h"
#include "hatirlatmatanimfrm.h"
#include "notlarfrm.h"
#include "chseckucukfrm.h"
#include "formlar.h"
#include "opener_table.h"
#include "ozelkodseckucukfrm.h"

#include <QLineEdit>

namespace core {

void registerOpeners(OpenerTable& openers)
{
    openers.ozelkodseckucuk.ozelKodSec = [](int tur, QString* metin) {
        Tozelkodseckucukfrm& f = ozelkodseckucukfrm();
        const bool secildi = f.ozelKodSec(tur);
        if (metin)
            *metin = secildi ? f.MaskEdit1->text() : QString();
        return secildi;
    };
    openers.chseckucuk.cariSec = [](int ust, int sol, int tur, const QString& metin, bool hizli) {
        return chseckucukfrm().cariSec(ust, sol, tur, metin, hizli);
    };
    openers.carikartdetay.detayGoster = [](qint64 chId) { carikartdetayfrm().detayGoster(chId); };
    // The reminders board, the card notes and the about box, each a new window per call.
    openers.hatirlatma.tarihAc = [](bool sadeceVarsa, const QDate& ilk, const QDate& ikinci) -> QWidget* {
        auto* w = new Thatirlatmafrm;
        w->tarihAc(sadeceVarsa, ilk, ikinci);
        return w;
    };
    openers.hatirlatmatanim.kartAc = [](qint64 id, Yenile yenile) -> QWidget* {
        auto* w = new Thatirlatmatanimfrm;
        w->kartAc(id, std::move(yenile));
        if (w->isVisible())
            return w;
        w->deleteLater(); // ID 0: nothing to show
        return nullptr;
    };
    openers.hatirlatmatanim.yeniKartAc = [](Yenile yenile, const QDate& tarih) -> QWidget* {
        auto* w = new Thatirlatmatanimfrm;
        w->yeniKartAc(std::move(yenile), tarih);
        return w;
    };
    openers.notlar.notlariAc = [](const QString& baglanti, int tur, qint64 kartId) -> QWidget* {
        auto* w = new Tnotlarfrm;
        w->notlariAc(baglanti, tur, kartId);
        return w;
    };
    openers.about.goster = [] {
        Taboutfrm kutu;
        return kutu.goster();
    };
}

} // namespace core
