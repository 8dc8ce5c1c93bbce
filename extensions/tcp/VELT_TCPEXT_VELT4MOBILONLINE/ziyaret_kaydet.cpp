// A visit line read whole, its two times checked and logged, then the row written with bound
// values. Every visit line adds a visit; the dispatcher's resend guard answers a line sent
// again with the first row's ID.
#include "ziyaret_kaydet.h"

#include "frame/eklenti_log.h"
#include "frame/kayit_hatasi.h"
#include "frame/kayit_satiri.h"
#include "frame/kayit_tarihi.h"
#include "frame/kayit_verisi.h"

#include "db/connection.h"

#include <QDateTime>

namespace mobil {

namespace {

// Hour and minute of fields `saatAlani` and the next, seconds 0; out of range raises.
QTime saat_oku(const tcpext::KayitSatiri& s, int saatAlani)
{
    const qint64 saat = tcpext::tamsayi_veya(s.alan(saatAlani));
    const qint64 dakika = tcpext::tamsayi_veya(s.alan(saatAlani + 1));
    if (saat < 0 || saat > 23 || dakika < 0 || dakika > 59)
        throw tcpext::KayitHatasi(QStringLiteral("Geçersiz saat: %1:%2").arg(saat).arg(dakika));
    return QTime(int(saat), int(dakika), 0);
}

} // namespace

qint64 ziyaret_yaz(db::Connection& c, qint64 musteriId, qint64 terminalId, const QDate& baslangicTarih,
                   const QTime& baslangicSaat, const QDate& bitisTarih, const QTime& bitisSaat, bool gpsOnay,
                   qint64 sonuc, const QString& sonucMetni)
{
    tcpext::KayitVerisi v(c);
    v.EkleAlanN(QStringLiteral("CHID"), musteriId);
    v.EkleAlanN(QStringLiteral("TERMINALID"), terminalId);
    v.EkleAlanDT(QStringLiteral("BASLANGICZAMAN"), QDateTime(baslangicTarih, baslangicSaat));
    v.EkleAlanDT(QStringLiteral("BITISZAMAN"), QDateTime(bitisTarih, bitisSaat));
    v.EkleAlanB(QStringLiteral("GPSONAY"), gpsOnay);
    v.EkleAlanN(QStringLiteral("SONUC"), sonuc);
    v.EkleAlanA(QStringLiteral("SONUCSTR"), sonucMetni);
    return v.ekle(QStringLiteral("terminalziyaret"));
}

qint64 ziyaret_kaydet(db::Connection& c, const tcpext::KayitSatiri& s)
{
    const qint64 terminalId = tcpext::tamsayi_oku(s.alan(2));
    const qint64 musteriId = tcpext::tamsayi_oku(s.alan(3));
    const QDate baslangicTarih = tcpext::tarih_oku(s.alan(4));
    const QTime baslangic = saat_oku(s, 5);
    const QDate bitisTarih = tcpext::tarih_oku(s.alan(7));
    const QTime bitis = saat_oku(s, 8);
    tcpext::eklenti_log(baslangic.toString(QStringLiteral("hh:mm:ss")));
    tcpext::eklenti_log(bitis.toString(QStringLiteral("hh:mm:ss")));
    return ziyaret_yaz(c, musteriId, terminalId, baslangicTarih, baslangic, bitisTarih, bitis, s.alan(10) == u'1',
                       tcpext::tamsayi_veya(s.alan(11)), s.alan(12));
}

} // namespace mobil
