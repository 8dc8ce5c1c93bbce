// Cheque, note, portfolio, bank and income/expense pickers. The masks only choose which fixed
// lines are written; IDs enter as decimal integers.
#include "u_sec_cek.h"

#include "sec_parcalari.h"
#include "sec_tanim.h"

#include "db/dialect.h"

#include <iterator>

namespace core {
namespace {

// Builds and runs the pickers for cheques, notes, portfolios, banks and income/expense cards.
// Cheques and notes share kartTanimi: a KartTuru supplies what differs between them, and the state
// mask decides which rows are listed. The other three have a definition function of their own. As
// the SQL is put together line by line, each definition opens its where clause or bracket before
// any optional "and" or "or" line is added. s turns UTF-8 literals with Turkish letters into
// QString.
QString s(const char* t) { return QString::fromUtf8(t); }

// The state codes by their position in the state mask.
const char* const kMaskeKodlari[] = {"M0", "M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8", "F0", "F1", "F2", "F3", "F4"};

// The states that show a text, with the cheque's and the note's. A note in M1 has two: whole, and
// partly paid (KALAN below TUTAR).
struct DurumMetni {
    const char* kod;
    const char* cek;
    const char* senet;
};
// M0, M4 and the F codes have no entry. A mask can still select them, but the CASE built from this
// table has no ELSE, so their state column comes back null.
const DurumMetni kDurumMetinleri[] = {
    {"M1", "Portföydeki Müşteri Çeki", "Portföydeki Müşteri Senedi"},
    {"M2", "Tahsildeki Müşteri Çeki", "Tahsildeki Müşteri Senedi"},
    {"M3", "Ciro Edilmiş Müşteri Çeki", "Ciro Edilmiş Müşteri Senedi"},
    {"M5", "Elden Ödenmiş Müşteri Çeki", "Elden Ödenmiş Müşteri Senedi"},
    {"M6", "Cirodan İade Müşteri Çeki", "Cirodan İade Müşteri Senedi"},
    {"M7", "Tahsilden İade Müşteri Çeki", "Tahsilden İade Müşteri Senedi"},
    {"M8", "Müşteriye İade Müşteri Çeki", "Müşteriye İade Müşteri Senedi"}};
const char* const kKismenOdenmisSenet = "Portföydeki Kısmen Ödenmiş Müşteri Senedi";

// What tells the cheque list from the note list.
struct KartTuru {
    // Decides the form of the state lines, and whether the list shows the bank column (cheques) or
    // the remaining amount (notes).
    bool senet;
    QString baslik, arama;
    QString alias;
    // Must end with a comma, because kartTanimi writes the portfolio name and the CASE column
    // right after it.
    QString secimSatiri;     // the select list's first line
    // Has to contain the where line, since kartTanimi goes on with "and" conditions. The portfolio
    // table is named here but joined only later, by the PORTFOYID line.
    QStringList kaynak;      // from ... up to the account line
    QString noKolonu;        // the number's column line
};

KartTuru cekTuru()
{
    // Only cheques read bankatanim; its join to BANKAID opens the where clause, and the account
    // join follows.
    return {false, s("Çek Kartı Seç"), QStringLiteral("0111011000"), QStringLiteral("cek"),
            QStringLiteral("SELECT cek.ID,cek.CEKNO,cek.TARIH,cek.VADETARIH,ch.CHKOD,ch.CHUNVAN,cek.TUTAR,b.BANKAISIM,cek.KAYITNO,"),
            {QStringLiteral("from cektanim cek,chtanim ch,bankatanim b,portfoytanim p"), QStringLiteral("where (b.ID=cek.BANKAID)"),
             QStringLiteral("and (cek.CHID=ch.ID)")},
            s("CEKNO,65,Çek No,Normal,Normal")};
}

KartTuru senetTuru(bool coklu)
{
    // The multiple choice writes the same statement on the alias sen.
    const QString a = coklu ? QStringLiteral("sen") : QStringLiteral("senet");
    // The alias in a, the select line and the source lines must change together, because the
    // state, mask and ordering lines are all built from k.alias.
    return {true, s("Senet Kartı Seç"), QStringLiteral("0111110000"), a,
            coklu ? QStringLiteral("SELECT sen.ID,sen.SENETNO,sen.TARIH,sen.VADETARIH,ch.CHKOD,ch.CHUNVAN,sen.TUTAR,sen.KALAN,sen.KAYITNO,")
                  : QStringLiteral("SELECT senet.ID,senet.SENETNO,senet.TARIH,senet.VADETARIH,ch.CHKOD,ch.CHUNVAN,senet.TUTAR,senet.KAYITNO,senet.KALAN,"),
            {QStringLiteral("from senettanim %1,chtanim ch,portfoytanim p").arg(a), QStringLiteral("where (%1.CHID=ch.ID)").arg(a)},
            QStringLiteral("SENETNO,65,Senet No,Normal,Normal")};
}

// The CASE lines of the state texts.
QStringList durumSatirlari(const KartTuru& k)
{
    QStringList out;
    const QString durum = k.alias + QStringLiteral(".DURUM=");
    for (const DurumMetni& d : kDurumMetinleri) {
        const QString kod = db::quote(QLatin1String(d.kod));
        if (!k.senet) {
            out << QStringLiteral("when ") + durum + kod + QStringLiteral(" then ") + db::quote(s(d.cek));
        } else if (QLatin1String(d.kod) == QLatin1String("M1")) {
            // %1 is the alias and %2 the comparison, so one pattern gives both M1 lines:
            // "senet.KALAN=senet.TUTAR" for a whole note and "senet.KALAN<senet.TUTAR" for a
            // partly paid one.
            const QString kosul = QStringLiteral("when (") + durum + kod + QStringLiteral(") and (%1.KALAN%2%1.TUTAR) then ");
            out << kosul.arg(k.alias, QStringLiteral("=")) + db::quote(s(d.senet))
                << kosul.arg(k.alias, QStringLiteral("<")) + db::quote(s(kKismenOdenmisSenet));
        } else {
            out << QStringLiteral("when (") + durum + kod + QStringLiteral(") then ") + db::quote(s(d.senet));
        }
    }
    return out;
}

// Whether position i (from 0) of a mask holds "1"; a short mask leaves the rest out.
bool isaretli(const QString& maske, qsizetype i) { return i < maske.size() && maske.at(i) == u'1'; }

// "or (<alias>.DURUM='<code>')" for each position of the mask that holds "1".
QStringList maskeSatirlari(const QString& alias, const QString& maske)
{
    QStringList out;
    // The mask "0110" gives the lines for M1 and M2. Characters after the fourteenth are never
    // looked at, as the loop runs over the code table.
    for (qsizetype i = 0; i < qsizetype(std::size(kMaskeKodlari)); ++i)
        if (isaretli(maske, i))
            out << QStringLiteral("or (%1.DURUM=").arg(alias) + db::quote(QLatin1String(kMaskeKodlari[i])) + u')';
    return out;
}

SecTanim kartTanimi(const KartTuru& k, const QString& maske, qint64 cariId, qint64 portfoyId, bool coklu)
{
    SecTanim t;
    // The multiple choice always starts with nothing preselected, unlike the account lists, which
    // take a preselection from the caller.
    t.listeAyarlari({k.baslik, k.arama, QStringLiteral("KAYITNO"), 450, QStringLiteral("Kart Kodu / Kart İsmi"),
                     coklu ? cokluOnSecim(QString()) : QString()});
    t.sql({k.secimSatiri, QStringLiteral("p.PORTFOYISIM,"), QStringLiteral("CASE")})
        .sql(durumSatirlari(k))
        .sql(QStringLiteral("END AS DURUM"))
        .sql(k.kaynak);
    // An ID of 0 or below means no restriction, here and for the portfolio.
    if (cariId > 0)
        t.sql(QStringLiteral("and (ch.ID=%1)").arg(cariId));
    if (portfoyId > 0)
        t.sql(QStringLiteral("and (p.ID=%1)").arg(portfoyId));
    // "(ID=0)" opens the bracket so that each mask line can start with "or". With no position
    // marked the bracket stays valid SQL and matches only a row with ID 0, so an empty mask does
    // not mean all states.
    t.sql({QStringLiteral("and (%1.PORTFOYID=p.ID)").arg(k.alias), QStringLiteral("and ("), QStringLiteral("(%1.ID=0)").arg(k.alias)})
        .sql(maskeSatirlari(k.alias, maske))
        .sql({QStringLiteral(")"), QStringLiteral("ORDER BY %1.VADETARIH").arg(k.alias)});
    t.kolon({QStringLiteral("TARIH,60,Tarih,Kalin,Normal"), k.noKolonu, QStringLiteral("KAYITNO,40,K.No,Normal,Normal"),
             QStringLiteral("VADETARIH,60,Vade Tar.,Kalin,Acik Sari")});
    // BANKAISIM is selected only by the cheque statement, as KALAN is only by the note statements;
    // a column line needs its field in the matching select list.
    if (!k.senet)
        t.kolon(QStringLiteral("BANKAISIM,80,Banka,Normal,Normal"));
    t.kolon({QStringLiteral("CHKOD,70,Cari Kod,Normal,Normal"), s("CHUNVAN,170,Cari Ünvan,Normal,Normal"),
             s("PORTFOYISIM,100,Portföy,Normal,Normal"), QStringLiteral("TUTAR,80,Tutar,Kalin,Normal,$2")});
    if (k.senet)
        t.kolon(QStringLiteral("KALAN,80,Kalan Tutar,Kalin,Normal,$2"));
    t.kolon(QStringLiteral("DURUM,160,Durum,Normal,Normal"));
    return t;
}

// The kind line of the income/expense cards; empty for a kind outside 0 to 2.
QString gelirGiderTipSatiri(int kartTipi)
{
    // Kinds 1 and 2 also let through TIP 0, the cards whose kind is not specified. Each line opens
    // the WHERE clause that the later "and" conditions need.
    switch (kartTipi) {
    case 0: return QStringLiteral("WHERE ID>0");
    case 1: return QStringLiteral("WHERE ((TIP=0) or (TIP=1))");
    case 2: return QStringLiteral("WHERE ((TIP=0) or (TIP=2))");
    default: return {};
    }
}

} // namespace

SecTanim cekTanimi(const QString& durumMaskesi, qint64 cariId, qint64 portfoyId, bool coklu)
{
    return kartTanimi(cekTuru(), durumMaskesi, cariId, portfoyId, coklu);
}

SecTanim senetTanimi(const QString& durumMaskesi, qint64 cariId, qint64 portfoyId, bool coklu)
{
    // coklu is passed twice: to senetTuru for the alias and select line, and to kartTanimi for the
    // multiple-choice setting.
    return kartTanimi(senetTuru(coklu), durumMaskesi, cariId, portfoyId, coklu);
}

SecTanim portfoyTanimi(const QString& tipMaskesi, bool pasiflerDahil)
{
    SecTanim t;
    t.listeAyarlari({s("Portföy Kartı Seç"), QStringLiteral("1110"), QStringLiteral("PORTFOYKOD"), 450,
                     s("Kart Kodu / İsmi / Açıklaması")});
    // COALESCE makes a missing BANKAHESAPID count as 0, so such a portfolio is shown as a cash
    // portfolio and not left without a type.
    t.sql({QStringLiteral("SELECT p.ID,p.PORTFOYKOD,p.PORTFOYISIM,p.PORTFOYACIKLAMA,"), QStringLiteral("CASE"),
           QStringLiteral("when COALESCE(p.BANKAHESAPID,0)<>0 then ") + db::quote(s("Banka Portföyü")),
           QStringLiteral("when COALESCE(p.BANKAHESAPID,0)=0 then ") + db::quote(s("Kasa Portföyü")),
           QStringLiteral("END as TIP"), QStringLiteral("from portfoytanim p"), QStringLiteral("where ((p.ID=0)")});
    // Position 0 of the mask stands for cash portfolios and position 1 for bank portfolios: "10"
    // lists cash only, "11" both. The "(p.ID=0)" already written keeps the bracket valid when
    // neither is marked.
    if (isaretli(tipMaskesi, 0))
        t.sql(QStringLiteral("or (COALESCE(p.BANKAHESAPID,0)=0)"));
    if (isaretli(tipMaskesi, 1))
        t.sql(QStringLiteral("or (COALESCE(p.BANKAHESAPID,0)<>0)"));
    t.sql(QStringLiteral(")"));
    // A null AKTIF counts as active, so a card that never had the flag set stays in the list.
    if (!pasiflerDahil)
        t.sql(QStringLiteral("and (COALESCE(p.AKTIF,1)=1)"));
    smKosuluEkle(t, QStringLiteral("p"));
    t.sql(QStringLiteral("ORDER BY p.PORTFOYKOD"));
    t.kolon({QStringLiteral("PORTFOYKOD,80,Kodu,Kalin,Acik Turuncu"), s("PORTFOYISIM,150,Portföy İsmi,Normal,Normal"),
             s("PORTFOYACIKLAMA,250,Portföy Açıklaması,Normal,Normal"), s("TIP,100,Portföy Tipi,Normal,Normal")});
    return t;
}

SecTanim bankaTanimi()
{
    SecTanim t;
    t.listeAyarlari({s("Banka Seç"), QStringLiteral("11"), QStringLiteral("BANKAISIM"), 400, s("Banka Kodu / İsmi")});
    // The bank list has no conditions at all: neither passive cards nor the responsibility centre
    // restrict it.
    t.sql({QStringLiteral("SELECT b.ID,b.BANKAKOD,b.BANKAISIM"), QStringLiteral("from bankatanim b"),
           QStringLiteral("ORDER BY b.BANKAKOD")});
    t.kolon(QStringLiteral("BANKAKOD,80,Kodu,Kalin,Acik Turuncu")).kolon(s("BANKAISIM,150,Banka İsmi,Normal,Normal"));
    return t;
}

SecTanim gelirGiderTanimi(int kartTipi, bool pasiflerDahil)
{
    SecTanim t;
    t.listeAyarlari({QStringLiteral("Gelir/Gider Kartı Seç"), QStringLiteral("110"), QStringLiteral("KARTKODU"), 600,
                     s("Kart Kodu / Kart İsmi")});
    // TIP is selected as the raw number and again as the text TIPA; only the text gets a column in
    // the list.
    t.sql({QStringLiteral("SELECT ID,KARTISMI,KARTKODU,KDVORAN,MUHASEBEKODU,KDVMUHASEBEKODU,OZELKOD,TIP,"), QStringLiteral("CASE"),
           QStringLiteral("WHEN TIP=0 THEN ") + db::quote(s("Belirtilmemiş")), QStringLiteral("WHEN TIP=1 THEN ") + db::quote(s("Gelir")),
           QStringLiteral("WHEN TIP=2 THEN ") + db::quote(s("Gider")), QStringLiteral("END as TIPA from gelirgidertanim"),
           gelirGiderTipSatiri(kartTipi)});
    if (!pasiflerDahil)
        t.sql(QStringLiteral("and (COALESCE(AKTIF,1)=1)"));
    // This statement gives its table no alias, so the centre condition is asked for with an empty
    // one.
    smKosuluEkle(t, QString());
    t.sql(QStringLiteral("ORDER BY KARTKODU"));
    t.kolon({QStringLiteral("KARTKODU,80,Kart Kodu,Kalin,Acik Mor"), s("KARTISMI,300,Kart İsmi,Normal,Normal"),
             QStringLiteral("TIPA,80,Kart Tipi,Normal,Normal")});
    return t;
}

} // namespace core

using namespace core;

qint64 sec_cek(const QString& durumMaskesi, const QString& ilkMetin, bool otomatik, qint64 cariId, qint64 portfoyId)
{
    return secimId(secimCalistir(cekTanimi(durumMaskesi, cariId, portfoyId, false), ilkMetin, otomatik));
}

QString sec_cekcoklu(const QString& durumMaskesi, qint64 cariId, qint64 portfoyId)
{
    // The multiple choice takes no first text and never runs automatically; a cancelled run gives
    // an empty text.
    return secimCalistir(cekTanimi(durumMaskesi, cariId, portfoyId, true), QString(), false).value_or(QString());
}

qint64 sec_senet(const QString& durumMaskesi, const QString& ilkMetin, bool otomatik, qint64 cariId, qint64 portfoyId)
{
    return secimId(secimCalistir(senetTanimi(durumMaskesi, cariId, portfoyId, false), ilkMetin, otomatik));
}

QString sec_senetcoklu(const QString& durumMaskesi, qint64 cariId, qint64 portfoyId)
{
    return secimCalistir(senetTanimi(durumMaskesi, cariId, portfoyId, true), QString(), false).value_or(QString());
}

qint64 sec_portfoy(const QString& tipMaskesi, const QString& ilkMetin, bool otomatik, bool pasiflerDahil,
                   qint64 ilkAnahtar)
{
    return secimId(secimCalistir(portfoyTanimi(tipMaskesi, pasiflerDahil), ilkMetin, otomatik, ilkAnahtar));
}

qint64 sec_banka(const QString& ilkMetin, bool otomatik, qint64 ilkAnahtar)
{
    return secimId(secimCalistir(bankaTanimi(), ilkMetin, otomatik, ilkAnahtar));
}

qint64 sec_gelirgider(int kartTipi, const QString& ilkMetin, bool otomatik, bool pasiflerDahil, qint64 ilkAnahtar)
{
    // Checked before the definition is built: for another kind gelirGiderTipSatiri returns an
    // empty line, and the "and" conditions would then follow a statement without WHERE.
    if (kartTipi < 0 || kartTipi > 2)
        return 0; // the callers pass only the three kinds
    return secimId(secimCalistir(gelirGiderTanimi(kartTipi, pasiflerDahil), ilkMetin, otomatik, ilkAnahtar));
}
