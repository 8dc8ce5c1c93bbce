// Document, order, deposit-slip and cash-day pickers, and the document-content list. Values of
// the caller enter the statements as decimal integers, quoted texts or numbers read as numbers.
#include "u_sec_evrak.h"

#include "client_context.h"
#include "data.h"
#include "sec_parcalari.h"
#include "sec_tanim.h"
#include "u_genel_metin.h"

#include "db/dataset.h"
#include "db/dialect.h"
#include "numbers.h"

#include <algorithm>
#include <iterator>

namespace core {
namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

const QString kFaturaBasligi = s("BASLIK=Fatura / İrsaliye Seç");

// The settings of the document and order lists, which name no search field.
void belgeAyarlari(SecTanim& t, const QString& baslik, const char* arama, const char* aciklama)
{
    t.ayar({baslik, QStringLiteral("ARAMA=") + QLatin1String(arama), QStringLiteral("SONUC=ID"),
            QStringLiteral("FORMENI=650"), QStringLiteral("GRIDFONT=8"), QStringLiteral("METINACIKLAMA=") + s(aciklama)});
}

const QStringList kBelgeBasKolonlari = {QStringLiteral("TARIH,60,Tarih,Kalin,Acik Yesil"),
                                        QStringLiteral("FATURANO,60,Fatura No,Normal,Normal"),
                                        s("IRSALIYENO,60,İrs. No,Normal,Normal")};

// A deposit slip's kind: its code and the text of the slip kind.
struct BordroTipi {
    const char* kod;
    const char* metin;
};
const BordroTipi kBordroTipleri[] = {{"M2", "Tahsile Çıkan Çek Bordrosu"},
                                     {"M3", "Cirolanan Çek Bordrosu"},
                                     {"Z2", "Tahsile Çıkan Senet Bordrosu"},
                                     {"Z3", "Cirolanan Senet Bordrosu"}};

QString tipEsit(const char* kod) { return QStringLiteral("(c.TIP='%1')").arg(QLatin1String(kod)); }

QString bordroKosulu(int bordroTipi)
{
    if (bordroTipi >= 1 && bordroTipi <= 4)
        return QStringLiteral("where ") + tipEsit(kBordroTipleri[bordroTipi - 1].kod);
    QStringList hepsi;
    for (const BordroTipi& b : kBordroTipleri)
        hepsi << tipEsit(b.kod);
    return QStringLiteral("where (") + hepsi.join(QStringLiteral(" or ")) + u')';
}

// A cash day's groups by the first letter of the movement's kind, with their column captions.
struct KasaGrubu {
    char harf;
    const char* baslik;
};
const KasaGrubu kKasaGruplari[] = {{'N', "Nakit"}, {'B', "Banka"},  {'K', "Fir.Çek"}, {'M', "Müş.Çek"}, {'G', "Gel/Gid."},
                                   {'C', "Cari"},  {'F', "Fatura"}, {'P', "Pos"},     {'T', "Kredi K."}};

// The 17 fields of a document-content line in their order, with their column lines; `sayi` marks
// the numbers written with the user's decimal separator.
struct IcerikAlani {
    const char* ad;
    bool sayi;
    const char* kolon;
};
const IcerikAlani kIcerikAlanlari[] = {
    {"KOD", false, "KOD,60,Stok Kod,Kalin,Normal"},
    {"ISIM", false, "ISIM,125,Stok İsim,Normal,Normal"},
    {"BIRIM", false, "BIRIM,30,Brm.,Normal,Normal"},
    {"KI1", true, "KI1,20,Ki1,Normal,Normal"},
    {"KI2", true, "KI2,20,Ki2,Normal,Normal"},
    {"KI3", true, "KI3,20,Ki3,Normal,Normal"},
    {"MIKTAR", true, "MIKTAR,60,Miktar,Normal,Normal"},
    {"FIYAT", true, "FIYAT,60,Fiyat,Normal,Normal"},
    {"TUTAR", true, "TUTAR,60,Tutar,Normal,Normal"},
    {"DEPOKOD", false, "DEPOKOD,40,D.Kod,Normal,Normal"},
    {"DEPOISIM", false, "DEPOISIM,100,Depo İsmi,Normal,Normal"},
    {"EKTANIMSERINO", false, "EKTANIMSERINO,60,SeriNo,Normal,Normal"},
    {"EKTANIMSONKULLANMA", false, "EKTANIMSONKULLANMA,60,SeriNo,Normal,Normal"},
    {"EKTANIMEKACIKLAMA", false, "EKTANIMEKACIKLAMA,60,Ek.Aç.,Normal,Normal"},
    {"EKTANIMRENK", false, "EKTANIMRENK,60,Renk,Normal,Normal"},
    {"EKTANIMBEDEN", false, "EKTANIMBEDEN,60,Beden,Normal,Normal"},
    {"EKTANIMDESEN", false, "EKTANIMDESEN,60,Desen,Normal,Normal"}};

// A number field as an SQL numeric literal: read with either decimal separator, 0 when it is none.
QString sayiLiterali(const QString& alan)
{
    double deger = 0;
    if (!dbu::parseNumber(alan, &deger))
        deger = 0;
    return QString::number(deger, 'g', 15).replace(u',', u'.');
}

// The select of content line i, one line per field.
QStringList icerikSatiri(qsizetype i, const QString& satir)
{
    QStringList out{QStringLiteral("SELECT %1 as SIRA,").arg(i)};
    const int son = int(std::size(kIcerikAlanlari));
    for (int n = 1; n <= son; ++n) {
        const IcerikAlani& a = kIcerikAlanlari[n - 1];
        const QString alan = metin_parca(satir, n, QStringLiteral("|"));
        out << (a.sayi ? sayiLiterali(alan) : db::quote(alan)) + QStringLiteral(" as ") + QLatin1String(a.ad)
                   + (n < son ? QStringLiteral(",") : QString());
    }
    return out;
}

} // namespace

SecTanim faturaTanimi()
{
    SecTanim t;
    belgeAyarlari(t, kFaturaBasligi, "11111000", "Tarih/Fatura No/İrs.No/Cari Kod/Cari Ünvan");
    t.sql({QStringLiteral("SELECT f.ID,f.TARIH,f.FATURANO,f.IRSALIYENO,f.ISLEMTIPIA,ch.CHKOD,ch.CHUNVAN,"),
           QStringLiteral("f.ACIKLAMA,f.FATURATOPLAM from fatura f,chtanim ch"), QStringLiteral("where f.CHID=ch.ID"),
           QStringLiteral("and f.DURUM=1")});
    smKosuluEkle(t, QStringLiteral("ch"));
    t.sql(QStringLiteral("ORDER BY f.TARIH DESC,f.ID DESC"));
    t.kolon(kBelgeBasKolonlari)
        .kolon({QStringLiteral("CHKOD,80,Cari Kod,Normal,Normal"), s("CHUNVAN,200,Cari Ünvan,Normal,Normal"),
                s("ACIKLAMA,200,Açıklama,Normal,Normal"), QStringLiteral("ISLEMTIPIA,100,Fatura Tipi,Normal,Normal"),
                QStringLiteral("FATURATOPLAM,70,Toplam,Kalin,Acik Kirmizi,$2")});
    return t;
}

SecTanim faturaCariTanimi(qint64 anaCariId)
{
    SecTanim t;
    belgeAyarlari(t, kFaturaBasligi, "111100000", "Tarih/Fatura No/İrs.No/Özel Kod");
    t.sql({QStringLiteral("SELECT f.ID,f.TARIH,f.FATURANO,f.IRSALIYENO,f.ISLEMTIPIA,"),
           QStringLiteral("f.OZELKOD,f.ACIKLAMA,f.MATRAHTOPLAM,f.KDVTOPLAM,f.FATURATOPLAM from fatura f,chtanim ch"),
           QStringLiteral("where f.CHID=ch.ID"), QStringLiteral("and ch.ANACHID=%1").arg(anaCariId),
           QStringLiteral("and f.DURUM=1")});
    smKosuluEkle(t, QStringLiteral("ch"));
    t.sql(QStringLiteral("ORDER BY TARIH"));
    t.kolon(kBelgeBasKolonlari)
        .kolon({s("OZELKOD,100,Özel Kod,Normal,Normal"), s("ACIKLAMA,200,Açıklama,Normal,Normal"),
                QStringLiteral("ISLEMTIPIA,100,Fatura Tipi,Normal,Normal"), QStringLiteral("MATRAHTOPLAM,70,Matrah,Kalin,Normal,$2"),
                QStringLiteral("KDVTOPLAM,70,KDV,Kalin,Normal,$2"), QStringLiteral("FATURATOPLAM,70,Toplam,Kalin,Acik Kirmizi,$2")});
    return t;
}

SecTanim siparisTanimi()
{
    SecTanim t;
    belgeAyarlari(t, s("BASLIK=Sipariş Fişi Seç"), "111100110", "Tarih/Sipariş No/Cari Kod/Cari Ünvan");
    t.sql({QStringLiteral("SELECT sip.ID,sip.TARIH,sip.TESLIMTARIH,sip.TERMINTARIH,"),
           QStringLiteral("sip.SIPARISNO,sip.ISLEMTIPIA,ch.CHKOD,ch.CHUNVAN,"), QStringLiteral("sip.ACIKLAMA,sip.SIPARISTOPLAM,"),
           QStringLiteral("CASE"), QStringLiteral("WHEN COALESCE(sip.ONAY,0)=0 then 'Beklemede'"),
           s("WHEN COALESCE(sip.ONAY,0)=1 then 'Onaylanmadı'"), s("WHEN COALESCE(sip.ONAY,0)=2 then 'Onaylandı'"),
           QStringLiteral("WHEN COALESCE(sip.ONAY,0)=3 then 'Teslim Edildi'"),
           QStringLiteral("END as ONAYDURUM from siparis sip,chtanim ch"), QStringLiteral("where sip.CHID=ch.ID"),
           QStringLiteral("ORDER BY sip.TARIH DESC,sip.ID DESC")});
    t.kolon({QStringLiteral("TARIH,60,Tarih,Kalin,Acik Yesil"), QStringLiteral("SIPARISNO,60,Fatura No,Normal,Normal"),
             QStringLiteral("CHKOD,80,Cari Kod,Normal,Normal"), s("CHUNVAN,200,Cari Ünvan,Normal,Normal"),
             s("ACIKLAMA,200,Açıklama,Normal,Normal"), s("ISLEMTIPIA,100,Sipariş Tipi,Normal,Normal"),
             QStringLiteral("TESLIMTARIH,60,Teslim Tr.,Kalin,Acik Yesil"), QStringLiteral("TERMINTARIH,60,Termin Tr.,Kalin,Acik Yesil"),
             QStringLiteral("SIPARISTOPLAM,70,Toplam,Kalin,Acik Kirmizi,$2"), QStringLiteral("ONAYDURUM,80,Durum,Normal,Normal")});
    return t;
}

SecTanim cekBordrosuTanimi(int bordroTipi)
{
    SecTanim t;
    t.ayar({s("BASLIK=Çek Bordrosu"), QStringLiteral("ARAMA=11"), QStringLiteral("SONUC=FISNO"), QStringLiteral("SONUCSTR=FISNO"),
            QStringLiteral("FORMENI=500"), QStringLiteral("GRIDFONT=8"), s("SERBESTSECIM=Hayır"),
            QStringLiteral("METINACIKLAMA=Kod")});
    t.sql({QStringLiteral("select d.FISNO as FISNO,"), QStringLiteral("CASE")});
    for (const BordroTipi& b : kBordroTipleri)
        t.sql(QStringLiteral("WHEN d.TIP='%1' then ").arg(QLatin1String(b.kod)) + db::quote(s(b.metin)));
    // One pass over the slips' main legs: each leg counts the cheque card it points to, or for a
    // note slip the note card, which its movements name through SENETID. A note leg carries the
    // part of the note the slip moved (its unpaid part), so a note slip sums its legs' amounts.
    const QString senetMi = QStringLiteral("CASE WHEN (c.TIP='Z2') or (c.TIP='Z3') THEN ");
    t.sql({QStringLiteral("END as BORDROTIP,"), QStringLiteral("MIN(d.ID) as IDNO,"), QStringLiteral("MIN(d.TARIH) as TARIH,"),
           QStringLiteral("COUNT(d.KARTID) as CEKSAYISI,"), QStringLiteral("SUM(d.TUTAR) as TUTAR"),
           QStringLiteral("from (select c.FISNO,c.TIP,c.ID,c.TARIH,"),
           senetMi + QStringLiteral("sen.ID ELSE cek.ID END as KARTID,"),
           // Summed as double precision: a small sum state keeps the grouping in memory on PostgreSQL.
           QStringLiteral("CAST(") + senetMi +
               QStringLiteral("COALESCE(c.BORC,0)+COALESCE(c.ALACAK,0) ELSE cek.TUTAR END AS double precision) as TUTAR"),
           QStringLiteral("from carihareket c"), QStringLiteral("LEFT OUTER JOIN cektanim cek on (cek.ID=c.CEKID)"),
           QStringLiteral("LEFT OUTER JOIN senettanim sen on (sen.ID=c.SENETID)"), bordroKosulu(bordroTipi),
           QStringLiteral("and (c.FISNO IS NOT NULL)"), QStringLiteral("and (c.SIRA=1)) d"), QStringLiteral("GROUP BY d.FISNO,d.TIP"),
           QStringLiteral("ORDER BY TARIH DESC,FISNO DESC")});
    t.kolon({QStringLiteral("TARIH,60,Tarih,Kalin,Sari"), s("FISNO,80,Fiş No,Normal,Normal"),
             QStringLiteral("BORDROTIP,200,Bordro Tipi,Normal,Normal"), s("CEKSAYISI,70,Çek Sayısı,Normal,Normal"),
             QStringLiteral("TUTAR,80,Tutar,Normal,Normal,$2")});
    return t;
}

SecTanim kasaTarihiTanimi(const db::Dialect& dialect)
{
    SecTanim t;
    t.ayar({QStringLiteral("BASLIK=Kasa Tarihi Seç"), QStringLiteral("ARAMA=1"), QStringLiteral("SONUC=TARIH"),
            QStringLiteral("FORMENI=400"), QStringLiteral("GRIDFONT=8"), QStringLiteral("ARAMAALAN=TARIH"),
            s("SERBESTSECIM=Hayır"), QStringLiteral("METINACIKLAMA=Tarih")});
    // The day's sums by group letter first, then one row per day with a column per letter, in
    // place of a correlated sum per group and day: the same values (credits minus debits of the
    // day's main legs, empty without any) in two grouped passes. The first pass groups by the
    // letter before the date: grouped by the date first, SQLite walks the movements along their
    // date index, looking each row up again, only to sort them all anyway. A day counts whole:
    // a terminal's invoice carries its time of day and would make a row of its own; the second
    // pass cuts the few grouped times to their day, which the first, over every movement, need not.
    const QString gun = dialect.dateOnly(QStringLiteral("d.TARIH"));
    t.sql(QStringLiteral("SELECT %1 as TARIH,").arg(gun));
    for (const KasaGrubu& g : kKasaGruplari)
        t.sql(QStringLiteral("sum(CASE WHEN d.HARF='%1' THEN d.TUTAR END) as %1,").arg(QLatin1Char(g.harf)));
    t.sql({QStringLiteral("sum(d.TUTAR) AS TOPLAM"),
           QStringLiteral("from (SELECT c.TARIH,SUBSTRING(c.TIP,1,1) as HARF,"),
           QStringLiteral("sum(CASE WHEN c.SIRA=1 THEN c.ALACAK-c.BORC END) as TUTAR"),
           QStringLiteral("from carihareket c GROUP BY SUBSTRING(c.TIP,1,1),c.TARIH) d"),
           QStringLiteral("GROUP BY %1").arg(gun), QStringLiteral("ORDER BY 1 DESC")});
    t.kolon(QStringLiteral("TARIH,65,Tarih,Kalin,Acik Sari"));
    for (const KasaGrubu& g : kKasaGruplari)
        t.kolon(QStringLiteral("%1,60,").arg(QLatin1Char(g.harf)) + s(g.baslik) + QStringLiteral(",Normal,Normal,$2"));
    t.kolon(QStringLiteral("TOPLAM,70,Toplam,Kalin,Acik Yesil,$2"));
    return t;
}

int evrakIcerigiYuksekligi(qsizetype satirSayisi)
{
    return int(std::clamp<qsizetype>(30 * satirSayisi + 40, 200, 800));
}

SecTanim evrakIcerigiTanimi(const QStringList& satirlar)
{
    SecTanim t;
    t.ayar({s("BASLIK=Evrak İçeriği"), QStringLiteral("ARAMA=11"), QStringLiteral("SONUC="), s("SECIMKUTUSU=Hayır"),
            QStringLiteral("FORMENI=%1").arg(evrakIcerigiYuksekligi(satirlar.size())), QStringLiteral("GRIDFONT=8"),
            QStringLiteral("METINACIKLAMA=")});
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        if (i > 0)
            t.sql(QStringLiteral("UNION"));
        t.sql(icerikSatiri(i, satirlar[i]));
    }
    t.sql(QStringLiteral("ORDER BY SIRA"));
    for (const IcerikAlani& a : kIcerikAlanlari)
        t.kolon(s(a.kolon));
    return t;
}

} // namespace core

using namespace core;

namespace {
qint64 kutuphaneSecimi(const SecTanim& t) { return secimId(secimCalistir(t, QString(), false)); }
} // namespace

qint64 sec_fatura() { return kutuphaneSecimi(faturaTanimi()); }
qint64 sec_faturacari(qint64 anaCariId) { return kutuphaneSecimi(faturaCariTanimi(anaCariId)); }
qint64 sec_siparis() { return kutuphaneSecimi(siparisTanimi()); }

qint64 sec_cekbordrosu(int bordroTipi)
{
    if (bordroTipi < 0 || bordroTipi > 4)
        return 0; // the callers pass only the five kinds
    return kutuphaneSecimi(cekBordrosuTanimi(bordroTipi));
}

QDate sec_kasatarihi()
{
    const auto secim = istemciSecimi(kasaTarihiTanimi(ClientContext::current()->data.FirmaConnection.dialect()));
    if (!secim)
        return {};
    return db::Dataset::toDateTime(secim->deger).date();
}

QString evrakIcerigiAlani(const QString& metin) { return QString(metin).replace(u'|', u'\u00A6'); }

void sec_evrakicerigi(const QStringList& satirlar)
{
    if (satirlar.isEmpty())
        return; // a statement of the order line alone: nothing to show
    secimCalistir(evrakIcerigiTanimi(satirlar), QString(), false);
}
