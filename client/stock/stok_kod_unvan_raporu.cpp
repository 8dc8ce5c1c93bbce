// The report's column table, its two queries built line by line from the options, and the price
// copy over the record writer.
#include "stock/stok_kod_unvan_raporu.h"

#include "data2.h"

#include <cmath>

namespace stock {

namespace {

// Each card's balance, summed over its movements before the cards are joined (the movements'
// card index serves it), so the cards' thirty columns are never grouped; a card without
// movements joins no row and its quantity and products stay NULL.
const QString kBakiyeler = QStringLiteral(
    "(SELECT STOKID, sum(COALESCE(GIRENMIKTAR,0)-COALESCE(CIKANMIKTAR,0)) as MIKTAR FROM stokhareket GROUP BY STOKID) s");

// Each of these pieces ends with a comma, because more columns follow it in the select list.
const QString kFiyatlar = QStringLiteral("stok.FIYAT1,stok.FIYAT2,stok.FIYAT3,");
const QString kIskontolar = QStringLiteral("stok.ISKONTO1,stok.ISKONTO2,stok.ISKONTO3,stok.KDVYUZDE,stok.ACIKLAMA,");
const QString kMuhasebe1 = QStringLiteral("stok.MUHASEBEALIS,stok.MUHASEBESATIS,stok.MUHASEBEALISIADE,stok.MUHASEBESATISIADE,");
// Closes the select list and so has no trailing comma; a column added after it needs one here.
const QString kMuhasebe2 =
    QStringLiteral("stok.MUHASEBEINDIRILENKDV,stok.MUHASEBESATISKDV,stok.MUHASEBEKOD1,stok.MUHASEBEKOD2");

// The lines of the special-code filters that are on, their codes bound.
void suzgecSatirlari(const StokRaporDurumu& d, RaporSorgusu& q)
{
    // The line and its value are added in the same pass, which keeps the placeholders and the
    // bound values in the same order. With filters 1 and 3 on, the query gains conditions on
    // OZELKOD1 and OZELKOD3 and exactly two values.
    for (int n = 0; n < kRaporOzelKodSayisi; ++n) {
        if (!d.suzgecAcik[n])
            continue;
        q.satirlar << QStringLiteral("and (stok.OZELKOD%1=?)").arg(n + 1);
        q.degerler << d.suzgecKodu[n];
    }
}

QString siralamaSatiri(int siralama)
{
    // Code ascending is the default, for 1 as well as for any number not listed.
    switch (siralama) {
    case 2: return QStringLiteral("ORDER BY stok.STOKKOD DESC");
    case 3: return QStringLiteral("ORDER BY stok.STOKISIM ASC");
    case 4: return QStringLiteral("ORDER BY stok.STOKISIM DESC");
    default: return QStringLiteral("ORDER BY stok.STOKKOD ASC");
    }
}

} // namespace

// Each field name has to match a column or alias of stokKodUnvanRaporSorgusu. The order matters
// too: StokRaporDurumu keeps its on/off flags by position and varsayilan switches on the first
// eleven. The three special codes have no captions here, since their names are not fixed.
const std::array<RaporSutunu, kRaporSutunSayisi>& stokRaporSutunlari()
{
    // A balance keeps the three places of the movements ("0,125"), a price the four of the card
    // ("1.234,5678"); both show at least two ("8,00").
    static const std::array<RaporSutunu, kRaporSutunSayisi> sutunlar{{
        {"STOKKOD", "Stok Kodu", "Stok Kodu", 100, -1},
        {"STOKISIM", "Stok Kartı İsmi", "Stok Kartı İsmi", 220, -1},
        {"MIKTAR", "Toplam Miktar", "Top.Miktar", 80, 3, 2},
        {"BIRIM", "Birim", "Birim", 50, -1},
        {"OZELKOD1", "", "", 90, -1},
        {"OZELKOD2", "", "", 90, -1},
        {"OZELKOD3", "", "", 90, -1},
        {"KRITIKSTOK", "Kritik Miktar", "Kritik Mik.", 70, 2},
        {"MAXSTOK", "Maximum Miktar", "Max.Mik.", 70, 2},
        {"BARKOD1", "Barkod 1", "Barkod1", 100, -1},
        {"BARKOD2", "Barkod 2", "Barkod2", 100, -1},
        {"FIYAT1", "Fiyat 1", "Fiyat 1", 75, 4, 2},
        {"FIYAT2", "Fiyat 2", "Fiyat 2", 75, 4, 2},
        {"FIYAT3", "Fiyat 3", "Fiyat 3", 75, 4, 2},
        {"MIKTARFIYAT1", "Toplam Miktar ve Fiyat 1 Çarpımı", "Fiyat1*Miktar", 90, 2},
        {"MIKTARFIYAT2", "Toplam Miktar ve Fiyat 2 Çarpımı", "Fiyat2*Miktar", 90, 2},
        {"MIKTARFIYAT3", "Toplam Miktar ve Fiyat 3 Çarpımı", "Fiyat3*Miktar", 90, 2},
        {"ISKONTO1", "İskonto 1", "İskonto1%", 70, 2},
        {"ISKONTO2", "İskonto 2", "İskonto2%", 70, 2},
        {"ISKONTO3", "İskonto 3", "İskonto3%", 70, 2},
        {"KDVYUZDE", "KDV Yüzdesi", "KDV Yüzde", 70, -1},
        {"ACIKLAMA", "Açıklama", "Stok Kartı Açıklaması", 180, -1},
        {"MUHASEBEALIS", "Muhasebe Alış Kodu", "Muh.Alış", 90, -1},
        {"MUHASEBESATIS", "Muhasebe Satış Kodu", "Muh.Satış", 90, -1},
        {"MUHASEBEALISIADE", "Muhasebe Alış İade Kodu", "Muh.Alışİade", 95, -1},
        {"MUHASEBESATISIADE", "Muhasebe Satış İade Kodu", "Muh.Satışİade", 100, -1},
        {"MUHASEBEINDIRILENKDV", "Muhasebe İndirilen KDV Kodu", "Muh.İnd.KDV", 90, -1},
        {"MUHASEBESATISKDV", "Muhasebe Satış KDV Kodu", "Muh.SatışKDV", 100, -1},
        {"MUHASEBEKOD1", "Muhasebe KOD1", "Muh.Kod1", 80, -1},
        {"MUHASEBEKOD2", "Muhasebe KOD2", "Muh.Kod2", 80, -1},
    }};
    return sutunlar;
}

QString ozelKodListeAdi(int n, const QString& baslik)
{
    // An empty title falls back to the numbered name, so n 2 gives "Özel Kod 2".
    return baslik.isEmpty() ? QString::fromUtf8("Özel Kod %1").arg(n) : baslik;
}

StokRaporDurumu StokRaporDurumu::varsayilan()
{
    StokRaporDurumu d;
    // Indexes 0 to 10 run from STOKKOD to BARKOD2; the prices, products, discounts and accounting
    // codes start switched off.
    for (int i = 0; i < kRaporSutunSayisi; ++i)
        d.sutunlar[i] = i < 11;
    return d;
}

bool StokRaporDurumu::tumSutunlarAcik() const
{
    for (bool acik : sutunlar)
        if (!acik)
            return false;
    return true;
}

// Names the three filters one by one, so it must grow along with kRaporOzelKodSayisi.
bool StokRaporDurumu::suzgecVar() const { return suzgecAcik[0] || suzgecAcik[1] || suzgecAcik[2]; }

// Selects all report columns whichever are switched on; from d it takes only the filters and the
// sort order.
RaporSorgusu stokKodUnvanRaporSorgusu(const StokRaporDurumu& d)
{
    RaporSorgusu q;
    q.satirlar << QStringLiteral("SELECT") << QStringLiteral("stok.ID,stok.STOKKOD,stok.STOKISIM,stok.BIRIM,")
               << QStringLiteral("stok.OZELKOD1,stok.OZELKOD2,stok.OZELKOD3,stok.KRITIKSTOK,stok.MAXSTOK,")
               << QStringLiteral("s.MIKTAR as MIKTAR,") << QStringLiteral("stok.BARKOD1,stok.BARKOD2,") << kFiyatlar;
    // The value of the stock at each price: a balance of 2.5 at 10 gives 25. A NULL on either side
    // gives NULL, not 0.
    for (int n = 1; n <= 3; ++n)
        q.satirlar << QStringLiteral("s.MIKTAR*stok.FIYAT%1 as MIKTARFIYAT%1,").arg(n);
    q.satirlar << kIskontolar << kMuhasebe1 << kMuhasebe2 << QStringLiteral("from stoktanim stok LEFT OUTER JOIN")
               << kBakiyeler << QStringLiteral("on (s.STOKID=stok.ID)") << QStringLiteral("where(stok.ID<>0)");
    // The filter lines begin with "and", so they must come after the where line and before the
    // sort order.
    suzgecSatirlari(d, q);
    q.satirlar << siralamaSatiri(d.siralama);
    return q;
}

// Totals by unit, since pieces and kilograms cannot be added together. The inner join leaves out
// cards without movements, which have no balance to add. The filters are those of the report, so
// both cover the same cards, while the chosen sort order has no effect here.
RaporSorgusu stokKodUnvanYekunSorgusu(const StokRaporDurumu& d)
{
    RaporSorgusu q;
    q.satirlar << QStringLiteral("SELECT") << QStringLiteral("stok.BIRIM,") << QStringLiteral("sum(s.MIKTAR) as MIKTAR")
               << QStringLiteral("from stoktanim stok INNER JOIN") << kBakiyeler << QStringLiteral("on (s.STOKID=stok.ID)")
               << QStringLiteral("where (stok.ID<>0)");
    suzgecSatirlari(d, q);
    q.satirlar << QStringLiteral("GROUP BY stok.BIRIM") << QStringLiteral("ORDER BY stok.BIRIM");
    return q;
}

// The index counts from 0, the column from 1: index 0 is FIYAT1.
QString fiyatAlani(int indeks) { return QStringLiteral("FIYAT%1").arg(indeks + 1); }

// The percentage is the share of the source price to keep, not an increase: 200 with 10 gives 20,
// and 110 is needed to get 220. Zero means a plain copy, so it cannot be used to clear a price.
double kopyaFiyati(double kaynak, double yuzde)
{
    double yuzluk = 0;
    if (yuzde != 0) {
        double oran = kaynak * yuzde;
        oran = oran * 0.01;
        yuzluk = oran * 100;
    } else {
        yuzluk = kaynak * 100;
    }
    // Rounds to two places by way of hundredths: 0.125 becomes 12.5, then 12, then 0.12, while
    // 0.375 becomes 37.5, then 38, then 0.38.
    return std::nearbyint(yuzluk) / 100; // the default rounding mode: halves to even
}

// Both price numbers are indexes from 0. False means the card could not be opened and nothing was
// written; true means the update was issued.
bool fiyatKopyala(core::Tdata2& yazici, qint64 id, int kaynak, double yuzde, int hedef)
{
    if (!yazici.stoktanimAc(id))
        return false;
    const double p = yazici.stoktanim.number(fiyatAlani(kaynak)); // NULL reads as 0
    // The source price is already in p. The lists are reset before the target field is added, and
    // the update comes last, so that it carries this one field.
    yazici.listeleriSifirla();
    yazici.duzeltAlanF(fiyatAlani(hedef), kopyaFiyati(p, yuzde));
    yazici.stoktanimDuzelt(id);
    return true;
}

// Writes one text field by card ID without opening the card first, because no old value is needed.
// The calls keep the same order as in fiyatKopyala: reset, add the field, update.
void stokAlaniYaz(core::Tdata2& yazici, qint64 id, const QString& alan, const QString& metin)
{
    yazici.listeleriSifirla();
    yazici.duzeltAlanA(alan, metin.isNull() ? QStringLiteral("") : metin); // empty clears, never NULL
    yazici.stoktanimDuzelt(id);
}

} // namespace stock
