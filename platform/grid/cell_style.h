// The style of the grids' cells: the text inset two pixels from each cell edge, as in the grids
// the firms' column widths were laid out for. The item views' own inset (the focus frame's
// margin plus one) is a pixel wider each side, and cut a date in a 60-pixel column to "02.12.2…".
#pragma once

class QStyle;
class QWidget;

namespace grid {

// Cell text inset, in pixels, from each side of a cell.
inline constexpr int kCellTextInset = 2;

// Gives `view` the cells' style; its child widgets (headers, scroll bars, editors) keep theirs.
void useCellStyle(QWidget* view);

} // namespace grid
