// The manager's pictures, painted in code: the tray animation, the tray icons and the three
// state pictures of the service panel.
#pragma once

#include <QList>

class QIcon;
class QPixmap;

namespace manager {

QList<QIcon> animationIcons();   // the steps of the running animation
QIcon ownTrayIcon();             // the window's own icon: service not reachable
QIcon serviceTrayIcon();         // svckapaliimage: the service is installed
QPixmap statePicture(int state); // running (4), stopped (1), not reachable (anything else)

} // namespace manager
