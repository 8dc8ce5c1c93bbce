// The keys that close a work window (a list, a report, a tool window) from wherever its focus
// is: Esc and F4 alone, also from the keypad, as the program's lists and reports close.
#pragma once

#include <QKeyEvent>

namespace ui {

inline bool isCloseKey(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Escape || key.key() == Qt::Key_F4) && !(key.modifiers() & ~Qt::KeypadModifier);
}

} // namespace ui
