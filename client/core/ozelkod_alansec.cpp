// The field choice of special codes: captions from the data module's stokozelkodaciklama row
// (defaults where the firm left one empty), asked in the client's single-choice dialog.
#include "ozelkod_alansec.h"

#include "client_context.h"
#include "formlar.h"
#include "teklisecimfrm.h"

int ozelkod_alansec(int tur)
{
    if (tur != 1 && tur != 2)
        return 0;
    core::Tdata& data = core::ClientContext::current()->data;
    if (!data.stokozelkodaciklama.active())
        data.stokozelkodaciklama.open();
    const bool stok = tur == 1;
    QStringList basliklar;
    for (int n = 1; n <= (stok ? 3 : 5); ++n) {
        const QString alan = (stok ? QStringLiteral("OZELKOD%1") : QStringLiteral("CHOZELKOD%1")).arg(n);
        const QString baslik = data.stokozelkodaciklama.text(alan);
        basliklar << (!baslik.isEmpty() ? baslik
                                        : (stok ? QStringLiteral("Stok Özel Kod %1") : QStringLiteral("Cari Özel Kod %1")).arg(n));
    }
    return core::teklisecimfrm().secimSor(basliklar, -1);
}
