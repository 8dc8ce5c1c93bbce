// The units of a stock card: chooser items, the stored form of unit names and the conversion of
// a quantity in unit n into base units.
#include "stock/stock_units.h"

#include "u_genel_metin.h"

#include "db/dataset.h"

#include <functional>

namespace stock {

// Turns the units of a stock card into chooser texts, placeholder labels and base-unit quantities.
// A card is read from a dataset row or a value map through one shared reader into StokBirimleri,
// and the chooser methods and temelMiktar then work on that copy by index. Index 0 is the base
// unit; 1 to 3 are the units numbered 2 to 4, held in ek[0] to ek[2]. An index outside 1 to 3 is
// treated as the base unit.
QString birimYerTutucu(int n) { return QStringLiteral("<%1.Birim>").arg(n); }
QString kullanilmiyorMetni() { return QStringLiteral("<Kullanılmıyor>"); }
QString temelBirimMetni() { return QStringLiteral("<Temel Birim>"); }
QString birimKullanilmiyorMetni(const QString& birim)
{
    return QStringLiteral("Kalemin birimi (%1) stok kartında kullanılmıyor, kalem düzeltilemez").arg(birim);
}

QString barkodBirimiKullanilmiyorMetni(int n)
{
    return QStringLiteral("Barkodun birimi (%1.Birim) stok kartında kullanılmıyor, kalem eklenmedi").arg(n);
}

QString ekBirimAdi(const QString& ad) { return core::metin_turkcekarakterkaldir(ad); }

// A positive divisor wins over the multiplier: 24 with bolen 12 gives 2 whatever carpan holds,
// while bolen 0 with carpan 12 gives 288. The test also keeps a zero divisor out of the division.
double temelMiktar(double q, double carpan, double bolen)
{
    return bolen > 0 ? q / bolen : q * carpan;
}

namespace {

using Okuyucu = std::function<QVariant(const QString&)>;

StokBirimleri birimleriOku(const Okuyucu& oku)
{
    StokBirimleri b;
    b.birim = db::Dataset::toText(oku(QStringLiteral("BIRIM")));
    for (int i = 0; i < 3; ++i) {
        // The columns count from 2, the array from 0: ek[0] comes from BIRIM2 and ek[2] from
        // BIRIM4.
        const QString n = QString::number(i + 2);
        EkBirim& e = b.ek[i];
        e.kullaniliyor = db::Dataset::toBoolean(oku(QStringLiteral("BIRIM%1KULLANILIYOR").arg(n)));
        e.ad = ekBirimAdi(db::Dataset::toText(oku(QStringLiteral("BIRIM") + n)));
        e.carpan = db::Dataset::toNumber(oku(QStringLiteral("BIRIM%1CARPAN").arg(n)));
        e.bolen = db::Dataset::toNumber(oku(QStringLiteral("BIRIM%1BOLEN").arg(n)));
    }
    return b;
}

} // namespace

StokBirimleri StokBirimleri::oku(const db::Dataset& satir)
{
    return birimleriOku([&](const QString& kolon) { return satir.value(kolon); });
}

StokBirimleri StokBirimleri::oku(const QVariantMap& degerler)
{
    // Map keys match in either letter case; the first match in key order wins, and a missing
    // column gives an invalid QVariant.
    return birimleriOku([&](const QString& kolon) {
        for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
            if (it.key().compare(kolon, Qt::CaseInsensitive) == 0)
                return it.value();
        return QVariant();
    });
}

double StokBirimleri::temelMiktar(int indeks, double q) const
{
    if (indeks < 1 || indeks > 3)
        return q;
    // The stock:: prefix is needed because the member of the same name hides the free function.
    // Whether the unit is in use is not checked here.
    return stock::temelMiktar(q, ek[indeks - 1].carpan, ek[indeks - 1].bolen);
}

QString StokBirimleri::seciciMetni(int indeks, bool temelAdiyla) const
{
    if (indeks < 1 || indeks > 3)
        return temelAdiyla && !birim.isEmpty() ? birim : temelBirimMetni();
    const EkBirim& e = ek[indeks - 1];
    if (!e.kullaniliyor)
        return kullanilmiyorMetni();
    // A unit in use without a name shows its number: index 1 gives <2.Birim>.
    return e.ad.isEmpty() ? birimYerTutucu(indeks + 1) : e.ad;
}

QStringList StokBirimleri::seciciOgeleri(bool temelAdiyla) const
{
    QStringList ogeler;
    for (int i = 0; i < 4; ++i)
        ogeler << seciciMetni(i, temelAdiyla);
    return ogeler;
}

} // namespace stock
