// Reading the map parameter list line by line: settings up to "Bitir PARAMETRELER", sections of
// point and extra lines, the mode decided last, then the checks that keep broken windows shut.
#include "map_parameters.h"

#include "text_fields.h"


namespace gps {

namespace {

// Turns the lines of a parameter list into a checked HaritaParametreleri, or into nothing with a
// reason. haritaParametreleriOku walks the lines: bolum recognises a section opening and names the
// list to fill, and other lines go to Okuyucu::ayar, which finds the target field through the key
// tables below. The mode is settled only after the closing line, since several keys compete for
// it. noktalariDenetle runs last because what it demands depends on that mode.
const QString kBitir = QStringLiteral("Bitir PARAMETRELER");
const QString kEvet = QStringLiteral("Evet");
const QString kHayir = QStringLiteral("Hayir");

// A pointer to a member of HaritaParametreleri, so that a table row can pair a key with the field
// it fills. A new plain setting needs only a new row.
template <typename T>
using Alan = T HaritaParametreleri::*;

// Values for these keys must read as numbers; one that does not refuses the whole list.
const std::pair<const char*, Alan<int>> kTamsayilar[] = {
    {"ZOOM", &HaritaParametreleri::zoom}, {"HARITATIPI", &HaritaParametreleri::haritaTipi},
    {"FORMGENISLIK", &HaritaParametreleri::genislik}, {"FORMYUKSEKLIK", &HaritaParametreleri::yukseklik},
    {"FORMSAG", &HaritaParametreleri::sol}, {"FORMUST", &HaritaParametreleri::ust},
    {"SADECETAKIPNO", &HaritaParametreleri::sadeceTakipNo}};
const std::pair<const char*, Alan<double>> kOndaliklar[] = {
    {"ORTANOKTA_X", &HaritaParametreleri::merkezX}, {"ORTANOKTA_Y", &HaritaParametreleri::merkezY}};
// "Evet" sets these, "Hayir" clears them, any other value keeps the default.
const std::pair<const char*, Alan<bool>> kEvetHayir[] = {
    {"SADECETAKIP", &HaritaParametreleri::sadeceTakip}, {"GECMISHARITASI", &HaritaParametreleri::gecmisHaritasi},
    {"TAMEKRAN", &HaritaParametreleri::tamEkran}, {"ALTFRAME", &HaritaParametreleri::altFrame},
    {"USTFRAME", &HaritaParametreleri::ustFrame}, {"KLAVUZGOSTER", &HaritaParametreleri::klavuzGoster},
    {"TAKIPARACPENCERE", &HaritaParametreleri::takipAracPencere},
    {"NOKTALARVERILDI", &HaritaParametreleri::noktalarVerildi}};
const std::pair<const char*, Alan<QString>> kMetinler[] = {
    {"FORMBASLIK", &HaritaParametreleri::baslik}, {"GECMISNOKTAETIKETI", &HaritaParametreleri::gecmisEtiketi}};

// Exact, case-sensitive match; a null member pointer means that the key is not in this table, and
// the caller tries the next one.
template <typename T, std::size_t N>
Alan<T> bul(const std::pair<const char*, Alan<T>> (&tablo)[N], const QString& anahtar)
{
    for (const auto& [ad, alan] : tablo)
        if (anahtar == QLatin1String(ad))
            return alan;
    return nullptr;
}

// Holds what has been gathered so far. `hata` is filled only when `ayar` returns false.
struct Okuyucu {
    HaritaParametreleri p;
    int noktaModu = GenelHarita;  // TEKNOKTAHARITASI / COKNOKTAHARITASI, the last read wins
    QString hata;

    // `oku` returns an optional; when it is empty the field keeps its earlier value and the reason
    // is stored for the caller.
    template <typename T, typename Oku>
    bool sayi(Alan<T> alan, const QString& anahtar, const QString& deger, Oku oku)
    {
        const auto v = oku(deger);
        if (!v)
            hata = QStringLiteral("%1 sayı değil: \"%2\"").arg(anahtar, deger);
        else
            p.*alan = *v;
        return v.has_value();
    }

    bool ayar(const QString& anahtar, const QString& deger);
};

// False only for an unreadable number in the first two tables, so "ZOOM=abc" stops the reading,
// while "TAMEKRAN=evet" matches neither spelling and leaves the default.
bool Okuyucu::ayar(const QString& a, const QString& d)
{
    if (const auto alan = bul(kTamsayilar, a))
        return sayi(alan, a, d, tamsayiOku);
    if (const auto alan = bul(kOndaliklar, a))
        return sayi(alan, a, d, ondalikOku);
    if (const auto alan = bul(kEvetHayir, a)) {
        if (d == kEvet || d == kHayir)
            p.*alan = d == kEvet;
    } else if (const auto alan = bul(kMetinler, a)) {
        p.*alan = d;
    } else if ((a == QLatin1String("TEKNOKTAHARITASI") || a == QLatin1String("COKNOKTAHARITASI")) && d == kEvet) {
        // Only "Evet" gets here, so a later "Hayir" does not take back a mode chosen earlier.
        noktaModu = a.startsWith(QLatin1String("TEK")) ? TekNoktaHaritasi : CokNoktaHaritasi;
    } else if (a == QLatin1String("GECMISDURAKSAMADAKIKA")) {
        // Unlike the numbers in the tables, unreadable text here does not refuse the list.
        const auto v = tamsayiOku(d);
        p.duraksamaDakika = v && *v > 0 ? *v : 0;  // 0, negative or not a number: no stop analysis
    }
    // NAVIGASYONTUSLARI, TAKIPSECIMI, HARITATIPISECIMI and unknown keys change nothing.
    return true;
}

// The section a "Basla" line opens, with the list it fills; none for any other line.
QStringList* bolum(HaritaParametreleri& p, const QString& satir, QString* bitis)
{
    static const std::pair<const char*, QStringList HaritaParametreleri::*> bolumler[] = {
        {"NOKTALAR", &HaritaParametreleri::noktaSatirlari},
        {"USTBILGILER", &HaritaParametreleri::ustBilgiler},
        {"AYRIKBILGILER", &HaritaParametreleri::ayrikBilgiler}};
    for (const auto& [ad, liste] : bolumler) {
        // "Basla NOKTALAR" yields the list noktaSatirlari and the closing line "Bitir NOKTALAR".
        if (satir == QLatin1String("Basla ") + QLatin1String(ad)) {
            *bitis = QLatin1String("Bitir ") + QLatin1String(ad);
            // Points into `p`, so it is valid only while that object stays in place.
            return &(p.*liste);
        }
    }
    return nullptr;
}

// Needs p.mod to be final. Fills p.noktalar for the general and own-points modes and checks
// SADECETAKIPNO for the follow and own-points modes; the other modes pass without a check.
bool noktalariDenetle(HaritaParametreleri& p, const NoktaTablosu& tablo, QString* hata)
{
    if (p.mod == GenelHarita && !p.noktalarVerildi) {
        if (p.noktaSatirlari.isEmpty()) {
            *hata = QStringLiteral("genel harita için nokta verilmedi");
            return false;
        }
    }
    if (p.mod == GenelHarita || p.mod == TekNoktaHaritasi) {
        // With NOKTALARVERILDI a general map skips the section's lines, and p.noktalar stays
        // empty.
        if (!(p.mod == GenelHarita && p.noktalarVerildi)) {
            QString neden;
            auto noktalar = noktaSatirlariOku(p.noktaSatirlari, &neden);
            if (!noktalar) {
                *hata = QStringLiteral("NOKTALAR %1").arg(neden);
                return false;
            }
            p.noktalar = std::move(*noktalar);
            if (p.mod == TekNoktaHaritasi)
                for (HaritaNoktasi& n : p.noktalar)
                    n.arac = false;  // an own-points map has no vehicles
        }
    }
    const int sayi = p.mod == TakipHaritasi ? tablo.sayi() : int(p.noktalar.size());
    // Indexes count from 0: with three points 0 to 2 pass and 3 is refused. The default -1 is
    // refused too, so both modes need the key in the list.
    if ((p.mod == TakipHaritasi || p.mod == TekNoktaHaritasi) && (p.sadeceTakipNo < 0 || p.sadeceTakipNo >= sayi)) {
        *hata = QStringLiteral("SADECETAKIPNO bir nokta göstermiyor: %1").arg(p.sadeceTakipNo);
        return false;
    }
    return true;
}

} // namespace

QString HaritaParametreleri::pencereBasligi() const
{
    return baslik.isEmpty() ? QStringLiteral("VELTGPS") : baslik + QStringLiteral(" [VELTGPS]");
}

// `hata` must not be null, as each failure writes to it unchecked. Lines after "Bitir
// PARAMETRELER" are not read.
std::optional<HaritaParametreleri> haritaParametreleriOku(const QStringList& satirlar,
                                                          const NoktaTablosu& tablo, QString* hata)
{
    Okuyucu o;
    bool bitti = false;
    for (qsizetype i = 0; i < satirlar.size() && !bitti; ++i) {
        const QString& satir = satirlar[i];
        QString bitis;
        if (satir == kBitir) {
            bitti = true;
        } else if (QStringList* liste = bolum(o.p, satir, &bitis)) {
            // Set even for an empty section, so that "given but empty" can be told from "not
            // given".
            if (liste == &o.p.noktaSatirlari)
                o.p.noktalarBolumu = true;
            // Section lines are taken as they stand until the section's own closing line; even
            // "Bitir PARAMETRELER" is plain content here.
            qsizetype j = i + 1;
            while (j < satirlar.size() && satirlar[j] != bitis)
                liste->append(satirlar[j++]);
            if (j == satirlar.size()) {
                *hata = QStringLiteral("\"%1\" satırı yok").arg(bitis);
                return std::nullopt;
            }
            // Leaves i on the closing line, and the loop's ++i steps past it: opened at 4 and
            // closed at 7, reading goes on at 8.
            i = j;
        } else if (!o.ayar(alan(satir, 1, QLatin1Char('=')), alan(satir, 2, QLatin1Char('=')))) {
            *hata = o.hata;
            return std::nullopt;
        }
    }
    if (!bitti) {
        *hata = QStringLiteral("\"%1\" satırı yok").arg(kBitir);
        return std::nullopt;
    }
    // Later assignments win: history beats follow, and follow beats the point modes, whatever the
    // order of the lines.
    o.p.mod = o.noktaModu;
    if (o.p.sadeceTakip)
        o.p.mod = TakipHaritasi;
    if (o.p.gecmisHaritasi)
        o.p.mod = GecmisHaritasi;
    if (!noktalariDenetle(o.p, tablo, hata))
        return std::nullopt;
    // `o.p` is a member and not a local variable, so without std::move it would be copied.
    return std::move(o.p);
}

} // namespace gps
