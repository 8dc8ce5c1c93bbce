// The chart's 3-D view as its five scroll bars set it: zoom in percent, the camera's rotation
// and elevation in degrees, and the target offsets in the graph's -1..1 range. A plain value so
// the bars' effect is checked without a drawing context.
#pragma once

namespace rpr {

struct GrafikGorunumu {
    float zoom = 90;      // camera zoom level, percent
    float donus = 0;      // camera rotation around the vertical axis, degrees (0 = front)
    float yukseklik = 0;  // camera elevation, degrees above the floor (0 = level)
    float yatayKayma = 0; // horizontal target offset, -1..1 (positive moves the chart right)
    float dikeyKayma = 0; // vertical target offset, -1..1 (positive moves the chart down)

    bool operator==(const GrafikGorunumu&) const = default;
};

// From the bars' positions: zoom 1-500, rotation and elevation 270-360 (360 faces the chart
// straight on), the offsets -1500..1500.
GrafikGorunumu grafikGorunumu(int zoom, int yataydondur, int dikeydondur, int yataykaydir, int dikeykaydir);

} // namespace rpr
