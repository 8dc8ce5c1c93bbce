// The shortcut hint of a control: a small sky-blue panel listing keys and what they do, one row
// per entry, the key in red bold between square brackets and its text in black, Arial 8. The
// client core and the server manager show it while a control that has shortcuts holds the focus.
#pragma once

#include <QPointer>
#include <QString>

class QWidget;

namespace ui {

// Where the panel goes relative to its control: below it, above it, or inside its lower right corner.
enum class HintPlacement { Below = 0, Above = 1, InsideLowerRight = 2 };

// Frees the panel already in `slot`, builds one for `entries` ("key/description|" each) owned by
// `owner` and placed by `control` (positions mapped up to `owner`), shows it on top and keeps it in `slot`.
QWidget* kisayol_goster(QPointer<QWidget>& slot, QWidget* control, QWidget* owner, HintPlacement placement,
                        const QString& entries);
// Hides the panel in `slot`; an empty slot is ignored.
void kisayol_gizle(QPointer<QWidget>& slot);

} // namespace ui
