// Whether this thread may make windows: a widget application exists and this is its thread.
// Exports that would open a window answer their failure value otherwise instead of crashing.
#pragma once

namespace ui {

bool canShowWindows();

} // namespace ui
