// The arrow's width is added on both sides: the caption stays centred, clear of the corner.
#include "menu_dugmesi.h"

#include <QMenu>
#include <QStyle>

namespace core {

MenuDugmesi::MenuDugmesi(const QString& metin, QWidget* sahip) : QToolButton(sahip)
{
    setText(metin);
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setMenu(new QMenu(this));
}

QSize MenuDugmesi::sizeHint() const
{
    QSize s = QToolButton::sizeHint();
    s.rwidth() += 2 * style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, this);
    return s;
}

} // namespace core
