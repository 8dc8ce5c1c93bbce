// Map point lines and point update lines read field by field, and the point table they fill
// and move. A line that does not read is refused whole rather than drawn at a wrong place.
#include "point_table.h"

#include "text_fields.h"

namespace gps {

namespace {

// Reads lines separated by "|" into points and updates, and keeps the points in a vector whose
// positions are the indexes callers get back. Loading parses the full list first and then replaces
// the table in one step. Updating works line by line: it finds a point by its ID and overwrites it
// in place, so a line that does not read leaves the others in effect. Failures travel up as an
// empty optional with a reason text.
const QChar kAyirici = QLatin1Char('|');

// Writes *deger only when the field reads, so a failed field leaves the caller's value alone; with
// a null hata the reason is dropped.
bool ondalikAlan(const QString& satir, int n, const char* ad, double* deger, QString* hata)
{
    const auto v = ondalikOku(alan(satir, n, kAyirici));
    if (!v && hata)
        *hata = QStringLiteral("%1 okunamadı: \"%2\"").arg(QLatin1String(ad), alan(satir, n, kAyirici));
    if (v)
        *deger = *v;
    return v.has_value();
}

bool tamsayiAlan(const QString& satir, int n, const char* ad, int* deger, QString* hata)
{
    const auto v = tamsayiOku(alan(satir, n, kAyirici));
    if (!v && hata)
        *hata = QStringLiteral("%1 okunamadı: \"%2\"").arg(QLatin1String(ad), alan(satir, n, kAyirici));
    if (v)
        *deger = *v;
    return v.has_value();
}

} // namespace

std::optional<HaritaNoktasi> noktaSatiriOku(const QString& satir, QString* hata)
{
    HaritaNoktasi n;
    // The || chain stops at the first field that fails, so *hata describes that one even when
    // later fields are broken too.
    if (!ondalikAlan(satir, 1, "boylam", &n.x, hata) || !ondalikAlan(satir, 2, "enlem", &n.y, hata)
        || !tamsayiAlan(satir, 3, "katman", &n.katman, hata) || !tamsayiAlan(satir, 4, "sembol", &n.sembol, hata)
        || !tamsayiAlan(satir, 5, "ID", &n.id, hata))
        return std::nullopt;
    // From here on nothing can refuse the line; anything but "1" means no vehicle.
    n.arac = alan(satir, 6, kAyirici) == QLatin1String("1");
    n.isim = alan(satir, 7, kAyirici);
    n.bilgi2 = alan(satir, 8, kAyirici);
    n.bilgi3 = alan(satir, 9, kAyirici);
    n.bilgi4 = alan(satir, 10, kAyirici);
    return n;
}

std::optional<std::vector<HaritaNoktasi>> noktaSatirlariOku(const QStringList& satirlar, QString* hata)
{
    std::vector<HaritaNoktasi> noktalar;
    noktalar.reserve(std::size_t(satirlar.size()));
    // An empty list skips the loop and yields an empty vector, not nullopt, so loading it empties
    // the table.
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        QString neden;
        auto n = noktaSatiriOku(satirlar[i], &neden);
        if (!n) {
            if (hata)
                *hata = QStringLiteral("nokta satırı %1: %2").arg(i + 1).arg(neden);
            return std::nullopt;
        }
        noktalar.push_back(std::move(*n));
    }
    return noktalar;
}

std::optional<NoktaGuncellemesi> guncellemeSatiriOku(const QString& satir, QString* hata)
{
    NoktaGuncellemesi g;
    if (!ondalikAlan(satir, 1, "boylam", &g.x, hata) || !ondalikAlan(satir, 2, "enlem", &g.y, hata)
        || !tamsayiAlan(satir, 3, "ID", &g.id, hata))
        return std::nullopt;
    g.bilgi2 = alan(satir, 4, kAyirici);
    g.bilgi3 = alan(satir, 5, kAyirici);
    g.bilgi4 = alan(satir, 6, kAyirici);
    return g;
}

void NoktaTablosu::yukle(std::vector<HaritaNoktasi> noktalar)
{
    // Indexes handed out before this call refer to the old points and must be looked up again.
    noktalar_ = std::move(noktalar);
}

bool NoktaTablosu::nokta_listeYukle(const QStringList& satirlar, QString* hata)
{
    auto noktalar = noktaSatirlariOku(satirlar, hata);
    if (!noktalar)
        return false;
    yukle(std::move(*noktalar));
    return true;
}

// Sets *indeks only on a match, so the caller presets it to -1. Layer, symbol, vehicle flag and
// name keep their loaded values.
bool NoktaTablosu::uygula(const NoktaGuncellemesi& g, int* indeks)
{
    const int i = nokta_bul(g.id);
    if (i < 0)
        return false;
    HaritaNoktasi& n = noktalar_[std::size_t(i)];
    n.x = g.x;
    n.y = g.y;
    n.bilgi2 = g.bilgi2;
    n.bilgi3 = g.bilgi3;
    n.bilgi4 = g.bilgi4;
    n.sonGuncelleme = QDateTime::currentDateTime();
    *indeks = i;
    return true;
}

QList<int> NoktaTablosu::nokta_listeGuncelle(const QStringList& satirlar, QStringList* hatalar)
{
    QList<int> degisen;
    for (const QString& satir : satirlar) {
        QString neden;
        const int i = nokta_guncelle(satir, &neden);
        // An unknown ID leaves neden empty, so such a line is skipped without an entry in
        // *hatalar.
        if (!neden.isEmpty() && hatalar)
            hatalar->append(neden);
        // Updates for IDs 7, 9, 7 at indexes 0 and 1 give {0, 1}; the second line for 7 is still
        // applied, and its values stand.
        if (i >= 0 && !degisen.contains(i))
            degisen.append(i);
    }
    return degisen;
}

int NoktaTablosu::nokta_guncelle(const QString& satir, QString* hata)
{
    const auto g = guncellemeSatiriOku(satir, hata);
    int indeks = -1;
    if (g)
        uygula(*g, &indeks);
    return indeks;
}

// Scans from the front, so when IDs repeat, only the first such point ever receives updates.
int NoktaTablosu::nokta_bul(int id) const
{
    for (std::size_t i = 0; i < noktalar_.size(); ++i)
        if (noktalar_[i].id == id)
            return int(i);
    return -1;
}

} // namespace gps
