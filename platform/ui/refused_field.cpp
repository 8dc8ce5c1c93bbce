// The focus comes back after the event loop has finished moving it away; a message shown in the
// middle of the focus change would run a modal loop inside it.
#include "ui/refused_field.h"

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ui {

void refuseAndReturnFocus(QWidget* field, std::function<void()> tell)
{
    QTimer::singleShot(0, field, [field = QPointer<QWidget>(field), tell = std::move(tell)] {
        if (tell)
            tell();
        if (!field)
            return;
        field->setFocus(Qt::OtherFocusReason);
        if (auto* e = qobject_cast<QLineEdit*>(field.data()))
            e->selectAll();
        else if (auto* s = qobject_cast<QAbstractSpinBox*>(field.data()))
            s->selectAll();
    });
}

} // namespace ui
