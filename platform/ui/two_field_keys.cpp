// The rule only: which field holds the focus is the dialog's to say.
#include "ui/two_field_keys.h"

#include <Qt>

namespace ui {

bool twoFieldKey(int key, bool inFirst, bool inSecond, const TwoFieldActions& actions)
{
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if ((!enter && key != Qt::Key_Escape) || (!inFirst && !inSecond))
        return false;
    if (inSecond)
        (enter ? actions.confirm : actions.back)();
    else
        (enter ? actions.next : actions.cancel)();
    return true;
}

} // namespace ui
