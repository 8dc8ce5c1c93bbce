/*
 * Maps the five scroll bar positions to view values by plain arithmetic; nothing is clamped, so
 * out-of-range positions pass through.
 */
#include "grafik_gorunumu.h"

namespace rpr {

GrafikGorunumu grafikGorunumu(int zoom, int yataydondur, int dikeydondur, int yataykaydir, int dikeykaydir)
{
    constexpr float enBuyukKayma = 1500.0f;
    GrafikGorunumu g;
    g.zoom = float(zoom);
    g.donus = float(yataydondur - 360);
    // Bar position 345 gives 15 degrees.
    g.yukseklik = float(360 - dikeydondur);
    g.yatayKayma = float(yataykaydir) / enBuyukKayma;
    g.dikeyKayma = float(dikeykaydir) / enBuyukKayma;
    return g;
}

} // namespace rpr
