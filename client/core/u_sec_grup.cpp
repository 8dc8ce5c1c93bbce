// Group, special-code and terminal pickers. The code list number and IDs enter the statements as
// decimal integers; a typed code only feeds the search box.
#include "u_sec_grup.h"

#include "bind_scm.h"
#include "field_binding.h"
#include "sec_parcalari.h"
#include "sec_tanim.h"

namespace core {
namespace {

QString grupBasligi(int grupTipi)
{
    switch (grupTipi) {
    case 0: return QStringLiteral("Cari Hesap Grupları");
    case 1: return QStringLiteral("Stok Kartı Grupları");
    case 2: return QStringLiteral("Depo Kartı Grupları");
    case 3: return QStringLiteral("Grup Kartı Grupları");
    case 4: return QStringLiteral("Terminal Kartı Grupları");
    case 5: return QStringLiteral("Pos Kartı Grupları");
    default: return QStringLiteral("Gruplar");
    }
}

// The free-entry settings of the special-code pickers; the result field is also the one searched
// for the initial text.
void ozelKodAyarlari(SecTanim& t, const QString& baslik, const QString& sonucAlani)
{
    t.ayar(QStringLiteral("BASLIK=") + baslik)
        .ayar(QStringLiteral("ARAMA=00"))
        .ayar(QStringLiteral("SONUC=") + sonucAlani)
        .ayar(QStringLiteral("SONUCSTR=FUL"))
        .ayar(QStringLiteral("FORMENI=400"))
        .ayar(QStringLiteral("GRIDFONT=8"))
        .ayar(QStringLiteral("ARAMAALAN=") + sonucAlani)
        .ayar(QStringLiteral("SERBESTSECIM=Evet"))
        .ayar(QStringLiteral("METINACIKLAMA=Özel Kod"));
}

// The statement of one special-code list with the full text "(code) text" as FUL.
QStringList ozelKodSql(int liste)
{
    return {QStringLiteral("SELECT ozk.KISAISIM,ozk.ACIKLAMA,"),
            sqlBirlestir({QStringLiteral("'('"), QStringLiteral("ozk.KISAISIM"), QStringLiteral("') '"),
                          QStringLiteral("ozk.ACIKLAMA")})
                + QStringLiteral(" as FUL"),
            QStringLiteral("from stokozelkod ozk"), QStringLiteral("where ozk.OZELKODNO=%1").arg(liste)};
}

void ozelKodKolonlari(SecTanim& t)
{
    t.kolon(QStringLiteral("KISAISIM,60,Kod,Kalin,Sari")).kolon(QStringLiteral("ACIKLAMA,200,Açıklama,Normal,Normal"));
}

} // namespace

SecTanim grupTanimi(int grupTipi, bool pasiflerDahil, bool coklu)
{
    SecTanim t;
    // "COKLUSECIMSTR=" is a line the reader ignores: nothing is ticked when the list opens.
    t.listeAyarlari({grupBasligi(grupTipi), QStringLiteral("11"), QStringLiteral("KOD"), 400,
                     QStringLiteral("Grup Kodu / Grup İsmi"), coklu ? QStringLiteral("COKLUSECIMSTR=") : QString()});
    t.sql({QStringLiteral("SELECT gr.ID,gr.KOD,gr.ISIM,"), QStringLiteral("CASE"),
           QStringLiteral("WHEN gr.GRUPTIP=0 then 'Cari Hesap Grubu'"), QStringLiteral("WHEN gr.GRUPTIP=1 then 'Stok Kartı Grubu'"),
           QStringLiteral("WHEN gr.GRUPTIP=2 then 'Depo Kartı Grubu'"), QStringLiteral("WHEN gr.GRUPTIP=3 then 'Grup Kartı Grubu'"),
           QStringLiteral("WHEN gr.GRUPTIP=4 then 'Terminal Kartı Grubu'"), QStringLiteral("WHEN gr.GRUPTIP=5 then 'Pos Kartı Grubu'"),
           QStringLiteral("END as GRUPTIP"), QStringLiteral("from grup gr"), QStringLiteral("where gr.ID>0")});
    if (grupTipi >= 0 && grupTipi <= 5)
        t.sql(QStringLiteral("and GRUPTIP=%1").arg(grupTipi));
    if (!pasiflerDahil)
        t.sql(QStringLiteral("and gr.AKTIF=1"));
    t.sql(QStringLiteral("ORDER BY gr.KOD"));
    t.kolon({QStringLiteral("KOD,90,Grup Kodu,Kalin,Acik Yesil"), QStringLiteral("ISIM,400,Grup İsmi,Normal,Normal"),
             QStringLiteral("GRUPTIP,150,Grup Tipi,Normal,Normal")});
    return t;
}

SecTanim ozelKodTanimi(int liste)
{
    SecTanim t;
    ozelKodAyarlari(t, QStringLiteral("Özel Kod Seçimi"), QStringLiteral("ACIKLAMA"));
    // An empty accept means "no code", not the picker's "[BOS]" marker stored as a code.
    t.ayar(QStringLiteral("BOSSECIMDEGERI=")).ayar(QStringLiteral("BOSSECIMDEGERISTR="));
    t.sql(ozelKodSql(liste));
    ozelKodKolonlari(t);
    return t;
}

SecTanim harOzelKodTanimi()
{
    SecTanim t;
    ozelKodAyarlari(t, QStringLiteral("Cari Hareket Özel Kod Seçimi"), QStringLiteral("KISAISIM"));
    t.sql(ozelKodSql(10));
    ozelKodKolonlari(t);
    return t;
}

SecTanim terminalTanimi(bool bosSatirli, const QString* onSecim)
{
    SecTanim t; // only the code column is searched
    t.listeAyarlari({QStringLiteral("Terminal Kartı"), QStringLiteral("10"), QStringLiteral("KOD"), 500,
                     QStringLiteral("Terminal Kodu / Terminal İsmi"), onSecim ? cokluOnSecim(*onSecim) : QString()});
    if (bosSatirli)
        t.sql(QStringLiteral("SELECT -1.00 as ID,'' as KOD,'<Terminal Bağlantısı Yok>' as ISIM")).sql(QStringLiteral("UNION"));
    t.sql({QStringLiteral("SELECT t.ID as ID,t.KOD as KOD,t.ISIM as ISIM"), QStringLiteral("from terminal t"),
           QStringLiteral("where t.ID>0")});
    smKosuluEkle(t, QStringLiteral("t"));
    t.sql(onSecim ? QStringLiteral("ORDER BY t.ISIM") : QStringLiteral("ORDER BY ISIM"));
    t.kolon(QStringLiteral("KOD,80,Term.Kodu,Kalin,Acik Yesil")).kolon(QStringLiteral("ISIM,300,Terminal İsmi,Normal,Normal"));
    return t;
}

} // namespace core

using namespace core;

qint64 sec_grup(int grupTipi, const QString& ilkMetin, bool otomatik, bool pasiflerDahil)
{
    return secimId(secimCalistir(grupTanimi(grupTipi, pasiflerDahil, false), ilkMetin, otomatik));
}

QString sec_grupcoklu(int grupTipi, bool pasiflerDahil)
{
    return secimCalistir(grupTanimi(grupTipi, pasiflerDahil, true), QString(), false).value_or(QString());
}

bool sec_ozelkod(int liste, const QString& ilkMetin, QString& kod)
{
    const std::optional<QString> sonuc = secimCalistir(ozelKodTanimi(liste), ilkMetin, false);
    kod = sonuc.value_or(QString());
    return sonuc.has_value();
}

bool sec_harozelkod(const QString& ilkMetin, QString& kod, QString& tamMetin)
{
    auto secim = istemciSecimi(harOzelKodTanimi(), ilkMetin);
    // A code typed free is stored in the movements' HAROZELKOD: a longer one is named and not
    // taken (SQLite kept it whole, PostgreSQL refused the document's save with its own error).
    if (secim && !metinSigiyor(QStringLiteral("carihareket"), QStringLiteral("HAROZELKOD"), QStringLiteral("Özel Kod"),
                               secim->deger))
        secim.reset();
    kod = secim ? secim->deger : QString();
    tamMetin = secim ? secim->metin : QString();
    return secim.has_value();
}

qint64 sec_terminal(bool otomatik, bool bosSatirli, qint64 ilkAnahtar)
{
    return secimId(secimCalistir(terminalTanimi(bosSatirli, nullptr), QString(), otomatik, ilkAnahtar));
}

QString sec_terminalcoklu(const QString& onSecim, qint64 ilkAnahtar)
{
    return secimCalistir(terminalTanimi(false, &onSecim), QString(), false, ilkAnahtar).value_or(QString());
}
