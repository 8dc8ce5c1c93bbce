// The arrangement of the SQL error windows: the icon beside the title over the message, the
// statement's text below taking the height, and the close button at the lower right.
#pragma once

class QWidget;

namespace ui {

// Lays the given controls of `window` out so; `margin` pixels around.
void layOutErrorReport(QWidget* window, QWidget* icon, QWidget* title, QWidget* message, QWidget* text,
                       QWidget* closeButton, int margin);

} // namespace ui
