// Column and grouped subtotals: each one pass over the rows the grid shows, read straight from
// the dataset's rows with field indexes found once.
#include "alt_toplamlar.h"

#include "rapor_suzgeci.h"

#include "db/dataset.h"
#include "grid/grid_model.h"

#include <QHash>
#include <QRegularExpression>
#include <QVector>

#include <cmath>

namespace rpr {
namespace {

// A value as a floating-point number: numbers as they are, texts when they read as one, NULL 0.
bool sayiOku(const QVariant& v, double* sonuc)
{
    // Tested before the type, so a NULL in a text or date column adds 0 instead of making the
    // column unreadable.
    if (v.isNull()) {
        *sonuc = 0;
        return true;
    }
    switch (v.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
    case QMetaType::Bool:
        *sonuc = v.toDouble();
        return true;
    case QMetaType::QString: {
        bool tamam = false;
        *sonuc = v.toString().trimmed().toDouble(&tamam);
        return tamam;
    }
    default:
        return false;
    }
}

} // namespace

// Pads short flags with zeros so that the slot exists, and does not cut longer ones. "01" with
// slot 3 begins "0101"; a slot out of range returns the padded text without a flip.
QString bayrakDegistir(const QString& bayraklar, int slot)
{
    QString b = bayraklar.leftJustified(kKolonSayisi, QLatin1Char('0'), false);
    if (slot >= 0 && slot < b.size())
        b[slot] = b[slot] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    return b;
}

// A column with an unreadable value loses its flag and gets a message, while the others go on. Its
// entry keeps the sum reached so far (10, 5, "abc" leaves 15), so the flag decides whether a total
// counts.
ToplamDizisi kolonToplamlari(const grid::GridModel& model, QString* bayraklar, const KolonDizisi& alanlar,
                             const KolonDizisi& basliklar, QStringList* mesajlar)
{
    ToplamDizisi toplam{};
    const db::Dataset* veri = model.dataset();
    if (!veri)
        return toplam;
    // -1 marks a column to skip: flag off, no field name, or field not found.
    QVector<int> sutun(kKolonSayisi, -1);
    for (int i = 0; i < kKolonSayisi; ++i) {
        if (bayrakAcik(*bayraklar, i) && !alanlar[i].isEmpty())
            sutun[i] = veri->fieldIndex(alanlar[i]);
    }
    const int n = model.rowCount();
    for (int v = 0; v < n; ++v) {
        // v counts grid rows; sourceRow() turns it into the dataset's index, so rows the grid
        // leaves out are not summed.
        const db::Dataset::Row& satir = veri->allRows()[model.sourceRow(v)];
        for (int i = 0; i < kKolonSayisi; ++i) {
            if (sutun[i] < 0)
                continue;
            double d = 0;
            if (sayiOku(satir.value(sutun[i]), &d)) {
                toplam[i] += d;
                continue;
            }
            (*bayraklar)[i] = QLatin1Char('0');
            // Drops the column for the remaining rows, which also keeps its message to one.
            sutun[i] = -1;
            *mesajlar << basliklar[i] + QStringLiteral(" Kolonunda Alt Toplam Alınamıyor!");
        }
    }
    return toplam;
}

// Writes a number with a decimal point or exponent: 12 becomes "12.0", -2.5 becomes "(-2.5)", and
// infinity or NaN becomes "0.0".
QString ondalikLiteral(double deger)
{
    if (!std::isfinite(deger))
        deger = 0;
    // Whole numbers below 1e15 fit qint64 exactly; the rest get 17 significant digits, enough to
    // read back the same double.
    QString metin = std::abs(deger) < 1e15 && deger == std::floor(deger)
                        ? QString::number(qint64(std::abs(deger))) + QStringLiteral(".0")
                        : QString::number(std::abs(deger), 'g', 17);
    // 1e15 prints as plain digits and still needs ".0", while 1e20 prints as "1e+20" and stays.
    if (!metin.contains(QLatin1Char('.')) && !metin.contains(QLatin1Char('e')))
        metin += QStringLiteral(".0");
    // The parentheses keep a minus in the expression from running into the number's own sign.
    return deger < 0 ? QStringLiteral("(-") + metin + QLatin1Char(')') : metin;
}

// Makes one pass over the original text, so inserted numbers are not searched again. Slots count
// from 1: with totals 10 and 4, "KOLON1/KOLON2" becomes "10.0/4.0". The greedy digits make KOLON12
// slot 12, not slot 1 followed by a 2.
QString ifadeyiHazirla(const QString& ifade, const ToplamDizisi& toplamlar)
{
    static const QRegularExpression yer(QStringLiteral("KOLON(\\d+)"));
    QString sonuc;
    qsizetype son = 0;
    auto eslesmeler = yer.globalMatch(ifade);
    while (eslesmeler.hasNext()) {
        const QRegularExpressionMatch m = eslesmeler.next();
        bool tamam = false;
        const int n = m.captured(1).toInt(&tamam);
        sonuc += ifade.mid(son, m.capturedStart() - son);
        // KOLON0, a number past the last slot or one too large for int stays as written.
        sonuc += tamam && n >= 1 && n <= kKolonSayisi ? ondalikLiteral(toplamlar[n - 1]) : m.captured(0);
        son = m.capturedEnd();
    }
    return sonuc + ifade.mid(son);
}

QStringList grupluAlanAdlari(const KolonDizisi& slotAlanlari)
{
    QStringList adlar;
    // Empty slots get a filler name such as F0, so that field positions match slot numbers.
    for (int i = 0; i < kKolonSayisi; ++i)
        adlar << (slotAlanlari[i].isEmpty() ? QStringLiteral("F%1").arg(i) : slotAlanlari[i]);
    return adlar;
}

bool grupluToplamlar(const grid::GridModel& model, const QStringList& grupAlanlari, const QStringList& toplananlar,
                     const KolonDizisi& slotAlanlari, db::Dataset* rxg, QString* hata)
{
    *rxg = db::Dataset(grupluAlanAdlari(slotAlanlari));
    const db::Dataset* veri = model.dataset();
    if (!veri)
        return true;
    // Each name needs a source field, or the call fails. The target index may be negative: such a
    // field still groups or is checked, but is not written out.
    const auto sutunlar = [&](const QStringList& alanlar, QVector<int>* kaynak, QVector<int>* hedef) {
        for (const QString& a : alanlar) {
            const int s = veri->fieldIndex(a);
            if (s < 0) {
                *hata = QStringLiteral("Alan bulunamadı: ") + a;
                return false;
            }
            *kaynak << s;
            *hedef << rxg->fieldIndex(a);
        }
        return true;
    };
    QVector<int> grupKaynak, grupHedef, toplamKaynak, toplamHedef;
    if (!sutunlar(grupAlanlari, &grupKaynak, &grupHedef) || !sutunlar(toplananlar, &toplamKaynak, &toplamHedef))
        return false;

    QVector<db::Dataset::Row> satirlar;
    // Maps a group key to its index in satirlar; groups keep the order in which the grid first
    // shows them.
    QHash<QString, int> gruplar;
    const db::Dataset::Row bos(kKolonSayisi);
    const int n = model.rowCount();
    for (int v = 0; v < n; ++v) {
        const db::Dataset::Row& satir = veri->allRows()[model.sourceRow(v)];
        // Without group fields the key stays empty and all rows fall into one group.
        QString anahtar;
        for (int s : grupKaynak) {
            anahtar += gorunenAlanMetni(satir.value(s));
            // The separator ends each part, so "ab" with "c" and "a" with "bc" give different
            // keys.
            anahtar += QChar(0x1F);
        }
        auto bulunan = gruplar.constFind(anahtar);
        int hedef = 0;
        if (bulunan == gruplar.constEnd()) {
            hedef = int(satirlar.size());
            gruplar.insert(anahtar, hedef);
            satirlar.append(bos);
            for (int g = 0; g < grupKaynak.size(); ++g) {
                if (grupHedef[g] >= 0)
                    satirlar[hedef][grupHedef[g]] = gorunenAlanMetni(satir.value(grupKaynak[g]));
            }
        } else {
            hedef = *bulunan;
        }
        // Taken after the append above, which may move the rows in memory.
        db::Dataset::Row& grup = satirlar[hedef];
        for (int t = 0; t < toplamKaynak.size(); ++t) {
            double d = 0;
            // One unreadable value ends the whole call, unlike in kolonToplamlari; rxg then has
            // its fields but no rows, since these are set only at the end.
            if (!sayiOku(satir.value(toplamKaynak[t]), &d)) {
                *hata = QStringLiteral("Sayı değil: ") + toplananlar[t];
                return false;
            }
            if (toplamHedef[t] >= 0)
                grup[toplamHedef[t]] = grup[toplamHedef[t]].toDouble() + d;
        }
    }
    rxg->setRows(std::move(satirlar));
    return true;
}

} // namespace rpr
