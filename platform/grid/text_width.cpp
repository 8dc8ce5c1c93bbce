/*
 * Sizes a text column from one cell: textColumnWidth finds the row with the most characters, and
 * columnCellWidth measures that text, adding room when the model's font runs wider than the
 * view's.
 */
#include "grid/text_width.h"

#include "grid/grid_model.h"
#include "grid/number_width.h"

#include "db/dataset.h"

#include <QFontMetricsF>
#include <QWidget>

#include <cmath>

namespace grid {

int columnCellWidth(const QWidget* view, const GridModel& model, int defColumn, const QString& text)
{
    const QVariant yazi =
        model.rowCount() > 0 ? model.index(0, model.modelColumnOf(defColumn)).data(Qt::FontRole) : QVariant();
    const QFont hucre = yazi.isValid() ? yazi.value<QFont>() : view->font();
    const qreal fark =
        QFontMetricsF(hucre).horizontalAdvance(text) - QFontMetricsF(view->font()).horizontalAdvance(text);
    // A narrower model font takes nothing off: a difference of -3.4 gives -3 + 1 = -2, held at 0,
    // while 2.3 adds 3 + 1 = 4.
    return cellWidth(view, text) + qMax(0, int(std::ceil(fark)) + 1); // + 1: the two widths' roundings
}

int textColumnWidth(const QWidget* view, const GridModel& model, int defColumn, int minWidth)
{
    const db::Dataset* d = model.dataset();
    int enUzun = -1;
    qsizetype uzunluk = 0;
    // The strict > keeps the first of equally long texts, and leaves enUzun at -1 when every text
    // is empty.
    for (int r = 0; d && r < d->recordCount(); ++r)
        if (const qsizetype n = model.displayText(r, defColumn).size(); n > uzunluk) {
            uzunluk = n;
            enUzun = r;
        }
    return enUzun < 0 ? minWidth
                      : qMax(minWidth, columnCellWidth(view, model, defColumn, model.displayText(enUzun, defColumn)));
}

} // namespace grid
