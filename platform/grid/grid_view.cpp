// Grid view: definitions drive the header; a model reset (sort, search) re-applies them, since
// Qt's header forgets section sizes on reset. The footer lives in a bottom viewport margin.
#include "grid/grid_view.h"

#include "grid/cell_style.h"
#include "grid/grid_footer.h"
#include "grid/grid_model.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace grid {

// Shows a GridModel in a table with a footer strip below the rows and, on request, a second table
// laid over the left columns to keep them in place. Widths travel both ways: the model's
// definitions size the header, and each header resize is written back to the model, so a reset can
// restore it. One column may be set to take the remaining width, and it is refitted when other
// columns or the viewport change. Footer and overlay are placed by hand, so each change of
// geometry has to end in placeFooter() and placeFixed().
GridView::GridView(QWidget* parent) : QTableView(parent)
{
    useCellStyle(this);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    footer_ = new GridFooter(horizontalHeader(), this);
    footer_->hide();
    // Reports the title's lower left corner in screen coordinates along with the section, which
    // gives a menu a place to open.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        const QHeaderView* h = horizontalHeader();
        const QPoint local(h->sectionViewportPosition(section), h->height());
        Q_EMIT headerClicked(section, h->mapToGlobal(local));
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        // Hiding a section reports size 0; storing that would lose the width to use when the
        // column is shown again. The tick column maps to -1, which the model ignores.
        if (model_ && size > 0)
            model_->setColumnWidth(model_->defColumnOf(section), size);
        // The fill column's own resize must not start another fill, or each fit would call for the
        // next.
        if (section != fillColumn_)
            fillRest();
    });
}

void GridView::setGridModel(GridModel* model)
{
    model_ = model;
    // The header has no sections until the model is set, so this comes before applyColumns(). It
    // also comes before the modelReset connection below: slots run in connection order, so Qt
    // resets its header first and modelWasReset() then restores the widths.
    setModel(model);
    footer_->setModel(model);
    connect(model, &QAbstractItemModel::modelReset, this, &GridView::modelWasReset);
    connect(model, &QAbstractItemModel::modelReset, footer_, qOverload<>(&QWidget::update));
    connect(model, &QAbstractItemModel::dataChanged, footer_, qOverload<>(&QWidget::update));
    connect(model, &QAbstractItemModel::rowsInserted, footer_, qOverload<>(&QWidget::update));
    applyColumns();
    if (fixed_) {
        fixed_->setModel(model);
        // Setting a model gives a view a selection model of its own, so the shared one has to be
        // put in afterwards. It makes both tables show the same current row.
        fixed_->setSelectionModel(selectionModel());
        syncFixedColumns();
    }
}

// The overlay is created at the first count above zero and then kept; a later 0 only hides it. It
// can be called before or after setGridModel(), since whichever comes second connects the overlay
// to the model.
void GridView::setFixedColumns(int modelColumns)
{
    fixedColumns_ = qMax(0, modelColumns);
    if (!fixed_ && fixedColumns_ > 0) {
        // A second view over the same model and selection, laid over the left columns.
        fixed_ = new QTableView(this);
        useCellStyle(fixed_);
        fixed_->setObjectName(QStringLiteral("sabitKolonlar"));
        fixed_->setFocusPolicy(Qt::NoFocus);
        fixed_->verticalHeader()->hide();
        fixed_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        fixed_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
        fixed_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        fixed_->horizontalHeader()->setHighlightSections(false);
        fixed_->setSelectionBehavior(selectionBehavior());
        fixed_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        fixed_->setWordWrap(false);
        fixed_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        fixed_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        fixed_->setFrameShape(QFrame::NoFrame);
        viewport()->stackUnder(fixed_);
        // The two scroll bars drive each other without looping, because setValue() signals nothing
        // when the value is already set.
        connect(fixed_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
        connect(verticalScrollBar(), &QScrollBar::valueChanged, fixed_->verticalScrollBar(), &QScrollBar::setValue);
        connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { syncFixedColumns(); });
        connect(fixed_, &QTableView::doubleClicked, this, &QTableView::doubleClicked);
        // A click on a fixed column's title is the grid's own title click (its column menu).
        fixed_->horizontalHeader()->setSectionsClickable(true);
        connect(fixed_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
            const QHeaderView* h = fixed_->horizontalHeader();
            Q_EMIT headerClicked(section, h->mapToGlobal(QPoint(h->sectionViewportPosition(section), h->height())));
        });
        // A right-click on the fixed columns lands in their own view, which a scroll area passes
        // on to nobody: the grid's own menu is asked for, at the same place of its viewport.
        fixed_->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(fixed_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
            if (contextMenuPolicy() == Qt::CustomContextMenu)
                emit customContextMenuRequested(viewport()->mapFromGlobal(fixed_->viewport()->mapToGlobal(at)));
        });
        if (model()) {
            fixed_->setModel(model());
            fixed_->setSelectionModel(selectionModel());
        }
    }
    // Shown before the sync, because placeFixed() leaves a hidden overlay alone.
    if (fixed_)
        fixed_->setVisible(fixedColumns_ > 0);
    syncFixedColumns();
}

// The overlay holds all the model's columns and hides those past the fixed count, so column
// numbers are the same in both tables. With 2 fixed columns and column 1 hidden by the user, it
// shows only column 0.
void GridView::syncFixedColumns()
{
    if (!fixed_ || !fixed_->model())
        return;
    for (int m = 0; m < fixed_->model()->columnCount(); ++m) {
        fixed_->setColumnHidden(m, m >= fixedColumns_ || isColumnHidden(m));
        fixed_->setColumnWidth(m, columnWidth(m));
    }
    placeFixed();
}

// The width is the sum of the fixed columns that are visible: 120 and 80 give 200. The height
// covers the header and the viewport, which leaves the horizontal scroll bar and the footer
// uncovered.
void GridView::placeFixed()
{
    if (!fixed_ || fixed_->isHidden())
        return;
    int w = 0;
    for (int m = 0; m < fixedColumns_ && model() && m < model()->columnCount(); ++m)
        if (!isColumnHidden(m))
            w += columnWidth(m);
    fixed_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    fixed_->setGeometry(frameWidth(), frameWidth(), w, viewport()->height() + horizontalHeader()->height());
}

void GridView::fitColumn(int modelColumn, int maxWidth)
{
    resizeColumnToContents(modelColumn);
    if (columnWidth(modelColumn) > maxWidth)
        setColumnWidth(modelColumn, maxWidth);
}

void GridView::setFillColumn(int modelColumn)
{
    fillColumn_ = modelColumn;
    fillRest();
}

// Gives the fill column what the other visible columns leave: in a viewport of 800 with 650 taken
// it gets 150, though never less than kMinFillWidth. If that minimum applies, the columns together
// may be wider than the viewport.
void GridView::fillRest()
{
    const QHeaderView* h = horizontalHeader();
    if (filling_ || fillColumn_ < 0 || fillColumn_ >= h->count() || h->isSectionHidden(fillColumn_))
        return;
    int others = 0;
    for (int c = 0; c < h->count(); ++c)
        if (c != fillColumn_ && !h->isSectionHidden(c))
            others += h->sectionSize(c);
    const int width = qMax(kMinFillWidth, viewport()->width() - others);
    if (h->sectionSize(fillColumn_) == width)
        return;
    // Resizing can lead back here through the resize and geometry handlers; the flag turns such
    // nested calls away.
    filling_ = true;
    setColumnWidth(fillColumn_, width);
    filling_ = false;
}

// Tells the two cases apart by column count alone, so a new set of columns with the same count
// keeps the present hidden state and takes only the new widths.
void GridView::modelWasReset()
{
    // Same columns (a sort or a search): keep what the user hid; new columns: apply all.
    if (model_ && model_->columnCount() == appliedColumns_) {
        for (int d = 0; d < model_->columns().size(); ++d) {
            const int m = model_->modelColumnOf(d);
            if (!isColumnHidden(m))
                horizontalHeader()->resizeSection(m, model_->columns()[d].width);
        }
        // The stored widths may date from another viewport width, so the fill column is fitted
        // again.
        fillRest();
        return;
    }
    applyColumns();
    syncFixedColumns();
}

// Records the column count that modelWasReset() compares with, then sets visibility and width from
// the definitions, which overrides what the user had hidden.
void GridView::applyColumns()
{
    if (!model_)
        return;
    appliedColumns_ = model_->columnCount();
    QHeaderView* h = horizontalHeader();
    const auto& cols = model_->columns();
    if (model_->hasTickColumn()) {
        h->setSectionHidden(0, false);
        h->resizeSection(0, 18);
    }
    for (int d = 0; d < cols.size(); ++d) {
        const int m = model_->modelColumnOf(d);
        h->setSectionHidden(m, !cols[d].visible);
        const int width = cols[d].width; // resizeSection reports back through sectionResized
        h->resizeSection(m, width);
    }
    fillRest();
}

// Visibility comes first because placeFooter() skips a hidden footer. The bottom margin shortens
// the viewport and so makes the strip the footer sits in.
void GridView::setFooterVisible(bool visible)
{
    footer_->setVisible(visible);
    setViewportMargins(0, 0, 0, visible ? footer_->preferredHeight() : 0);
    placeFooter();
}

bool GridView::footerVisible() const
{
    // Asks whether the footer was hidden on purpose; isVisible() would also say no while the
    // window itself is not yet shown.
    return !footer_->isHidden();
}

void GridView::setFooterTextSource(std::function<QString(int)> source)
{
    footer_->setTextSource(std::move(source));
}

void GridView::updateFooter()
{
    footer_->update();
}

int GridView::currentSourceRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() && model_ ? model_->sourceRow(i.row()) : -1;
}

// Returns false and leaves the current row alone when the row is hidden by the search or filter,
// or does not exist.
bool GridView::setCurrentSourceRow(int sourceRow)
{
    const int v = model_ ? model_->viewRow(sourceRow) : -1;
    if (v < 0)
        return false;
    setCurrentViewRow(v);
    return true;
}

void GridView::setCurrentViewRow(int viewRow)
{
    if (!model_ || viewRow < 0 || viewRow >= model_->rowCount())
        return;
    int col = 0;
    // Picks the first visible column, since scrolling to a cell in a hidden one would not bring
    // the row into view; it stops at the last column in any case.
    while (col < model_->columnCount() - 1 && isColumnHidden(col))
        ++col;
    setCurrentIndex(model_->index(viewRow, col));
    scrollTo(currentIndex());
}

void postEdit(QAbstractItemView& view)
{
    const QModelIndex i = view.currentIndex();
    QWidget* editor = view.indexWidget(i); // the open editor (no view here places widgets in cells)
    QAbstractItemDelegate* delegate = view.itemDelegateForIndex(i);
    if (!editor || !delegate)
        return;
    // Commit has to come before close: closing gives up the editor, and the typed text with it.
    Q_EMIT delegate->commitData(editor);
    Q_EMIT delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// With a tick column, space is consumed even when there is no current row, so the table's own
// handling of the key does not run as well.
void GridView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space && spaceToggles_ && model_ && model_->hasTickColumn()) {
        const int src = currentSourceRow();
        if (src >= 0)
            model_->toggleTick(src);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    placeFooter();
    placeFixed();
}

// QTableView lays its headers out by resetting every viewport margin, the footer's bottom one
// included; it is put back here so the footer keeps its strip below the rows.
void GridView::updateGeometries()
{
    QTableView::updateGeometries();
    fillRest(); // the viewport's width changes with the vertical scroll bar too
    const QMargins m = viewportMargins();
    const int bottom = footer_ && !footer_->isHidden() ? footer_->preferredHeight() : 0;
    // Sets the margins only when the bottom one was lost. Setting them lays the view out again and
    // can lead back here, so the test is what lets that come to rest.
    if (m.bottom() != bottom)
        setViewportMargins(m.left(), m.top(), m.right(), bottom);
    placeFooter();
    placeFixed();
}

void GridView::placeFooter()
{
    if (!footer_ || footer_->isHidden())
        return;
    const QRect vp = viewport()->geometry();
    // QRect::bottom() is the last row of pixels inside, hence the + 1: a viewport at top 24 with
    // height 300 ends at 323, and the footer starts at 324.
    footer_->setGeometry(vp.left(), vp.bottom() + 1, vp.width(), footer_->preferredHeight());
}

} // namespace grid
