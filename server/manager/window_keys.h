// Keys of the manager's windows: Enter moves the focus to the next control and Escape to the
// previous one (both consumed, as the card windows do), and function keys that press buttons
// from anywhere in the window.
#pragma once

#include <QList>
#include <QPair>

class QAbstractButton;
class QWidget;

namespace manager {

// Installs the moves on every control of `window` that takes the focus by Tab.
void installEnterEscapeMoves(QWidget* window);
// Each key presses its button while the focus is anywhere in `window` (the key is consumed).
void installKeyButtons(QWidget* window, const QList<QPair<int, QAbstractButton*>>& keys);

} // namespace manager
