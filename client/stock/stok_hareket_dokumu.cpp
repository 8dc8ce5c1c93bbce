// The stock movement listing: dialog rows as data, picker definitions, SQL lines.
#include "stock/stok_hareket_dokumu.h"

#include "bind_rpr.h"
#include "bind_scm.h"
#include "sec_tanim.h"

#include <QDate>
#include <QRegularExpression>

namespace stock {
namespace {

// Takes the stock movement listing from its dialog to the report. stokhareketdokumu_ac registers
// the groups and parameter rows, waits for the user's choice, reads the date criterion and range
// back and hands the lines of stokHareketDokumuSql to the report call. The picker functions supply
// the option lines of the rows that choose cards or codes. Groups, options and their preset values
// are tied together by position alone, so a change in one list has to be carried into the others.
QString u8(const char* t) { return QString::fromUtf8(t); }
// The bar separates the entries, so a label must not contain one.
QStringList bolunmus(const char* t) { return u8(t).split(u'|'); }

// The listing's pickers end with their colouring block; the client's picker closing line is left out.
QStringList tanimSatirlari(const core::SecTanim& t)
{
    // Only this copy loses its last line; the definition itself stays whole.
    QStringList s = t.satirlar();
    s.removeLast();
    return s;
}

// The warehouse and stock pickers share every setting but their title, result text and caption.
core::SecTanim kartSecimi(const char* baslik, const char* sonucStr, const char* metinAciklama)
{
    // The caller still adds the query and the columns before the definition is turned into lines.
    // That query has to select ID and the column passed as sonucStr, because the settings name
    // both.
    core::SecTanim t;
    t.ayar(u8("BASLIK=") + u8(baslik))
        .ayar(QStringLiteral("ARAMA=11"))
        .ayar(QStringLiteral("SONUC=ID"))
        .ayar(QStringLiteral("SONUCSTR=") + u8(sonucStr))
        .ayar(QStringLiteral("FORMENI=500"))
        .ayar(QStringLiteral("GRIDFONT=8"))
        .ayar(QStringLiteral("COKLUSECIM=Evet"))
        .ayar(QStringLiteral("COKLUSECIMSTR="))
        .ayar(u8("SERBESTSECIM=Hayır"))
        .ayar(u8("BOSDONUSDEGERI=<Hiçbiri>"))
        .ayar(u8("METINACIKLAMA=") + u8(metinAciklama));
    return t;
}

// The literal of the day after a date literal, in the same form ('2026-03-31 00:00:00' gives
// '2026-04-01 00:00:00', a TIMESTAMP prefix kept): a range then ends before it, so its last day
// counts whole whatever time a movement carries. Empty when the text holds no date.
QString ertesiGun(const QString& tarihLiterali)
{
    // Compiled once and kept between calls. It finds the first date anywhere in the literal, so
    // quotes, a prefix and the time around it do not matter.
    static const QRegularExpression gun(QStringLiteral("(\\d{4})-(\\d{2})-(\\d{2})"));
    const QRegularExpressionMatch m = gun.match(tarihLiterali);
    const QDate d = m.hasMatch() ? QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()) : QDate();
    // Covers text without a date and also a date that matches the pattern but does not exist, such
    // as 2026-02-30.
    if (!d.isValid())
        return {};
    QString sonraki = tarihLiterali;
    // Only the ten date characters are replaced, and ISODate writes the same yyyy-MM-dd form.
    // addDays carries over month and year ends, so 2026-12-31 becomes 2027-01-01 while the time
    // part stays as it was.
    return sonraki.replace(m.capturedStart(), m.capturedLength(), d.addDays(1).toString(Qt::ISODate));
}

} // namespace

// One table holds all the special-code lists and listeNo selects the list through OZELKODNO. The
// picker returns ACIKLAMA, so a choice carries the description and not the short code; TUMACIKLAMA
// joins the two, KISAISIM A1 with ACIKLAMA Gıda giving "(A1) Gıda".
QStringList stokhareketdokumu_ozelkodsecim(int listeNo)
{
    core::SecTanim t;
    t.ayar(u8("BASLIK=Cari ÖzelKod1"))
        .ayar(QStringLiteral("ARAMA=11"))
        .ayar(QStringLiteral("SONUC=ACIKLAMA"))
        .ayar(QStringLiteral("SONUCSTR=TUMACIKLAMA"))
        .ayar(QStringLiteral("FORMENI=500"))
        .ayar(QStringLiteral("GRIDFONT=8"))
        .ayar(u8("SERBESTSECIM=Hayır"))
        .ayar(QStringLiteral("COKLUSECIM=Evet"))
        .ayar(QStringLiteral("COKLUSECIMSTR="))
        .ayar(QStringLiteral("METINACIKLAMA=Kod"))
        .sql({QStringLiteral("SELECT KISAISIM,ACIKLAMA,'('||KISAISIM||') '||ACIKLAMA as TUMACIKLAMA from stokozelkod"),
              QStringLiteral("where OZELKODNO=") + QString::number(listeNo), QStringLiteral("ORDER BY KISAISIM")})
        .kolon({QStringLiteral("KISAISIM,60,Kod,Kalin,Sari"), u8("ACIKLAMA,250,Özel Kod Açıklaması,Normal,Normal")});
    return tanimSatirlari(t);
}

QStringList stokhareketdokumu_deposecim()
{
    // DEPOISIM must stay in the select list below, since it is named here as the result text. The
    // query offers only warehouses whose AKTIF is 1; one with NULL there is not listed.
    core::SecTanim t = kartSecimi("Depo Kartı", "DEPOISIM", "Depo Kodu / Depo İsmi");
    t.sql({QStringLiteral("SELECT d.ID,d.DEPOKOD,d.DEPOISIM from depotanim d"), QStringLiteral("where d.AKTIF=1"),
           QStringLiteral("ORDER BY d.DEPOKOD")})
        .kolon({QStringLiteral("DEPOKOD,60,Kod,Kalin,AcikMavi"), u8("DEPOISIM,300,Depo İsmi,Normal,Normal")});
    return tanimSatirlari(t);
}

QStringList stokhareketdokumu_stoksecim()
{
    // Built like the warehouse picker, over the active stock cards and in the order of their
    // codes.
    core::SecTanim t = kartSecimi("Stok Kartı", "STOKISIM", "Stok Kodu / Stok İsmi");
    t.sql({QStringLiteral("SELECT st.ID,st.STOKKOD,st.STOKISIM from stoktanim st"), QStringLiteral("where st.AKTIF=1"),
           QStringLiteral("ORDER BY st.STOKKOD")})
        .kolon({QStringLiteral("STOKKOD,80,Stok Kodu,Kalin,AcikMavi"), u8("STOKISIM,400,Stok İsmi,Normal,Normal")});
    return tanimSatirlari(t);
}

// Eighteen entries whose order is their meaning: PARAM_ISLEMTIPI presets them with a string of
// eighteen digits, one for each entry. Adding or removing a type means changing that length too.
QStringList stokhareketdokumu_islemtipleri()
{
    return bolunmus("Stok Açılış|Alış Faturası|Satış Faturası|Alış İade Faturası|Satış İade Faturası|"
                    "Perakende Satış Fişi|Alış İrsaliyesi|Satış İrsaliyesi|Alış İade İrsaliyesi|"
                    "Satış İade İrsaliyesi|Depolar Arası Hareket|Depo Girişi|Depo Çıkışı|"
                    "Fiyatlı Depolar Arası Hareket|Fiyatlı Depo Giriş|Fiyatlı Depo Çıkış|Üretime Giriş|"
                    "Üretimden Çıkış");
}

// The captions count from 1 but the parameter rows refer to groups from 0, so "1.Tarih Aralığı" is
// group 0 and "7.Kolonlar" is group 6. A group inserted in the middle shifts the number in each
// row after it.
QStringList stokHareketDokumuGruplari()
{
    return bolunmus("1.Tarih Aralığı|2.Stok Kartları|3.Cari Kartlar|4.Depo Kartları|5.İşlem Tipleri ve Hareket Yönü|"
                    "6.Fatura ve Hareket Özel Kodu|7.Kolonlar");
}

// Lists the dialog's rows in display order, each with its name, caption, input type, group,
// options, shown text and preset value. The special-code rows share one table by list number: 1 to
// 3 for stock cards, 4 to 8 for accounts, 9 for invoices and 10 for movements.
// stokhareketdokumu_ac looks rows up by these names, so a renamed PARAM_ has to be renamed there
// as well.
QList<DokumParametresi> stokHareketDokumuParametreleri()
{
    const QString secilmedi = u8("<Seçilmedi>");
    const QString cokluSecim = QStringLiteral("SqlCokluSecim");
    QList<DokumParametresi> p{
        {QStringLiteral("PARAM_TARIHCIFTLI"), u8("Tarih Aralığı"), QStringLiteral("CiftTarih"), 0, {}, {}, u8("Bugün")},
        {QStringLiteral("PARAM_TARIHKRITER"), QStringLiteral("Tarih Kriteri"), QStringLiteral("TekliSecim"), 0,
         bolunmus("Evrak Tarihi|Fiili Sevk Tarihi (İrsaliye Tarihi)|Tarih Süzgeci Yok (Tüm Tarihler)"),
         QStringLiteral("Evrak Tarihi"), QStringLiteral("1")},
        {QStringLiteral("PARAM_STOK"), u8("Stok Kartı"), QStringLiteral("SqlCokluSecimTamsayi"), 1,
         stokhareketdokumu_stoksecim(), secilmedi, {}}};
    // Here the row number and the list number are the same.
    for (int n = 1; n <= 3; ++n)
        p << DokumParametresi{QStringLiteral("PARAM_STOZELKOD%1").arg(n), u8("Stok Özel Kod %1").arg(n), cokluSecim, 1,
                              stokhareketdokumu_ozelkodsecim(n), secilmedi, {}};
    p << DokumParametresi{QStringLiteral("PARAM_ALTSTOKLAR"), u8("Alt Stok Kartlarını Ana Stok Kartına Topla"),
                          QStringLiteral("EvetHayir"), 1, {}, u8("Hayır"), QStringLiteral("0")};
    // Account codes follow the three stock lists, hence n + 3: code 1 uses list 4 and code 5 uses
    // list 8.
    for (int n = 1; n <= 5; ++n)
        p << DokumParametresi{QStringLiteral("PARAM_CHOZELKOD%1").arg(n), u8("Cari Özel Kod %1").arg(n), cokluSecim, 2,
                              stokhareketdokumu_ozelkodsecim(n + 3), secilmedi, {}};
    p << DokumParametresi{QStringLiteral("PARAM_ALTCARILER"), u8("Alt Cari Hesapları Ana Hesaba Topla"),
                          QStringLiteral("EvetHayir"), 2, {}, u8("Hayır"), QStringLiteral("0")};
    p << DokumParametresi{QStringLiteral("PARAM_DEPO"), u8("Depo Kartı"), QStringLiteral("SqlCokluSecimTamsayi"), 3,
                          stokhareketdokumu_deposecim(), secilmedi, {}};
    // One digit for each operation type, all set to 1, which agrees with the shown text "Tümü".
    p << DokumParametresi{QStringLiteral("PARAM_ISLEMTIPI"), u8("İşlem Tipleri"), QStringLiteral("CokluSecim"), 4,
                          stokhareketdokumu_islemtipleri(), u8("Tümü"), QString(18, u'1')};
    p << DokumParametresi{QStringLiteral("PARAM_GC"), u8("Giriş/Çıkış Süzgeci"), QStringLiteral("TekliSecim"), 4,
                          bolunmus("Tümü|Sadece Girişler|Sadece Çıkışlar"), u8("Tümü"), QStringLiteral("1")};
    p << DokumParametresi{QStringLiteral("PARAM_DEPOZITO"), u8("Depozito Hareket Süzgeci"), QStringLiteral("TekliSecim"), 4,
                          bolunmus("Tümü|Depozito Dışı Hareketler|Depozito Hareketleri"), u8("Tümü"), QStringLiteral("1")};
    p << DokumParametresi{QStringLiteral("PARAM_HAROZELKOD"), u8("Hareket Özel Kodu"), cokluSecim, 5,
                          stokhareketdokumu_ozelkodsecim(10), secilmedi, {}};
    p << DokumParametresi{QStringLiteral("PARAM_FATURAOZELKOD"), u8("Fatura Özel Kodu"), cokluSecim, 5,
                          stokhareketdokumu_ozelkodsecim(9), secilmedi, {}};
    // The eleven digits stand for the eleven column names, all preset to 1.
    p << DokumParametresi{QStringLiteral("PARAM_KOLONLARTEMEL"), u8("Temel Kolonları"), QStringLiteral("CokluSecim"), 6,
                          bolunmus("Evrak Tarihi|Stok Kodu|Stok İsmi|Birim|Cari Kodu|Cari Ünvanı|Depo Kodu|Depo İsmi|"
                                   "Miktar|Fiyat|Tutar"),
                          u8("<Temel Kolonlar>"), QString(11, u'1')};
    p << DokumParametresi{QStringLiteral("PARAM_KOLONLAROZELKOD"), u8("Özel Kod Kolonları"), QStringLiteral("CokluSecim"), 6,
                          bolunmus("StokÖzelKod1|StokÖzelKod2|StokÖzelKod3|CariÖzelKod1|CariÖzelKod2|CariÖzelKod3|"
                                   "CariÖzelKod4|CarirÖzelKod5"),
                          u8("<Özel Kod Kolonları>"), QString(10, u'0')};
    return p;
}

// Returns the query as lines, in the order they must be joined. The two dates are expected as
// finished SQL literals, quotes included, because they are placed in the text as they stand.
// Criterion 1 filters on the document date and 2 on FTARIH; any other value leaves the dates
// unused and lists all days.
QStringList stokHareketDokumuSql(int tarihKriteri, const QString& ilkTarih, const QString& sonTarih)
{
    QStringList s{QStringLiteral("select"),
                  QStringLiteral("s.TARIH,s.FTARIH,st1.STOKKOD,st1.STOKISIM,"),
                  QStringLiteral("st1.OZELKOD1,st1.OZELKOD2,st1.OZELKOD3,"),
                  QStringLiteral("d.DEPOKOD,d.DEPOISIM,"),
                  QStringLiteral("ch1.CHKOD,ch1.CHUNVAN,"),
                  // The account's codes 1-3 would repeat the stock card's column names, and
                  // the grid finds a column by name: the first (stock) one would show twice.
                  QStringLiteral("ch1.OZELKOD1 as OZELKOD1_1,ch1.OZELKOD2 as OZELKOD2_1,ch1.OZELKOD3 as OZELKOD3_1,"
                                 "ch1.OZELKOD4,ch1.OZELKOD5,"),
                  QStringLiteral("s.TUTAR,s.TOTAL,"),
                  QStringLiteral("s.BIRIM,s.BIRIM2,s.MIKTAR,s.MIKTAR2,s.FATURAFIYAT,s.FATURAFIYAT2"),
                  QStringLiteral("from stokhareket s"),
                  QStringLiteral("left outer join chtanim ch on s.CHID=ch.ID"),
                  // A card or account that names no main one (0 or NULL) is its own main one.
                  QStringLiteral("left outer join chtanim ch1 on ch1.ID=(CASE WHEN COALESCE(ch.ANACHID,0)>0 THEN ch.ANACHID "
                                 "ELSE ch.ID END),"),
                  QStringLiteral("stoktanim st,stoktanim st1,"),
                  QStringLiteral("depotanim d"),
                  QStringLiteral("where s.ID>0")};
    // With criterion 1 and the literals '2026-03-01 00:00:00' and '2026-03-31 00:00:00' the line
    // reads s.TARIH>='2026-03-01 00:00:00' and s.TARIH<'2026-04-01 00:00:00'. If the end holds no
    // valid date, it is compared with <= unchanged. A movement whose date is NULL fails either
    // comparison and drops out.
    if (tarihKriteri == 1 || tarihKriteri == 2) {
        const QString alan = tarihKriteri == 1 ? QStringLiteral("s.TARIH") : QStringLiteral("s.FTARIH");
        const QString sonraki = ertesiGun(sonTarih);
        s << QStringLiteral("and ") + alan + QStringLiteral(">=") + ilkTarih + QStringLiteral(" and ") + alan +
                 (sonraki.isEmpty() ? QStringLiteral("<=") + sonTarih : u'<' + sonraki);
    }
    // These conditions join the tables listed with commas, so without them each movement would
    // pair with all cards and warehouses. A movement without a matching warehouse or card is
    // dropped, while one without an account stays with empty account columns. A card 7 whose
    // ANASTOKID is 3 appears under the code and name of card 3; with 0 it appears as itself.
    s << QStringLiteral("and s.DEPOID=d.ID") << QStringLiteral("and s.STOKID=st.ID")
      << QStringLiteral("and st1.ID=(CASE WHEN COALESCE(st.ANASTOKID,0)>0 THEN st.ANASTOKID ELSE st.ID END)");
    return s;
}

void stokhareketdokumu_ac()
{
    const QString ad = u8("Stok Hareket Dökümü");
    // The dialog is prepared before anything is added to it, and the groups go in before the rows
    // that refer to them by index.
    scm_parametre2_hazirla(ad, ad, true);
    for (const QString& g : stokHareketDokumuGruplari())
        scm_parametre2_grupisimlist_ekle(g);
    for (const DokumParametresi& p : stokHareketDokumuParametreleri())
        scm_parametre2_paramlist_ekle(p.ad, p.baslik, p.tip, QString(), p.grup, p.secenekler, true, p.gorunen, p.deger);
    // A cancelled dialog ends here, before the wait notice is shown and before any value is read.
    if (!scm_parametre2_sec())
        return;
    scm_bekleme_goster();
    // 3 is the choice without a date filter, and it stays when neither of the first two options is
    // reported as chosen.
    int kriter = 3;
    if (scm_parametre2_ver_degerbool(QStringLiteral("PARAM_TARIHKRITER=1")))
        kriter = 1;
    else if (scm_parametre2_ver_degerbool(QStringLiteral("PARAM_TARIHKRITER=2")))
        kriter = 2;
    // The double date field is read by position, [1] for the start and [2] for the end. Both are
    // passed even with criterion 3, where the query ignores them.
    const QStringList sql = stokHareketDokumuSql(kriter, scm_parametre2_ver_degersql(QStringLiteral("PARAM_TARIHCIFTLI[1]")),
                                                 scm_parametre2_ver_degersql(QStringLiteral("PARAM_TARIHCIFTLI[2]")));
    // The early return above comes before the notice is opened, so each opening is matched by this
    // closing.
    scm_bekleme_kapat();
    rpr_raporac2_parametrelerden(ad, ad + QStringLiteral(" [VELTRapor]"), sql, nullptr, 0, 0);
}

} // namespace stock
