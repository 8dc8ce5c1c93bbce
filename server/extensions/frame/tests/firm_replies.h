// A stand-in of the host's callback for the plug-ins' tests: answers "FIRMALISTESIVER",
// "FIRMAVER|id|" and "FIRMAYAZ" (user and password kept) from a list of firms, else "X".
#pragma once

#include "db/connection_text.h"

#include <QStringList>

class QWidget;
namespace srvframe {
class Tfirmafrm;
}

namespace srvtest {

struct TestFirm {
    QString server, database, user, password, name, year;
};

// The firms the callback answers from, in list order with IDs from 1.
void serveFirms(const QList<TestFirm>& firms);
// A firm on the server, user and password of a connection text, with another database.
TestFirm firmOn(const QString& connectionText, const QString& database, const QString& name = QStringLiteral("Firma"));
// The firms as the callback now holds them (after a FIRMAYAZ).
QList<TestFirm> servedFirms();
// The commands the callback received since serveFirms.
QStringList receivedCommands();
// Seam: scripted and emptied; the texts shown by dialogs of one kind.
void resetSeam();
QStringList shown(const QString& kind);
void screenshot(QWidget* window, const QString& name);
// What the shown window does not show whole: the text of every cell cut in its column, and
// "<kaydırma>" when its columns need the horizontal scroll bar.
QStringList gorunmeyenler(srvframe::Tfirmafrm& w);

} // namespace srvtest
