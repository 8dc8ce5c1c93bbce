// Reading the map parameter list line by line: settings up to "Bitir PARAMETRELER", sections of
// point and extra lines, the mode decided last, then the checks that keep broken windows shut.
#include "map_parameters.h"

#include "text_fields.h"


namespace gps {

namespace {

const QString kBitir = QStringLiteral("Bitir PARAMETRELER");
const QString kEvet = QStringLiteral("Evet");
const QString kHayir = QStringLiteral("Hayir");

struct Okuyucu {
    HaritaParametreleri p;
    int noktaModu = GenelHarita;  // TEKNOKTAHARITASI / COKNOKTAHARITASI, the last read wins
    bool gecmis = false;
    QString hata;

    bool tamsayi(const QString& anahtar, const QString& deger, int* hedef)
    {
        const auto v = tamsayiOku(deger);
        if (!v)
            hata = QStringLiteral("%1 sayı değil: \"%2\"").arg(anahtar, deger);
        else
            *hedef = *v;
        return v.has_value();
    }

    bool ondalik(const QString& anahtar, const QString& deger, double* hedef)
    {
        const auto v = ondalikOku(deger);
        if (!v)
            hata = QStringLiteral("%1 sayı değil: \"%2\"").arg(anahtar, deger);
        else
            *hedef = *v;
        return v.has_value();
    }

    // "Evet" gives `evet`, "Hayir" its opposite; any other value keeps the default.
    static void evetHayir(const QString& deger, bool* hedef, bool evet = true)
    {
        if (deger == kEvet)
            *hedef = evet;
        else if (deger == kHayir)
            *hedef = !evet;
    }

    bool ayar(const QString& anahtar, const QString& deger);
};

bool Okuyucu::ayar(const QString& a, const QString& d)
{
    if (a == QLatin1String("TEKNOKTAHARITASI") || a == QLatin1String("COKNOKTAHARITASI")) {
        if (d == kEvet)
            noktaModu = a.startsWith(QLatin1String("TEK")) ? TekNoktaHaritasi : CokNoktaHaritasi;
    } else if (a == QLatin1String("SADECETAKIP")) {
        evetHayir(d, &p.sadeceTakip);
    } else if (a == QLatin1String("GECMISHARITASI")) {
        evetHayir(d, &gecmis);
    } else if (a == QLatin1String("ORTANOKTA_X")) {
        return ondalik(a, d, &p.merkezX);
    } else if (a == QLatin1String("ORTANOKTA_Y")) {
        return ondalik(a, d, &p.merkezY);
    } else if (a == QLatin1String("ZOOM")) {
        return tamsayi(a, d, &p.zoom);
    } else if (a == QLatin1String("HARITATIPI")) {
        return tamsayi(a, d, &p.haritaTipi);
    } else if (a == QLatin1String("FORMGENISLIK")) {
        return tamsayi(a, d, &p.genislik);
    } else if (a == QLatin1String("FORMYUKSEKLIK")) {
        return tamsayi(a, d, &p.yukseklik);
    } else if (a == QLatin1String("FORMSAG")) {
        return tamsayi(a, d, &p.sol);
    } else if (a == QLatin1String("FORMUST")) {
        return tamsayi(a, d, &p.ust);
    } else if (a == QLatin1String("SADECETAKIPNO")) {
        return tamsayi(a, d, &p.sadeceTakipNo);
    } else if (a == QLatin1String("GECMISDURAKSAMADAKIKA")) {
        const auto v = tamsayiOku(d);
        p.duraksamaDakika = v && *v > 0 ? *v : 0;
    } else if (a == QLatin1String("TAMEKRAN")) {
        evetHayir(d, &p.tamEkran);
    } else if (a == QLatin1String("ALTFRAME")) {
        evetHayir(d, &p.altFrame);
    } else if (a == QLatin1String("USTFRAME")) {
        evetHayir(d, &p.ustFrame);
    } else if (a == QLatin1String("FORMBASLIK")) {
        p.baslik = d;
    } else if (a == QLatin1String("KLAVUZGOSTER")) {
        evetHayir(d, &p.klavuzGoster);
    } else if (a == QLatin1String("TAKIPARACPENCERE")) {
        evetHayir(d, &p.takipAracPencere);
    } else if (a == QLatin1String("NOKTALARVERILDI")) {
        evetHayir(d, &p.noktalarVerildi);
    } else if (a == QLatin1String("GECMISNOKTAETIKETI")) {
        p.gecmisEtiketi = d;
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
        if (satir == QLatin1String("Basla ") + QLatin1String(ad)) {
            *bitis = QLatin1String("Bitir ") + QLatin1String(ad);
            return &(p.*liste);
        }
    }
    return nullptr;
}

bool noktalariDenetle(HaritaParametreleri& p, const NoktaTablosu& tablo, QString* hata)
{
    if (p.mod == GenelHarita && !p.noktalarVerildi) {
        if (p.noktaSatirlari.isEmpty()) {
            *hata = QStringLiteral("genel harita için nokta verilmedi");
            return false;
        }
    }
    if (p.mod == GenelHarita || p.mod == TekNoktaHaritasi) {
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
            if (liste == &o.p.noktaSatirlari)
                o.p.noktalarBolumu = true;
            qsizetype j = i + 1;
            while (j < satirlar.size() && satirlar[j] != bitis)
                liste->append(satirlar[j++]);
            if (j == satirlar.size()) {
                *hata = QStringLiteral("\"%1\" satırı yok").arg(bitis);
                return std::nullopt;
            }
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
    o.p.mod = o.noktaModu;
    if (o.p.sadeceTakip)
        o.p.mod = TakipHaritasi;
    if (o.gecmis)
        o.p.mod = GecmisHaritasi;
    if (!noktalariDenetle(o.p, tablo, hata))
        return std::nullopt;
    return std::move(o.p);
}

} // namespace gps
