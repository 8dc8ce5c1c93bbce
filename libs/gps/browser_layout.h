// Where the browser and the cross-hair lines stand inside a map window's map area: the browser is
// larger than the screen and centred on the area, so the map's centre stays at the area's centre.
#pragma once

#include <QRect>
#include <QSize>

namespace gps {

struct TarayiciYerlesimi {
    QRect tarayici;     // the browser control
    QRect yatayCizgi;   // horizontal cross-hair line, 1 pixel high
    QRect dikeyCizgi;   // vertical cross-hair line, 1 pixel wide
};

TarayiciYerlesimi tarayiciYerlesimi(QSize alan, QSize ekran);
// Top-left of a panel of size `panel` centred in the area (halves truncated).
QPoint ortala(QSize alan, QSize panel);

} // namespace gps
