#include "grid/cell_style.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>

namespace grid {
namespace {

class CellStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // Item views inset a cell's text by this margin plus one.
        if (metric == PM_FocusFrameHMargin)
            return kCellTextInset - 1;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

void useCellStyle(QWidget* view)
{
    // One style for every grid, owned by the application so it goes before the application's own.
    static QPointer<CellStyle> style;
    if (!style) {
        style = new CellStyle;
        style->setParent(qApp);
    }
    view->setStyle(style);
}

} // namespace grid
