// Footer row of the platform grid: one summary text under each shown column, aligned with the
// header's sections as the user scrolls and resizes.
#pragma once

#include <QWidget>

#include <functional>

class QHeaderView;

namespace grid {

class GridModel;

class GridFooter : public QWidget {
    Q_OBJECT
public:
    GridFooter(QHeaderView* header, QWidget* parent);
    void setModel(GridModel* model) { model_ = model; update(); }
    int preferredHeight() const;
    // Where the texts come from when not the model's own footer (a grouping layer's summaries).
    void setTextSource(std::function<QString(int modelColumn)> source) { source_ = std::move(source); update(); }
    // The text painted under a model column, as it fits the column's width.
    QString shownText(int modelColumn) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QHeaderView* header_;
    GridModel* model_ = nullptr;
    std::function<QString(int)> source_;
};

} // namespace grid
