// Group rows are painted cell by cell: each cell draws its slice of the row's caption (clipped to
// the cell, placed from the row's first shown column), so partial repaints stay whole; cells
// with a group summary draw the summary instead.
#include "grid/group_view.h"

#include "grid/grid_model.h"
#include "grid/group_model.h"
#include "grid/shaped_texts.h"

#include <QApplication>
#include <QCollator>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QStyledItemDelegate>
#include <QtMath>
#include <QVBoxLayout>

#include <algorithm>

namespace grid {
namespace {

// The view draws a grouped table and turns mouse and key input into changes of grouping, filtering
// and cursor position. Each cell is painted by a delegate that asks the group model what kind of
// row it is on, while column titles, widths, visibility and filters come from the row model
// beneath it. Columns are numbered in two ways, by definition in the row model and by section in
// the header, and code crossing between them converts first. A press on a header title can end as
// a drop on the group-by box or as a menu of values. When the grouping changes, the cursor is put
// back from a remembered source row.
constexpr int kIndent = 16;
constexpr int kDropDownWidth = 16;
constexpr int kMaxValues = 30;

// Goes by visual order, since a user may have moved columns, but returns the logical index. The
// caption painting, the expander hit test and the best fit share this anchor and must keep
// agreeing on it. With every section hidden it gives 0.
int firstShownColumn(const QTableView* view)
{
    const QHeaderView* h = view->horizontalHeader();
    for (int v = 0; v < h->count(); ++v) {
        const int logical = h->logicalIndex(v);
        if (!h->isSectionHidden(logical))
            return logical;
    }
    return 0;
}

// A data cell of text alone, drawn as the style draws a view item (its panel with the cell's
// background or the selection, the text elided in its alignment and colours) without the style's
// layout passes, which measure the text twice before drawing it and cost most of a grid's paint.
// Cells with a check box, an icon, wrapped text or the focus frame take the style's own way.
bool paintTextCell(QPainter* p, const QStyleOptionViewItem& opt, ShapedTexts& texts)
{
    constexpr auto kOther = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration
                            | QStyleOptionViewItem::WrapText;
    // Refusing comes before the painter is touched, so the caller can still hand the whole cell to
    // the base delegate.
    if ((opt.features & kOther) || (opt.state & (QStyle::State_HasFocus | QStyle::State_Editing)))
        return false;
    const QWidget* widget = opt.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    p->save();
    p->setClipRect(opt.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, p, widget);
    if (!opt.text.isEmpty()) {
        // Disabled wins over inactive: a disabled cell keeps its disabled colours whether or not
        // its window is active.
        QPalette::ColorGroup cg = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        if (cg == QPalette::Normal && !(opt.state & QStyle::State_Active))
            cg = QPalette::Inactive;
        p->setPen(opt.palette.color(cg, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        p->setFont(opt.font);
        // This is the side margin Qt's common style gives item text, so cells drawn here line up
        // with those the style draws itself.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect r = opt.rect.adjusted(margin, 0, -margin, 0);
        // A text that fits is drawn from its laid-out glyphs, one that does not is elided.
        const QStaticText& text = texts.shaped(opt.text, p->font(), opt.direction);
        // Rounding up keeps a fractional width from passing as a fit: a text 60.2 wide counts as
        // 61 and is elided in a space of 60.
        const QSize size(qCeil(text.size().width()), qCeil(text.size().height()));
        if (size.width() <= r.width())
            p->drawStaticText(QStyle::alignedRect(opt.direction, opt.displayAlignment, size, r).topLeft(), text);
        else
            p->drawText(r, int(opt.displayAlignment) | Qt::TextSingleLine,
                        opt.fontMetrics.elidedText(opt.text, opt.textElideMode, r.width()));
    }
    p->restore();
    return true;
}

// Data rows go through the quick text path and fall back to the base class; group rows and group
// footers are drawn wholly here, since their caption crosses cell borders.
class GroupRowDelegate : public QStyledItemDelegate {
public:
    explicit GroupRowDelegate(QTableView* view) : QStyledItemDelegate(view), view_(view) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto kind = RowKind(index.data(GroupModel::RowKindRole).toInt());
        if (kind == RowKind::Data) {
            QStyleOptionViewItem opt = option;
            initStyleOption(&opt, index);
            // The fallback gets the untouched option because the base class fills in its own copy
            // from the index.
            if (!paintTextCell(p, opt, texts_))
                QStyledItemDelegate::paint(p, option, index);
            return;
        }
        p->save();
        // The caption's rectangle is 4000 wide and starts at the row's first shown column, so
        // without this clip each cell would draw over its neighbours.
        p->setClipRect(option.rect);
        const bool selected = option.state & QStyle::State_Selected;
        const QVariant bg = index.data(Qt::BackgroundRole);
        // A background from the model wins over the palette for group rows; group footers ignore
        // it, and a selection covers both.
        QColor fill = bg.isValid() ? bg.value<QColor>() : option.palette.color(QPalette::AlternateBase);
        if (kind == RowKind::GroupFooter)
            fill = option.palette.color(QPalette::Window);
        p->fillRect(option.rect, selected ? option.palette.color(QPalette::Highlight) : fill);
        const QFont font = index.data(Qt::FontRole).value<QFont>();
        p->setFont(font);
        p->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const QString summary = index.data(Qt::DisplayRole).toString();
        const QRect summaryRect = option.rect.adjusted(3, 0, -3, 0);
        // A cell with a summary of its own still shows its slice of the caption, cut 8 pixels more
        // than the summary's width from the right edge. As the summary is inset by 3, at least 5
        // pixels stay between the two.
        if (kind == RowKind::Group && !summaryBefore(index)) {
            // The caption runs up to this cell's summary, if it has one.
            if (!summary.isEmpty())
                p->setClipRect(option.rect.adjusted(0, 0, -(QFontMetrics(font).horizontalAdvance(summary) + 8), 0));
            const int level = index.data(GroupModel::LevelRole).toInt();
            // Measured from the row's anchor and not from this cell, so the slices drawn by
            // neighbouring cells join up. At level 2 the box starts 2 * 16 + 3 = 35 pixels right
            // of the first shown column.
            const int left = view_->columnViewportPosition(firstShownColumn(view_)) + level * kIndent + 3;
            const QRect box(left, option.rect.center().y() - 4, 9, 9);
            p->drawRect(box);
            p->drawLine(box.left() + 2, box.center().y(), box.right() - 2, box.center().y());
            // The upright stroke turns the minus of an open group into the plus of a closed one.
            if (!index.data(GroupModel::ExpandedRole).toBool())
                p->drawLine(box.center().x(), box.top() + 2, box.center().x(), box.bottom() - 2);
            // The box ends 8 pixels after its left edge, so the text starts 3 + 8 + 5 = 16 pixels
            // into the level, just past the strip that onExpander tests.
            const QRect text(box.right() + 5, option.rect.top(), 4000, option.rect.height());
            p->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, index.data(GroupModel::GroupCaptionRole).toString());
            // The narrowed clip left out the very place where the summary goes, so it must be
            // widened again before the summary is drawn.
            p->setClipRect(option.rect);
        }
        if (!summary.isEmpty())
            p->drawText(summaryRect, Qt::AlignRight | Qt::AlignVCenter, summary);
        if (kind == RowKind::GroupFooter) {
            p->setPen(option.palette.color(QPalette::Mid));
            p->drawLine(option.rect.topLeft(), option.rect.topRight());
        }
        p->restore();
    }

private:
public:
    // The caption stops at the first cell, in visual order, that shows a group summary.
    bool summaryBefore(const QModelIndex& index) const
    {
        const QHeaderView* h = view_->horizontalHeader();
        const int here = h->visualIndex(index.column());
        // Hidden sections are passed over: a summary nobody sees must not cut the caption off.
        for (int v = 0; v < here; ++v) {
            const int logical = h->logicalIndex(v);
            if (!h->isSectionHidden(logical)
                && !index.sibling(index.row(), logical).data(Qt::DisplayRole).toString().isEmpty())
                return true;
        }
        return false;
    }

    QTableView* view_;
    // Mutable because painting is const; the laid-out texts outlive a single paint call, which is
    // what makes the quick path worthwhile.
    mutable ShapedTexts texts_;
};

// The row indicator: a narrow vertical header with an arrow at the current row.
class RowIndicator : public QHeaderView {
public:
    explicit RowIndicator(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {}
    // The row that carries the arrow, or -1 for none. Setting it repaints nothing; currentChanged
    // updates the viewport itself.
    int current = -1;

protected:
    void paintSection(QPainter* p, const QRect& rect, int logical) const override
    {
        p->save();
        p->fillRect(rect, palette().color(QPalette::Button));
        p->setPen(palette().color(QPalette::Mid));
        p->drawLine(rect.topRight(), rect.bottomRight());
        p->drawLine(rect.bottomLeft(), rect.bottomRight());
        if (logical == current) {
            p->setRenderHint(QPainter::Antialiasing);
            p->setBrush(palette().color(QPalette::WindowText));
            p->setPen(Qt::NoPen);
            const QPoint c = rect.center();
            const QPoint tri[3] = {{c.x() - 2, c.y() - 4}, {c.x() + 3, c.y()}, {c.x() - 2, c.y() + 4}};
            p->drawPolygon(tri, 3);
        }
        p->restore();
    }
    QSize sectionSizeFromContents(int) const override { return {12, defaultSectionSize()}; }
};

} // namespace

// GroupTableView

GroupTableView::GroupTableView(QWidget* parent) : GridView(parent)
{
    setItemDelegate(new GroupRowDelegate(this));
    horizontalHeader()->setTextElideMode(Qt::ElideRight);
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(horizontalHeader(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        columnMenu()->popup(horizontalHeader()->mapToGlobal(at));
    });
}

// The group model must stand on this same row model, because column numbers from one are used in
// the other. The view and the footer callback keep plain pointers, so both models have to outlive
// their use here.
void GroupTableView::setModels(GridModel* rows, GroupModel* groups)
{
    rows_ = rows;
    groups_ = groups;
    setGridModel(rows);
    setModel(groups);
    setFooterTextSource([groups](int column) { return groups->footerText(column); });
    connect(groups, &QAbstractItemModel::modelReset, this, &GroupTableView::reapplyColumns);
    connect(rows, &QAbstractItemModel::modelReset, this, &GroupTableView::reapplyColumns); // after the base view's
    connect(groups, &GroupModel::groupingChanged, this, &GroupTableView::reapplyColumns);
    // Grouping or ungrouping rebuilds the shown rows: the cursor goes back to the current row, or
    // to the collapsed group holding it, instead of falling back to the top; no group is opened.
    connect(rows, &QAbstractItemModel::modelAboutToBeReset, this, [this] { keptSourceRow_ = -1; });
    connect(groups, &GroupModel::groupingChanged, this, [this] {
        if (keptSourceRow_ < 0)
            return;
        // While this is set, currentChanged leaves the remembered row alone. Otherwise landing on
        // a collapsed group would replace the data row with that group's row, and a later
        // ungrouping could not find the way back.
        restoring_ = true;
        setCurrentRow(groups_->shownRowOfSource(keptSourceRow_));
        restoring_ = false;
    });
    // Both signals are needed. Recomputing summaries emits dataChanged only when rows are shown,
    // so an empty grid relies on the first; a display text set for a summary emits only the
    // second.
    connect(groups, &GroupModel::summariesRecomputed, this, &GridView::updateFooter);
    connect(groups, &QAbstractItemModel::dataChanged, this, &GridView::updateFooter);
    reapplyColumns();
}

// Brings the header in line with the column definitions: a column is hidden when it is switched
// off or when the rows are grouped by it. Runs after model resets, grouping changes and menu
// toggles, so it must stay cheap when nothing differs.
void GroupTableView::reapplyColumns()
{
    if (!rows_ || !groups_)
        return;
    QHeaderView* h = horizontalHeader();
    const auto& cols = rows_->columns();
    // Only what differs: every header change lays the header out again, and a list reloads its
    // rows far more often than its columns change.
    for (int d = 0; d < cols.size(); ++d) {
        const int m = rows_->modelColumnOf(d);
        const bool gizli = !cols[d].visible || groups_->groupIndex(d) >= 0;
        if (h->isSectionHidden(m) != gizli)
            h->setSectionHidden(m, gizli);
        // A hidden section reports size 0 and would differ every time, so widths are compared for
        // shown columns alone; a column coming back gets its width in the same pass that shows it.
        if (!gizli && h->sectionSize(m) != cols[d].width)
            h->resizeSection(m, cols[d].width);
    }
    updateFooter();
}

void GroupTableView::setLineColour(const QColor& colour)
{
    // This replaces the view's whole style sheet, so other rules set on the view itself do not
    // survive it.
    setStyleSheet(QStringLiteral("QTableView { gridline-color: %1; }").arg(colour.name()));
}

void GroupTableView::setBoldHeaders(bool on)
{
    QFont f = horizontalHeader()->font();
    f.setBold(on);
    horizontalHeader()->setFont(f);
}

void GroupTableView::setRowIndicator(bool on)
{
    // The indicator is installed the first time it is wanted and only hidden afterwards, so
    // switching it off and on does not replace the header again.
    if (on && !dynamic_cast<RowIndicator*>(verticalHeader())) {
        // Row height belongs to the vertical header, so it is read before the header is replaced
        // and handed to the new one; otherwise rows would fall back to the default height.
        const int size = verticalHeader()->defaultSectionSize();
        auto* indicator = new RowIndicator(this);
        setVerticalHeader(indicator);
        indicator->setSectionResizeMode(QHeaderView::Fixed);
        indicator->setDefaultSectionSize(size);
        indicator->setFixedWidth(12);
    }
    verticalHeader()->setVisible(on);
}

// Takes the widest of the title, the first sampleRows shown rows and the footer, each with its own
// padding. Title 60, widest cell 90 and footer 95 give max(76, 100, 105) = 105. Rows beyond the
// sample are not measured and may be elided.
void GroupTableView::bestFit(int sampleRows)
{
    if (!rows_ || !groups_)
        return;
    const int rows = std::min(groups_->rowCount(), sampleRows);
    QFont boldFont = font();
    boldFont.setBold(true);
    const QFontMetrics headerMetrics(horizontalHeader()->font());
    for (int d = 0; d < rows_->columns().size(); ++d) {
        const int m = rows_->modelColumnOf(d);
        if (horizontalHeader()->isSectionHidden(m))
            continue;
        int width = headerMetrics.horizontalAdvance(rows_->columns()[d].caption) + 16;
        for (int r = 0; r < rows; ++r) {
            const QModelIndex i = groups_->index(r, m);
            const QVariant f = i.data(Qt::FontRole);
            const QFontMetrics fm(f.isValid() ? f.value<QFont>() : font());
            width = std::max(width, fm.horizontalAdvance(i.data(Qt::DisplayRole).toString()) + 10);
        }
        if (m == firstShownColumn(this)) {
            // Group captions start here; when this cell also shows a summary, both must fit.
            for (int r = 0; r < rows; ++r) {
                const QModelIndex i = groups_->index(r, m);
                // A group row with no summary in this cell is skipped, since its caption may run
                // on over the cells to the right.
                if (groups_->rowKind(r) != RowKind::Group || i.data(Qt::DisplayRole).toString().isEmpty())
                    continue;
                const QFontMetrics fm(i.data(Qt::FontRole).value<QFont>());
                // At level 1, a caption of 80 and a summary of 40 ask for 16 + 30 + 80 + 40 = 166.
                // The 30 covers the 16 pixels before the caption and the 8 the painter keeps clear
                // of the summary, with 6 to spare.
                width = std::max(width, groups_->rowLevel(r) * kIndent + 30
                                            + fm.horizontalAdvance(i.data(GroupModel::GroupCaptionRole).toString())
                                            + fm.horizontalAdvance(i.data().toString()));
            }
        }
        const QString footer = groups_->footerText(m);
        width = std::max(width, QFontMetrics(boldFont).horizontalAdvance(footer) + 10);
        // The width goes into the definition as well as the header; with the header alone, the
        // next reapplyColumns would put the old width back.
        rows_->setColumnWidth(d, width);
        horizontalHeader()->resizeSection(m, width);
    }
}

int GroupTableView::currentRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

// A row out of range is ignored, so callers may pass the -1 of a failed lookup and the cursor
// stays where it is.
void GroupTableView::setCurrentRow(int row)
{
    if (!groups_ || row < 0 || row >= groups_->rowCount())
        return;
    // The cursor goes to a visible column, as a current cell in a hidden one would not be seen. If
    // all are hidden, the last column is taken.
    int col = 0;
    while (col < groups_->columnCount() - 1 && isColumnHidden(col))
        ++col;
    setCurrentIndex(groups_->index(row, col));
    scrollTo(currentIndex());
}

int GroupTableView::currentSourceRow() const
{
    return groups_ ? groups_->sourceRow(currentRow()) : -1;
}

// Opens no group. When the row has no place among the shown rows it returns false and leaves the
// cursor alone; revealSourceRow is the way to open the groups around it first.
bool GroupTableView::setCurrentSourceRow(int sourceRow)
{
    const int row = groups_ ? groups_->rowOfSource(sourceRow) : -1;
    if (row < 0)
        return false;
    setCurrentRow(row);
    return true;
}

// The result follows the order of selection, not of the grid: selecting rows 5 to 6 and then 2 to
// 3 lists 5, 6, 2, 3 by their source rows. Several ranges can cross one row, so each source row is
// listed once, and rows without a source row are left out.
QList<int> GroupTableView::selectedSourceRows() const
{
    QList<int> out;
    if (!groups_ || !selectionModel())
        return out;
    QSet<int> seen;
    // Ranges come in the order they were selected; rows within a range top to bottom.
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            const int source = groups_->sourceRow(row);
            if (source >= 0 && !seen.contains(source)) {
                seen.insert(source);
                out << source;
            }
        }
    }
    return out;
}

// Expanding comes first because the cursor can only be put on a row that is shown.
bool GroupTableView::revealSourceRow(int sourceRow)
{
    if (!groups_ || !groups_->expandToSource(sourceRow))
        return false;
    return setCurrentSourceRow(sourceRow);
}

// Built anew for each use so the ticks match the present columns. The menu deletes itself on
// closing, so a caller pops it up and keeps no pointer to it.
QMenu* GroupTableView::columnMenu()
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!rows_)
        return menu;
    for (int d = 0; d < rows_->columns().size(); ++d) {
        QAction* a = menu->addAction(rows_->columns()[d].caption);
        a->setCheckable(true);
        a->setChecked(rows_->columns()[d].visible);
        // Connected after the tick is set, so filling the menu does not itself switch columns.
        connect(a, &QAction::toggled, this, [this, d](bool on) {
            rows_->setColumnVisible(d, on);
            reapplyColumns();
        });
    }
    return menu;
}

// Values come from all source rows, including those the present filter hides, so another value can
// be picked without lifting the filter first. Like columnMenu, the menu deletes itself when it
// closes.
QMenu* GroupTableView::valueMenu(int defColumn)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!rows_ || defColumn < 0 || defColumn >= rows_->columns().size())
        return menu;
    connect(menu->addAction(QStringLiteral("<Tümü>")), &QAction::triggered, this,
            [this, defColumn] { setValueFilter(defColumn, {}); });
    QSet<QString> seen;
    QStringList values;
    for (int r = 0; r < rows_->sourceRowCount(); ++r) {
        const QString t = rows_->displayText(r, defColumn);
        if (!seen.contains(t)) {
            seen.insert(t);
            values << t;
        }
    }
    // Plain string comparison goes by character code and would put "Ç" after "Z"; the collator
    // keeps the Turkish alphabet's order.
    const QCollator collator(QLocale(QLocale::Turkish, QLocale::Turkey));
    std::sort(values.begin(), values.end(), [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    // The cut comes after the sort, so the menu holds the first values in alphabetical order: of
    // 45 different values, the last 15 are not offered.
    for (const QString& v : values.mid(0, kMaxValues))
        connect(menu->addAction(v), &QAction::triggered, this, [this, defColumn, v] { setValueFilter(defColumn, v); });
    return menu;
}

// One value filter exists at a time: picking a value in another column replaces the earlier one.
// An empty value lifts it but leaves the panel filter in force.
void GroupTableView::setValueFilter(int defColumn, const QString& value)
{
    valueFilter_ = value;
    valueFilterColumn_ = defColumn;
    reapplyFilters();
}

// The function receives source row numbers and is combined with the value filter, so a row must
// pass both. An empty function removes it.
void GroupTableView::setPanelFilter(std::function<bool(int)> filter)
{
    panelFilter_ = std::move(filter);
    reapplyFilters();
}

void GroupTableView::reapplyFilters()
{
    if (!rows_)
        return;
    if (valueFilter_.isEmpty() && !panelFilter_) {
        // Only a filter set before is lifted: every lift reads the rows and their summaries anew.
        if (filtersSet_)
            rows_->setRowFilter({});
        filtersSet_ = false;
        return;
    }
    filtersSet_ = true;
    GridModel* rows = rows_;
    // The filter holds copies of its conditions, so later changes to the members have no effect
    // until this runs again. The comparison uses the same display text that valueMenu listed, so a
    // picked value matches exactly.
    rows_->setRowFilter([rows, column = valueFilterColumn_, value = valueFilter_, panel = panelFilter_](int source) {
        return (value.isEmpty() || rows->displayText(source, column) == value) && (!panel || panel(source));
    });
}

void GroupTableView::paintEvent(QPaintEvent* event)
{
    GridView::paintEvent(event);
    // Drawn after the base class so that the empty grid's own painting does not cover the message.
    if (model() && model()->rowCount() == 0 && !emptyText_.isEmpty()) {
        QPainter p(viewport());
        p.setPen(palette().color(QPalette::PlaceholderText));
        p.drawText(viewport()->rect().adjusted(0, 8, 0, 0), Qt::AlignHCenter | Qt::AlignTop, emptyText_);
    }
}

// Tests a strip as wide as one level, which is easier to hit than the drawn box. At level 2 with
// the first column at 0 it spans x 32 to 47, while the box covers 35 to 43. Only x is tested; the
// caller has already found the row.
bool GroupTableView::onExpander(const QModelIndex& index, const QPoint& pos) const
{
    const int level = index.data(GroupModel::LevelRole).toInt();
    const int left = columnViewportPosition(firstShownColumn(this)) + level * kIndent;
    return pos.x() >= left && pos.x() < left + kIndent;
}

void GroupTableView::toggle(int row)
{
    if (groups_ && groups_->rowKind(row) == RowKind::Group) {
        const int g = groups_->rowGroup(row);
        groups_->setExpanded(g, !groups_->isExpanded(g));
    }
}

void GroupTableView::mousePressEvent(QMouseEvent* event)
{
    // Looked up before the base class handles the press, as that can move the current cell and
    // scroll other rows under the pointer. The toggle comes last, since it changes which rows are
    // shown.
    const QModelIndex i = indexAt(event->position().toPoint());
    GridView::mousePressEvent(event);
    if (i.isValid() && groups_ && groups_->rowKind(i.row()) == RowKind::Group && onExpander(i, event->position().toPoint()))
        toggle(i.row());
}

void GroupTableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QModelIndex i = indexAt(event->position().toPoint());
    if (i.isValid() && groups_ && groups_->rowKind(i.row()) == RowKind::Group) {
        // On the expander the first press has already toggled the group, and a second toggle here
        // would undo it. Returning early also keeps the base class from reporting a double click
        // on a group row.
        if (!onExpander(i, event->position().toPoint()))
            toggle(i.row());
        return;
    }
    GridView::mouseDoubleClickEvent(event);
}

void GroupTableView::keyPressEvent(QKeyEvent* event)
{
    const int row = currentRow();
    // On a group row these keys are used up here, so Left and Right open and close the group
    // instead of moving between cells. Elsewhere they keep their usual meaning.
    if (groups_ && row >= 0 && groups_->rowKind(row) == RowKind::Group) {
        const int g = groups_->rowGroup(row);
        switch (event->key()) {
        case Qt::Key_Plus: case Qt::Key_Right:
            groups_->setExpanded(g, true);
            return;
        case Qt::Key_Minus: case Qt::Key_Left:
            groups_->setExpanded(g, false);
            return;
        default:
            break;
        }
    }
    GridView::keyPressEvent(event);
}

void GroupTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    GridView::currentChanged(current, previous);
    // An invalid current index leaves the remembered row in place, so a rebuild that drops the
    // cursor does not lose the row to return to.
    if (!restoring_ && current.isValid() && groups_)
        keptSourceRow_ = groups_->sourceRow(current.row());
    if (auto* indicator = dynamic_cast<RowIndicator*>(verticalHeader())) {
        indicator->current = current.isValid() ? current.row() : -1;
        indicator->viewport()->update();
    }
}

// GroupGrid

GroupGrid::GroupGrid(QWidget* parent) : QWidget(parent)
{
    box_ = new GroupByBox(this);
    view_ = new GroupTableView(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(box_);
    layout->addWidget(view_, 1);
    box_->hide();
    // Mouse events on a header reach its viewport, not the header widget, so the filter has to sit
    // there.
    view_->horizontalHeader()->viewport()->installEventFilter(this);
}

void GroupGrid::setModels(GridModel* rows, GroupModel* groups)
{
    view_->setModels(rows, groups);
    box_->setModel(groups);
}

void GroupGrid::setGroupByBoxVisible(bool visible) { box_->setVisible(visible); }
// Asks whether the box was hidden explicitly, so the answer is right even before the window itself
// is shown.
bool GroupGrid::groupByBoxVisible() const { return !box_->isHidden(); }

// A header pressed and released over the shown group-by box groups by its column there.
bool GroupGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Every path returns false: the header still gets its events and goes on handling clicks and
    // resizing itself.
    if (watched != view_->horizontalHeader()->viewport())
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        auto* e = static_cast<QMouseEvent*>(event);
        pressedSection_ = view_->horizontalHeader()->logicalIndexAt(e->position().toPoint());
        // Kept in global coordinates because the release may be over the box, another widget with
        // its own origin.
        pressedAt_ = e->globalPosition().toPoint();
    } else if (event->type() == QEvent::MouseButtonRelease && pressedSection_ >= 0) {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint at = e->globalPosition().toPoint();
        const int section = pressedSection_;
        pressedSection_ = -1;
        // The distance is the sum of both directions: with a start distance of 10, a move of 6
        // across and 5 down makes 11 and counts as a drag.
        const bool dragged = (at - pressedAt_).manhattanLength() >= QApplication::startDragDistance();
        const QPoint inBox = box_->mapFromGlobal(at);
        GroupModel* groups = view_->groupModel();
        const int def = groups ? groups->rows()->defColumnOf(section) : -1;
        if (dragged && groupByBoxVisible() && box_->rect().contains(inBox) && def >= 0) {
            groups->setGroupIndex(def, box_->placeAt(inBox.x()));
        } else if (!dragged && def >= 0) {
            // A click on the right end of a title opens its drop-down of values.
            const QHeaderView* h = view_->horizontalHeader();
            // For a title starting at 100 and 80 wide, right is 180 and a release at x 164 to 179
            // opens the menu.
            const int right = h->sectionViewportPosition(section) + h->sectionSize(section);
            const int x = e->position().toPoint().x();
            if (x >= right - kDropDownWidth && x < right)
                view_->valueMenu(def)->popup(h->mapToGlobal(QPoint(right - kDropDownWidth, h->height())));
        }
    }
    return false;
}

// GroupByBox

GroupByBox::GroupByBox(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("groupByBox"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Mid).lighter(150));
    setPalette(p);
}

// Repaints on header changes too, since the entries show column captions.
void GroupByBox::setModel(GroupModel* groups)
{
    groups_ = groups;
    connect(groups, &GroupModel::groupingChanged, this, qOverload<>(&QWidget::update));
    connect(groups, &QAbstractItemModel::headerDataChanged, this, qOverload<>(&QWidget::update));
    update();
}

QSize GroupByBox::sizeHint() const { return {200, fontMetrics().height() + 16}; }

// Painting, pressing and dropping all take an entry's place from here, so they cannot disagree.
// Captions 50 and 30 wide give a first entry at x 6, 66 wide, and a second at 6 + 66 + 8 = 80, 46
// wide. A place outside the grouping gives an empty rectangle.
QRect GroupByBox::entryRect(int place) const
{
    if (!groups_ || place < 0 || place >= groups_->grouping().size())
        return {};
    int x = 6;
    const int h = fontMetrics().height() + 6;
    for (int i = 0; i <= place; ++i) {
        const int def = groups_->grouping()[i];
        const int w = fontMetrics().horizontalAdvance(groups_->rows()->columns()[def].caption) + 16;
        if (i == place)
            return {x, (height() - h) / 2, w, h};
        x += w + 8;
    }
    return {};
}

// The middle of an entry decides whether a drop goes before or after it. With entries centred at
// 38 and 102, x 20 gives 0, x 60 gives 1 and x 200 gives 2, the end.
int GroupByBox::placeAt(int x) const
{
    if (!groups_)
        return 0;
    for (int i = 0; i < groups_->grouping().size(); ++i)
        if (x < entryRect(i).center().x())
            return i;
    return int(groups_->grouping().size());
}

void GroupByBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!groups_ || groups_->grouping().isEmpty()) {
        p.setPen(palette().color(QPalette::PlaceholderText));
        p.drawText(rect().adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Gruplamak için bir kolon başlığını buraya sürükleyin"));
        return;
    }
    for (int i = 0; i < groups_->grouping().size(); ++i) {
        const QRect r = entryRect(i);
        p.setPen(palette().color(QPalette::Dark));
        p.setBrush(palette().color(QPalette::Button));
        // A one-pixel outline is drawn one pixel beyond the rectangle's width and height, so it is
        // shrunk to stay inside the entry.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::ButtonText));
        p.drawText(r, Qt::AlignCenter, groups_->rows()->columns()[groups_->grouping()[i]].caption);
        if (i + 1 < groups_->grouping().size())
            p.drawLine(r.right() + 1, r.center().y(), r.right() + 7, r.center().y());
    }
}

void GroupByBox::mousePressEvent(QMouseEvent* event)
{
    pressedEntry_ = -1;
    if (!groups_)
        return;
    for (int i = 0; i < groups_->grouping().size(); ++i)
        if (entryRect(i).contains(event->position().toPoint()))
            pressedEntry_ = i;
}

// An entry dragged out of the box (back onto the header or anywhere else) ungroups its column.
void GroupByBox::mouseReleaseEvent(QMouseEvent* event)
{
    const int entry = pressedEntry_;
    pressedEntry_ = -1;
    // The place is checked again because the grouping may have changed since the press. A release
    // inside the box does nothing, so dragging within it does not reorder the entries.
    if (!groups_ || entry < 0 || entry >= groups_->grouping().size() || rect().contains(event->position().toPoint()))
        return;
    groups_->setGroupIndex(groups_->grouping()[entry], -1);
}

} // namespace grid
