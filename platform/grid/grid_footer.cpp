// Footer painting: texts come from the model's summaries, positions from the header sections.
#include "grid/grid_footer.h"

#include "grid/grid_model.h"

#include <QHeaderView>
#include <QPainter>

namespace grid {

GridFooter::GridFooter(QHeaderView* header, QWidget* parent) : QWidget(parent), header_(header)
{
    connect(header, &QHeaderView::sectionResized, this, qOverload<>(&QWidget::update));
    connect(header, &QHeaderView::sectionMoved, this, qOverload<>(&QWidget::update));
    connect(header, &QHeaderView::geometriesChanged, this, qOverload<>(&QWidget::update));
}

int GridFooter::preferredHeight() const
{
    return fontMetrics().height() + 6;
}

namespace {
constexpr int kInset = 3; // the text's margin on either side of its column
QFont bold(QFont f)
{
    f.setBold(true);
    return f;
}
} // namespace

// Elided at the right as the cells are: a sum cut at its column's left edge would read as a
// smaller number.
QString GridFooter::shownText(int col) const
{
    if (!model_)
        return {};
    const QString t = source_ ? source_(col) : model_->footerText(col);
    return QFontMetrics(bold(font())).elidedText(t, Qt::ElideRight, header_->sectionSize(col) - 2 * kInset);
}

void GridFooter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(palette().color(QPalette::Mid));
    p.drawLine(0, 0, width(), 0);
    if (!model_)
        return;
    p.setFont(bold(font()));
    p.setPen(palette().color(QPalette::WindowText));
    for (int col = 0; col < model_->columnCount(); ++col) {
        if (header_->isSectionHidden(col))
            continue;
        const QString t = shownText(col);
        if (t.isEmpty())
            continue;
        const QRect r(header_->sectionViewportPosition(col), 0, header_->sectionSize(col), height());
        p.drawText(r.adjusted(kInset, 0, -kInset, 0), Qt::AlignRight | Qt::AlignVCenter, t);
    }
}

} // namespace grid
