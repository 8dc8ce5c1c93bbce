// Account pickers: the definitions in the line order every picker writes, run through VELT_SCM.
#include "u_sec_cari.h"

#include "ozelkod_alansec.h"
#include "sec_parcalari.h"
#include "sec_tanim.h"
#include "u_sec_grup.h"

#include "db/dialect.h"

namespace core {
namespace {

// Builds the statements and columns of the account pickers and turns the user's choice into an ID
// or a text of IDs. Each definition function fills a SecTanim with settings, SQL lines and column
// lines, and a sec_ function runs it. The SQL lines are written in statement order, so a condition
// has to be added after the where line and before the grouping and ordering lines. Most pickers
// run through secimCalistir; sec_cariozelkodlu uses istemciSecimi instead.
const QString kCariKodKolonu = QStringLiteral("CHKOD,80,Cari Kodu,Kalin,Acik Sari");
const QString kCariUnvanKolonu = QStringLiteral("CHUNVAN,300,Cari Ünvanı,Normal,Normal");
const QString kHesapIsimKolonu = QStringLiteral("CHUNVAN,300,Hesap İsmi,Normal,Normal");
const QString kKodSirasi = QStringLiteral("ORDER BY ch.CHKOD");
// A where clause is written even when no filter applies, so that each optional condition can
// simply start with "and".
const QString kCariWhere = QStringLiteral("where (ch.ID>0)");

// The settings of the account lists; `coklu` adds the multiple-choice lines with the preselection.
void cariAyarlari(SecTanim& t, const QString* coklu = nullptr)
{
    // A null coklu means single choice and passes an empty last setting. A non-null pointer to an
    // empty text still makes the list multiple choice, which is why this is a pointer and not a
    // plain text.
    t.listeAyarlari({QStringLiteral("Cari Hesap"), QStringLiteral("11"), QStringLiteral("CHKOD"), 600,
                     QStringLiteral("Cari Kodu / Ünvanı"), coklu ? cokluOnSecim(*coklu) : QString()});
}

// The settings of bank, cash, POS and credit-card lists under their title.
void hesapAyarlari(SecTanim& t, const QString& baslik, const QString* coklu = nullptr)
{
    t.listeAyarlari({baslik, QStringLiteral("11"), QStringLiteral("CHKOD"), 450, QStringLiteral("Hesap Kodu / Hesap İsmi"),
                     coklu ? cokluOnSecim(*coklu) : QString()});
}

QString tekTipKosulu(const QString& tip) { return QStringLiteral("and (ch.CHMUSTERITIP=") + db::quote(tip) + u')'; }

struct FinansHesabi {
    QString baslik, tip, renk;
};

// Chooses only the title and the colour of the code column; tip itself passes through unchanged
// and becomes the filter value. A kind not compared here gets the bank title.
FinansHesabi finansHesabi(const QString& tip)
{
    if (tip == QStringLiteral("Kasa"))
        return {QStringLiteral("Nakit Kasa Kartı"), tip, QStringLiteral("Acik Yesil")};
    if (tip == QStringLiteral("Pos Hesabı"))
        return {QStringLiteral("Pos Hesabı"), tip, QStringLiteral("Acik Turuncu")};
    if (tip == QStringLiteral("Kredi Kartı"))
        return {QStringLiteral("Kredi Kartı Hesabı"), tip, QStringLiteral("Acik Turuncu")};
    return {QStringLiteral("Banka Hesabı"), tip, QStringLiteral("Acik Turuncu")};
}

} // namespace

SecTanim cariTanimi(int grup, bool hizli, const QString& kodSatiri)
{
    SecTanim t;
    cariAyarlari(t);
    // The comma leaves the select list open for one of two endings: the five special codes with
    // their from line, or bakiyeSql(), which has to bring the remaining columns and the from
    // clause because the where line comes next.
    t.sql(QStringLiteral("SELECT ch.ID,ch.CHKOD,ch.CHUNVAN")).sql(QStringLiteral(","));
    if (hizli)
        t.sql(QStringLiteral("ch.OZELKOD1,ch.OZELKOD2,ch.OZELKOD3,ch.OZELKOD4,ch.OZELKOD5"))
            .sql(QStringLiteral("from chtanim ch"));
    else
        t.sql(bakiyeSql());
    t.sql(kCariWhere);
    // The extra line must start with "and", as the one from cariOzelKodSatiri does.
    if (!kodSatiri.isEmpty())
        t.sql(kodSatiri);
    smKosuluEkle(t, QStringLiteral("ch"));
    cariGrupKosuluEkle(t, grup, true);
    // Needed only with the balance columns, and placed after the last condition and before the
    // ordering, where SQL expects grouping.
    if (!hizli)
        t.sql(bakiyeGrupSatiri());
    t.sql(kKodSirasi);
    t.kolon(kCariKodKolonu).kolon(kCariUnvanKolonu);
    if (hizli) {
        // The columns shown must match the select list chosen above: OZELKOD1 to OZELKOD5 exist
        // only in the quick form, the balance columns only in the other.
        for (int n = 1; n <= 5; ++n)
            t.kolon(QStringLiteral("OZELKOD%1,80,Özel Kod%1,Normal,Normal").arg(n));
    } else {
        t.kolon(bakiyeKolonlari());
    }
    return t;
}

QString cariOzelKodSatiri(int kodAlani, const QString& kodDegeri)
{
    // The field counts from 0 and the column from 1, so field 2 gives "and ch.OZELKOD3=" and the
    // code. For a field out of range the line is empty, and cariTanimi then writes no code
    // condition.
    if (kodAlani < 0 || kodAlani > 4)
        return {};
    return QStringLiteral("and ch.OZELKOD%1=").arg(kodAlani + 1) + db::quote(kodDegeri);
}

SecTanim cariCokluTanimi(int grup, const QString& onSecim, bool pasiflerDahil)
{
    SecTanim t;
    cariAyarlari(t, &onSecim);
    t.sql(QStringLiteral("SELECT ch.ID,ch.CHKOD,ch.CHUNVAN")).sql(QStringLiteral("from chtanim ch where (ch.ID>0)"));
    cariGrupKosuluEkle(t, grup, false);
    if (!pasiflerDahil)
        t.sql(kAktifCari);
    smKosuluEkle(t, QStringLiteral("ch"));
    t.sql(kKodSirasi);
    t.kolon(kCariKodKolonu).kolon(kCariUnvanKolonu);
    return t;
}

SecTanim cariOzelFiyatliTanimi()
{
    SecTanim t;
    cariAyarlari(t);
    // The subquery counts an account's fiyat rows whose stock card is active. It is a column and
    // not a condition, so accounts with a count of 0 are listed too.
    t.sql({QStringLiteral("SELECT ch.ID,ch.CHKOD,ch.CHUNVAN,"), QStringLiteral("("),
           QStringLiteral("SELECT COUNT(f.ID) from fiyat f,stoktanim st"), QStringLiteral("where st.ID=f.STOKID"),
           QStringLiteral("and f.CHID=ch.ID"), QStringLiteral("and st.AKTIF=1"), QStringLiteral(") as FIYATCOUNT"),
           QStringLiteral("from chtanim ch"), kCariWhere, cariTipKosulu(0), kAktifCari, kKodSirasi});
    t.kolon(kCariKodKolonu).kolon(kCariUnvanKolonu).kolon(QStringLiteral("FIYATCOUNT,100,Özel Fiyat Sayısı,Normal,Normal"));
    return t;
}

SecTanim finansHesabiTanimi(const QString& tip, bool pasiflerDahil)
{
    const FinansHesabi h = finansHesabi(tip);
    SecTanim t;
    hesapAyarlari(t, h.baslik);
    // No from line is written here: bakiyeSql() supplies it along with the balance columns, as in
    // cariTanimi.
    t.sql(QStringLiteral("SELECT ch.ID,ch.CHKOD,ch.CHUNVAN,")).sql(bakiyeSql()).sql(kCariWhere);
    smKosuluEkle(t, QStringLiteral("ch"));
    t.sql(tekTipKosulu(h.tip));
    if (!pasiflerDahil)
        t.sql(kAktifCari);
    t.sql(bakiyeGrupSatiri()).sql(kKodSirasi);
    t.kolon(QStringLiteral("CHKOD,80,Hesap Kodu,Kalin,") + h.renk).kolon(kHesapIsimKolonu).kolon(bakiyeKolonlari());
    return t;
}

SecTanim posCokluTanimi(const QString& onSecim, bool pasiflerDahil)
{
    SecTanim t;
    hesapAyarlari(t, QStringLiteral("Pos Hesabı"), &onSecim);
    // Unlike the single-choice POS list this one reads chtanim directly, without balances, so it
    // needs no grouping line.
    t.sql({QStringLiteral("SELECT ch.ID,ch.CHKOD,ch.CHUNVAN"), QStringLiteral("from chtanim ch"), kCariWhere,
           tekTipKosulu(QStringLiteral("Pos Hesabı"))});
    if (!pasiflerDahil)
        t.sql(kAktifCari);
    smKosuluEkle(t, QStringLiteral("ch"));
    t.sql(kKodSirasi);
    t.kolon(QStringLiteral("CHKOD,80,Hesap Kodu,Kalin,Acik Turuncu")).kolon(kHesapIsimKolonu);
    return t;
}

} // namespace core

using namespace core;

qint64 sec_cari(int grup, const QString& ilkMetin, bool hizli, qint64 ilkAnahtar)
{
    // hizli is used twice: it selects the short column set without balances and is also handed to
    // the run itself.
    return secimId(secimCalistir(cariTanimi(grup, hizli), ilkMetin, hizli, ilkAnahtar));
}

qint64 sec_cariozelkodlu(int grup, int kodAlani, const QString& kodDegeri)
{
    // istemciSecimi returns a record rather than a text, so its deger is rewrapped as an optional
    // for secimId; no choice becomes an empty optional and then 0.
    const auto secim = istemciSecimi(cariTanimi(grup, false, cariOzelKodSatiri(kodAlani, kodDegeri)));
    return secimId(secim ? std::optional<QString>(secim->deger) : std::nullopt);
}

qint64 sec_cariozelkodagore(int grup)
{
    const int alan = ozelkod_alansec(2);
    // A negative field means that none was chosen; 0 is a valid answer and stands for OZELKOD1.
    if (alan < 0)
        return 0;
    QString kod;
    if (!sec_ozelkod(alan + 4, QString(), kod)) // account code fields 1 to 5 are the lists 4 to 8
        return 0;
    return sec_cariozelkodlu(grup, alan, kod);
}

QString sec_caricoklu(int grup, const QString& onSecim, bool pasiflerDahil)
{
    // A cancelled run has no value and is turned into an empty text, so the caller cannot tell it
    // from an empty choice.
    return secimCalistir(cariCokluTanimi(grup, onSecim, pasiflerDahil), QString(), false).value_or(QString());
}

qint64 sec_cariozelfiyatli() { return secimId(secimCalistir(cariOzelFiyatliTanimi(), QString(), false)); }

qint64 sec_bankahesabi(const QString& ilkMetin, bool otomatik, bool pasiflerDahil, qint64 ilkAnahtar)
{
    // The kind text is both the key finansHesabi compares and the value sought in CHMUSTERITIP, so
    // its spelling must match the stored one exactly.
    return secimId(secimCalistir(finansHesabiTanimi(QStringLiteral("Banka Hesabı"), pasiflerDahil), ilkMetin,
                                 otomatik, ilkAnahtar));
}

qint64 sec_kasa(const QString& ilkMetin, bool otomatik, bool pasiflerDahil, qint64 ilkAnahtar)
{
    return secimId(secimCalistir(finansHesabiTanimi(QStringLiteral("Kasa"), pasiflerDahil), ilkMetin, otomatik,
                                 ilkAnahtar));
}

qint64 sec_pos(const QString& ilkMetin, bool otomatik, bool pasiflerDahil, qint64 ilkAnahtar)
{
    return secimId(secimCalistir(finansHesabiTanimi(QStringLiteral("Pos Hesabı"), pasiflerDahil), ilkMetin,
                                 otomatik, ilkAnahtar));
}

qint64 sec_kredikarti(const QString& ilkMetin, bool otomatik, bool pasiflerDahil, qint64 ilkAnahtar)
{
    return secimId(secimCalistir(finansHesabiTanimi(QStringLiteral("Kredi Kartı"), pasiflerDahil), ilkMetin,
                                 otomatik, ilkAnahtar));
}

QString sec_poscoklu(const QString& onSecim, bool pasiflerDahil)
{
    return secimCalistir(posCokluTanimi(onSecim, pasiflerDahil), QString(), false).value_or(QString());
}
