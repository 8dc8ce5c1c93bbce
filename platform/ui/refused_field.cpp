// The focus comes back after the event loop has finished moving it away; a message shown in the
// middle of the focus change would run a modal loop inside it.
#include "ui/refused_field.h"

#include <QAbstractSpinBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ui {

namespace {
// Set while a refusal of the field waits for the event loop: leaving the field and a save that
// reads it in the same turn refuse it once.
constexpr const char* kRefusalPending = "refusalPending";
} // namespace

void refuseAndReturnFocus(QWidget* field, std::function<void()> tell)
{
    if (field->property(kRefusalPending).toBool())
        return;
    field->setProperty(kRefusalPending, true);
    // The flag stays up while the message is shown: the message window taking the focus from
    // the field must not refuse it again.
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
        field->setProperty(kRefusalPending, false);
    });
}

bool focusLeftForAWhile(const QFocusEvent* event)
{
    return event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
}

} // namespace ui
