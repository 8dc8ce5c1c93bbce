// Warehouse pickers: one settings routine, one column pair, and the statement of each list.
#include "u_sec_depo.h"

#include "sec_parcalari.h"
#include "sec_tanim.h"

namespace core {
namespace {

void depoAyarlari(SecTanim& t, const QString& formEni, const QString* coklu = nullptr)
{
    t.ayar(QStringLiteral("BASLIK=Depo Kartı"))
        .ayar(QStringLiteral("ARAMA=11"))
        .ayar(QStringLiteral("SONUC=ID"))
        .ayar(QStringLiteral("ARAMAALAN=DEPOKOD"))
        .ayar(QStringLiteral("FORMENI=") + formEni)
        .ayar(QStringLiteral("GRIDFONT=8"));
    if (coklu)
        t.ayar(QStringLiteral("COKLUSECIM=Evet")).ayar(QStringLiteral("COKLUSECIMDEF=") + *coklu);
    t.ayar(QStringLiteral("METINACIKLAMA=Depo Kodu / Depo İsmi"));
}

void depoKolonlari(SecTanim& t)
{
    t.kolon(QStringLiteral("DEPOKOD,80,Depo Kodu,Kalin,Acik Yesil")).kolon(QStringLiteral("DEPOISIM,300,Depo İsmi,Normal,Normal"));
}

const QString kDepoSecimi = QStringLiteral("SELECT d.ID,d.DEPOKOD,d.DEPOISIM");
const QString kDepoTablosu = QStringLiteral("from depotanim d");

} // namespace

SecTanim depoTanimi(DepoListesi liste)
{
    SecTanim t;
    depoAyarlari(t, liste == DepoListesi::Tumu ? QStringLiteral("400") : QStringLiteral("500"));
    if (liste == DepoListesi::Belirtilmemisli)
        t.sql({QStringLiteral("SELECT -1.00 as ID,'' as DEPOKOD,'<Depo Belirtilmemiş>' as DEPOISIM"), QStringLiteral("UNION"),
               QStringLiteral("SELECT d.ID ID,d.DEPOKOD as DEPOKOD,d.DEPOISIM as DEPOISIM")});
    else
        t.sql(kDepoSecimi);
    t.sql(kDepoTablosu);
    t.sql(liste == DepoListesi::Tumu ? QStringLiteral("where d.ID>0") : QStringLiteral("where d.AKTIF=1"));
    if (liste == DepoListesi::Imalat)
        t.sql(QStringLiteral("and d.DEPOTIP=3"));
    smKosuluEkle(t, QStringLiteral("d"));
    t.sql(liste == DepoListesi::Belirtilmemisli ? QStringLiteral("ORDER BY DEPOISIM") : QStringLiteral("ORDER BY d.DEPOISIM"));
    depoKolonlari(t);
    return t;
}

SecTanim depoCokluTanimi(const QString& onSecim, bool pasiflerDahil)
{
    SecTanim t;
    depoAyarlari(t, QStringLiteral("500"), &onSecim);
    t.sql({kDepoSecimi, kDepoTablosu, QStringLiteral("where d.ID>0")});
    if (!pasiflerDahil)
        t.sql(QStringLiteral("and d.AKTIF=1"));
    smKosuluEkle(t, QStringLiteral("d"));
    t.sql(QStringLiteral("ORDER BY d.DEPOISIM"));
    depoKolonlari(t);
    return t;
}

} // namespace core

using namespace core;

qint64 sec_depo(const QString& ilkMetin, bool otomatik, qint64 ilkAnahtar)
{
    return secimId(secimCalistir(depoTanimi(DepoListesi::Aktif), ilkMetin, otomatik, ilkAnahtar));
}

qint64 sec_depobelirtilmemisli(const QString& ilkMetin, bool otomatik, qint64 ilkAnahtar)
{
    return secimId(secimCalistir(depoTanimi(DepoListesi::Belirtilmemisli), ilkMetin, otomatik, ilkAnahtar));
}

qint64 sec_imalatdeposu(const QString& ilkMetin, bool otomatik, qint64 ilkAnahtar)
{
    return secimId(secimCalistir(depoTanimi(DepoListesi::Imalat), ilkMetin, otomatik, ilkAnahtar));
}

qint64 sec_depotumu(qint64 ilkAnahtar)
{
    return secimId(secimCalistir(depoTanimi(DepoListesi::Tumu), QString(), false, ilkAnahtar));
}

QString sec_depocoklu(const QString& onSecim, bool pasiflerDahil)
{
    return secimCalistir(depoCokluTanimi(onSecim, pasiflerDahil), QString(), false).value_or(QString());
}
