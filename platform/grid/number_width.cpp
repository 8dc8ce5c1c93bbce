/*
 * Finds a number column's width by scanning the raw values for the two extremes, formatting just
 * those, and letting the view's style measure the widest text as a cell.
 */
#include "grid/number_width.h"

#include "grid/grid_model.h"

#include "db/dataset.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QWidget>

namespace grid {

int cellWidth(const QWidget* view, const QString& text)
{
    QStyleOptionViewItem o;
    o.initFrom(view);
    o.widget = view;
    o.font = view->font();
    o.fontMetrics = QFontMetrics(o.font);
    o.text = text;
    // Without HasDisplay the style would leave the text out of the size.
    o.features = QStyleOptionViewItem::HasDisplay;
    o.displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    return view->style()->sizeFromContents(QStyle::CT_ItemViewItem, &o, QSize(), view).width() + 1;
}

QList<int> extremeNumberRows(const GridModel& model, int defColumn)
{
    const db::Dataset* rx = model.dataset();
    const int alan = rx ? rx->fieldIndex(model.columns().at(defColumn).field) : -1;
    int buyuk = -1, eksi = -1;
    // Both searches start from 0 and compare strictly, so zeros never count and the first of equal
    // values wins: 5, -2, 9, 9 gives rows 2 and 1. Without a dataset or the field, alan is -1 and
    // the list stays empty.
    double enBuyuk = 0, enEksi = 0;
    for (int r = 0; alan >= 0 && r < rx->recordCount(); ++r) {
        const double v = db::Dataset::toNumber(rx->valueAt(r, alan));
        if (v > enBuyuk) {
            enBuyuk = v;
            buyuk = r;
        }
        if (v < enEksi) {
            enEksi = v;
            eksi = r;
        }
    }
    QList<int> satirlar;
    for (int r : {buyuk, eksi})
        if (r >= 0)
            satirlar << r;
    return satirlar;
}

int numberColumnWidth(const QWidget* view, const GridModel& model, int defColumn, const QString& sample)
{
    const QFontMetrics yazi(view->font());
    QString en = sample;
    for (int r : extremeNumberRows(model, defColumn))
        if (const QString d = model.displayText(r, defColumn); yazi.horizontalAdvance(d) > yazi.horizontalAdvance(en))
            en = d;
    return cellWidth(view, en);
}

} // namespace grid
