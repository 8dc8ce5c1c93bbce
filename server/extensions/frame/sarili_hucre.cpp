// Painted and measured with one text option, so the row that the view makes as high as the
// measurement holds every painted line.
#include "sarili_hucre.h"

#include <QApplication>
#include <QPainter>
#include <QTextLayout>

namespace srvframe {
namespace {

QTextOption sarma(Qt::Alignment alignment)
{
    QTextOption o(alignment);
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return o;
}

const QStyle* styleOf(const QWidget* w) { return w ? w->style() : QApplication::style(); }

} // namespace

int SariliHucre::kenar(const QWidget* view)
{
    return styleOf(view)->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
}

int SariliHucre::metinEni(const QFont& font, const QString& text)
{
    QTextOption oneLine = sarma(Qt::AlignLeft);
    oneLine.setWrapMode(QTextOption::NoWrap);
    QTextLayout layout(text, font);
    layout.setTextOption(oneLine);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    qreal width = 0;
    if (line.isValid()) {
        line.setLineWidth(1e6); // a line is laid out only once it has a width
        width = line.naturalTextWidth();
    }
    layout.endLayout();
    // A pixel over the laid-out width: a line exactly as wide breaks its last letter off.
    return int(std::ceil(width)) + 1;
}

int SariliHucre::sariliYukseklik(const QFont& font, const QString& text, int width)
{
    QTextLayout layout(text, font);
    layout.setTextOption(sarma(Qt::AlignLeft));
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(qMax(1, width));
        height += line.height();
    }
    layout.endLayout();
    return int(std::ceil(height));
}

void SariliHucre::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    const QString text = o.text;
    o.text.clear(); // background, selection, focus and tick box by the style; the text below
    const QStyle* style = styleOf(o.widget);
    style->drawControl(QStyle::CE_ItemViewItem, &o, painter, o.widget);
    if (text.isEmpty())
        return;
    const int m = kenar(o.widget);
    const QRect r = style->subElementRect(QStyle::SE_ItemViewItemText, &o, o.widget).adjusted(m, 0, -m, 0);
    const QPalette::ColorGroup group = !(o.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (o.state & QStyle::State_Active) ? QPalette::Active
                                                                          : QPalette::Inactive;
    painter->save();
    painter->setFont(o.font);
    painter->setPen(o.palette.color(group, o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    // One line stays centred as before; more lines start at the top of the cell.
    const int height = sariliYukseklik(o.font, text, r.width());
    const Qt::Alignment vertical = height > r.height() ? Qt::AlignTop : Qt::AlignVCenter;
    painter->drawText(QRectF(r), text, sarma((o.displayAlignment & Qt::AlignHorizontal_Mask) | vertical));
    painter->restore();
}

QSize SariliHucre::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    const int m = kenar(o.widget);
    const QSize one = QStyledItemDelegate::sizeHint(option, index);
    if (o.text.isEmpty() || o.rect.width() <= 2 * m)
        return one;
    const int lines = sariliYukseklik(o.font, o.text, o.rect.width() - 2 * m);
    return {one.width(), qMax(one.height(), lines + 4)};
}

} // namespace srvframe
