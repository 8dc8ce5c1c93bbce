// "GPSETK": one bound UPDATE of the customer card's GPSENLEM and GPSBOYLAM.
#include "gpskonum.h"

#include "frame/kayit_satiri.h"
#include "frame/sorgu.h"

namespace mobil {

qint64 gpskonum_kaydet(db::Connection& connection, const tcpext::KayitSatiri& satir)
{
    const qint64 musteri = tcpext::tamsayi_veya(satir.alan(3));
    qint64 enlem = 0, boylam = 0;
    // A coordinate that is no integer (a terminal without a fix sends it empty) would read as 0
    // and wipe the card's location, or half of it: the record is refused instead.
    if (!tcpext::tamsayiMi(satir.alan(4), &enlem) || !tcpext::tamsayiMi(satir.alan(5), &boylam))
        return 0;
    if (!tcpext::sorgu_calistir(connection, QStringLiteral("UPDATE chtanim SET GPSENLEM=?, GPSBOYLAM=? WHERE ID=?"),
                                {enlem, boylam, musteri}))
        return -1;
    return musteri;
}

} // namespace mobil
