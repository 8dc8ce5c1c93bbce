// The map parameter list that opens a map window: its settings, its sections and the map mode
// they decide, read and checked before any window exists, so a broken list opens none.
#pragma once

#include "point_table.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace gps {

enum HaritaModu { GenelHarita = 0, TakipHaritasi = 1, GecmisHaritasi = 2, TekNoktaHaritasi = 3, CokNoktaHaritasi = 4 };

inline constexpr double kMerkezX = 35.244313;
inline constexpr double kMerkezY = 38.891725;
inline constexpr const char* kGecmisEtiketi = "TakipAraci";

struct HaritaParametreleri {
    int mod = GenelHarita;
    bool sadeceTakip = false;        // SADECETAKIP "Evet": a follow map, which records no panels
    bool gecmisHaritasi = false;     // GECMISHARITASI "Evet"
    double merkezX = kMerkezX;       // ORTANOKTA_X, longitude
    double merkezY = kMerkezY;       // ORTANOKTA_Y, latitude
    int zoom = 6;
    int haritaTipi = 0;              // 0 normal, 1 satellite, 2 hybrid, other: none
    int genislik = 0, yukseklik = 0, sol = 0, ust = 0;
    bool tamEkran = false;
    bool altFrame = true;            // bottom bar shown
    bool ustFrame = true;            // top bar shown
    QString baslik;                  // FORMBASLIK
    bool klavuzGoster = false;
    int sadeceTakipNo = -1;
    bool takipAracPencere = false;
    bool noktalarVerildi = false;
    int duraksamaDakika = 0;         // 0: no stop analysis
    QString gecmisEtiketi = QLatin1String(kGecmisEtiketi);

    bool noktalarBolumu = false;     // a NOKTALAR section was given
    QStringList noktaSatirlari, ustBilgiler, ayrikBilgiler;
    std::vector<HaritaNoktasi> noktalar; // NOKTALAR read as points

    // Window caption: FORMBASLIK + " [VELTGPS]", or "VELTGPS".
    QString pencereBasligi() const;
};

// Reads and checks the list; `tablo` is the point table a follow map's SADECETAKIPNO names.
// None with the reason in *hata when the list breaks the format.
std::optional<HaritaParametreleri> haritaParametreleriOku(const QStringList& satirlar,
                                                          const NoktaTablosu& tablo, QString* hata);

} // namespace gps
