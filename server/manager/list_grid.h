// The read-only platform grid of the manager's list windows: whole rows chosen one at a time,
// no editing, sorting or column moves by the user, and the window's popup menu on it.
#pragma once

class QMenu;
class QString;
namespace db {
class Dataset;
}
class QWidget;
namespace grid {
class GridModel;
class GridView;
}

namespace manager {

grid::GridView* listGrid(grid::GridModel* model, QMenu* menu, QWidget* parent);
// Sets `field` of every row to its position, 1 to n.
void numberRows(db::Dataset& table, const QString& field);
// Shows the table in the grid with the row nearest `currentRow` current.
void showRows(grid::GridModel* model, grid::GridView* view, db::Dataset& table, int currentRow);
// Deletes the grid's current row and shows the rest.
void deleteCurrentRow(grid::GridModel* model, grid::GridView* view, db::Dataset& table);
// Numbers `field` 1 to n under the wait box and shows the table, the current row kept.
void renumberShown(grid::GridModel* model, grid::GridView* view, db::Dataset& table, const QString& field);

} // namespace manager
