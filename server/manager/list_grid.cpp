// The menu pops up where the grid was clicked.
#include "list_grid.h"

#include "library_wrappers.h"
#include "manager_form.h"

#include "db/dataset.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>

namespace manager {

// Builds the grid of a list window and does the row work on its table. The grid's current row and
// the table's are separate, so the helpers take the row from the view, move the table to it and
// then act. After a deletion or renumbering, showRows hands the table to the model again and puts
// a current row back.
grid::GridView* listGrid(grid::GridModel* model, QMenu* menu, QWidget* parent)
{
    auto* view = new grid::GridView(parent);
    view->setObjectName(QStringLiteral("DBGrid1"));
    view->setGridModel(model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSortingEnabled(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->horizontalHeader()->setSectionsMovable(false);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is the connection's context object, so the handler goes with whichever of menu and
    // view is destroyed first. Qt gives the position in viewport coordinates for a scroll area,
    // hence the viewport's mapping.
    QObject::connect(view, &QWidget::customContextMenuRequested, menu,
                     [view, menu](const QPoint& at) { menu->popup(view->viewport()->mapToGlobal(at)); });
    return view;
}

grid::ColumnDef listColumn(const QString& field, const QString& caption, int width, bool bold)
{
    grid::ColumnDef c;
    c.field = field;
    c.caption = caption;
    c.width = width;
    c.bold = bold;
    return c;
}

QHBoxLayout* acceptCloseRow(QWidget* window, const QString& acceptCaption, const char* acceptName,
                            QPushButton** accept, QPushButton** close)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    *accept = namedButton(acceptCaption, acceptName, window);
    *close = namedButton(QStringLiteral("Kapat"), "btn_kapat", window);
    row->addWidget(*accept);
    row->addWidget(*close);
    return row;
}

int rowToEdit(grid::GridView* view, db::Dataset& table)
{
    if (listEmpty(table.recordCount()))
        return -1;
    // A grid without a current row counts as being on the first; the check above has ruled out an
    // empty table.
    const int row = qMax(0, view->currentSourceRow());
    table.moveTo(row);
    return row;
}

bool deleteAskedRow(grid::GridModel* model, grid::GridView* view, db::Dataset& table, const QString& question)
{
    // The order matters: an empty list ends here without the question being put.
    if (listEmpty(table.recordCount()) || !onay(question))
        return false;
    deleteCurrentRow(model, view, table);
    return true;
}

void numberRows(db::Dataset& table, const QString& field)
{
    for (int row = 0; row < table.recordCount(); ++row) {
        // The table is left on its last row, so a caller that needs the former row must save it
        // first, as renumberShown does.
        table.moveTo(row);
        table.setValue(field, row + 1);
    }
}

void showRows(grid::GridModel* model, grid::GridView* view, db::Dataset& table, int currentRow)
{
    model->setDataset(&table);
    // The bound keeps the row valid after a deletion: of rows 0 to 2, deleting row 2 leaves two
    // rows and selects row 1. An empty table has no valid upper bound, so no row is chosen.
    if (table.recordCount() > 0)
        view->setCurrentSourceRow(qBound(0, currentRow, table.recordCount() - 1));
}

void deleteCurrentRow(grid::GridModel* model, grid::GridView* view, db::Dataset& table)
{
    const int row = qMax(0, view->currentSourceRow());
    // The table must hold at least one row here; deleteAskedRow checks that before calling.
    table.moveTo(row);
    table.deleteRow();
    showRows(model, view, table, row);
}

void renumberShown(grid::GridModel* model, grid::GridView* view, db::Dataset& table, const QString& field)
{
    bekleme_goster();
    // Read before the table is numbered and shown again, so the selection can return to the same
    // row.
    const int current = view->currentSourceRow();
    numberRows(table, field);
    showRows(model, view, table, current);
    bekleme_kapat();
}

} // namespace manager
