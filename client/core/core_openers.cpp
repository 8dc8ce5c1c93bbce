// Each entry runs the form of the current context; pickers ask no right, as their callers did.
#include "core_openers.h"

#include "carikartdetayfrm.h"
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
}

} // namespace core
