// The picker definitions of the price work area and their runs.
#include "u_sec.h"

#include "frame/kutuphane_sarmalayicilari.h"

namespace fiyatyonetim {
namespace {

// Builds picker definitions as lists of text lines and runs them. Each definition function puts
// the settings first, then the SQL between "Basla SQLKOD" and "Bitir SQLKOD", then the column
// lines, and ends with sonu(). The fiyatsec_ functions hand such a list to calistir, which resets
// the picker's settings, runs it and returns the result text. The account run passes that text on
// as it is, while the two list runs turn it into an ID. Line order matters throughout, because the
// SQL is pieced together from consecutive lines.
QString u(const char* t) { return QString::fromUtf8(t); }
QString sekme(const char* t) { return u'\t' + u(t); }
QString bosluk(const char* t) { return u' ' + u(t); }

// The first line closes the "Basla ALANLAR" block that the caller opened, so these lines go in
// after the last column line.
QStringList sonu()
{
    return {u("Bitir ALANLAR"), u("Basla RENKLENDIRME"), u("Bitir RENKLENDIRME"), u("Bitir SECIM")};
}

// Runs a picker from scratch and answers its result text, empty when cancelled.
QString calistir(const QStringList& tanim)
{
    namespace k = appframe::kutuphaneler;
    k::ayar_sec(QString(), QString(), false);
    // The result is read only after a confirmed pick. A cancelled one gives an empty text, which
    // toLongLong() in the list runs turns into 0.
    return k::sec(tanim) ? k::sec_sonuc() : QString();
}

} // namespace

// Group 2, for example, gives " @and ((ch.CHMUSTERITIP='Alıcı+Satıcı') or
// (ch.CHMUSTERITIP='Satıcı'))". The names are compared with the stored column text, so their
// spelling here has to match the data.
QString cariTipSatiri(int grup)
{
    QStringList tipler;
    switch (grup) {
    case 0:
    case 3: tipler = {u("Alıcı+Satıcı"), u("Alıcı"), u("Satıcı"), u("Genel Cari")}; break;
    case 1: tipler = {u("Alıcı+Satıcı"), u("Alıcı")}; break;
    case 2: tipler = {u("Alıcı+Satıcı"), u("Satıcı")}; break;
    case 4: tipler = {u("Banka Hesabı"), u("Pos Komisyon Hesabı"), u("Kredi Kartı Faiz Hesabı")}; break;
    case 5: tipler = {u("Kredi Kartı")}; break;
    case 6: tipler = {u("Pos Hesabı")}; break;
    default: return {};
    }
    // The names come from the switch above and none holds an apostrophe, so wrapping them in
    // quotes is enough.
    for (QString& t : tipler)
        t = u'\'' + t + u'\'';
    // The outer parentheses hold the alternatives together. As "and" binds tighter than "or",
    // without them the other conditions would limit only some of the kinds.
    return u(" @and ((ch.CHMUSTERITIP=") + tipler.join(u(") or (ch.CHMUSTERITIP=")) + u("))");
}

QStringList fiyatsecCariTanimi(int grup, const QString& onSecili, bool tumu)
{
    // FIYATCOUNT counts an account's prices of zero or more. COALESCE turns a missing price into
    // -1, so it falls out of the count, while a price of 0 stays in.
    QStringList t{u("BASLIK=Cari Hesap"), u("ARAMA=1111111"), u("SONUC=ID"), u("ARAMAALAN=CHKOD"), u("FORMENI=600"),
                  u("GRIDFONT=8"), u("COKLUSECIM=Evet"), u("COKLUSECIMDEF=") + onSecili,
                  u("METINACIKLAMA=Cari Kodu / Ünvanı"), u("Basla SQLKOD"),
                  sekme("@SELECT ch.ID,ch.CHKOD,ch.CHUNVAN,ch.OZELKOD1,ch.OZELKOD2,ch.OZELKOD3,ch.OZELKOD4,ch.OZELKOD5,"),
                  bosluk("@(SELECT COUNT(f.ID) from fiyat f where f.CHID=ch.ID and COALESCE(f.SATISFIYAT,-1)>=0) as FIYATCOUNT"),
                  bosluk("@from chtanim ch where (ch.ID>0)")};
    const QString tip = cariTipSatiri(grup);
    // A group without a condition adds no line, so the picker then offers accounts of every kind.
    if (!tip.isEmpty())
        t << tip;
    if (!tumu)
        t << bosluk("@and (ch.AKTIF=1)");
    // The optional conditions have to be in the list before this line, since ORDER BY ends the
    // query. Accounts with the most prices come first, and equal counts are sorted by code.
    t << sekme("@ORDER BY FIYATCOUNT DESC,CHKOD ASC") << u("Bitir SQLKOD") << u("Basla ALANLAR")
      << sekme("@CHKOD,80,Cari Kodu,Kalin,Acik Sari") << sekme("@CHUNVAN,300,Cari Ünvanı,Normal,Normal");
    // For i = 1 this gives "@OZELKOD1,80,Özel Kod 1,Normal,Normal". The numbers 1 to 5 match the
    // OZELKOD columns named in the SELECT, so a change there needs one here too.
    for (int i = 1; i <= 5; ++i)
        t << u'\t' + QStringLiteral("@OZELKOD%1,80,").arg(i) + u("Özel Kod ") + QString::number(i) + u(",Normal,Normal");
    t << bosluk("@FIYATCOUNT,30,#,Kalin,Normal") << sonu();
    return t;
}

QStringList fiyatsecListeTanimi(const QString&, bool tumu)
{
    QStringList t{u("BASLIK=Fiyat Listeleri"), u("ARAMA=11"), u("SONUC=ID"), u("ARAMAALAN=KOD"), u("FORMENI=400"),
                  u("GRIDFONT=8"), u("METINACIKLAMA=Liste Kodu / Liste İsmi"), u("Basla SQLKOD"),
                  sekme("@SELECT f.ID,f.KOD,f.ISIM"), bosluk("@from fiyatliste f")};
    // This query has no condition of its own, so the filter opens with "where"; the other two
    // definitions already have one and add theirs with "and".
    if (!tumu)
        t << bosluk("@where f.AKTIF=1");
    t << sekme("@ORDER BY f.KOD") << u("Bitir SQLKOD") << u("Basla ALANLAR") << sekme("@KOD,90,Liste Kodu,Kalin,Acik Yesil")
      << sekme("@ISIM,400,Fiyat Listesi İsmi,Normal,Normal") << sonu();
    return t;
}

// A stored 2024-03-05 is cut at 9, 6 and 1 into 05, 03 and 2024 and shown as 05.03.2024. A null
// date appears as "<Sınırsız>" instead, since joining null parts would give null.
QStringList fiyatsecAltlisteTanimi(const QString&, bool tumu, qint64 listeId)
{
    // The dates as dd.mm.yyyy text in the subset both engines run (the first ten characters of
    // the stored ISO text, reordered).
    QStringList t{u("BASLIK=Fiyat Alt Listeleri"), u("ARAMA=1"), u("SONUC=ID"), u("ARAMAALAN=ACIKLAMA"), u("FORMENI=700"),
                  u("GRIDFONT=8"), u("METINACIKLAMA=Liste Açıklaması"), u("Basla SQLKOD"), sekme("@SELECT fa.ID,fa.ACIKLAMA,"),
                  bosluk("@CASE"), bosluk("@WHEN fa.ILKTARIH IS NULL THEN '<Sınırsız>'"),
                  bosluk("@ELSE SUBSTR(CAST(fa.ILKTARIH AS VARCHAR(30)),9,2)||'.'||SUBSTR(CAST(fa.ILKTARIH AS VARCHAR(30)),6,2)"
                         "||'.'||SUBSTR(CAST(fa.ILKTARIH AS VARCHAR(30)),1,4)"),
                  bosluk("@END AS ILKTARIH,"), bosluk("@CASE"), bosluk("@WHEN fa.SONTARIH IS NULL THEN '<Sınırsız>'"),
                  bosluk("@ELSE SUBSTR(CAST(fa.SONTARIH AS VARCHAR(30)),9,2)||'.'||SUBSTR(CAST(fa.SONTARIH AS VARCHAR(30)),6,2)"
                         "||'.'||SUBSTR(CAST(fa.SONTARIH AS VARCHAR(30)),1,4)"),
                  bosluk("@END AS SONTARIH,"), bosluk("@fa.ONCELIK"), bosluk("@from fiyataltliste fa"), bosluk("@where fa.ID>0"),
                  u(" @and fa.FIYATLISTEID=") + QString::number(listeId)};
    if (!tumu)
        t << bosluk("@and fa.AKTIF=1");
    t << u("Bitir SQLKOD") << u("Basla ALANLAR") << sekme("@ACIKLAMA,250,Alt Liste Açıklaması,Normal,Normal")
      << sekme("@ILKTARIH,100,İlk Tarih,Normal,Acik Yesil") << sekme("@SONTARIH,100,Son Tarih,Normal,Acik Yesil")
      << sekme("@ONCELIK,70,Öncelik,Normal,Acik Kirmizi") << sonu();
    return t;
}

QString fiyatsec_cari(int grup, const QString& onSecili, bool tumu)
{
    return calistir(fiyatsecCariTanimi(grup, onSecili, tumu));
}

qint64 fiyatsec_liste(const QString& ek, int, bool tumu)
{
    return calistir(fiyatsecListeTanimi(ek, tumu)).toLongLong();
}

qint64 fiyatsec_altliste(const QString& ek, int, bool tumu, qint64 listeId)
{
    return calistir(fiyatsecAltlisteTanimi(ek, tumu, listeId)).toLongLong();
}

} // namespace fiyatyonetim
