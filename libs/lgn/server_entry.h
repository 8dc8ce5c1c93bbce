// The checks of a server entry typed in the first-run dialog and the connection choice,
// outside any window, with each dialog's own messages.
#pragma once

#include <QString>

namespace lgn {

// The first-run dialog: the message for an empty host or port 0; empty when the entry is fine.
QString firstRunEntryError(const QString& host, int port);
// The connection choice: the same checks with that dialog's texts.
QString otherServerEntryError(const QString& host, int port);
// A port field's text as a number (0 when it is not one or lies outside the TCP port range).
int portOf(const QString& text);

} // namespace lgn
