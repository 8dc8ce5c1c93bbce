// The read-only platform grid of the manager's list windows: whole rows chosen one at a time,
// no editing, sorting or column moves by the user, and the window's popup menu on it.
#pragma once

#include "grid/grid_model.h"

class QHBoxLayout;
class QMenu;
class QPushButton;
class QString;
namespace db {
class Dataset;
}
class QWidget;
namespace grid {
class GridView;
}

namespace manager {

grid::GridView* listGrid(grid::GridModel* model, QMenu* menu, QWidget* parent);
// A column of the list grid: `field` under `caption`, `width` wide, bold when asked.
grid::ColumnDef listColumn(const QString& field, const QString& caption, int width, bool bold = false);
// The row of the list window's two buttons on the right (accepting first): "Kaydet [F5]" or
// "Tamam [F5]" named `acceptName`, and "Kapat" named "btn_kapat".
QHBoxLayout* acceptCloseRow(QWidget* window, const QString& acceptCaption, const char* acceptName,
                            QPushButton** accept, QPushButton** close);
// The grid's current row made the table's current one for an edit: the row, or -1 after the
// stop of an empty list.
int rowToEdit(grid::GridView* view, db::Dataset& table);
// Deletes the grid's current row once `question` is confirmed and shows the rest; false on an
// empty list (after its stop) or a "no".
bool deleteAskedRow(grid::GridModel* model, grid::GridView* view, db::Dataset& table, const QString& question);
// Sets `field` of every row to its position, 1 to n.
void numberRows(db::Dataset& table, const QString& field);
// Shows the table in the grid with the row nearest `currentRow` current.
void showRows(grid::GridModel* model, grid::GridView* view, db::Dataset& table, int currentRow);
// Deletes the grid's current row and shows the rest.
void deleteCurrentRow(grid::GridModel* model, grid::GridView* view, db::Dataset& table);
// Numbers `field` 1 to n under the wait box and shows the table, the current row kept.
void renumberShown(grid::GridModel* model, grid::GridView* view, db::Dataset& table, const QString& field);

} // namespace manager
