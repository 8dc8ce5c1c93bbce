// The width a text column needs to show its longest text whole, in the column's own font (a
// model may give a column a bold font the view does not have).
#pragma once

#include <QString>

class QWidget;

namespace grid {

class GridModel;

// The width a cell of `defColumn` needs to show `text` whole: cellWidth() in the view's font,
// widened by what the model's font for the column (its first row's) takes more.
int columnCellWidth(const QWidget* view, const GridModel& model, int defColumn, const QString& text);

// The width `defColumn` needs for its longest shown text (in characters), at least `minWidth`.
int textColumnWidth(const QWidget* view, const GridModel& model, int defColumn, int minWidth);

} // namespace grid
