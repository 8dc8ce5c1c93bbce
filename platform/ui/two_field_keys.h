// Enter and Esc across an entry of two fields, as the small entry dialogs answer them: in the
// first field Enter moves on and Esc cancels; in the second Enter confirms and Esc moves back.
#pragma once

#include <functional>

namespace ui {

// What the dialog does for each of the four answers.
struct TwoFieldActions {
    std::function<void()> next;    // Enter in the first field
    std::function<void()> back;    // Esc in the second field
    std::function<void()> confirm; // Enter in the second field
    std::function<void()> cancel;  // Esc in the first field
};

// Runs the action of `key` (a Qt::Key) pressed in the first or the second field; false when the
// key is neither Enter nor Esc or the focus is in neither field, so the key goes on.
bool twoFieldKey(int key, bool inFirst, bool inSecond, const TwoFieldActions& actions);

} // namespace ui
