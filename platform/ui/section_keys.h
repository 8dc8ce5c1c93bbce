// The keys that move between the sections of a date or time field. A bare Left or Right selects
// the neighbouring section whole (stopping at the first and the last), Home and End the first
// and the last, so the digits typed next replace it; Qt would only move a bare cursor, and drop
// digits typed there unseen. The format's separator ("." of dd.MM.yyyy, ":" of HH:mm) ends a
// section typed in part ("5." is the 5th) and moves on; after a section typed whole the field
// has moved on itself, so the separator then only confirms it (Qt's own edit skipped the next
// section: "08:15" came out as 08:00). A digit typed over the whole text selected starts from
// the first section.
#pragma once

class QDateTimeEdit;
class QKeyEvent;

namespace ui {

// True when the key was one of those moves and is used up; any other key goes on to the field.
bool sectionKey(QDateTimeEdit& edit, const QKeyEvent& key);
// The same for a plain date or time edit of a window: watches its keys.
void takeSectionKeys(QDateTimeEdit* edit);

} // namespace ui
