// Warehouse pickers: one settings routine, one column pair, and the statement of each list.
#include "u_sec_depo.h"

#include "sec_parcalari.h"
#include "sec_tanim.h"

namespace core {
namespace {

// A null coklu leaves the last setting empty, for a single choice. Any other pointer, even to an
// empty text, goes through cokluOnSecim, so only depoCokluTanimi passes one.
void depoAyarlari(SecTanim& t, int formEni, const QString* coklu = nullptr)
{
    t.listeAyarlari({QStringLiteral("Depo Kartı"), QStringLiteral("11"), QStringLiteral("DEPOKOD"), formEni,
                     QStringLiteral("Depo Kodu / Depo İsmi"), coklu ? cokluOnSecim(*coklu) : QString()});
}

// The first part of each line is the result field it shows, so each statement using this pair has
// to return DEPOKOD and DEPOISIM under exactly these names.
void depoKolonlari(SecTanim& t)
{
    t.kolon(QStringLiteral("DEPOKOD,80,Depo Kodu,Kalin,Acik Yesil")).kolon(QStringLiteral("DEPOISIM,300,Depo İsmi,Normal,Normal"));
}

// What a slip kind lists: its title, search mask, the warehouses it shows, the alias of the
// centre line and the width of the description.
struct FisTipi {
    const char* baslik;
    const char* arama;
    // Each flag switches the selected fields, the join and the columns of its side together:
    // kaynak those of d1, hedef those of d2.
    bool kaynak, hedef;
    // Has to be an alias that the flags above bring in: d1 needs kaynak, d2 needs hedef. Otherwise
    // the condition would name a table the statement doesn't join.
    const char* merkezAlias;
    int aciklamaEni;
};

// The position in the table is the slip kind itself, compared with ISLEMTIPI, so the order must
// stay. A new kind goes at the end and also needs the upper bound in sec_depofisi raised.
const FisTipi kFisTipleri[] = {
    {"Depolar Arası Hareket Fişi Seç", "1111110", true, true, "d1", 100},
    {"Depo Giriş Fişi Seç", "11110", false, true, "d2", 200},
    {"Depo Çıkış Fişi Seç", "11110", true, false, "d1", 200},
    {"İmalat Fişi Seç", "111110", true, true, "d1", 100},
    {"Fiyatlı Depolar Arası Hareket Fişi Seç", "1111110", true, true, "d1", 100},
    {"Fiyatlı Depo Giriş Fişi Seç", "11110", false, true, "d2", 200},
    {"Fiyatlı Depo Çıkış Fişi Seç", "11110", true, false, "d1", 200}};

const QString kDepoSecimi = QStringLiteral("SELECT d.ID,d.DEPOKOD,d.DEPOISIM");
const QString kDepoTablosu = QStringLiteral("from depotanim d");

} // namespace

SecTanim depoTanimi(DepoListesi liste)
{
    SecTanim t;
    depoAyarlari(t, liste == DepoListesi::Tumu ? 400 : 500);
    // The fixed row is a SELECT of its own without a table, so the conditions added below bind
    // only the warehouses after the UNION.
    if (liste == DepoListesi::Belirtilmemisli)
        t.sql({QStringLiteral("SELECT -1.00 as ID,'' as DEPOKOD,'<Depo Belirtilmemiş>' as DEPOISIM"), QStringLiteral("UNION"),
               QStringLiteral("SELECT d.ID ID,d.DEPOKOD as DEPOKOD,d.DEPOISIM as DEPOISIM")});
    else
        t.sql(kDepoSecimi);
    t.sql(kDepoTablosu);
    // Both cases open the where clause, which lets the production condition below start with
    // "and".
    t.sql(liste == DepoListesi::Tumu ? QStringLiteral("where d.ID>0") : QStringLiteral("where d.AKTIF=1"));
    if (liste == DepoListesi::Imalat)
        t.sql(QStringLiteral("and d.DEPOTIP=3"));
    smKosuluEkle(t, QStringLiteral("d"));
    // The order applies to the whole UNION, where the alias d is no longer known, so that list
    // sorts by the result column's name.
    t.sql(liste == DepoListesi::Belirtilmemisli ? QStringLiteral("ORDER BY DEPOISIM") : QStringLiteral("ORDER BY d.DEPOISIM"));
    depoKolonlari(t);
    return t;
}

SecTanim depoCokluTanimi(const QString& onSecim, bool pasiflerDahil)
{
    SecTanim t;
    depoAyarlari(t, 500, &onSecim);
    t.sql({kDepoSecimi, kDepoTablosu, QStringLiteral("where d.ID>0")});
    if (!pasiflerDahil)
        t.sql(QStringLiteral("and d.AKTIF=1"));
    smKosuluEkle(t, QStringLiteral("d"));
    t.sql(QStringLiteral("ORDER BY d.DEPOISIM"));
    depoKolonlari(t);
    return t;
}

// Indexes the table without a check, so the kind must already be 0 to 6. Kind 1, for example, has
// only hedef set: it selects HDEPOKOD and HDEPOISIM, joins d2 alone, filters on ISLEMTIPI=1 and
// shows the description 200 wide.
SecTanim depoFisiTanimi(int fisTipi)
{
    const FisTipi& k = kFisTipleri[fisTipi];
    SecTanim t;
    t.ayar(QStringLiteral("BASLIK=") + QString::fromUtf8(k.baslik))
        .ayar(QStringLiteral("ARAMA=") + QLatin1String(k.arama))
        .ayar(QStringLiteral("SONUC=ID"))
        .ayar(QStringLiteral("FORMENI=500"))
        .ayar(QStringLiteral("GRIDFONT=8"))
        .ayar(QStringLiteral("METINACIKLAMA=Evrak No, Tarih, Depo Kodu/İsmi"));
    // The slip number is returned under the name ID, which SONUC=ID picks as the result. Each
    // optional part below ends with its own comma, so either can drop out.
    t.sql(QStringLiteral("SELECT dhar.FISNO as ID,dhar.TARIH,"));
    if (k.kaynak)
        t.sql(QStringLiteral("d1.DEPOKOD as KDEPOKOD,d1.DEPOISIM as KDEPOISIM,"));
    if (k.hedef)
        t.sql(QStringLiteral("d2.DEPOKOD as HDEPOKOD,d2.DEPOISIM as HDEPOISIM,"));
    t.sql(QStringLiteral("dhar.EVRAKNO,dhar.ACIKLAMA")).sql(QStringLiteral("from depolararasihareket dhar"));
    // An outer join, so a missing warehouse card doesn't by itself remove the slip from the list.
    if (k.kaynak)
        t.sql(QStringLiteral("LEFT OUTER JOIN depotanim d1 on (dhar.KAYNAKDEPOID=d1.ID)"));
    if (k.hedef)
        t.sql(QStringLiteral("LEFT OUTER JOIN depotanim d2 on (dhar.HEDEFDEPOID=d2.ID)"));
    t.sql(QStringLiteral("where dhar.ISLEMTIPI=%1").arg(fisTipi));
    smKosuluEkle(t, QLatin1String(k.merkezAlias));
    t.sql(QStringLiteral("ORDER BY dhar.TARIH DESC,dhar.FISNO DESC"));
    t.kolon(QStringLiteral("TARIH,60,Tarih,Kalin,Acik Yesil"));
    if (k.kaynak)
        t.kolon(QStringLiteral("KDEPOKOD,40,Kod,Kalin,Normal")).kolon(QStringLiteral("KDEPOISIM,160,Kaynak Depo,Normal,Normal"));
    if (k.hedef)
        t.kolon(QStringLiteral("HDEPOKOD,40,Kod,Kalin,Normal")).kolon(QStringLiteral("HDEPOISIM,160,Hedef Depo,Normal,Normal"));
    t.kolon(QStringLiteral("EVRAKNO,80,Evrak No,Normal,Normal"))
        .kolon(QStringLiteral("ACIKLAMA,%1,Açıklama,Normal,Normal").arg(k.aciklamaEni));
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
    // No choice and an empty choice both reach the caller as an empty text.
    return secimCalistir(depoCokluTanimi(onSecim, pasiflerDahil), QString(), false).value_or(QString());
}

qint64 sec_depofisi(int fisTipi)
{
    // Has to come before depoFisiTanimi, which uses the kind as a table index.
    if (fisTipi < 0 || fisTipi > 6)
        return 0; // the callers pass only the seven kinds
    const auto secim = istemciSecimi(depoFisiTanimi(fisTipi));
    return secimId(secim ? std::optional<QString>(secim->deger) : std::nullopt);
}
