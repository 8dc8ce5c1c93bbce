// A field whose entry is refused when it loses the focus: the entry stays as typed, the reason is
// told once the focus has moved, and the focus comes back to the field with its text selected,
// so the clerk corrects it instead of finding another value stored.
#pragma once

#include <functional>

class QFocusEvent;
class QWidget;

namespace ui {

// After the current focus change: `tell` (the message), then the focus back on `field`. A field
// already waiting for its refusal is not refused twice.
void refuseAndReturnFocus(QWidget* field, std::function<void()> tell);
// The focus went to another window or a popup (a menu, a message) and comes back to the field:
// nothing is refused for that.
bool focusLeftForAWhile(const QFocusEvent* event);

} // namespace ui
