// Price-list, price, campaign and barcode-template pickers. The IDs they select by (stock,
// account, price list, campaign lines) are bound to the statements; a price typed into a
// free-entry picker is only read as a number, never written to SQL.
#include "u_sec_fiyat.h"

#include "sec_parcalari.h"
#include "sec_tanim.h"

#include "db/dialect.h"
#include "numbers.h"

namespace core {
namespace {

// Literals with Turkish letters go through here, because reading them as Latin-1 would turn each
// such letter into two wrong ones. Plain ASCII names use QLatin1String or QStringLiteral instead.
QString s(const char* t) { return QString::fromUtf8(t); }

// A column text has five parts split by commas: the field as the statement names it, the width,
// the heading, the font weight and the colour. Renaming an alias in a SELECT therefore means
// renaming it here too.
const QString kListeKodKolonu = QStringLiteral("KOD,90,Liste Kodu,Kalin,Acik Yesil");
const QString kListeIsimKolonu = s("ISIM,400,Fiyat Listesi İsmi,Normal,Normal");

// Shared by the two price-list pickers, so that the list with the purchase-price row looks and
// searches like the plain one.
void fiyatListesiAyarlari(SecTanim& t)
{
    t.listeAyarlari({QStringLiteral("Fiyat Listeleri"), QStringLiteral("11"), QStringLiteral("KOD"), 550,
                     s("Liste Kodu / Liste İsmi")});
}

// "(" ... ") as <ad>": the date field of the list's newest sub-list.
QStringList enYeniAltListe(const char* alan, const char* ad)
{
    // Newest means the highest ID, not the latest date. With sub-lists 4, 9 and 7 on a list, the
    // inner MAX gives 9 and the date of row 9 is shown, whether that sub-list is active or not. A
    // list without sub-lists gives MAX as NULL, so no row matches and the date stays empty. The
    // outer statement must call its price list f, since the last condition refers to it.
    return {QStringLiteral("("), QStringLiteral("SELECT %1 from fiyataltliste fa1 where fa1.ID=").arg(QLatin1String(alan)),
            QStringLiteral("(SELECT MAX(fa2.ID) from fiyataltliste fa2 where fa2.FIYATLISTEID=fa1.FIYATLISTEID)"),
            QStringLiteral("and fa1.FIYATLISTEID=f.ID"), QStringLiteral(") as ") + QLatin1String(ad)};
}

// The CASE lines of a sub-list date shown as dd.mm.yyyy, "<Sınırsız>" when empty.
QStringList altListeTarihi(const QString& alan)
{
    // The CASE is left open: the caller has to add "END AS" with the column name. Both branches
    // give text, as the branches of one CASE need a common type.
    return {QStringLiteral("CASE"), QStringLiteral("WHEN fa.%1 IS NULL THEN ").arg(alan) + db::quote(s("<Sınırsız>")),
            QStringLiteral("WHEN fa.%1 IS NOT NULL THEN ").arg(alan) + sqlTarihMetni(QStringLiteral("fa.") + alan)};
}

// Common settings of the three price pickers. SONUC and SONUCSTR both name FIYAT, so the chosen
// row hands back its price as the value that fiyatSec reads. SERBESTSECIM lets the user type a
// price that is in no row, which is why that value may be any text.
void fiyatSecimiAyarlari(SecTanim& t, const QString& baslik, const char* arama, int formEni)
{
    t.ayar({QStringLiteral("BASLIK=") + baslik, QStringLiteral("ARAMA=") + QLatin1String(arama), QStringLiteral("SONUC=FIYAT"),
            QStringLiteral("SONUCSTR=FIYAT"), QStringLiteral("ARAMAALAN=FIYAT"), QStringLiteral("FORMENI=%1").arg(formEni),
            QStringLiteral("GRIDFONT=8"), QStringLiteral("SERBESTSECIM=Evet"), s("METINACIKLAMA=Fiyat Değeri")});
}

// The stock card's price rows of sec_stokfiyati: order key, text and column, in the written order.
struct KartFiyati {
    // The first sort key of the union: 0 puts the purchase price on top, 1 the five numbered
    // prices, 2 the retail price. stokFiyatiTanimi continues with 3 for the account's special
    // price and 4 for the price lists.
    int sira;
    const char* aciklama;
    const char* alan;
};
// Each row becomes one SELECT with its own bound stock ID, so a new row needs no other change in
// stokFiyatiTanimi. The text is put between single quotes in the SQL and must not contain one
// itself.
const KartFiyati kKartFiyatlari[] = {{1, "Fiyat 1", "FIYAT1"}, {1, "Fiyat 2", "FIYAT2"}, {1, "Fiyat 3", "FIYAT3"},
                                     {1, "Fiyat 4", "FIYAT4"}, {1, "Fiyat 5", "FIYAT5"}, {0, "Alış Fiyatı", "FIYATALIS"},
                                     {2, "Perakende Satış Fiyatı", "FIYATPERAKENDE"}};

// There is no comma at the end: a caller that selects more after these columns adds it. The
// columns are read from stokhareket under the alias s.
const QString kIskontoSql =
    QStringLiteral("s.ISKONTO1ORAN,s.ISKONTO2ORAN,s.KALEMISKONTO1ORAN,s.KALEMISKONTO2ORAN,s.KALEMISKONTO3ORAN");

// The columns of an earlier invoice line from the document number on.
QStringList oncekiFiyatKolonlari()
{
    // Both earlier-price pickers put their own leading columns first and then add these, so each
    // of their statements has to deliver all these field names, with MIKTAR and FIYAT as aliases.
    return {QStringLiteral("EVRAKNO,75,Evrak No,Normal,Normal"), QStringLiteral("MIKTAR,75,Miktar,Normal,Normal"),
            QStringLiteral("FIYAT,80,Fiyat,Kalin,Acik Yesil"), s("ISKONTO1ORAN,30,Cİ1%,Normal,Normal"),
            s("ISKONTO2ORAN,30,Cİ2%,Normal,Normal"), s("KALEMISKONTO1ORAN,30,Kİ1%,Normal,Normal"),
            s("KALEMISKONTO2ORAN,30,Kİ1%,Normal,Normal"), s("KALEMISKONTO3ORAN,30,Kİ1%,Normal,Normal")};
}

} // namespace

// One row per price list, with the number of its sub-lists and the two dates of the newest one.
// The count and the dates come from sub-selects, so a list without sub-lists still appears, with 0
// and empty dates.
SecTanim fiyatListesiTanimi(bool pasiflerDahil)
{
    SecTanim t;
    fiyatListesiAyarlari(t);
    // The alias passed for the first date carries the comma that separates it from the second:
    // "MAXILKTARIH," gives ") as MAXILKTARIH,". The second has none because "from" follows. The
    // condition on f.ID lets the optional conditions below start with "and".
    t.sql({QStringLiteral("SELECT f.ID,f.KOD,f.ISIM,"),
           QStringLiteral("(select COUNT(fa.ID) from fiyataltliste fa where fa.FIYATLISTEID=f.ID) as ALTLISTESAYISI,")})
        .sql(enYeniAltListe("ILKTARIH", "MAXILKTARIH,"))
        .sql(enYeniAltListe("SONTARIH", "MAXSONTARIH"))
        .sql({QStringLiteral("from fiyatliste f"), QStringLiteral("where f.ID>0")});
    if (!pasiflerDahil)
        t.sql(QStringLiteral("and f.AKTIF=1"));
    smKosuluEkle(t, QStringLiteral("f"));
    t.sql(QStringLiteral("ORDER BY f.KOD"));
    t.kolon({kListeKodKolonu, kListeIsimKolonu, QStringLiteral("ALTLISTESAYISI,70,Alt Lis.Say.,Normal,Normal"),
             s("MAXILKTARIH,100,Son Düz.İlk Tar.,Normal,Normal"), s("MAXSONTARIH,100,Son Düz.Son Tar.,Normal,Normal")});
    return t;
}

SecTanim fiyatListesiAlisliTanimi(bool pasiflerDahil)
{
    SecTanim t;
    fiyatListesiAyarlari(t);
    // The constant row stands for the purchase price and has ID -1, which no caller can mistake
    // for the 0 of an empty choice. Both halves of the UNION must keep the same three columns in
    // the same order.
    t.sql({s("SELECT -1.00 as ID,'' as KOD,'<Alış Fiyat Listesi>' as ISIM"), QStringLiteral("UNION"),
           QStringLiteral("SELECT f.ID,f.KOD,f.ISIM"), QStringLiteral("from fiyatliste f")});
    // This statement has no condition of its own, so the filter brings the "where" with it and
    // applies to the second half of the UNION; the constant row stays in either case.
    if (!pasiflerDahil)
        t.sql(QStringLiteral("where f.AKTIF=1"));
    // The order applies to the whole UNION and so uses the output names without an alias. The
    // empty code sorts before every other code, and the ID -1 puts the constant row ahead of a
    // list whose code is empty as well.
    t.sql(QStringLiteral("ORDER BY KOD,ID"));
    t.kolon(kListeKodKolonu).kolon(kListeIsimKolonu);
    return t;
}

SecTanim fiyatAltListeTanimi(bool pasiflerDahil, qint64 fiyatListeId)
{
    SecTanim t;
    t.listeAyarlari({QStringLiteral("Fiyat Alt Listeleri"), QStringLiteral("1"), QStringLiteral("ACIKLAMA"), 450,
                     s("Liste Açıklaması")});
    // The two date columns are text by the time they reach the grid, so they could not be sorted
    // as dates there. Each altListeTarihi is closed by its own "END AS" line.
    t.sql(QStringLiteral("SELECT fa.ID,fa.ACIKLAMA,"))
        .sql(altListeTarihi(QStringLiteral("ILKTARIH")))
        .sql(QStringLiteral("END AS ILKTARIH,"))
        .sql(altListeTarihi(QStringLiteral("SONTARIH")))
        .sql({QStringLiteral("END AS SONTARIH,"), QStringLiteral("fa.ONCELIK"), QStringLiteral("from fiyataltliste fa"),
              QStringLiteral("where fa.ID>0"), QStringLiteral("and fa.FIYATLISTEID=?")});
    t.bagla(fiyatListeId);
    if (!pasiflerDahil)
        t.sql(QStringLiteral("and fa.AKTIF=1"));
    t.kolon({s("ACIKLAMA,250,Alt Liste Açıklaması,Normal,Normal"), s("ILKTARIH,100,İlk Tarih,Normal,Acik Yesil"),
             QStringLiteral("SONTARIH,100,Son Tarih,Normal,Acik Yesil"), s("ONCELIK,70,Öncelik,Normal,Acik Kirmizi")});
    return t;
}

// Builds one UNION of nine SELECTs: seven from the stock card, then the account's special price,
// then the price lists that hold the stock. UNION also merges equal rows, so two lists with the
// same name and the same price show as one.
SecTanim stokFiyatiTanimi(qint64 cariId, qint64 stokId)
{
    SecTanim t;
    fiyatSecimiAyarlari(t, s("Fiyat Seçimi"), "01", 300);
    // Each pass ends with "UNION", which is right after the last one too, because the
    // special-price SELECT follows. A card price that is empty shows as 0, while the list part
    // below leaves out prices that are not above 0.
    for (const KartFiyati& k : kKartFiyatlari)
        t.sql(QStringLiteral("SELECT %1 as SIRA,'%2' as ACIKLAMA,COALESCE(st.%3,0) as FIYAT from stoktanim st where ID=?")
                  .arg(k.sira)
                  .arg(s(k.aciklama), QLatin1String(k.alan)))
            .sql(QStringLiteral("UNION"))
            .bagla(stokId);
    t.sql({s("SELECT 3 as SIRA,'Cari Özel Fiyatı' as ACIKLAMA,COALESCE(f.SATISFIYAT,0) as FIYAT"),
           QStringLiteral("from fiyat f where f.STOKID=? and (f.CHID=?)"), QStringLiteral("UNION"),
           QStringLiteral("SELECT 4 as SIRA,f.ISIM as ACIKLAMA,COALESCE(fk.FIYAT,0) as FIYAT"),
           QStringLiteral("from fiyatlistekalem fk,fiyatliste f"), QStringLiteral("where fk.FIYATLISTEID=f.ID"),
           QStringLiteral("and fk.STOKID=?"), QStringLiteral("and COALESCE(fk.FIYAT,0)>0"),
           // Within one order key the text orders the rows: "Fiyat 1" to "Fiyat 5" on both engines.
           QStringLiteral("ORDER BY SIRA,ACIKLAMA")});
    // The values are bound by position, so their order must follow the question marks. The loop
    // has bound the stock ID seven times; these three fill the special price's stock and account
    // and then the lists' stock, ten in all.
    t.bagla(stokId).bagla(cariId).bagla(stokId);
    t.kolon(s("ACIKLAMA,200,Açıklama,Normal,Normal")).kolon(QStringLiteral("FIYAT,80,Fiyat,Kalin,Normal"));
    return t;
}

SecTanim oncekiFiyatTanimi(qint64 cariId, qint64 stokId, bool alis)
{
    SecTanim t;
    fiyatSecimiAyarlari(t, s("Önceki Hareketlere Göre Fiyat Seçimi"), "01", 400);
    // The newest line comes first, and among lines of one day the higher ID. Account and stock are
    // the two question marks, bound in that order below, while the invoice kind is one of two
    // fixed texts and needs no binding.
    t.sql({QStringLiteral("SELECT"), QStringLiteral("s.TARIH,s.EVRAKNO,s.MIKTAR2 as MIKTAR,FATURAFIYAT2 as FIYAT,") + kIskontoSql,
           QStringLiteral("from stokhareket s"), QStringLiteral("where (s.CHID=?)"), QStringLiteral("and (s.STOKID=?)"),
           alis ? QStringLiteral("and (s.TIP='F1')") : QStringLiteral("and (s.TIP='F2')"),
           QStringLiteral("ORDER BY s.TARIH DESC,s.ID DESC")});
    t.bagla(cariId).bagla(stokId);
    t.kolon({QStringLiteral("TARIH,65,Tarih,Kalin,Normal")}).kolon(oncekiFiyatKolonlari());
    return t;
}

SecTanim oncekiFiyatTumTanimi(qint64 stokId)
{
    SecTanim t;
    fiyatSecimiAyarlari(t, s("Önceki Hareketlere Göre Fiyat Seçimi"), "0111", 400);
    // Here the discount columns need the added comma, as the purchase or sales text follows them.
    // The join to chtanim supplies the account's name, so a movement without a matching account
    // does not appear. The filter admits just F1 and F2, which the CASE covers completely.
    t.sql({QStringLiteral("SELECT"), QStringLiteral("s.TARIH,s.EVRAKNO,s.MIKTAR2 as MIKTAR,FATURAFIYAT2 as FIYAT,"),
           QStringLiteral("ch.CHUNVAN as CHUNVAN,"), kIskontoSql + u',',
           s("CASE WHEN s.TIP='F1' then 'Alış' WHEN s.TIP='F2' then 'Satış' END as ISLEMTIPI"),
           QStringLiteral("from stokhareket s,chtanim ch"), QStringLiteral("where (s.CHID=ch.ID)"),
           QStringLiteral("and (s.STOKID=?)"), QStringLiteral("and ((s.TIP='F1') or (s.TIP='F2'))"),
           QStringLiteral("ORDER BY s.TARIH DESC,s.ID DESC")});
    t.kolon({QStringLiteral("TARIH,65,Tarih,Kalin,Normal"), s("ISLEMTIPI,40,İşl.Tip.,Kalin,Normal"),
             QStringLiteral("CHUNVAN,200,Cari Hesap,Normal,Normal")})
        .kolon(oncekiFiyatKolonlari())
        .bagla(stokId);
    return t;
}

SecTanim kampanyaTanimi(bool pasiflerDahil)
{
    SecTanim t; // no title: the window keeps the picker's own
    t.listeAyarlari({QString(), QStringLiteral("11"), QStringLiteral("KOD"), 400, s("Kampanya Kodu / Kampanya İsmi")});
    t.sql({QStringLiteral("SELECT k.ID,k.KOD,k.ISIM"), QStringLiteral("from kampanyatanim k"), QStringLiteral("where k.ID>0")});
    if (!pasiflerDahil)
        t.sql(QStringLiteral("and k.AKTIF=1"));
    t.sql(QStringLiteral("ORDER BY k.KOD"));
    t.kolon(QStringLiteral("KOD,90,Kampanya Kodu,Kalin,Acik Yesil")).kolon(s("ISIM,400,Kampanya İsmi,Normal,Normal"));
    return t;
}

// Lists campaign lines, not campaigns: the ID given back is kk.ID, so a campaign with three
// qualifying lines appears three times, each with its own product.
SecTanim uygunKampanyaTanimi(const QList<qint64>& kalemIdleri, const QString& onSecim)
{
    SecTanim t;
    t.listeAyarlari({s("Uygun Kampanya Kartları"), QStringLiteral("110"), QStringLiteral("KOD"), 500,
                     s("Kampanya Kodu / Kampanya İsmi"), cokluOnSecim(onSecim)});
    // The outer join binds before the comma, so its ON may refer to kk but not to k; swapping the
    // two tables breaks the statement on PostgreSQL. It keeps lines without a stock card, with an
    // empty product name. The last condition opens a bracket that stays open for the loop.
    t.sql({QStringLiteral("SELECT kk.ID,k.KOD,k.ISIM,k.ACIKLAMA,"), QStringLiteral("st.STOKISIM"),
           QStringLiteral("from kampanyatanim k,kampanyatanimkalem kk"),
           QStringLiteral("LEFT OUTER JOIN stoktanim st on (kk.STOKID=st.ID)"), QStringLiteral("where k.ID=kk.KAMPANYAID"),
           QStringLiteral("and ((kk.TIP=7) or (kk.TIP=5))"), QStringLiteral("and k.AKTIF=1"), QStringLiteral("and ((kk.ID=0)")});
    // The starting term kk.ID=0 lets each ID be added as "or". IDs 5 and 9 give ((kk.ID=0) or
    // (kk.ID=?) or (kk.ID=?)), while an empty list leaves the first term alone and the statement
    // stays valid.
    for (qint64 id : kalemIdleri)
        t.sql(QStringLiteral("or (kk.ID=?)")).bagla(id);
    t.sql({QStringLiteral(")"), QStringLiteral("ORDER BY k.ISIM")});
    t.kolon({QStringLiteral("KOD,70,Kam.Kodu,Kalin,Acik Kirmizi"), s("ISIM,200,Kampanya İsmi,Normal,Normal"),
             s("ACIKLAMA,200,Açıklama,Normal,Normal"), s("STOKISIM,200,Kampanyalı Ürün,Normal,Normal")});
    return t;
}

SecTanim barkodSablonTanimi(bool pasiflerDahil)
{
    SecTanim t;
    t.listeAyarlari({s("Barkod Şablon Kartı"), QStringLiteral("1"), QStringLiteral("KOD"), 350, s("Şablon Kodu / Şablon İsmi")});
    t.sql({QStringLiteral("SELECT bt.ID,bt.KOD,bt.ISIM"), QStringLiteral("from barkodtanim bt"), QStringLiteral("where bt.ID>0")});
    if (!pasiflerDahil)
        t.sql(QStringLiteral("and bt.AKTIF=1"));
    t.sql(QStringLiteral("ORDER BY bt.KOD"));
    t.kolon(s("KOD,80,Şablon Kodu,Kalin,Acik Yesil")).kolon(s("ISIM,250,Şablon İsmi,Normal,Normal"));
    return t;
}

} // namespace core

using namespace core;

namespace {

// The price that the client's picker gave back, -1 when it gave none.
double fiyatSec(const SecTanim& t)
{
    // No choice has to be told apart before the text is read, since a text that is no number, such
    // as "abc", gives 0 and not -1.
    const auto secim = istemciSecimi(t);
    if (!secim)
        return -1;
    double fiyat = 0;
    return dbu::parseNumber(secim->deger, &fiyat) ? fiyat : 0;
}

} // namespace

qint64 sec_fiyatlistesi(const QString& ilkMetin, bool otomatik, bool pasiflerDahil)
{
    return secimId(secimCalistir(fiyatListesiTanimi(pasiflerDahil), ilkMetin, otomatik));
}

qint64 sec_fiyatlistesialisli(const QString& ilkMetin, bool otomatik, bool pasiflerDahil)
{
    return secimId(secimCalistir(fiyatListesiAlisliTanimi(pasiflerDahil), ilkMetin, otomatik));
}

qint64 sec_fiyataltliste(const QString& ilkMetin, bool otomatik, bool pasiflerDahil, qint64 fiyatListeId)
{
    return secimId(secimCalistir(fiyatAltListeTanimi(pasiflerDahil, fiyatListeId), ilkMetin, otomatik));
}

double sec_stokfiyati(qint64 cariId, qint64 stokId) { return fiyatSec(stokFiyatiTanimi(cariId, stokId)); }
double sec_oncekifiyat(qint64 cariId, qint64 stokId, bool alis) { return fiyatSec(oncekiFiyatTanimi(cariId, stokId, alis)); }
double sec_oncekifiyattum(qint64 stokId) { return fiyatSec(oncekiFiyatTumTanimi(stokId)); }

qint64 sec_kampanya(const QString& ilkMetin, bool otomatik, bool pasiflerDahil)
{
    return secimId(secimCalistir(kampanyaTanimi(pasiflerDahil), ilkMetin, otomatik));
}

QString sec_uygunkampanya(const QList<qint64>& kalemIdleri, const QString& onSecim)
{
    // There is no initial text and no automatic choice here. A cancelled window and a window
    // accepted with nothing ticked reach the caller as the same empty text.
    return secimCalistir(uygunKampanyaTanimi(kalemIdleri, onSecim), QString(), false).value_or(QString());
}

qint64 sec_barkodsablon(const QString& ilkMetin, bool pasiflerDahil, qint64 ilkAnahtar, bool otomatik)
{
    // secimCalistir takes the automatic flag before the initial key, the reverse of this
    // function's own parameters. A bool and a qint64 convert into each other silently, so a mix-up
    // would still compile.
    return secimId(secimCalistir(barkodSablonTanimi(pasiflerDahil), ilkMetin, otomatik, ilkAnahtar));
}
