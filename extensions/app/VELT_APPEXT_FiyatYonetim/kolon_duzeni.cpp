// The price window's grid layout over the work area: column definitions, positions and keys,
// picker masks and typed cells.
#include "kolon_duzeni.h"

#include "calisma_alani.h"

#include "grid/number_format.h"

#include <cmath>

namespace fiyatyonetim {

QList<grid::ColumnDef> KolonDuzeni::kolonlar(const FiyatCalismaAlani& alan, const QHash<QString, int>& genislikler,
                                             bool band1Gorunur)
{
    QList<grid::ColumnDef> kolonlar;
    const auto sabit = [&](const char* ad, const char* baslik, int genislik, bool gorunur) {
        grid::ColumnDef d = grid::column(ad, baslik, genislik);
        d.visible = gorunur;
        d.band = QStringLiteral("0");
        kolonlar << d;
    };
    // These eight calls must stay in step with kSabitKolonSayisi, because `anahtar` and
    // `saklananMi` work out price columns by counting from it.
    sabit("ID", "ID", 40, false);
    sabit("STOKID", "STOKID", 40, false);
    sabit("STOKKOD", "Stok Kod", 85, true);
    sabit("STOKISIM", "Stok İsim", 268, true);
    sabit("OZELKOD1", "Özel Kod 1", 76, true);
    sabit("OZELKOD2", "Özel Kod 2", 74, true);
    sabit("OZELKOD3", "Özel Kod 3", 79, true);
    sabit("AKTIF", "AKTIF", 40, false);
    for (const QString& anahtar : alan.kolonlar()) {
        const FiyatKolonu k = alan.kolon(anahtar);
        // The value comes first and its stored twin second, so the first price column takes
        // positions 8 and 9 and the next 10 and 11. `saklananMi` relies on this order.
        for (const QString& ad : {anahtar, FiyatCalismaAlani::saklananAlan(anahtar)}) {
            grid::ColumnDef d;
            d.field = ad;
            d.caption = k.baslik;
            d.width = genislikler.value(ad, 80);
            d.band = QStringLiteral("1");
            d.editable = ad == anahtar;
            // The stored twin is never editable, so it stays hidden even when band 1 is shown.
            d.visible = d.editable && band1Gorunur;
            kolonlar << d;
        }
    }
    return kolonlar;
}

QString KolonDuzeni::anahtar(const QStringList& kolonlar, int pozisyon)
{
    // Position 11 gives (11 - 8) / 2 = 1, the second key, and so does its value column at 10.
    // Position 7 gives -1 / 2, which C++ cuts to 0, so the check on `pozisyon` below is needed to
    // keep fixed columns from getting the first key.
    const int i = (pozisyon - kSabitKolonSayisi) / 2;
    return pozisyon >= kSabitKolonSayisi && i < kolonlar.size() ? kolonlar.at(i) : QString();
}

QStringList KolonDuzeni::basliklar(const FiyatCalismaAlani& alan, const QString& odak, QString* onAyar,
                                   QStringList* anahtarlar)
{
    QStringList basliklar;
    // Only `onAyar` is cleared, while keys are appended to `anahtarlar`, so callers pass an empty
    // list. With three columns and the second in focus the mask becomes "010".
    onAyar->clear();
    for (const QString& a : alan.kolonlar()) {
        basliklar << alan.kolon(a).baslik;
        *anahtarlar << a;
        *onAyar += a == odak ? u'1' : u'0';
    }
    return basliklar;
}

QList<int> KolonDuzeni::isaretliler(const QString& maske, int enFazla)
{
    QList<int> l;
    // Bounded by both the mask and `enFazla`, so `secilenler` can index its keys directly. The
    // mask "1011" with a limit of 3 gives 0 and 2.
    for (int i = 0; i < maske.size() && i < enFazla; ++i)
        if (maske.at(i) == u'1')
            l << i;
    return l;
}

QStringList KolonDuzeni::secilenler(const QString& maske, const QStringList& anahtarlar)
{
    QStringList l;
    for (int i : isaretliler(maske, int(anahtarlar.size())))
        l << anahtarlar.at(i);
    return l;
}

QList<qint64> KolonDuzeni::hesaplar(const QString& cevap)
{
    QList<qint64> l;
    // Skipping empty parts drops the one after the closing bar, so "5|7|" gives two accounts and
    // not a third with ID 0.
    for (const QString& p : cevap.split(u'|', Qt::SkipEmptyParts))
        l << p.toLongLong();
    return l;
}

// Writes `deger` only on success. For 1234,56785 the scaled amount is trimmed to 12345678.5,
// rounded to 12345679 and stored as 1234.5679.
bool KolonDuzeni::hucreDegeri(const QString& metin, QVariant* deger, QString* hata)
{
    const auto reddet = [&](const char* neden) {
        // The opening quote is added here and each reason starts with the closing one, so "abc" is
        // shown in quotes in front of the message.
        if (hata)
            *hata = u'"' + metin.trimmed() + QString::fromUtf8(neden);
        return false;
    };
    // Blank is settled before parsing, as it is a valid entry that empties the price and not a
    // malformed number.
    if (metin.trimmed().isEmpty()) {
        *deger = QVariant();
        return true;
    }
    bool tamam = false;
    const double d = grid::parseNumber(metin, &tamam);
    if (!tamam)
        return reddet("\" geçerli bir sayı değil");
    if (d < 0)
        return reddet("\": fiyat eksi olamaz");
    // The product's binary noise (1234.56785 × 10⁴ is 12345678.4999…) is trimmed first, so a
    // typed half goes up as the database rounds its decimal text.
    const double olcek = std::round(std::fabs(d) * 1e4 * 1e6) / 1e6;
    *deger = std::copysign(std::round(olcek) / 1e4, d);
    return true;
}

// `satir` is a row number of `rx`, not a grid row, so callers map it first as `seciliSatirlar`
// does.
QString KolonDuzeni::satirMetni(const FiyatCalismaAlani& alan, int satir)
{
    const db::Dataset& rx = alan.rx;
    return u'(' + rx.valueAt(satir, rx.fieldIndex(QStringLiteral("STOKKOD"))).toString() + QStringLiteral(") ")
           + rx.valueAt(satir, rx.fieldIndex(QStringLiteral("STOKISIM"))).toString();
}

} // namespace fiyatyonetim
