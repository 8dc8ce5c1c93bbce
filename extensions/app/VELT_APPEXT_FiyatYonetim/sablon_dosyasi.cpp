// Price-column templates: the lines, their parsing, and the file in the system's code page.
#include "sablon_dosyasi.h"

#include "calisma_alani.h"
#include "fiyat_kolonu.h"

#include "frame/kutuphane_sarmalayicilari.h"
#include "text/cp1254.h"

#include <QFile>

namespace fiyatyonetim {
namespace {

// A whole number of digits only, as an ID part must be.
bool tamsayi(const QString& t, qint64* deger)
{
    bool tamam = false;
    *deger = t.toLongLong(&tamam);
    // toLongLong also reads signed numbers, so "+5" and "-5" are refused here. `deger` is written
    // even when this returns false, so callers must go by the result.
    return tamam && !t.isEmpty() && !t.startsWith(u'+') && !t.startsWith(u'-');
}

// Turns a column key into its kind, number and sub-number. `k` may be half filled on false, and
// `oku` then drops it.
bool anahtarOku(const QString& anahtar, SablonKolonu* k)
{
    for (int n = 1; n <= 9; ++n)
        if (anahtar == FiyatKolonu::fiyatAlani(n)) {
            *k = {0, n, 0};
            return true;
        }
    // The kind is set only after the number has been read: "C12" gives kind 2, number 12,
    // sub-number 0.
    if (anahtar.startsWith(u'C'))
        return tamsayi(anahtar.mid(1), &k->no) && (k->tip = 2, k->alt = 0, true);
    if (anahtar.startsWith(u'D')) {
        // Both parts are required: "D5X2" gives number 5 and sub-number 2, while "D5" is refused.
        const QStringList p = anahtar.mid(1).split(u'X');
        k->tip = 1;
        return p.size() == 2 && tamsayi(p[0], &k->no) && tamsayi(p[1], &k->alt);
    }
    return false;
}

} // namespace

QStringList SablonDosyasi::satirlar(const QList<QPair<QString, int>>& kolonlar)
{
    QStringList l;
    for (const auto& [anahtar, genislik] : kolonlar)
        l << QStringLiteral("KOLON=") + anahtar + u'/' + QString::number(genislik);
    return l;
}

QList<SablonKolonu> SablonDosyasi::oku(const QStringList& satirlar)
{
    QList<SablonKolonu> l;
    for (const QString& s : satirlar) {
        const int esit = s.indexOf(u'=');
        // Other lines are passed over, including the empty one after the last line break.
        if (esit < 0 || s.left(esit) != QLatin1String("KOLON"))
            continue;
        // "KOLON=D5X2/90" leaves "D5X2/90", and the key is the part before the slash. The width is
        // not read here.
        const QString deger = s.mid(esit + 1).section(u'=', 0, 0);
        SablonKolonu k;
        if (anahtarOku(deger.section(u'/', 0, 0).trimmed(), &k))
            l << k;
    }
    return l;
}

bool SablonDosyasi::kaydet(const QString& dosya, const QStringList& satirlar)
{
    return appframe::kutuphaneler::StringListesiniDosyayaYaz(satirlar, dosya);
}

bool SablonDosyasi::satirlariOku(const QString& dosya, QStringList* satirlar)
{
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Cleared only once the file is open, so a failed read leaves the caller's list as it was.
    satirlar->clear();
    for (const QByteArray& b : f.readAll().split('\n')) {
        // The file is read as raw bytes, so the carriage return of a Windows line ending is cut
        // off here.
        const QByteArray s = b.endsWith('\r') ? b.chopped(1) : b;
        *satirlar << text::fromCp1254(s);
    }
    return true;
}

// Replaces the work area's columns with the template's. All fields are added first, the table is
// rebuilt once, and only then are the prices loaded, so each load finds its column in the new
// table.
void SablonDosyasi::ac(FiyatCalismaAlani& alan, const QStringList& satirlar)
{
    Yuruyus y(alan);
    alan.calismaAlaniTemizle();
    const QList<SablonKolonu> kolonlar = oku(satirlar);
    for (const SablonKolonu& k : kolonlar)
        alan.kolonAlaniEkle(k.tip, k.no, k.alt);
    alan.tabloYenidenKur();
    for (const SablonKolonu& k : kolonlar)
        alan.kolonYukle(k.tip, k.no, k.alt);
}

} // namespace fiyatyonetim
