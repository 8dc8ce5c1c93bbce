// A server box with a coloured lamp; the animation turns a bright arc around the lamp.
#include "tray_icons.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace manager {
namespace {

// All coordinates are multiples of `u`, a sixteenth of the side, so one drawing serves the 32
// pixel icons and the 48 pixel panel pictures. A negative `arcStep` leaves the arc out.
QPixmap serverPicture(int size, const QColor& lamp, int arcStep)
{
    QPixmap pix(size, size);
    // A new QPixmap holds undefined pixels; without the fill the area around the box would show
    // them.
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal u = size / 16.0;
    p.setPen(QPen(QColor(40, 40, 60), u * 0.8));
    p.setBrush(QColor(200, 205, 220));
    p.drawRoundedRect(QRectF(u * 2, u * 1.5, u * 12, u * 13), u * 1.5, u * 1.5);
    p.setPen(QPen(QColor(90, 90, 110), u * 0.8));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(u * 4, u * (4 + 2.2 * i)), QPointF(u * 9, u * (4 + 2.2 * i)));
    p.setPen(Qt::NoPen);
    p.setBrush(lamp);
    p.drawEllipse(QPointF(u * 10.5, u * 11), u * 2, u * 2);
    if (arcStep >= 0) {
        p.setPen(QPen(QColor(255, 255, 255), u));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock:
        // step 3 starts at 135 degrees and ends at 225.
        p.drawArc(QRectF(u * 8, u * 8.5, u * 5, u * 5), arcStep * 45 * 16, 90 * 16);
    }
    return pix;
}

} // namespace

QList<QIcon> animationIcons()
{
    QList<QIcon> icons;
    // Eight steps of 45 degrees close the circle, so step 0 follows step 7 without a jump.
    for (int step = 0; step < 8; ++step)
        icons << QIcon(serverPicture(32, QColor(0, 160, 0), step));
    return icons;
}

QIcon ownTrayIcon() { return QIcon(serverPicture(32, QColor(128, 128, 128), -1)); }
QIcon serviceTrayIcon() { return QIcon(serverPicture(32, QColor(200, 0, 0), -1)); }

QPixmap statePicture(int state)
{
    const QColor lamp = state == 4 ? QColor(0, 128, 0) : state == 1 ? QColor(255, 0, 0) : QColor(128, 128, 128);
    return serverPicture(48, lamp, -1);
}

} // namespace manager
