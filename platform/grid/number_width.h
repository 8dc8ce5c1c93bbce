// The width a number column needs to show its values whole: its widest value among the rows
// (that of the largest or the most negative one) or a usual value, whichever is wider in the
// view's font, laid out as the view's style lays out a cell.
#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace grid {

class GridModel;

// The width a cell of `view` needs to show `text` whole, the grid line included.
int cellWidth(const QWidget* view, const QString& text);

// The rows holding the largest and the most negative number of `defColumn` (none when every
// value is 0 or there are no rows): the values whose shown text is the widest.
QList<int> extremeNumberRows(const GridModel& model, int defColumn);

// The width `defColumn` of `model` needs in `view` for its widest value, at least that of
// `sample` (empty: none). One pass over the numbers, two values formatted.
int numberColumnWidth(const QWidget* view, const GridModel& model, int defColumn, const QString& sample = {});

} // namespace grid
