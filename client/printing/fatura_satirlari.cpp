// The lines of a printed invoice: the lines query (grouped per product for a merged invoice,
// with the account's own stock codes on the text path), the line records with their product
// attributes, the unit and package sub-totals, and the values and texts of a printed line.
#include "printing/fatura_yazdirma_degerleri.h"

#include "bind_dbu.h"
#include "data.h"
#include "document_totals.h"
#include "query.h"
#include "u_genel_kalem.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "grid/number_format.h"

#include <QStringList>

#include <array>
#include <iterator>

namespace printing {
namespace {

const QString kNitelikler = QStringLiteral(
    "st.BIRIMGRAMAJ,st.BIRIMGRAMAJBIRIM,st.BIRIMBRUTGRAMAJ,st.BIRIMBRUTGRAMAJBIRIM,st.BIRIMUZUNLUK,st.BIRIMUZUNLUKBIRIM,"
    "st.BIRIMALAN,st.BIRIMALANBIRIM,st.BIRIMHACIM,st.BIRIMHACIMBIRIM,st.BIRIMSIVIHACIM,st.BIRIMSIVIHACIMBIRIM,"
    "st.BIRIMEKNITELIK,st.BIRIMEKNITELIKBOLEN,st.BIRIMEKNITELIKBIRIM");

QString bosNitelikler()
{
    QStringList r;
    for (const QString& k : kNitelikler.split(u','))
        r << QStringLiteral("NULL as ") + k.mid(3);
    return r.join(u',');
}

// The unit text of an attribute's unit code (a NULL code reads 0); empty for other codes. The
// texts are made once and shared by every line that prints them.
QString birimMetni(int tur, int kod)
{
    static const std::array<std::array<QString, 4>, 5> metinler{{
        // codes -3, -2, 0, 3
        {"Mg", "Cg", "Gr", "Kg"},     // weight, gross weight
        {"Mm", "Cm", "M", "Km"},      // length
        {"Mm2", "Cm2", "M2", "Km2"},  // area
        {"Mm3", "Cm3", "M3", "Km3"},  // volume
        {"Ml", "Cl", "l", "Kl"},      // liquid volume
    }};
    const int sira = kod == -3 ? 0 : kod == -2 ? 1 : kod == 0 ? 2 : kod == 3 ? 3 : -1;
    return sira < 0 ? QString() : metinler[size_t(tur)][size_t(sira)];
}

void ekle(QList<BirimToplami>& liste, const QString& birim, double miktar)
{
    for (BirimToplami& b : liste)
        if (b.birim == birim) {
            b.miktar += miktar;
            return;
        }
    liste << BirimToplami{birim, miktar};
}

QString genelSayi(double v) { return QString::number(v, 'g', 15).replace(u'.', u','); }

// The columns a line record reads; each attribute value is followed by its unit code.
enum class Kolon {
    STOKKOD, STOKISIM, STOKACIKLAMA, BIRIM2, BIRIM2AMBALAJ, TEMELBIRIM, FIYAT2, KDVORAN, KALEMISKONTO1ORAN,
    KALEMISKONTO2ORAN, KALEMISKONTO3ORAN, MIKTAR2, MIKTAR2AMBALAJ, TEMELMIKTAR, TEMELFIYAT, BIRIMGRAMAJ,
    BIRIMGRAMAJBIRIM, BIRIMBRUTGRAMAJ, BIRIMBRUTGRAMAJBIRIM, BIRIMUZUNLUK, BIRIMUZUNLUKBIRIM, BIRIMALAN,
    BIRIMALANBIRIM, BIRIMHACIM, BIRIMHACIMBIRIM, BIRIMSIVIHACIM, BIRIMSIVIHACIMBIRIM, BIRIMEKNITELIK,
    BIRIMEKNITELIKBOLEN, BIRIMEKNITELIKBIRIM, FIYATxMIKTAR, KAYITLITUTAR, KAYITLITOPLAM, ISKONTO1ORAN, ISKONTO2ORAN, Sayi
};

// Where each column of Kolon sits in the lines query, found by name once per query.
class SatirKolonlari {
public:
    explicit SatirKolonlari(const db::Dataset& d)
    {
        static const char* const adlar[] = {
            "STOKKOD", "STOKISIM", "STOKACIKLAMA", "BIRIM2", "BIRIM2AMBALAJ", "TEMELBIRIM", "FIYAT2", "KDVORAN",
            "KALEMISKONTO1ORAN", "KALEMISKONTO2ORAN", "KALEMISKONTO3ORAN", "MIKTAR2", "MIKTAR2AMBALAJ", "TEMELMIKTAR",
            "TEMELFIYAT", "BIRIMGRAMAJ", "BIRIMGRAMAJBIRIM", "BIRIMBRUTGRAMAJ", "BIRIMBRUTGRAMAJBIRIM", "BIRIMUZUNLUK",
            "BIRIMUZUNLUKBIRIM", "BIRIMALAN", "BIRIMALANBIRIM", "BIRIMHACIM", "BIRIMHACIMBIRIM", "BIRIMSIVIHACIM",
            "BIRIMSIVIHACIMBIRIM", "BIRIMEKNITELIK", "BIRIMEKNITELIKBOLEN", "BIRIMEKNITELIKBIRIM", "FIYATxMIKTAR",
            "KAYITLITUTAR", "KAYITLITOPLAM", "ISKONTO1ORAN", "ISKONTO2ORAN"};
        static_assert(std::size(adlar) == size_t(Kolon::Sayi));
        for (size_t i = 0; i < std::size(adlar); ++i)
            yer_[i] = d.fieldIndex(QLatin1String(adlar[i]));
    }
    // The column's value in `satir`; NULL when the query has no such column.
    const QVariant& deger(const db::Dataset::Row& satir, Kolon k) const
    {
        static const QVariant bos;
        const int i = yer_[size_t(k)];
        return i >= 0 && i < satir.size() ? satir.at(i) : bos;
    }

private:
    std::array<int, size_t(Kolon::Sayi)> yer_{};
};

} // namespace

// Steps 6 to 8. The lines query reads only the columns a line record takes (SIRA for the order).
void FaturaYazdirmaDegerleri::satirlariTopla(qint64 faturaId)
{
    const bool metinYolu = yol_ == FaturaYolu::Metin;
    QString sql;
    QVariantList p;
    if (topluFatura_) {
        sql = QStringLiteral("SELECT st.STOKKOD,st.STOKISIM,s.BIRIM as BIRIM2,CAST(s.FATURAFIYAT AS double precision) as FIYAT2,"
                             "s.KDVORAN as KDVORAN,s.BIRIM as TEMELBIRIM,CAST(s.FATURAFIYAT AS double precision) as TEMELFIYAT,"
                             "st.ACIKLAMA as STOKACIKLAMA,s.KALEMISKONTO1ORAN,s.KALEMISKONTO2ORAN,s.KALEMISKONTO3ORAN,"
                             "NULL as BIRIM2AMBALAJ,sum(s.MIKTAR*%1) as MIKTAR2,sum(s.MIKTAR*%1) as TEMELMIKTAR,"
                             "sum(COALESCE(s.MIKTAR2AMBALAJ,0)*%1) as MIKTAR2AMBALAJ,"
                             "sum(COALESCE(s.FATURAFIYAT2*s.MIKTAR2,s.FATURAFIYAT*s.MIKTAR)*%1) as FIYATxMIKTAR,"
                             "sum(s.TUTAR*%1) as KAYITLITUTAR,sum(s.TOTAL*%1) as KAYITLITOPLAM,"
                             "MAX(s.ISKONTO1ORAN) as ISKONTO1ORAN,MAX(s.ISKONTO2ORAN) as ISKONTO2ORAN,")
                  .arg(stokYonu(islemTipi_))
              + kNitelikler
              + QStringLiteral(" from stokhareket s,stoktanim st where (s.FATURAID=?) and (s.STOKID=st.ID) GROUP BY st.STOKKOD,"
                               "st.STOKISIM,s.BIRIM,s.FATURAFIYAT,st.ACIKLAMA,s.KALEMISKONTO1ORAN,s.KALEMISKONTO2ORAN,s.KDVORAN,"
                               "s.KALEMISKONTO3ORAN,")
              + kNitelikler + QStringLiteral(" ORDER by st.STOKKOD");
        p << faturaId;
    } else {
        // The account's own codes: text path only, with the table present and a group set.
        const bool kendiKodlari = metinYolu && !programKod_.isEmpty()
                                  && data_.FirmaConnection.tableExists(QStringLiteral("chtanim_stokkodisim"));
        const QString kodIsim = kendiKodlari
            ? QStringLiteral("CASE WHEN chs.STOKID IS NOT NULL THEN chs.KOD ELSE st.STOKKOD END as STOKKOD,"
                             "CASE WHEN chs.STOKID IS NOT NULL THEN chs.ISIM ELSE st.STOKISIM END as STOKISIM,")
            : QStringLiteral("st.STOKKOD as STOKKOD,st.STOKISIM as STOKISIM,");
        const QString kaynak = kendiKodlari
            ? QStringLiteral(" from stokhareket s INNER JOIN stoktanim st ON (s.STOKID=st.ID) LEFT OUTER JOIN "
                             "chtanim_stokkodisim chs ON (chs.STOKID=st.ID and chs.STOKKODGRUBU=?) where (s.FATURAID=?)")
            : QStringLiteral(" from stokhareket s,stoktanim st where (s.FATURAID=?) and (s.STOKID=st.ID)");
        if (kendiKodlari)
            p << programKod_;
        p << faturaId << faturaId;
        sql = QStringLiteral("SELECT s.SIRA,") + kodIsim
              + QStringLiteral("s.BIRIM2 as BIRIM2,s.KDVORAN as KDVORAN,CAST(s.FATURAFIYAT2 AS double precision) as FIYAT2,"
                               "st.ACIKLAMA as STOKACIKLAMA,s.BIRIM as TEMELBIRIM,s.MIKTAR*%1 as TEMELMIKTAR,"
                               "CAST(s.FATURAFIYAT AS double precision) as TEMELFIYAT,s.KALEMISKONTO1ORAN,s.KALEMISKONTO2ORAN,"
                               "s.KALEMISKONTO3ORAN,s.BIRIM2AMBALAJ,s.MIKTAR2*%1 as MIKTAR2,s.MIKTAR2AMBALAJ*%1 as MIKTAR2AMBALAJ,"
                               "s.TUTAR as KAYITLITUTAR,s.TOTAL as KAYITLITOPLAM,s.ISKONTO1ORAN,s.ISKONTO2ORAN,")
                    .arg(stokYonu(islemTipi_))
              + kNitelikler + kaynak
              + QStringLiteral(" UNION ALL SELECT g.SIRA,g.KALEMKOD as STOKKOD,g.KALEMISIM as STOKISIM,g.BIRIM as BIRIM2,"
                               "g.KDVORAN as KDVORAN,CAST(g.FATURAFIYAT AS double precision) as FIYAT2,'' as STOKACIKLAMA,"
                               "NULL as TEMELBIRIM,NULL as TEMELMIKTAR,NULL as TEMELFIYAT,g.KALEMISKONTO1ORAN,"
                               "g.KALEMISKONTO2ORAN,g.KALEMISKONTO3ORAN,NULL as BIRIM2AMBALAJ,g.MIKTAR as MIKTAR2,"
                               "NULL as MIKTAR2AMBALAJ,g.TUTAR as KAYITLITUTAR,g.TOTAL as KAYITLITOPLAM,g.ISKONTO1ORAN,g.ISKONTO2ORAN,")
              + bosNitelikler() + QStringLiteral(" from gelirgiderkalem g where (g.FATURAID=?) ORDER BY SIRA");
    }
    core::Query& q = data_.faturavarmiquery;
    q.setSql(sql, p);
    q.open();
    const SatirKolonlari k(q);
    const int nitelikBasamak = metinYolu ? -2 : -3;
    for (int satir = 0; satir < q.recordCount(); ++satir) {
        const db::Dataset::Row& v = q.allRows().at(q.sourceRow(satir));
        const auto n = [&](Kolon a) { return db::Dataset::toNumber(k.deger(v, a)); };
        const auto t = [&](Kolon a) { return db::Dataset::toText(k.deger(v, a)); };
        FaturaSatiri r;
        r.KOD = katla(t(Kolon::STOKKOD));
        r.ISIM = katla(t(Kolon::STOKISIM));
        r.STOKACIKLAMA = katla(t(Kolon::STOKACIKLAMA));
        r.BIRIM = katla(t(Kolon::BIRIM2));
        r.BIRIMAMBALAJ = katla(t(Kolon::BIRIM2AMBALAJ));
        r.TEMELBIRIM = t(Kolon::TEMELBIRIM);
        r.FIYAT = n(Kolon::FIYAT2);
        r.KDV = n(Kolon::KDVORAN);
        r.I1 = n(Kolon::KALEMISKONTO1ORAN);
        r.I2 = n(Kolon::KALEMISKONTO2ORAN);
        r.I3 = n(Kolon::KALEMISKONTO3ORAN);
        r.MIKTAR = n(Kolon::MIKTAR2);
        r.MIKTARAMBALAJ = n(Kolon::MIKTAR2AMBALAJ);
        r.TEMELMIKTAR = n(Kolon::TEMELMIKTAR);
        r.TEMELFIYAT = n(Kolon::TEMELFIYAT);
        const int birimTuru[] = {0, 0, 1, 2, 3, 4};
        for (int i = 0; i < 6; ++i) {
            r.M[i] = yuvarla(n(Kolon(int(Kolon::BIRIMGRAMAJ) + 2 * i)), -3) * r.TEMELMIKTAR;
            const Kolon birimKodu = Kolon(int(Kolon::BIRIMGRAMAJBIRIM) + 2 * i);
            r.B[i] = birimMetni(birimTuru[i], int(db::Dataset::toInteger(k.deger(v, birimKodu))));
        }
        const double bolen = n(Kolon::BIRIMEKNITELIKBOLEN);
        r.M[6] = bolen > 0 ? r.TEMELMIKTAR / yuvarla(bolen, nitelikBasamak)
                           : yuvarla(n(Kolon::BIRIMEKNITELIK), nitelikBasamak) * r.TEMELMIKTAR;
        r.B[6] = t(Kolon::BIRIMEKNITELIKBIRIM);
        // The amount the document window reads back from the stored line (its saved amounts over
        // the discounts), as the totals pass counts it; a merged group's from the sums of its rows'.
        const auto tutar = [&](Kolon a) { return k.deger(v, a).isNull() ? std::nan("") : std::fabs(n(a)); };
        const core::KayitliSatir kayitli{r.I1, r.I2, r.I3, r.KDV, tutar(Kolon::KAYITLITUTAR), tutar(Kolon::KAYITLITOPLAM)};
        if (topluFatura_) {
            r.FIYATxMIKTAR = birlesikGrupTutari(kayitli, kdvDahil_, n(Kolon::ISKONTO1ORAN), n(Kolon::ISKONTO2ORAN), r.MIKTAR,
                                                n(Kolon::FIYATxMIKTAR));
        } else if (!k.deger(v, Kolon::KAYITLITUTAR).isNull()) {
            r.FIYATxMIKTAR = (r.MIKTAR < 0 ? -1 : 1)
                             * core::kayitliTutar(kayitli, kdvDahil_, n(Kolon::ISKONTO1ORAN), n(Kolon::ISKONTO2ORAN),
                                                  std::fabs(r.MIKTAR), r.FIYAT);
        }
        ekle(birimToplamlari, r.BIRIM, r.MIKTAR);
        if (r.MIKTARAMBALAJ != 0) // a returned line's packages count against the others
            ekle(ambalajToplamlari, r.BIRIMAMBALAJ, r.MIKTARAMBALAJ);
        satirlar << std::move(r);
    }
}

FaturaSatiri yazdirilanSatir(const FaturaSatiri& satir, const YansitmaBayraklari& y, double cariIskonto1,
                             double cariIskonto2, FaturaYolu yol)
{
    const bool metinYolu = yol == FaturaYolu::Metin;
    const int fiyatBasamak = metinYolu ? -6 : -8;
    const auto indirimli = [&](double fiyat) {
        return core::iskontolu_fiyathesapla(y.cari1, y.cari2, yuvarla(fiyat, fiyatBasamak), cariIskonto1, cariIskonto2,
                                            satir.I1, satir.I2, satir.I3, y.kalem1, y.kalem2, y.kalem3);
    };
    FaturaSatiri r = satir;
    const double miktar = yuvarla(satir.MIKTAR, -3);
    if (metinYolu)
        r.MIKTAR = miktar;
    r.I1 = y.kalem1 ? 0 : satir.I1;
    r.I2 = y.kalem2 ? 0 : satir.I2;
    r.I3 = y.kalem3 ? 0 : satir.I3;
    r.FIYAT = indirimli(satir.FIYAT);
    // A line with its stored amount prints that: the quantity by the price, which the column keeps
    // to four decimals, would miss it by cents (1.200 x 8,3333 for a merged group in base units,
    // 300 x 33,3333 for an amount typed).
    r.TUTAR = std::isnan(satir.FIYATxMIKTAR) ? yuvarla(miktar * yuvarla(r.FIYAT, fiyatBasamak), -2)
                                             : yuvarla(indirimli(satir.FIYATxMIKTAR), -2);
    r.TEMELFIYAT = indirimli(satir.TEMELFIYAT);
    return r;
}

int ondalikBasamakBul(const QList<FaturaSatiri>& sayfa)
{
    int enCok = 0;
    for (const FaturaSatiri& r : sayfa) {
        QString m = QString::number(r.FIYAT, 'f', 6);
        while (m.endsWith(u'0'))
            m.chop(1);
        const qsizetype nokta = m.indexOf(u'.');
        enCok = std::max(enCok, nokta < 0 ? 0 : int(m.size() - nokta - 1));
    }
    return enCok;
}

void satirMetinleri(QList<FaturaSatiri>& sayfa)
{
    const int basamak = std::clamp(ondalikBasamakBul(sayfa), 2, 6);
    for (FaturaSatiri& r : sayfa) {
        r.FIYATS = grid::formatNumber(r.FIYAT, basamak, true);
        r.TUTARS = tutarMetni(r.TUTAR);
        r.MIKTARS = genelSayi(r.MIKTAR);
    }
}

} // namespace printing
