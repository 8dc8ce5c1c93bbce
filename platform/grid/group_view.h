// Views of the grouping layer: the table view that draws group rows (caption and value across
// the row, group summaries under their columns), group footers, a row indicator and an empty
// text; and the grid control that puts a group-by box above it. A header dropped on the box
// groups by that column; a box entry dragged out of the box ungroups it.
#pragma once

#include "grid/grid_view.h"

#include <QColor>
#include <QPointer>

#include <functional>

class QMenu;

namespace grid {

class GroupModel;
class GroupByBox;

class GroupTableView : public GridView {
    Q_OBJECT
public:
    explicit GroupTableView(QWidget* parent = nullptr);

    // The rows' model gives columns and widths, the grouping layer the shown rows.
    void setModels(GridModel* rows, GroupModel* groups);
    GroupModel* groupModel() const { return groups_; }

    void setEmptyText(const QString& text) { emptyText_ = text; viewport()->update(); }
    QString emptyText() const { return emptyText_; }
    void setLineColour(const QColor& colour);
    void setBoldHeaders(bool on);
    void setRowIndicator(bool on);
    // Grouped columns leave the data area while grouped (as the user expects of a grouping grid).
    void reapplyColumns();
    // Every shown column as wide as its caption and its widest cell among sampled rows.
    void bestFit(int sampleRows = 1000);

    int currentSourceRow() const;
    bool setCurrentSourceRow(int sourceRow);
    int currentRow() const;
    void setCurrentRow(int row);
    // The dataset rows of the selected data rows, in the order they were selected (group rows
    // and footers left out); a row selected twice counts once.
    QList<int> selectedSourceRows() const;
    // Shows a dataset row (expanding the groups above it) and makes it current; false when the
    // row is filtered out.
    bool revealSourceRow(int sourceRow);

    // The header menu: one tick per column to show or hide it.
    QMenu* columnMenu();
    // The header drop-down of a column: "<Tümü>" and at most 30 distinct values; choosing one
    // keeps only the rows that show it.
    QMenu* valueMenu(int defColumn);
    QString valueFilter() const { return valueFilter_; }
    void setValueFilter(int defColumn, const QString& value); // empty value: no filter
    // A filter of the window's own (a search panel's) kept together with the header's value
    // filter: a row shows when both keep it. An empty function keeps every row.
    void setPanelFilter(std::function<bool(int sourceRow)> filter);
    // Both filters set on the rows' model again, as after the rows were read anew.
    void reapplyFilters();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    bool onExpander(const QModelIndex& index, const QPoint& pos) const;
    void toggle(int row);

    GridModel* rows_ = nullptr;
    GroupModel* groups_ = nullptr;
    QString emptyText_;
    QString valueFilter_;
    int valueFilterColumn_ = -1;
    std::function<bool(int)> panelFilter_;
    bool filtersSet_ = false; // the rows' model holds a filter of this view
    // The dataset row last made current, shown again (or the collapsed group holding it) when
    // the grouping changes; -1 after a group row was chosen or the rows were read anew.
    int keptSourceRow_ = -1;
    bool restoring_ = false;
};

class GroupGrid : public QWidget {
    Q_OBJECT
public:
    explicit GroupGrid(QWidget* parent = nullptr);
    GroupTableView* view() const { return view_; }
    GroupByBox* groupByBox() const { return box_; }
    void setModels(GridModel* rows, GroupModel* groups);
    void setGroupByBoxVisible(bool visible);
    bool groupByBoxVisible() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GroupTableView* view_;
    GroupByBox* box_;
    int pressedSection_ = -1;
    QPoint pressedAt_;
};

class GroupByBox : public QWidget {
    Q_OBJECT
public:
    explicit GroupByBox(QWidget* parent = nullptr);
    void setModel(GroupModel* groups);
    // Grouping place for a drop at x (in box coordinates): before the first entry right of x.
    int placeAt(int x) const;
    QRect entryRect(int place) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointer<GroupModel> groups_;
    int pressedEntry_ = -1;
};

} // namespace grid
