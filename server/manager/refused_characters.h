// Text boxes that refuse the separators of the service's record texts as they are typed or
// pasted: nothing is escaped on the wire, so a "|" would shift fields and a "#" cut the command.
#pragma once

#include <QString>

class QLineEdit;

namespace manager {

// "|" and "#", refused by every text box of a page.
inline const QString kFieldSeparators = QStringLiteral("|#");
// Also "$", which splits an entry of a numbered list.
inline const QString kListSeparators = QStringLiteral("|#$");

// An edit that would bring one of `characters` into the box is refused whole (a paste too).
void refuseCharacters(QLineEdit* edit, const QString& characters = kFieldSeparators);

} // namespace manager
