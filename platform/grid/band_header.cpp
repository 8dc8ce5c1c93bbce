// Band titles over runs of columns, drawn as header sections of the view's own style.
#include "grid/band_header.h"

#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>

namespace grid {

// Groups the view's shown columns into runs with the same band title and paints one header cell
// over each. No layout is stored: runs() reads the header afresh for both bands() and
// paintEvent(), so a resize, move or scroll needs only a repaint. The view is kept as a plain
// pointer and must outlive any use of this strip.
BandHeader::BandHeader(GridView* view, QWidget* parent) : QWidget(parent), view_(view)
{
    QHeaderView* h = view->horizontalHeader();
    const auto yenile = [this] { update(); };
    connect(h, &QHeaderView::sectionResized, this, yenile);
    connect(h, &QHeaderView::sectionMoved, this, yenile);
    connect(h, &QHeaderView::geometriesChanged, this, yenile);
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this, yenile);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize BandHeader::sizeHint() const { return {100, view_->horizontalHeader()->sizeHint().height()}; }

QList<BandHeader::Run> BandHeader::runs() const
{
    QList<Run> out;
    const GridModel* m = view_->gridModel();
    if (!m)
        return out;
    const QHeaderView* h = view_->horizontalHeader();
    // Walks visual positions, so moved columns are grouped as they appear; a hidden column is
    // skipped and does not split a band.
    for (int v = 0; v < h->count(); ++v) {
        const int kolon = h->logicalIndex(v);
        if (h->isSectionHidden(kolon))
            continue;
        const int tanim = m->defColumnOf(kolon);
        // A column without a definition gets an empty title but still forms a run, so the strip
        // has no gap above it.
        const QString band = tanim >= 0 && tanim < m->columns().size() ? m->columns().at(tanim).band : QString();
        const int sol = h->sectionViewportPosition(kolon), en = h->sectionSize(kolon);
        // A column joins the last run only if the titles match and it starts at that run's right
        // edge: two 80-pixel columns at 0 and 80 become one run of 160.
        if (!out.isEmpty() && out.last().title == band && out.last().left + out.last().width == sol)
            out.last().width += en;
        else
            out.append({band, sol, en});
    }
    return out;
}

QStringList BandHeader::bands() const
{
    QStringList out;
    for (const Run& r : runs())
        out << r.title;
    return out;
}

void BandHeader::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QHeaderView* h = view_->horizontalHeader();
    // The header's viewport origin in this strip's coordinates.
    const int x0 = mapFromGlobal(h->viewport()->mapToGlobal(QPoint(0, 0))).x();
    for (const Run& r : runs()) {
        QStyleOptionHeader o;
        o.initFrom(this);
        // A band wider than the view keeps its title in the part that shows.
        o.rect = QRect(x0 + r.left, 0, r.width, height()).intersected(rect());
        // Runs scrolled fully out of the strip end up with an empty rectangle.
        if (o.rect.isEmpty())
            continue;
        o.text = r.title;
        o.textAlignment = Qt::AlignCenter;
        o.position = QStyleOptionHeader::Middle;
        style()->drawControl(QStyle::CE_Header, &o, &p, this);
    }
}

} // namespace grid
