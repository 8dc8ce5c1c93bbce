// The report's row filter is one function over precomputed field indexes, so a filter pass over
// a million rows reads each value once and never looks a field up by name.
#include "rapor_suzgeci.h"

#include "tanim_metni.h"

#include "db/dataset.h"
#include "grid/grid_model.h"
#include "grid/number_format.h"
#include "text/turkish_case.h"

#include <QVector>

namespace rpr {

// Everything is reset first, so nothing of an earlier text survives; an empty text leaves the
// defaults with `var` false.
void AramaAyarlari::oku(const QString& metin)
{
    *this = AramaAyarlari{};
    var = !metin.isEmpty();
    if (!var)
        return;
    const auto parca = [&](int n) { return parcaAl(metin, n, QLatin1Char('$')); };
    baslik = parca(1);
    alanlar = parca(2).split(QLatin1Char('+'), Qt::SkipEmptyParts);
    // Empty captions are kept, unlike empty field names, so a caption left out does not shift the
    // later ones: "X++Z" gives three entries.
    basliklar = parca(3).split(QLatin1Char('+'));
    const QString secim = parca(4), gosterim = parca(5), yol = parca(6);
    // Only the listed words switch these two off; a missing or unknown word leaves them on.
    serbest = !(secim == QLatin1String("SABIT") || secim == QLatin1String("2"));
    goster = !(gosterim == QLatin1String("GOSTERME") || gosterim == QLatin1String("2"));
    static const QStringList yontemler{QStringLiteral("ARAMA+SUZME"), QStringLiteral("SUZME+ARAMA"),
                                       QStringLiteral("ARAMA"), QStringLiteral("SUZME")};
    // The order of `yontemler` defines the method numbers: "SUZME+ARAMA" is at index 1 and becomes
    // 2. A plain "3" is taken as it is, while "7" or an empty piece falls back to 1.
    const int ad = int(yontemler.indexOf(yol));
    bool sayi = false;
    const int no = yol.toInt(&sayi);
    yontem = ad >= 0 ? ad + 1 : (sayi && no >= 1 && no <= 4 ? no : 1);
}

QString alanMetni(const QVariant& deger)
{
    QString metin = db::Dataset::toText(deger);
    // The value's type decides, not its look: the number 12.5 becomes "12,5", but a text field
    // holding "12.5" keeps its dot.
    if (deger.metaType().id() == QMetaType::Double || deger.metaType().id() == QMetaType::Float)
        metin.replace(QLatin1Char('.'), QLatin1Char(','));
    return metin;
}

QString gorunenAlanMetni(const QVariant& deger)
{
    switch (deger.metaType().id()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime: return grid::formatDateTime(deger.toDateTime());
    default: return alanMetni(deger);
    }
}

// The returned function holds copies of the texts and field indexes, so it must be built anew
// after a setting changes. It keeps only a pointer to the dataset, which must outlive it with its
// fields in the same order.
std::function<bool(int)> RaporSuzgeci::suzgec(const grid::GridModel& model) const
{
    const db::Dataset* veri = model.dataset();
    const bool deger = degerKolonu > 0;
    const bool arama = aramaSuzer && !aramaMetni.isEmpty();
    if (!veri || !acik || (!deger && !arama))
        return {};
    const int degerSutunu = deger ? veri->fieldIndex(degerAlani) : -1;
    QVector<int> aramaSutunlari;
    for (const QString& a : aramaAlanlari)
        aramaSutunlari << veri->fieldIndex(a);
    return [veri, deger, arama, degerSutunu, degerMetni = degerMetni, aramaMetni = aramaMetni, aramaSutunlari,
            tumu = aramaTumu](int kaynak) {
        const db::Dataset::Row& satir = veri->allRows()[kaynak];
        // A value filter whose field is not in the dataset rejects every row.
        if (deger && (degerSutunu < 0 || !gorunenAlanMetni(satir.value(degerSutunu)).contains(degerMetni)))
            return false;
        if (!arama)
            return true;
        // The search folds case by the Turkish rules, as "Ara" does: "ankara" keeps ANKARA.
        const auto icerir = [&](int s) {
            return text::turkishContainsIgnoreCase(gorunenAlanMetni(satir.value(s)), aramaMetni);
        };
        if (!tumu) { // one chosen field: a missing one lets the row pass
            const int s = aramaSutunlari.value(0, -1);
            return s < 0 || icerir(s);
        }
        // Missing fields are skipped here, so if none of the search fields exists, no row passes.
        for (int s : aramaSutunlari) {
            if (s >= 0 && icerir(s))
                return true;
        }
        return false;
    };
}

// Fields come before rows: a match of the first field in row 90 wins over a match of the second
// field in row 2. An empty text matches the first row of the first field found.
int konumBul(const grid::GridModel& model, const QStringList& alanlar, const QString& metin)
{
    const db::Dataset* veri = model.dataset();
    if (!veri)
        return -1;
    const QString aranan = text::turkishUpper(metin);
    for (const QString& alan : alanlar) {
        const int s = veri->fieldIndex(alan);
        if (s < 0)
            continue;
        // `v` counts view rows and sourceRow turns it into the dataset's row, so the answer
        // follows the order on screen.
        for (int v = 0; v < model.rowCount(); ++v) {
            const QVariant& deger = veri->allRows()[model.sourceRow(v)].value(s);
            if (text::turkishUpper(gorunenAlanMetni(deger)).startsWith(aranan))
                return v;
        }
    }
    return -1;
}

} // namespace rpr
