// The platform grid's model: a Qt table model over a db::Dataset that shows columns from
// definitions and keeps sorting, text search, row filters and ticks in the model itself, so a
// grid over a million rows filters without rebuilding widgets. Rows are addressed two ways: the
// source row (index into the dataset's rows, stable) and the view row (position in the grid).
// Ticks, colours and summaries key on the source row, so sorting and filtering keep them.
// Grouping and banded headers will layer on the same source-row order (see ColumnDef::band).
#pragma once

#include "grid/column_def.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QList>
#include <QVector>

#include <functional>

namespace db { class Dataset; }

namespace grid {

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // How the search text meets a cell's text: as typed, or under Turkish case rules.
    enum class Match { CaseSensitive, TurkishIgnoreCase };
    static constexpr int SourceRowRole = Qt::UserRole + 1;

    explicit GridModel(QObject* parent = nullptr);
    ~GridModel() override;

    // The dataset must outlive the model (or be replaced first); its rows are read, never changed.
    // Setting it clears ticks, sort, search and filter.
    void setDataset(const db::Dataset* dataset);
    const db::Dataset* dataset() const { return dataset_; }

    // The dataset has grown by rows at its end (a list read in portions): they join the model
    // in time proportional to their count, unticked, shown when they pass the search and the
    // filter (inserted rows for the view). A sorted model takes them in by a reset instead.
    void rowsAppended();
    // The dataset has gained fields after its last one (columns read later): every column and
    // colour rule finds its field again and the cells are repainted; the rows, the ticks and the
    // current row stay. A model sorted or searched orders and filters its rows again, by a reset.
    void fieldsAdded();

    void setColumns(const QList<ColumnDef>& columns);
    const QList<ColumnDef>& columns() const { return columns_; }
    void setColumnWidth(int defColumn, int width); // keeps a resize made in the view
    void setColumnVisible(int defColumn, bool visible);
    // A tick column first (model column 0); definitions then start at model column 1.
    void setTickColumn(bool on);
    bool hasTickColumn() const { return tickColumn_; }
    int defColumnOf(int modelColumn) const { return modelColumn - (tickColumn_ ? 1 : 0); } // -1: ticks
    int modelColumnOf(int defColumn) const { return defColumn + (tickColumn_ ? 1 : 0); }
    int defColumnOfField(const QString& field) const;
    // Changes one column's definition (caption, format, weight, colours) in place: the rows,
    // the order and the current row stay, only the column is repainted.
    void setColumnDef(int defColumn, const ColumnDef& column);
    void setColourRules(const QList<CellColourRule>& rules);
    // A background per row and column under the colour rules (row bands): an invalid colour
    // leaves the column's own. Called with the view row and its source row.
    using RowBackground = std::function<QColor(int viewRow, int sourceRow, int defColumn)>;
    void setRowBackground(RowBackground hook);
    // Repaints every cell, e.g. after the state a row-background hook reads has changed.
    void repaintRows();
    void setBaseFont(const QFont& font) { font_ = font; }
    // A cell's own look, asked for each painted cell after the column's: a font and a
    // background (an invalid colour keeps what the column and the rules gave).
    struct CellStyle {
        QFont font;
        bool hasFont = false;
        QColor background;
    };
    using CellStyler = std::function<void(int sourceRow, int defColumn, CellStyle* style)>;
    void setCellStyler(CellStyler hook) { styler_ = std::move(hook); }
    // Writes a typed cell of an editable column (ColumnDef::editable) to the dataset's owner:
    // the hook gets the text as typed and answers false to refuse it. The editor starts from the
    // cell's shown text. Without a hook no column is editable.
    using CellEditor = std::function<bool(int sourceRow, int defColumn, const QString& text)>;
    void setCellEditor(CellEditor hook) { editor_ = std::move(hook); }

    // Rows.
    int sourceRowCount() const;
    int sourceRow(int viewRow) const { return view_.value(viewRow, -1); }
    int viewRow(int sourceRow) const; // -1 when hidden
    QVariant value(int sourceRow, const QString& field) const;
    QString text(int sourceRow, const QString& field) const; // the value's plain text
    QString displayText(int sourceRow, int defColumn) const; // as the cell shows it
    // The dataset changed one row's values in place: the row is shown and searched afresh,
    // keeping its place in the order (no re-sort or re-filter, so the current row stays put).
    void sourceRowChanged(int sourceRow);

    // Sorting on the fetched rows; column -1 returns to the dataset's own order.
    void sort(int modelColumn, Qt::SortOrder order = Qt::AscendingOrder) override;
    // Texts compare by Turkish collation; CaseInsensitive makes "a" and "A" equal (kept in order).
    void sortByDefColumn(int defColumn, Qt::SortOrder order, Qt::CaseSensitivity textCase = Qt::CaseSensitive);
    int sortDefColumn() const { return sortColumn_; }
    Qt::SortOrder sortOrder() const { return sortOrder_; }

    // Search: an empty text shows every row; otherwise a row shows when the text occurs in the
    // display text of at least one of the given columns (none given: no row shows).
    void setSearch(const QString& text, const QList<int>& defColumns, Match match = Match::CaseSensitive);
    QString searchText() const { return search_; }
    void clearSearch() { setSearch({}, searchColumns_, match_); }
    // An extra filter on source rows (empty function: none).
    void setRowFilter(std::function<bool(int sourceRow)> filter);

    // Ticks, by source row.
    bool isTicked(int sourceRow) const { return ticks_.value(sourceRow, false); }
    void setTicked(int sourceRow, bool ticked);
    void toggleTick(int sourceRow) { setTicked(sourceRow, !isTicked(sourceRow)); }
    void setAllTicks(bool ticked); // every row, hidden ones included
    void invertTicks();
    QList<int> tickedSourceRows() const; // in the dataset's order
    int tickCount() const;

    // Footer: the column's summary over the shown rows.
    double summaryValue(int defColumn) const;
    QString footerText(int modelColumn) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Title colours: Qt::BackgroundRole of a horizontal section (kept across model resets).
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

Q_SIGNALS:
    void ticksChanged();

private:
    const QVariant& cell(int sourceRow, int defColumn) const;
    QVariant background(int viewRow, int sourceRow, int defColumn) const;
    const QVector<QString>& searchTexts(int defColumn) const;
    bool passes(int sourceRow) const;
    void applyColumns(const QList<ColumnDef>& columns); // definitions and field indexes only
    void rebuildOrder();
    void rebuildView();
    void resetRows();

    const db::Dataset* dataset_ = nullptr;
    QList<ColumnDef> columns_;
    QVector<int> fieldIndex_;       // dataset column per definition (-1 missing)
    QList<CellColourRule> rules_;
    QVector<int> ruleField_;        // dataset column per rule
    RowBackground rowBackground_;
    CellStyler styler_;
    CellEditor editor_;
    QFont font_;
    bool tickColumn_ = false;

    QVector<int> order_;            // source rows in sort order
    QVector<int> view_;             // shown source rows in sort order
    QVector<bool> ticks_;           // by source row
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    Qt::CaseSensitivity sortCase_ = Qt::CaseSensitive;

    QString search_;
    QList<int> searchColumns_;
    Match match_ = Match::CaseSensitive;
    std::function<bool(int)> rowFilter_;
    mutable QHash<int, QVector<QString>> searchCache_; // defColumn -> text per source row
    QHash<int, QVariant> titleBackground_;             // section -> brush
};

} // namespace grid
