// The browser layout of a map window as plain arithmetic, so it is checked without a window.
#include "browser_layout.h"

namespace gps {

TarayiciYerlesimi tarayiciYerlesimi(QSize alan, QSize ekran)
{
    TarayiciYerlesimi y;
    const QSize boyut(ekran.width() + 100, ekran.height() + 100);
    // C++ division truncates towards zero like the original's trunc.
    y.tarayici = QRect(QPoint((alan.width() - boyut.width()) / 2 + 7, (alan.height() - boyut.height()) / 2 - 1), boyut);
    y.yatayCizgi = QRect(0, (alan.height() - 1) / 2, alan.width(), 1);
    y.dikeyCizgi = QRect((alan.width() - 1) / 2, 0, 1, alan.height());
    return y;
}

QPoint ortala(QSize alan, QSize panel)
{
    return QPoint((alan.width() - panel.width()) / 2, (alan.height() - panel.height()) / 2);
}

} // namespace gps
