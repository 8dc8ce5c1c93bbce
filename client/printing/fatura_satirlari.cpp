// The lines of a printed invoice: the lines query (grouped per product for a merged invoice,
// with the account's own stock codes on the text path), the line records with their product
// attributes, the unit and package sub-totals, and the values and texts of a printed line.
#include "printing/fatura_yazdirma_degerleri.h"

#include "bind_dbu.h"
#include "data.h"
#include "query.h"
#include "u_genel_kalem.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "grid/number_format.h"

#include <QHash>
#include <QStringList>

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

// The unit text of an attribute's unit code (a NULL code reads 0); empty for other codes.
QString birimMetni(int tur, int kod)
{
    static const char* const metinler[][4] = {
        // codes -3, -2, 0, 3
        {"Mg", "Cg", "Gr", "Kg"},     // weight, gross weight
        {"Mm", "Cm", "M", "Km"},      // length
        {"Mm2", "Cm2", "M2", "Km2"},  // area
        {"Mm3", "Cm3", "M3", "Km3"},  // volume
        {"Ml", "Cl", "l", "Kl"},      // liquid volume
    };
    const int sira = kod == -3 ? 0 : kod == -2 ? 1 : kod == 0 ? 2 : kod == 3 ? 3 : -1;
    return sira < 0 ? QString() : QLatin1String(metinler[tur][sira]);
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

} // namespace

// Steps 6 to 8.
void FaturaYazdirmaDegerleri::satirlariTopla(qint64 faturaId)
{
    const bool metinYolu = yol_ == FaturaYolu::Metin;
    QString sql;
    QVariantList p;
    if (topluFatura_) {
        sql = QStringLiteral("SELECT st.STOKKOD,st.STOKISIM,s.BIRIM as BIRIM2,CAST(s.FATURAFIYAT AS double precision) as FIYAT2,"
                             "s.KDVORAN as KDVORAN,s.BIRIM as TEMELBIRIM,CAST(s.FATURAFIYAT AS double precision) as TEMELFIYAT,"
                             "st.ACIKLAMA as STOKACIKLAMA,s.KALEMISKONTO1ORAN,s.KALEMISKONTO2ORAN,s.KALEMISKONTO3ORAN,"
                             "NULL as BIRIM2AMBALAJ,sum(s.MIKTAR) as MIKTAR2,sum(s.MIKTAR) as TEMELMIKTAR,"
                             "sum(COALESCE(s.FIYATxMIKTAR,0)) as FIYATxMIKTAR,sum(COALESCE(s.MIKTAR2AMBALAJ,0)) as MIKTAR2AMBALAJ,")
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
        sql = QStringLiteral("SELECT s.ID,s.SIRA,") + kodIsim
              + QStringLiteral("s.BIRIM2 as BIRIM2,s.KDVORAN as KDVORAN,CAST(s.FATURAFIYAT2 AS double precision) as FIYAT2,"
                               "st.ACIKLAMA as STOKACIKLAMA,s.BIRIM as TEMELBIRIM,s.MIKTAR as TEMELMIKTAR,"
                               "CAST(s.FATURAFIYAT AS double precision) as TEMELFIYAT,s.KALEMISKONTO1ORAN,s.KALEMISKONTO2ORAN,"
                               "s.KALEMISKONTO3ORAN,s.BIRIM2AMBALAJ,s.MIKTAR2 as MIKTAR2,s.FIYATxMIKTAR,"
                               "s.MIKTAR2AMBALAJ as MIKTAR2AMBALAJ,")
              + kNitelikler + kaynak
              + QStringLiteral(" UNION ALL SELECT g.ID,g.SIRA,g.KALEMKOD as STOKKOD,g.KALEMISIM as STOKISIM,g.BIRIM as BIRIM2,"
                               "g.KDVORAN as KDVORAN,CAST(g.FATURAFIYAT AS double precision) as FIYAT2,'' as STOKACIKLAMA,"
                               "NULL as TEMELBIRIM,NULL as TEMELMIKTAR,NULL as TEMELFIYAT,g.KALEMISKONTO1ORAN,"
                               "g.KALEMISKONTO2ORAN,g.KALEMISKONTO3ORAN,NULL as BIRIM2AMBALAJ,g.MIKTAR as MIKTAR2,"
                               "g.FIYATxMIKTAR,NULL as MIKTAR2AMBALAJ,")
              + bosNitelikler() + QStringLiteral(" from gelirgiderkalem g where (g.FATURAID=?) ORDER BY SIRA");
    }
    core::Query& q = data_.faturavarmiquery;
    q.setSql(sql, p);
    q.open();
    // Columns by name once per query, not once per row and field.
    QHash<const char*, int> kolonlar;
    const auto kolon = [&q, &kolonlar](const char* a) {
        auto it = kolonlar.find(a);
        if (it == kolonlar.end())
            it = kolonlar.insert(a, q.fieldIndex(QLatin1String(a)));
        return *it;
    };
    const auto n = [&](const char* a) { return db::Dataset::toNumber(q.value(kolon(a))); };
    const auto t = [&](const char* a) { return db::Dataset::toText(q.value(kolon(a))); };
    const int nitelikBasamak = metinYolu ? -2 : -3;
    for (; !q.eof(); q.next()) {
        FaturaSatiri r;
        r.KOD = katla(t("STOKKOD"));
        r.ISIM = katla(t("STOKISIM"));
        r.STOKACIKLAMA = katla(t("STOKACIKLAMA"));
        r.BIRIM = katla(t("BIRIM2"));
        r.BIRIMAMBALAJ = katla(t("BIRIM2AMBALAJ"));
        r.TEMELBIRIM = t("TEMELBIRIM");
        r.FIYAT = n("FIYAT2");
        r.KDV = n("KDVORAN");
        r.I1 = n("KALEMISKONTO1ORAN");
        r.I2 = n("KALEMISKONTO2ORAN");
        r.I3 = n("KALEMISKONTO3ORAN");
        r.MIKTAR = n("MIKTAR2");
        r.MIKTARAMBALAJ = n("MIKTAR2AMBALAJ");
        r.TEMELMIKTAR = n("TEMELMIKTAR");
        r.TEMELFIYAT = n("TEMELFIYAT");
        const char* const olculer[] = {"BIRIMGRAMAJ", "BIRIMBRUTGRAMAJ", "BIRIMUZUNLUK", "BIRIMALAN", "BIRIMHACIM", "BIRIMSIVIHACIM"};
        const char* const olcuBirimleri[] = {"BIRIMGRAMAJBIRIM", "BIRIMBRUTGRAMAJBIRIM", "BIRIMUZUNLUKBIRIM", "BIRIMALANBIRIM",
                                             "BIRIMHACIMBIRIM", "BIRIMSIVIHACIMBIRIM"};
        const int birimTuru[] = {0, 0, 1, 2, 3, 4};
        for (int i = 0; i < 6; ++i) {
            r.M[i] = yuvarla(n(olculer[i]), -3) * r.TEMELMIKTAR;
            r.B[i] = birimMetni(birimTuru[i], int(db::Dataset::toInteger(q.value(kolon(olcuBirimleri[i])))));
        }
        const double bolen = n("BIRIMEKNITELIKBOLEN");
        r.M[6] = bolen > 0 ? r.TEMELMIKTAR / yuvarla(bolen, nitelikBasamak)
                           : yuvarla(n("BIRIMEKNITELIK"), nitelikBasamak) * r.TEMELMIKTAR;
        r.B[6] = t("BIRIMEKNITELIKBIRIM");
        ekle(birimToplamlari, r.BIRIM, r.MIKTAR);
        if (r.MIKTARAMBALAJ > 0)
            ekle(ambalajToplamlari, r.BIRIMAMBALAJ, r.MIKTARAMBALAJ);
        satirlar << r;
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
    r.TUTAR = yuvarla(miktar * yuvarla(r.FIYAT, fiyatBasamak), -2);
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
