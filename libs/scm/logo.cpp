// Logo strip: the library's name in bold on a dark band, drawn in code (no picture files).
// The click opens the about box modally, through the dialog seam.
#include "logo.h"

#include "hakkindafrm.h"

#include <QMouseEvent>

namespace scm {

Logo::Logo(QWidget* parent)
    : QLabel(QStringLiteral("VELT"), parent)
{
    setObjectName(QStringLiteral("logo"));
    setStyleSheet(QStringLiteral("QLabel{background:#1f3b5a;color:white;font:bold 10pt 'Arial';padding:2px 8px;}"));
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Hakkında"));
}

void Logo::mouseReleaseEvent(QMouseEvent* olay)
{
    if (olay->button() == Qt::LeftButton)
        hakkinda_goster();
    QLabel::mouseReleaseEvent(olay);
}

} // namespace scm
