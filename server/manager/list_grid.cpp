// The menu pops up where the grid was clicked.
#include "list_grid.h"

#include "db/dataset.h"
#include "grid/grid_view.h"

#include <QHeaderView>
#include <QMenu>

namespace manager {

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
    QObject::connect(view, &QWidget::customContextMenuRequested, menu,
                     [view, menu](const QPoint& at) { menu->popup(view->viewport()->mapToGlobal(at)); });
    return view;
}

void numberRows(db::Dataset& table, const QString& field)
{
    for (int row = 0; row < table.recordCount(); ++row) {
        table.moveTo(row);
        table.setValue(field, row + 1);
    }
}

} // namespace manager
