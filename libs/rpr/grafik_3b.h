// The chart in three dimensions over Qt Data Visualization: the bar series a chart's data gives,
// the camera the view values set, and whether this session can draw in 3-D at all.
#pragma once

#include <QList>

class Q3DBars;
class QBar3DSeries;

namespace rpr {

struct GrafikGorunumu;
struct GrafikVerisi;

// One series per value field, titled by it, in one row whose columns are the categories (the
// category label is the column label). The caller owns the series (a graph takes them over).
QList<QBar3DSeries*> ucBoyutluSeriler(const GrafikVerisi& veri);

// True when an OpenGL context can be made here; the offscreen and minimal platforms never draw
// in 3-D. Asked once per process; when the answer is no, one log line says the chart is flat.
bool ucBoyutluCizilebilir();

// Zoom, rotation and elevation go to the active camera, the offsets to its target.
void ucBoyutluGorunum(Q3DBars* grafik, const GrafikGorunumu& gorunum);

} // namespace rpr
