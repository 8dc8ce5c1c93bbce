// The read-only record list of the pricing dialogs, with its context menu.
#include "pricing/kayit_listesi.h"

#include <QHeaderView>
#include <QMenu>
#include <QTableWidget>

namespace pricing {

// Creates an empty grid owned by `sahip`, with one column for each heading. The caller keeps the
// menu and fills the rows; selection is by whole single rows, so a menu action can work on the
// current one.
QTableWidget* kayitListesi(QWidget* sahip, const QString& ad, std::span<const char* const> basliklar, QMenu* menu)
{
    auto* grid = new QTableWidget(0, int(basliklar.size()), sahip);
    grid->setObjectName(ad);
    QStringList metinler;
    for (const char* b : basliklar)
        metinler << QString::fromUtf8(b);
    grid->setHorizontalHeaderLabels(metinler);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is the connection's context object, so the connection ends if the menu is deleted
    // before the grid.
    QObject::connect(grid, &QWidget::customContextMenuRequested, menu,
                     [grid, menu](const QPoint& p) { menu->exec(grid->viewport()->mapToGlobal(p)); });
    return grid;
}

} // namespace pricing
