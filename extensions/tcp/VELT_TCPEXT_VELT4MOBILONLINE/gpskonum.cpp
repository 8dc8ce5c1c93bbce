// "GPSETK": one bound UPDATE of the customer card's GPSENLEM and GPSBOYLAM.
#include "gpskonum.h"

#include "frame/kayit_satiri.h"
#include "frame/sorgu.h"

namespace mobil {

qint64 gpskonum_kaydet(db::Connection& connection, const tcpext::KayitSatiri& satir)
{
    const qint64 musteri = tcpext::tamsayi_veya(satir.alan(3));
    const qint64 enlem = tcpext::tamsayi_veya(satir.alan(4));
    const qint64 boylam = tcpext::tamsayi_veya(satir.alan(5));
    if (!tcpext::sorgu_calistir(connection, QStringLiteral("UPDATE chtanim SET GPSENLEM=?, GPSBOYLAM=? WHERE ID=?"),
                                {enlem, boylam, musteri}))
        return -1;
    return musteri;
}

} // namespace mobil
