// The 0 to 100 bound of a discount rate the clerk types.
#include "invoices/iskonto_alani.h"

#include "bind_scm.h"

namespace invoices {

bool iskontoMetniGecerli(const QString& metin, double& oran)
{
    const std::optional<double> d = core::sayiCoz(metin);
    if (!d || !core::iskontoSinirda(*d)) {
        scm_mesaj_kritikdur(QString::fromUtf8(d ? core::kIskontoSiniri : core::kGecersizSayi));
        return false;
    }
    oran = *d;
    return true;
}

} // namespace invoices
