// The band row of a banded grid: a strip placed right above a GridView that draws, over each run
// of neighbouring shown columns with the same ColumnDef::band, one header cell with the band's
// title, following the columns' widths, order and horizontal scrolling.
#pragma once

#include <QStringList>
#include <QWidget>

namespace grid {

class GridView;

class BandHeader : public QWidget {
public:
    explicit BandHeader(GridView* view, QWidget* parent = nullptr);
    // The bands left to right as shown (a run of columns without a band gives an empty title).
    QStringList bands() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Run {
        QString title;
        int left, width; // in the view header's viewport coordinates
    };
    QList<Run> runs() const;
    GridView* view_;
};

} // namespace grid
