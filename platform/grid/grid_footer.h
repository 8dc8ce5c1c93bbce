// Footer row of the platform grid: one summary text under each shown column, aligned with the
// header's sections as the user scrolls and resizes.
#pragma once

#include <QWidget>

class QHeaderView;

namespace grid {

class GridModel;

class GridFooter : public QWidget {
    Q_OBJECT
public:
    GridFooter(QHeaderView* header, QWidget* parent);
    void setModel(GridModel* model) { model_ = model; update(); }
    int preferredHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QHeaderView* header_;
    GridModel* model_ = nullptr;
};

} // namespace grid
