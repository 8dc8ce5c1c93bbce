// Date and time fields that take typed digits after a click: the click selects the section under
// the pointer (day, month, year, hour ...), as Tab into the field does, so the digits typed next
// replace it. Without this Qt places a bare cursor, and digits typed into a full section are
// refused, so a clerk who clicks a date and types sees nothing change.
#pragma once

class QCoreApplication;

namespace ui {

// Installs the behaviour for every date and time field of the application (read-only fields and
// clicks that drag a selection are left alone).
void selectDateSectionsOnClick(QCoreApplication& app);

} // namespace ui
