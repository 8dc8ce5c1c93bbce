// What the column commands of list windows read from one column of a grid: the value lists of a
// value filter, the containment filter it installs, the searches of "search in column", and the
// alignment the prints lay the column out with.
// Rows are the model's shown rows in its current order (view rows); fields are dataset fields.
#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

#include <functional>

class QAbstractItemModel;
class QVariant;
namespace db { class Dataset; }

namespace grid {

class GridModel;
class GridView;

// A value as filters and value lists compare it: its plain text, decimals with ",".
QString valueText(const QVariant& value);

// The distinct non-empty texts of the field over the shown rows, in the order first seen.
QStringList distinctTexts(const GridModel& model, const QString& field);

// Keeps a source row whose field's text contains `text` as typed (case-sensitive); an empty
// text or a missing field keeps every row.
std::function<bool(int sourceRow)> containsFilter(const GridModel& model, const QString& field, const QString& text);

// True when the field's first non-empty value is a number (or a text that reads as one and is no
// code with leading zeros, "00120"); a field without any value answers `whenEmpty`.
bool isNumericField(const db::Dataset& dataset, const QString& field, bool whenEmpty = false);

// The alignment a column's cells show, as a print lays the column out: that of its first cell
// with a text, since an empty (NULL) cell has the left of a text; the first cell's when none has one.
Qt::Alignment shownAlignment(const QAbstractItemModel& model, int column);

// The first shown row whose field begins with the text under Turkish case rules; -1 when none.
int findPrefix(const GridModel& model, const QString& field, const QString& text);
// The first shown row whose field's number equals `number`; -1 when none.
int findNumber(const GridModel& model, const QString& field, double number);

// Moves the view's current row by `step` rows, kept within the shown rows (from no current row,
// to the first); nothing when no row is shown. The arrow keys of search boxes use it.
void stepCurrentRow(GridView& view, int step);

} // namespace grid
