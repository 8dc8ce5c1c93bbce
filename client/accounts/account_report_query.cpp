// The report's query and texts from its options. Every sum of BORC and ALACAK counts NULL as 0;
// a card without a counted movement keeps NULL sums and an empty side. The movements are summed
// per account first (ch1: one row per CHID), so the cards' columns are grouped over those rows
// and not over every movement.
#include "accounts/account_report_query.h"

#include "data2.h"
#include "sec_parcalari.h"

#include "db/dataset.h"
#include "db/dialect.h"
#include "grid/number_format.h"

namespace accounts {
namespace {

QString u8(const char* t) { return QString::fromUtf8(t); }

// The debit balance of the counted movements, NULL as 0, rounded to the cent so that a settled
// account is 0 for its side, the balance filters and the sort.
const QString kBorcBakiyesi = u'(' + core::kurusBakiye(QStringLiteral("sum(COALESCE(ch1.BORC,0))-sum(COALESCE(ch1.ALACAK,0))")) + u')';
// The same balance with the sign turned. The outer parentheses of both texts are part of their
// use: they are compared with > and <, and one is put straight after ABS.
const QString kAlacakBakiyesi = u'(' + core::kurusBakiye(QStringLiteral("sum(COALESCE(ch1.ALACAK,0))-sum(COALESCE(ch1.BORC,0))")) + u')';
// True for a card with no counted movement: the outer join leaves ADET NULL, read here as 0. It
// tells such a card from one whose movements cancel out, which has a balance of 0 but a count
// above 0.
const QString kHareketYok = QStringLiteral("COALESCE(sum(ch1.ADET),0)=0");

// The counted movements of each account: its sums, count and first and last dates; the cut-off
// (bound as the start of the day after it, so a movement made in the cut-off day's afternoon
// counts) leaves later movements out, while every card stays listed through the join.
QString hesapToplamlari(bool kesimTarihi)
{
    // With the cut-off, this text brings one placeholder. It stands in the FROM part, ahead of
    // those of the special codes, so degerler has to give the date first.
    return QStringLiteral("(SELECT CHID, sum(COALESCE(BORC,0)) as BORC, sum(COALESCE(ALACAK,0)) as ALACAK, "
                          "COUNT(ID) as ADET, max(TARIH) as MAXTARIH, min(TARIH) as MINTARIH FROM carihareket%1 "
                          "GROUP BY CHID) ch1")
        .arg(kesimTarihi ? QStringLiteral(" WHERE (TARIH<?)") : QString());
}

// Lines 2 to 5 of the column list; the SELECT adds SM for the centre check of the bulk changes.
const QStringList kKartAlanlari{
    QStringLiteral("chtanim.ID,chtanim.CHKOD,chtanim.CHUNVAN,chtanim.OZELKOD1,chtanim.OZELKOD2,chtanim.OZELKOD3,"),
    QStringLiteral("chtanim.OZELKOD4,chtanim.OZELKOD5,chtanim.CHMUSTERITIP,chtanim.CHADRESIS,chtanim.CHADRESEV,chtanim.CHTEL1,"),
    QStringLiteral("chtanim.CHTEL2,chtanim.CHTEL3,chtanim.CHTEL4,chtanim.WEB,chtanim.EPOSTA,chtanim.CHADRESFATURA,chtanim.VERGIDAIRESI,"),
    QStringLiteral("chtanim.VERGINO,chtanim.ISKONTO1,chtanim.ISKONTO2,chtanim.MUAFIYET,chtanim.KREDILIMIT,chtanim.RISKLIMIT,chtanim.ACIKLAMA2,"
                   "chtanim.SM")};

// The order of a date: cards without a counted movement (NULL) sort lowest on both engines.
QString tarihSirasi(const char* fonksiyon, const char* yon)
{
    // The function name also makes the column name: MIN gives MIN(ch1.MINTARIH), MAX gives
    // MAX(ch1.MAXTARIH).
    const QString t = QLatin1String(fonksiyon) + QStringLiteral("(ch1.") + QLatin1String(fonksiyon)
        + QStringLiteral("TARIH)");
    const QString y = QLatin1String(yon);
    // The first key is 0 for NULL and 1 for a date, so cards without a date come first in ASC and
    // last in DESC. Equal dates are ordered by CHKOD in the same direction.
    return QStringLiteral("ORDER BY CASE WHEN %1 IS NULL THEN 0 ELSE 1 END %2, %1 %2, chtanim.CHKOD %2").arg(t, y);
}

// The first condition opens the HAVING and the later ones join it with "and". ilk is shared by all
// calls for one query; with no condition added, no HAVING is written.
void kosulEkle(QStringList& satirlar, bool& ilk, const QString& kosul)
{
    satirlar << (ilk ? QStringLiteral("HAVING (") : QStringLiteral("and (")) + kosul + u')';
    ilk = false;
}

// Rounded to four decimals through the decimal text, exact for large sums too.
double dortHane(double v) { return QString::number(v, 'f', 4).toDouble(); }

} // namespace

QString raporTutari(double deger) { return grid::formatNumber(deger, 2, true); }

// Up to 15 significant digits without padding, with a comma for the point: 1250.5 gives "1250,5",
// where raporTutari fixes two decimals.
QString genelSayiMetni(double deger) { return QString::number(deger, 'g', 15).replace(u'.', u','); }

// Turns the filters off but leaves their amounts, date and code texts as they are, since these are
// read only while their flag is on. Type 1 means no choice of type and order 1 is the first entry
// of siralamalar.
void AccountReportQuery::sifirla(bool birlestirmeyiKoru)
{
    AccountReportOptions& s = secenekler;
    s.tarihSuzgeci = false;
    s.ozelKodSuzgeci.fill(false);
    s.borcBakiyeSuzgeci = s.alacakBakiyeSuzgeci = s.krediLimitSuzgeci = s.riskLimitSuzgeci = false;
    s.tipSuzgeci = 1;
    s.siralama = 1;
    if (!birlestirmeyiKoru)
        s.altHesaplariBirlestir = false;
    s.sifirBakiyeGoster = true;
    s.fiyatKriteriSutunu = false;
}

QString AccountReportQuery::ozelKodBasligi(int n) const
{
    // A number outside 1 to 5, or a code without a heading of its own, gets the general one: 3
    // gives "Özel Kod 3".
    const QString b = n >= 1 && n <= 5 ? ozelKodBasliklari[n - 1] : QString();
    return b.isEmpty() ? u8("Özel Kod %1").arg(n) : b;
}

// secenekler.siralama is the 1-based position in this list: 1 is the code ascending, 6 the debit
// balance descending, 12 the last movement descending. Moving or inserting an entry changes what
// each number means. The balance orders add CHKOD so that equal balances keep a fixed order.
const QList<SiralamaTanimi>& AccountReportQuery::siralamalar()
{
    static const QList<SiralamaTanimi> t{
        {"Cari Koduna Göre", "Artan", "Cari koduna göre artan sıralı liste", "Cari Koda göre artan sıralı liste",
         QStringLiteral("ORDER BY chtanim.CHKOD ASC")},
        {"Cari Koduna Göre", "Azalan", "Cari koduna göre azalan sıralı liste", "Cari Koda göre azalan sıralı liste",
         QStringLiteral("ORDER BY chtanim.CHKOD DESC")},
        {"Cari Ünvanına Göre", "Artan", "Cari ünvana göre artan sıralı liste", "Cari Ünvana göre artan sıralı liste",
         QStringLiteral("ORDER BY chtanim.CHUNVAN ASC")},
        {"Cari Ünvanına Göre", "Azalan", "Cari ünvana göre azalan sıralı liste", "Cari Ünvana göre azalan sıralı liste",
         QStringLiteral("ORDER BY chtanim.CHUNVAN DESC")},
        {"Borç Bakiyesine Göre", "Artan", "Borç bakiyesine göre artan sıralı liste",
         "Borç Bakiyesine göre artan sıralı liste", QStringLiteral("ORDER BY ") + kBorcBakiyesi + QStringLiteral(" ASC, chtanim.CHKOD ASC")},
        {"Borç Bakiyesine Göre", "Azalan", "Borç bakiyesine göre azalan sıralı liste",
         "Borç Bakiyesine göre azalan sıralı liste", QStringLiteral("ORDER BY ") + kBorcBakiyesi + QStringLiteral(" DESC, chtanim.CHKOD DESC")},
        {"Alacak Bakiyesine Göre", "Artan", "Alacak bakiyesine göre artan sıralı liste",
         "Alacak Bakiyesine göre artan sıralı liste", QStringLiteral("ORDER BY ") + kAlacakBakiyesi + QStringLiteral(" ASC, chtanim.CHKOD ASC")},
        {"Alacak Bakiyesine Göre", "Azalan", "Alacak bakiyesine göre azalan sıralı liste",
         "Alacak Bakiyesine göre azalan sıralı liste", QStringLiteral("ORDER BY ") + kAlacakBakiyesi + QStringLiteral(" DESC, chtanim.CHKOD DESC")},
        {"İlk İşlem Tarihine Göre", "Artan", "İlk işlem tarihine göre artan sıralı liste",
         "İlk İşlem Tarihine göre artan sıralı liste", tarihSirasi("MIN", "ASC")},
        {"İlk İşlem Tarihine Göre", "Azalan", "İlk işlem tarihine göre azalan sıralı liste",
         "İlk İşlem Tarihine göre azalan sıralı liste", tarihSirasi("MIN", "DESC")},
        {"Son İşlem Tarihine Göre", "Artan", "Son işlem tarihine göre artan sıralı liste",
         "Son İşlem Tarihine göre artan sıralı liste", tarihSirasi("MAX", "ASC")},
        {"Son İşlem Tarihine Göre", "Azalan", "Son işlem tarihine göre azalan sıralı liste",
         "Son İşlem Tarihine göre azalan sıralı liste", tarihSirasi("MAX", "DESC")}};
    return t;
}

// Builds the query line by line from the options. Its placeholders are the cut-off date, then the
// special codes in the order 1 to 5; degerler must follow the same flags in the same order, so a
// change to one needs the same change in the other.
QStringList AccountReportQuery::satirlar() const
{
    const AccountReportOptions& s = secenekler;
    QStringList q{QStringLiteral("SELECT")};
    // The last entry of kKartAlanlari ends without a comma, because the SELECT goes on with the
    // sums and the GROUP BY with FIYATKRITERI. Each adds its own.
    q << kKartAlanlari.mid(0, 3) << kKartAlanlari.at(3) + u',';
    q << QStringLiteral("CASE WHEN %1 THEN NULL ELSE sum(COALESCE(ch1.BORC,0)) END as SUMBORC,").arg(kHareketYok)
      << QStringLiteral("CASE WHEN %1 THEN NULL ELSE sum(COALESCE(ch1.ALACAK,0)) END as SUMALACAK,").arg(kHareketYok);
    // The side follows the sign of the rounded debit balance: BORC 100 and ALACAK 250 give -150,
    // so 'Alacak'. The test for no movement and the ELSE both give an empty text.
    q << QStringLiteral("CASE") << QStringLiteral("WHEN %1 then ''").arg(kHareketYok)
      << QStringLiteral("WHEN ") + kBorcBakiyesi + QStringLiteral(" < 0 then 'Alacak'")
      << QStringLiteral("WHEN ") + kBorcBakiyesi + u8(" > 0 then 'Borç'") << QStringLiteral("ELSE ''")
      << QStringLiteral("END as BORCALACAK,");
    // The stored number counts from 0 and the label from 1, and NULL reads as 0. A number outside
    // 0 to 2 gives NULL, as the CASE has no ELSE.
    if (s.fiyatKriteriSutunu)
        q << QStringLiteral("CASE") << QStringLiteral("WHEN chtanim.FIYATKRITERI IS NULL then 'Fiyat1'")
          << QStringLiteral("WHEN chtanim.FIYATKRITERI = 0 then 'Fiyat1'")
          << QStringLiteral("WHEN chtanim.FIYATKRITERI = 1 then 'Fiyat2'")
          << QStringLiteral("WHEN chtanim.FIYATKRITERI = 2 then 'Fiyat3'") << QStringLiteral("END as FIYATKRITERA,");
    // "ABS%2" has no parentheses of its own; it relies on those that kBorcBakiyesi carries.
    q << QStringLiteral("CASE WHEN %1 THEN NULL ELSE ABS%2 END as BAKIYE,").arg(kHareketYok, kBorcBakiyesi)
      << QStringLiteral("max(ch1.MAXTARIH) as MAXTARIH,min(ch1.MINTARIH) as MINTARIH");
    // Merged, the movements come through chtanim2, the cards whose ANACHID is the listed card. The
    // WHERE keeps cards that are their own ANACHID, so the main card is among them: cards 10, 11
    // and 12 with ANACHID 10 all add up in the row of 10, its own movements counted once.
    if (s.altHesaplariBirlestir)
        q << QStringLiteral("from chtanim LEFT OUTER JOIN chtanim chtanim2 on (chtanim.ID=chtanim2.ANACHID)")
          << QStringLiteral("LEFT OUTER JOIN") << hesapToplamlari(s.tarihSuzgeci) << QStringLiteral("on (chtanim2.ID=ch1.CHID)");
    else
        q << QStringLiteral("from chtanim LEFT OUTER JOIN") << hesapToplamlari(s.tarihSuzgeci)
          << QStringLiteral("on (chtanim.ID=ch1.CHID)");
    q << (s.altHesaplariBirlestir ? QStringLiteral("where (chtanim.ID=chtanim.ANACHID)") : QStringLiteral("where(chtanim.ID<>1)"));
    // Type 1 and any unknown number land in the default, which still limits the list to the four
    // named kinds and the cards without a kind; a card of another kind is not listed.
    switch (s.tipSuzgeci) {
    case 2: q << u8("and (chtanim.CHMUSTERITIP='Alıcı')"); break;
    case 3: q << u8("and (chtanim.CHMUSTERITIP='Satıcı')"); break;
    case 4: q << u8("and (chtanim.CHMUSTERITIP='Alıcı+Satıcı')"); break;
    default:
        q << u8("and ((chtanim.CHMUSTERITIP='Alıcı') or (chtanim.CHMUSTERITIP='Satıcı') or "
                "(chtanim.CHMUSTERITIP='Alıcı+Satıcı') or (chtanim.CHMUSTERITIP='Genel Cari') or "
                "(chtanim.CHMUSTERITIP IS NULL))");
    }
    // A card's special code matches the filter whatever the case of its letters, by the Turkish
    // rules, as a special-code rename finds it: "çay ocağı" is the code "ÇAY OCAĞI".
    for (int n = 1; n <= 5; ++n)
        if (s.ozelKodSuzgeci[n - 1])
            q << QStringLiteral("and (")
                     + db::Dialect::forEngine(motor).equalsIgnoreCaseTr(QStringLiteral("chtanim.OZELKOD%1").arg(n),
                                                                        QStringLiteral("?"))
                     + u')';
    // Repeats the card columns of the SELECT, as each column outside an aggregate has to be
    // grouped. FIYATKRITERI is there for the optional price column; SM and the two limits, which
    // the HAVING reads, come with the last entry.
    q << QStringLiteral("GROUP BY") << kKartAlanlari.mid(0, 3) << kKartAlanlari.at(3) + QStringLiteral(",chtanim.FIYATKRITERI");
    // The balance conditions test sums, which exist only after the grouping, so they go in a
    // HAVING and not in the WHERE.
    bool ilk = true;
    // The amount is written into the text as a number and not bound, so it has no entry in
    // degerler.
    if (s.borcBakiyeSuzgeci)
        kosulEkle(q, ilk, kBorcBakiyesi + u'>' + core::Tdata2::sayiMetniVer(s.borcBakiye));
    if (s.alacakBakiyeSuzgeci)
        kosulEkle(q, ilk, kAlacakBakiyesi + u'>' + core::Tdata2::sayiMetniVer(s.alacakBakiye));
    // The limit is a column of the card, compared per row. A card whose limit is NULL is not
    // listed, because a comparison with NULL is not true. The same goes for the risk limit.
    if (s.krediLimitSuzgeci)
        kosulEkle(q, ilk, kBorcBakiyesi + QStringLiteral(">chtanim.KREDILIMIT"));
    if (s.riskLimitSuzgeci)
        kosulEkle(q, ilk, kBorcBakiyesi + QStringLiteral(">chtanim.RISKLIMIT"));
    // This also drops the cards without a counted movement: their sums are taken over COALESCE
    // zeros here, so the balance is 0 and not NULL.
    if (!s.sifirBakiyeGoster)
        kosulEkle(q, ilk, kBorcBakiyesi + QStringLiteral("<>0"));
    // value returns the first order for a number outside the list, so 0 or 13 sorts by code
    // ascending instead of failing.
    q << siralamalar().value(s.siralama - 1, siralamalar().first()).orderBy;
    return q;
}

QVariantList AccountReportQuery::degerler() const
{
    const AccountReportOptions& s = secenekler;
    QVariantList d;
    // For a last date of 31 March the value is 1 April 00:00, to go with the "TARIH<?" of
    // hesapToplamlari.
    if (s.tarihSuzgeci)
        d << QDateTime(s.sonTarih.addDays(1), QTime(0, 0));
    // A null text is replaced by an empty one, since a value bound as NULL would equal no code.
    for (int n = 0; n < 5; ++n)
        if (s.ozelKodSuzgeci[n])
            d << (s.ozelKod[n].isNull() ? QStringLiteral("") : s.ozelKod[n]);
    return d;
}

// The caption and text pairs that describe the list. Special codes, balance filters and merging
// appear only when on, the order in every case; the date, type, limit and zero balance options put
// no row here.
QList<BilgiSatiri> AccountReportQuery::bilgiSatirlari() const
{
    const AccountReportOptions& s = secenekler;
    QList<BilgiSatiri> b;
    for (int n = 1; n <= 5; ++n)
        if (s.ozelKodSuzgeci[n - 1])
            b << BilgiSatiri{ozelKodBasligi(n), s.ozelKod[n - 1]};
    if (s.borcBakiyeSuzgeci)
        b << BilgiSatiri{u8("Borç Bakiye Süzgeci"), u8("Borç Bakiyesi en az ") + raporTutari(s.borcBakiye) + u8(" olan hesaplar")};
    if (s.alacakBakiyeSuzgeci)
        b << BilgiSatiri{u8("Alacak Bakiye Süzgeci"), u8("Alacak Bakiyesi en az ") + raporTutari(s.alacakBakiye) + u8(" olan hesaplar")};
    if (s.altHesaplariBirlestir)
        b << BilgiSatiri{u8("Alt hesapları Birleştir"), u8("Alt hesap bakiyeleri ana hesaplarda görünüyor")};
    // Uses the same fallback as satirlar, so the text names the order that the query really has.
    b << BilgiSatiri{u8("Sıralama"), u8(siralamalar().value(s.siralama - 1, siralamalar().first()).bilgi)};
    return b;
}

// Derives the check marks from the options alone, so it has to be called again after a change to
// them. bakiyeSuzgeci and karaListe are on when either of their two filters is, and tipSuzgeci
// when the type is other than 1.
MenuIsaretleri AccountReportQuery::menuIsaretleri() const
{
    const AccountReportOptions& s = secenekler;
    MenuIsaretleri m;
    m.borcBakiyesi = s.borcBakiyeSuzgeci;
    m.borcBakiyesiBasligi = s.borcBakiyeSuzgeci ? u8("Borç bakiyesi (en az ") + genelSayiMetni(s.borcBakiye) + u8(" olan hesaplar)")
                                                : u8("Borç bakiyesi");
    m.alacakBakiyesi = s.alacakBakiyeSuzgeci;
    m.alacakBakiyesiBasligi = s.alacakBakiyeSuzgeci
        ? u8("Alacak bakiyesi (en az ") + genelSayiMetni(s.alacakBakiye) + u8(" olan hesaplar)")
        : u8("Alacak bakiyesi");
    m.bakiyeSuzgeci = s.borcBakiyeSuzgeci || s.alacakBakiyeSuzgeci;
    m.krediLimiti = s.krediLimitSuzgeci;
    m.riskLimiti = s.riskLimitSuzgeci;
    m.karaListe = s.krediLimitSuzgeci || s.riskLimitSuzgeci;
    m.tip = s.tipSuzgeci;
    m.tipSuzgeci = s.tipSuzgeci != 1;
    m.altHesaplar = s.altHesaplariBirlestir;
    m.sifirBakiye = s.sifirBakiyeGoster;
    m.siralama = s.siralama;
    return m;
}

// The sums of every listed row, as numbers: no row is left out for the length of its text.
RaporToplamlari AccountReportQuery::toplamlar(const db::Dataset& sonuc)
{
    // A result without one of these columns gives a negative index, and that side then counts as 0
    // in every row.
    const int borcAlani = sonuc.fieldIndex(QStringLiteral("SUMBORC"));
    const int alacakAlani = sonuc.fieldIndex(QStringLiteral("SUMALACAK"));
    RaporToplamlari t;
    for (int r = 0; r < sonuc.recordCount(); ++r) {
        t.borc += borcAlani < 0 ? 0 : db::Dataset::toNumber(sonuc.valueAt(r, borcAlani));
        t.alacak += alacakAlani < 0 ? 0 : db::Dataset::toNumber(sonuc.valueAt(r, alacakAlani));
    }
    // Adding doubles leaves small remainders: 0.1 three times gives 0.30000000000000004. Rounding
    // before the comparison lets it equal a 0.3 on the other side, so that no false balance
    // appears.
    t.borc = dortHane(t.borc);
    t.alacak = dortHane(t.alacak);
    // Only the larger side gets a balance: 500 against 800 sets alacakBakiye to 300 and leaves
    // borcBakiye at its initial value. Equal sides take the second branch with 0. The difference
    // is rounded again, as the subtraction can bring a new remainder.
    if (t.borc > t.alacak)
        t.borcBakiye = dortHane(t.borc - t.alacak);
    else
        t.alacakBakiye = dortHane(t.alacak - t.borc);
    return t;
}

} // namespace accounts
