// List-picker operations: the seam sees the items one per line as the dialog's text.
// Each window lives for one call; only the export's result holder remains.
#include "secimler.h"

#include "coklusecimfrm.h"
#include "scm/dialog_sonuclari.h"
#include "siralicoklusecimfrm.h"
#include "teklisecimfrm.h"

namespace scm {

int teklisecim(const QStringList& ogeler, int secili)
{
    Tteklisecimfrm f;
    f.hazirla(ogeler, secili);
    return f.calistir(QLatin1String(tur::teklisecim), ogeler.join(QLatin1Char('\n'))) < 0 ? f.seciliIndeks() : -1;
}

QString coklusecim(const QStringList& ogeler, const QString& onAyar)
{
    Tcoklusecimfrm f;
    f.hazirla(ogeler, onAyar);
    return f.calistir(QLatin1String(tur::coklusecim), ogeler.join(QLatin1Char('\n'))) <= 0 ? f.sonuc() : QString();
}

QString siralicoklusecim(const QStringList& ogeler, const QString& onAyar)
{
    Tsiralicoklusecimfrm f(ogeler);
    f.hazirla(onAyar);
    return f.calistir(QLatin1String(tur::siralisecim), ogeler.join(QLatin1Char('\n'))) < 0 ? f.secim().sonuc()
                                                                                           : QString();
}

} // namespace scm
