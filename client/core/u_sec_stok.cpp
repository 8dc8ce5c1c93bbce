// Stock pickers: one settings routine for the stock lists, the quantity sub-selects, and the
// plain list that the quick forms fall back to.
#include "u_sec_stok.h"

#include "sec_parcalari.h"
#include "sec_tanim.h"

namespace core {
namespace {

// Written for the alias s. The order list calls the stock card st and spells out its own ORDER BY.
const QString kStokSirasi = QStringLiteral("ORDER BY s.STOKSIRA,s.STOKKOD");
const QString kKodKolonu = QStringLiteral("STOKKOD,80,Stok Kodu,Kalin,Koyu Mavi");
const QString kBirimKolonu = QStringLiteral("BIRIM,50,Birim,Normal,Normal");
const QString kAktifStok = QStringLiteral("s.AKTIF=1");
// The outer statement has no aggregate of its own, so grouping by the stock's ID leaves one row
// per stock. A column added to miktarliStokBasi belongs here too: PostgreSQL rejects a selected
// column that is not grouped, unless it depends on a grouped primary key.
const QString kMiktarGrubu = QStringLiteral("GROUP BY s.ID,s.STOKKOD,s.STOKISIM,s.BIRIM,s.STOKSIRA");

// Each digit of `arama` stands for a grid column in order, 1 for searched: "1100" searches code
// and name but not quantity and unit. `coklu` is a pointer so that single choice (null) differs
// from a multiple choice whose preselection is empty.
void stokAyarlari(SecTanim& t, const QString& arama, const QString* coklu = nullptr)
{
    t.listeAyarlari({QStringLiteral("Stok Kartı"), arama, QStringLiteral("STOKKOD"), 600,
                     QStringLiteral("Stok Kodu / Stok İsmi"), coklu ? cokluOnSecim(*coklu) : QString()});
}

// The active stock list without quantities on the alias (s, or st for the order list).
void sadeStokSql(SecTanim& t, const QString& a)
{
    // With "st" every %1 turns into st, giving st.ID, st.STOKKOD and so on. STOKSIRA is selected
    // for the order and has no grid column.
    t.sql({QStringLiteral("SELECT %1.ID,%1.STOKKOD,%1.STOKISIM,%1.STOKSIRA").arg(a),
           QStringLiteral("from stoktanim ") + a, QStringLiteral("where"), QStringLiteral("%1.AKTIF=1").arg(a),
           QStringLiteral("ORDER BY %1.STOKSIRA,%1.STOKKOD").arg(a)});
}

// The quick forms: code and a wide name column.
SecTanim hizliStokTanimi(const QString& arama, const QString& alias)
{
    // Without a sub-select per stock this list reads the stock table alone, which is what makes it
    // the quick one. It is also the fallback when a warehouse that a quantity column needs is
    // missing.
    SecTanim t;
    stokAyarlari(t, arama);
    sadeStokSql(t, alias);
    t.kolon(kKodKolonu).kolon(QStringLiteral("STOKISIM,400,Stok Cinsi,Normal,Normal"));
    return t;
}

// "(" ... ") as <ad>," : incoming minus outgoing of the stock on alias `a`, in one warehouse when
// `depoId` is above 0; `icNull` also counts movements whose quantity is empty as 0.
QStringList miktarAltSorgusu(const QString& a, qint64 depoId, const QString& ad, bool icNull)
{
    QStringList out{QStringLiteral("(")};
    // A sum over no rows is NULL, so the outer COALESCE gives a stock without movements 0 instead
    // of an empty cell. Incoming 10 and 5 with outgoing 4 gives 15 - 4 = 11. As sum skips NULL
    // anyway, both forms give the same total.
    out << (icNull ? QStringLiteral("SELECT COALESCE(sum(COALESCE(s1.GIRENMIKTAR,0)),0)-"
                                    "COALESCE(sum(COALESCE(s1.CIKANMIKTAR,0)),0)")
                   : QStringLiteral("SELECT COALESCE(sum(s1.GIRENMIKTAR),0)-COALESCE(sum(s1.CIKANMIKTAR),0)"));
    out << QStringLiteral("from stokhareket s1") << QStringLiteral("where s1.STOKID=%1.ID").arg(a);
    // 0 or less adds no condition and so counts the movements of all warehouses together.
    if (depoId > 0)
        out << QStringLiteral("and s1.DEPOID=%1").arg(depoId);
    // The trailing comma means that another select item must follow; the callers end with the unit
    // column.
    out << QStringLiteral(") as %1,").arg(ad);
    return out;
}

// "(" ... ") as <ad>," : the quantity of order lines of the warehouse's orders in approval state `onay`.
QStringList siparisAltSorgusu(qint64 depoId, int onay, const QString& ad)
{
    // Inside this sub-select s is the order, so the stock card outside must have another alias.
    // That is why stokSiparisliTanimi uses st, and why this cannot be put into the statements
    // built on miktarliStokBasi.
    return {QStringLiteral("("),
            QStringLiteral("SELECT COALESCE(sum(sk.MIKTAR),0)"),
            QStringLiteral("from siparis s,sipariskalem sk"),
            QStringLiteral("where sk.STOKID=st.ID"),
            QStringLiteral("and sk.SIPARISID=s.ID"),
            QStringLiteral("and s.ONAY=%1").arg(onay),
            QStringLiteral("and s.DEPOID=%1").arg(depoId),
            QStringLiteral(") as %1,").arg(ad)};
}

// First part of the quantity lists. It ends in a comma, so the quantity sub-selects, or the unit
// column of miktarliStokSonu, have to come next.
QStringList miktarliStokBasi() { return {QStringLiteral("SELECT s.ID,s.STOKKOD,s.STOKISIM,s.STOKSIRA,")}; }

// Closes what miktarliStokBasi opened. The order of the parts is fixed by SQL: the active filter,
// then the grouping, then the sort.
QStringList miktarliStokSonu(const QString& grup)
{
    return {QStringLiteral("s.BIRIM"), QStringLiteral("from stoktanim s"), QStringLiteral("where"), kAktifStok, grup,
            kStokSirasi};
}

} // namespace

// The colour is the last part of the code column's text and the one thing in which sec_stok and
// sec_stok2 differ.
SecTanim stokTanimi(const QString& kodRengi)
{
    SecTanim t;
    stokAyarlari(t, QStringLiteral("11"));
    sadeStokSql(t, QStringLiteral("s"));
    t.kolon(QStringLiteral("STOKKOD,80,Stok Kodu,Kalin,") + kodRengi).kolon(QStringLiteral("STOKISIM,300,Stok Cinsi,Normal,Normal"));
    return t;
}

SecTanim stokMiktarliTanimi()
{
    SecTanim t;
    stokAyarlari(t, QStringLiteral("1100"));
    // Warehouse 0 makes the column the stock's total over all warehouses, as its heading says.
    t.sql(miktarliStokBasi())
        .sql(miktarAltSorgusu(QStringLiteral("s"), 0, QStringLiteral("MIKTAR"), false))
        .sql(miktarliStokSonu(QStringLiteral("GROUP BY s.ID,s.STOKKOD,s.STOKSIRA,s.STOKISIM,s.BIRIM")));
    t.kolon({kKodKolonu, QStringLiteral("STOKISIM,300,Stok Cinsi,Normal,Normal"),
             QStringLiteral("MIKTAR,80,Tüm Stok,Normal,Normal"), kBirimKolonu});
    return t;
}

// The one single-choice stock list without the active filter: passive cards can be chosen here
// too.
SecTanim stokTumuTanimi()
{
    SecTanim t;
    stokAyarlari(t, QStringLiteral("1100"));
    t.sql({QStringLiteral("SELECT s.ID,s.STOKKOD,s.STOKISIM,s.STOKSIRA,"), QStringLiteral("s.BIRIM"),
           QStringLiteral("from stoktanim s"), kStokSirasi});
    t.kolon({kKodKolonu, QStringLiteral("STOKISIM,380,Stok Cinsi,Normal,Normal"), kBirimKolonu});
    return t;
}

SecTanim stokCokluTanimi(const QString& onSecim, bool pasiflerDahil)
{
    SecTanim t;
    stokAyarlari(t, QStringLiteral("1100"), &onSecim);
    // The condition on s.ID gives the optional active filter a "where" to follow with its "and".
    t.sql({QStringLiteral("SELECT s.ID,s.STOKKOD,s.STOKISIM,s.STOKSIRA,"), QStringLiteral("s.BIRIM"),
           QStringLiteral("from stoktanim s"), QStringLiteral("where s.ID>0")});
    if (!pasiflerDahil)
        t.sql(QStringLiteral("and s.AKTIF=1"));
    t.sql(kStokSirasi);
    t.kolon({kKodKolonu, QStringLiteral("STOKISIM,350,Stok Cinsi,Normal,Normal"), kBirimKolonu});
    return t;
}

SecTanim stokDepoMiktarliTanimi(bool hizli, qint64 depoId)
{
    // The quick list shows no quantity, so `depoId` has no effect on it.
    if (hizli)
        return hizliStokTanimi(QStringLiteral("11"), QStringLiteral("s"));
    SecTanim t;
    stokAyarlari(t, QStringLiteral("1100"));
    t.sql(miktarliStokBasi())
        .sql(miktarAltSorgusu(QStringLiteral("s"), depoId, QStringLiteral("MIKTAR"), true))
        .sql(miktarliStokSonu(kMiktarGrubu));
    // A missing warehouse does not lead to the plain list here, unlike in the two pickers below.
    // The quantity then covers all warehouses, and the heading changes with it so that the figure
    // is not taken for one warehouse's.
    t.kolon({kKodKolonu, QStringLiteral("STOKISIM,300,Stok Cinsi,Normal,Normal"),
             depoId > 0 ? QStringLiteral("MIKTAR,80,Seçili Depo,Normal,Normal") : QStringLiteral("MIKTAR,80,Tüm Stok,Normal,Normal"),
             kBirimKolonu});
    return t;
}

SecTanim stokKaynakHedefTanimi(bool hizli, qint64 kaynakDepoId, qint64 hedefDepoId)
{
    const QString arama = hizli ? QStringLiteral("11") : QStringLiteral("11000");
    // Both quantities are needed to compare, so one missing warehouse is enough to fall back to
    // the plain list, even when the caller did not ask for the quick form.
    if (hizli || kaynakDepoId <= 0 || hedefDepoId <= 0)
        return hizliStokTanimi(arama, QStringLiteral("s"));
    SecTanim t;
    stokAyarlari(t, arama);
    // With source 3 and target 5, MIKTAR1 sums the movements of warehouse 3 and MIKTAR2 those of
    // warehouse 5 for the same stock. The two names must differ, as the grid finds its columns by
    // them.
    t.sql(miktarliStokBasi())
        .sql(miktarAltSorgusu(QStringLiteral("s"), kaynakDepoId, QStringLiteral("MIKTAR1"), false))
        .sql(miktarAltSorgusu(QStringLiteral("s"), hedefDepoId, QStringLiteral("MIKTAR2"), false))
        .sql(miktarliStokSonu(kMiktarGrubu));
    t.kolon({kKodKolonu, QStringLiteral("STOKISIM,300,Stok Cinsi,Normal,Normal"),
             QStringLiteral("MIKTAR1,80,Kaynak,Kalin,Normal"), QStringLiteral("MIKTAR2,80,Hedef,Kalin,Normal"),
             kBirimKolonu});
    return t;
}

SecTanim stokSiparisliTanimi(bool hizli, qint64 depoId)
{
    const QString arama = hizli ? QStringLiteral("11") : QStringLiteral("11000");
    // Stock on hand and orders both belong to one warehouse, so without one the plain list is
    // shown.
    if (hizli || depoId < 1)
        return hizliStokTanimi(arama, QStringLiteral("st"));
    SecTanim t;
    stokAyarlari(t, arama);
    // Three sub-selects per stock: the quantity on hand in the warehouse, then the ordered
    // quantity in approval state 0 for the waiting column and in state 2 for the approved one.
    // Orders in another state appear in neither. No GROUP BY is needed, since each sub-select
    // gives a single value.
    t.sql(QStringLiteral("SELECT st.ID,st.STOKKOD,st.STOKISIM,st.STOKSIRA,"))
        .sql(miktarAltSorgusu(QStringLiteral("st"), depoId, QStringLiteral("MIKTAR"), false))
        .sql(siparisAltSorgusu(depoId, 0, QStringLiteral("SIPARISBEKLEYEN")))
        .sql(siparisAltSorgusu(depoId, 2, QStringLiteral("SIPARISONAYLANAN")))
        .sql({QStringLiteral("st.BIRIM"), QStringLiteral("from stoktanim st"), QStringLiteral("where"),
              QStringLiteral("st.AKTIF=1"), QStringLiteral("ORDER BY st.STOKSIRA,st.STOKKOD")});
    t.kolon({kKodKolonu, QStringLiteral("STOKISIM,300,Stok Cinsi,Normal,Normal"),
             QStringLiteral("MIKTAR,80,Depo Miktar,Kalin,Normal"), QStringLiteral("SIPARISBEKLEYEN,80,Bekleyen Sip.,Kalin,Normal"),
             QStringLiteral("SIPARISONAYLANAN,80,Onaylı Sip.,Kalin,Normal"), kBirimKolonu});
    return t;
}

SecTanim stokPaketTanimi(int aktifler)
{
    SecTanim t;
    t.listeAyarlari({QStringLiteral("Stok Paket Kartı"), QStringLiteral("11"), QStringLiteral("KOD"), 500,
                     QStringLiteral("Paket Kodu / Paket İsmi")});
    t.sql(QStringLiteral("SELECT p.ID,p.KOD,p.ISIM")).sql(QStringLiteral("from stokpaket p"));
    // Just the value 1 filters; any other number lists active and passive packages alike. The
    // filter is the whole "where", so leaving it out keeps the statement valid.
    if (aktifler == 1)
        t.sql(QStringLiteral("where p.AKTIF=1"));
    t.sql(QStringLiteral("ORDER BY p.ISIM"));
    t.kolon(QStringLiteral("KOD,80,Paket Kodu,Kalin,Acik Yesil")).kolon(QStringLiteral("ISIM,300,Paket İsmi,Normal,Normal"));
    return t;
}

SecTanim receteTanimi(bool pasiflerDahil)
{
    SecTanim t; // no title: the window keeps the picker's own
    t.listeAyarlari({QString(), QStringLiteral("11"), QStringLiteral("KOD"), 400, QStringLiteral("Reçete Kodu / Reçete İsmi")});
    // The condition on r.ID is there so that the active filter can be added with "and".
    t.sql(QStringLiteral("SELECT r.ID,r.KOD,r.ISIM")).sql(QStringLiteral("from recete r")).sql(QStringLiteral("where r.ID>0"));
    if (!pasiflerDahil)
        t.sql(QStringLiteral("and r.AKTIF=1"));
    t.sql(QStringLiteral("ORDER BY r.KOD"));
    t.kolon(QStringLiteral("KOD,90,Reçete Kodu,Kalin,Acik Yesil")).kolon(QStringLiteral("ISIM,400,Reçete İsmi,Normal,Normal"));
    return t;
}

SecTanim stokDepoDagilimiTanimi(qint64 stokId)
{
    SecTanim t;
    // An empty SONUC and SECIMKUTUSU=Hayır make this a list to look at, with no result to give
    // back.
    t.ayar(QStringLiteral("BASLIK=Stok Kartı Depo Dağılımı"))
        .ayar(QStringLiteral("ARAMA=11"))
        .ayar(QStringLiteral("SONUC="))
        .ayar(QStringLiteral("SECIMKUTUSU=Hayır"))
        .ayar(QStringLiteral("FORMENI=200"))
        .ayar(QStringLiteral("GRIDFONT=8"))
        .ayar(QStringLiteral("METINACIKLAMA="));
    // The sum is worked out for each warehouse row, so an active warehouse that has no movement of
    // this stock still appears, with 0 from the COALESCE. Joining the movements instead would drop
    // it. The stock ID enters as a decimal integer.
    t.sql({QStringLiteral("SELECT d.DEPOISIM,"), QStringLiteral("COALESCE("),
           QStringLiteral("(SELECT sum(s.GIRENMIKTAR-s.CIKANMIKTAR) from stokhareket s"),
           QStringLiteral("where s.DEPOID=d.ID and s.STOKID=%1").arg(stokId), QStringLiteral("),0) as BAKIYE"),
           QStringLiteral("from depotanim d"), QStringLiteral("where d.AKTIF=1")});
    // Has to stay between the "where" line and the ORDER BY, because it may add a condition on the
    // warehouse alias d.
    smKosuluEkle(t, QStringLiteral("d"));
    t.sql(QStringLiteral("ORDER BY d.DEPOISIM"));
    t.kolon(QStringLiteral("DEPOISIM,200,Depo İsmi,Normal,Normal")).kolon(QStringLiteral("BAKIYE,80,Bakiye,Kalin,Acik Gri"));
    return t;
}

} // namespace core

using namespace core;

namespace {
// Runs a single-choice list and turns the result into an ID. It passes no initial key, so a picker
// that has one, such as sec_stokpaket, calls secimCalistir itself.
qint64 stokSec(const SecTanim& t, const QString& ilkMetin, bool otomatik)
{
    return secimId(secimCalistir(t, ilkMetin, otomatik));
}
} // namespace

qint64 sec_stok(const QString& ilkMetin, bool otomatik) { return stokSec(stokTanimi(QStringLiteral("Acik Kirmizi")), ilkMetin, otomatik); }
qint64 sec_stok2(const QString& ilkMetin, bool otomatik) { return stokSec(stokTanimi(QStringLiteral("Acik Mor")), ilkMetin, otomatik); }
qint64 sec_stokmiktarli(const QString& ilkMetin, bool otomatik) { return stokSec(stokMiktarliTanimi(), ilkMetin, otomatik); }
qint64 sec_stoktumu(const QString& ilkMetin, bool otomatik) { return stokSec(stokTumuTanimi(), ilkMetin, otomatik); }

QString sec_stokcoklu(const QString& onSecim, bool pasiflerDahil)
{
    // The empty text stands for a cancelled window as well, so a caller cannot tell it from an
    // accepted empty choice.
    return secimCalistir(stokCokluTanimi(onSecim, pasiflerDahil), QString(), false).value_or(QString());
}

qint64 sec_stokdepomiktarli(const QString& ilkMetin, bool hizli, qint64 depoId)
{
    // `hizli` does two jobs, here and in the next two pickers: it selects the plain list and is
    // also passed on as the automatic-choice flag. When a missing warehouse causes the fallback,
    // the plain list appears but the flag stays false.
    return stokSec(stokDepoMiktarliTanimi(hizli, depoId), ilkMetin, hizli);
}

qint64 sec_stokkaynakhedef(const QString& ilkMetin, bool hizli, qint64 kaynakDepoId, qint64 hedefDepoId)
{
    return stokSec(stokKaynakHedefTanimi(hizli, kaynakDepoId, hedefDepoId), ilkMetin, hizli);
}

qint64 sec_stoksiparisli(const QString& ilkMetin, bool hizli, qint64 depoId)
{
    return stokSec(stokSiparisliTanimi(hizli, depoId), ilkMetin, hizli);
}

qint64 sec_stokpaket(const QString& ilkMetin, bool otomatik, qint64 ilkAnahtar, int aktifler)
{
    return secimId(secimCalistir(stokPaketTanimi(aktifler), ilkMetin, otomatik, ilkAnahtar));
}

qint64 sec_recete(const QString& ilkMetin, bool otomatik, bool pasiflerDahil)
{
    return stokSec(receteTanimi(pasiflerDahil), ilkMetin, otomatik);
}

// The result is dropped on purpose: the list is for information and names no result field.
void sec_stokdepodagilimi(qint64 stokId) { secimCalistir(stokDepoDagilimiTanimi(stokId), QString(), false); }
