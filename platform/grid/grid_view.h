// The platform grid's view: a table view over a GridModel that takes its column widths and
// hidden columns from the definitions (and keeps them across model resets), toggles ticks with
// Space, addresses rows by source row, and draws a footer row of column summaries.
#pragma once

#include <QTableView>

#include <functional>

namespace grid {

class GridModel;
class GridFooter;

class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);

    void setGridModel(GridModel* model);
    GridModel* gridModel() const { return model_; }

    // Applies widths and visibility of the definitions to the header.
    void applyColumns();
    void setFooterVisible(bool visible);
    bool footerVisible() const;
    // Footer texts from another source than the model's summaries; repaint after they change.
    void setFooterTextSource(std::function<QString(int modelColumn)> source);
    void updateFooter();

    int currentSourceRow() const;              // -1 when no row is current
    bool setCurrentSourceRow(int sourceRow);   // false when the row is not shown
    void setCurrentViewRow(int viewRow);
    // Space on the current row toggles its tick when the model has a tick column.
    void setSpaceTogglesTick(bool on) { spaceToggles_ = on; }
    // The first `modelColumns` columns stay fixed at the left (a banded layout's left band)
    // while the others scroll beneath them; 0 lets every column scroll.
    void setFixedColumns(int modelColumns);
    int fixedColumns() const { return fixedColumns_; }
    // Widens or narrows a column to its contents and title, at most `maxWidth` pixels.
    void fitColumn(int modelColumn, int maxWidth);
    // One column takes the width the other shown columns leave in the viewport (at least
    // kMinFillWidth), kept as the view, the other columns or the rows change and across model
    // resets; -1 leaves every column at its own width.
    void setFillColumn(int modelColumn);
    static constexpr int kMinFillWidth = 60;

Q_SIGNALS:
    void headerClicked(int modelColumn, const QPoint& globalPos);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

private:
    void placeFooter();
    void fillRest();
    void modelWasReset();
    void placeFixed();
    void syncFixedColumns();

    GridModel* model_ = nullptr;
    GridFooter* footer_ = nullptr;
    bool spaceToggles_ = true;
    int appliedColumns_ = -1;
    int fillColumn_ = -1;
    bool filling_ = false;
    QTableView* fixed_ = nullptr;
    int fixedColumns_ = 0;
};

// Posts a cell edit in progress in any item view as leaving the cell would (a save pressed by
// key while the clerk is still typing takes the typed value) and closes the editor; nothing when
// no editor is open on the current cell.
void postEdit(QAbstractItemView& view);

} // namespace grid
