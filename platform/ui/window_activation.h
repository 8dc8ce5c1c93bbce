// Gives the keyboard back to the window that opened a dialog once the dialog closes. A window
// manager does this itself; without one (a kiosk session, a bare X server) no window of the
// program would be active after a picker or a message box closed, keys would still reach the
// widgets, but no window's shortcut keys (F5 save, F4 close, ...) would fire.
#pragma once

class QApplication;

namespace ui {

// Installs the watch on every window of the application; call once, after the QApplication.
void keepWindowActiveAfterDialogs(QApplication& app);

} // namespace ui
