// The chart window's readers over a dataset: label texts, summed categories or one per row.
#include "grafik_verisi.h"

#include "rapor_suzgeci.h"

#include "db/dataset.h"

namespace rpr {
namespace {

// A value field's number in a fetched row; false when the field is missing or holds no number.
bool sayi(const db::Dataset::Row& satir, int kolon, double* deger)
{
    // A value field the dataset lacks arrives here as a negative index and counts as no number.
    if (kolon < 0)
        return false;
    const QVariant v = satir.value(kolon);
    if (v.isNull())
        return false;
    bool tamam = false;
    *deger = v.toDouble(&tamam);
    if (!tamam)
        *deger = v.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&tamam);
    return tamam;
}

// Resolves the field names to column indexes once, so the row loop works by index. It refers to
// the dataset without copying it and must not outlive it.
struct Okuyucu {
    const db::Dataset& veri;
    QList<int> etiketKolonlari, degerKolonlari;

    bool kur(const QString& etiketler, const QString& degerler, GrafikVerisi* sonuc, QString* hata)
    {
        *sonuc = GrafikVerisi{};
        for (const GrafikAlani& a : grafikAlanlari(etiketler)) {
            const int k = veri.fieldIndex(a.alan);
            if (k < 0) {
                *hata = QStringLiteral("Alan bulunamadı: ") + a.alan;
                return false;
            }
            etiketKolonlari << k;
        }
        for (const GrafikAlani& a : grafikAlanlari(degerler)) {
            // A missing value field is no error, unlike a label field: its negative index is kept
            // so that degerKolonlari, seriler and degerler stay the same length and one index
            // means the same field in all three.
            degerKolonlari << veri.fieldIndex(a.alan);
            sonuc->seriler << a.baslik;
            sonuc->degerler << QVector<double>();
        }
        return true;
    }

    QString etiket(const db::Dataset::Row& satir) const
    {
        QString metin;
        for (int k : etiketKolonlari) {
            // The test is on the text, not on the position: an empty first label followed by "B"
            // gives "B", while "A" followed by an empty one gives "A:".
            if (!metin.isEmpty())
                metin += QLatin1Char(':');
            metin += gorunenAlanMetni(satir.value(k)); // 25.12.2026 and 12,5, as the grid shows them
        }
        return metin;
    }
};

} // namespace

// "AD@Name|TUTAR|" gives two entries: AD titled "Name", and TUTAR titled by its own name.
QList<GrafikAlani> grafikAlanlari(const QString& liste)
{
    QList<GrafikAlani> alanlar;
    for (const QString& parca : liste.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        const int at = parca.indexOf(QLatin1Char('@'));
        const QString alan = (at < 0 ? parca : parca.left(at)).trimmed();
        if (alan.isEmpty())
            continue;
        // Only the field name is trimmed; the caption keeps its spaces. "TUTAR@" has an empty
        // caption and falls back to TUTAR.
        const QString takma = at < 0 ? QString() : parca.mid(at + 1);
        alanlar << GrafikAlani{alan, takma.isEmpty() ? alan : takma};
    }
    return alanlar;
}

namespace {

// One category per distinct label text (summed) or per row; a row's value adds to its category
// (a new category starts at 0).
bool oku(const db::Dataset& veri, const QString& etiketler, const QString& degerler, bool toplanmis,
         GrafikVerisi* sonuc, QString* hata, const QList<int>* kaynakSatirlar)
{
    Okuyucu o{veri, {}, {}};
    if (!o.kur(etiketler, degerler, sonuc, hata))
        return false;
    QList<int> gosterilen;
    if (!kaynakSatirlar) {
        // The dataset's visible positions are turned into fetched-row indexes, the same kind of
        // index a caller passes in.
        for (int r = 0; r < veri.recordCount(); ++r)
            gosterilen << veri.sourceRow(r);
        kaynakSatirlar = &gosterilen;
    }
    const QVector<db::Dataset::Row>& tum = veri.allRows();
    for (int kaynak : *kaynakSatirlar) {
        // Indexes outside the fetched rows are skipped, so an outdated list cannot read past the
        // end.
        if (kaynak < 0 || kaynak >= tum.size())
            continue;
        const db::Dataset::Row& satir = tum[kaynak];
        const QString e = o.etiket(satir);
        // Summed rows A=5, B=2, A=3 give the categories A and B with 8 and 2, in order of first
        // appearance; row reading forces -1 and so gives three categories.
        int k = toplanmis ? int(sonuc->kategoriler.indexOf(e)) : -1; // exact, case-sensitive
        if (k < 0) {
            k = int(sonuc->kategoriler.size());
            sonuc->kategoriler << e;
            // Every series grows with the category list, so degerler[s][k] exists even when the
            // row holds no number for that field.
            for (auto& seri : sonuc->degerler)
                seri << 0.0;
        }
        for (int s = 0; s < o.degerKolonlari.size(); ++s) {
            double d = 0;
            if (sayi(satir, o.degerKolonlari[s], &d))
                sonuc->degerler[s][k] += d;
        }
    }
    return true;
}

} // namespace

bool toplayarakOku(const db::Dataset& veri, const QString& etiketler, const QString& degerler,
                   GrafikVerisi* sonuc, QString* hata, const QList<int>* kaynakSatirlar)
{
    return oku(veri, etiketler, degerler, true, sonuc, hata, kaynakSatirlar);
}

bool satirlariOku(const db::Dataset& veri, const QString& etiketler, const QString& degerler,
                  GrafikVerisi* sonuc, QString* hata, const QList<int>* kaynakSatirlar)
{
    return oku(veri, etiketler, degerler, false, sonuc, hata, kaynakSatirlar);
}

} // namespace rpr
