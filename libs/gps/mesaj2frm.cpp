// The self-closing notice, laid out like the critical message and destroyed when its time is up.
#include "mesaj2frm.h"

#include "library_state.h"
#include "ui/dialog_seam.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace gps {

// Shows a short text for a number of seconds without taking the focus. mesaj2_goster first offers
// the text to the dialog seam and, unless that takes it, creates the window, which sizes itself
// from the measured text and starts its own timer. Each tick lowers kalan_, and at zero the window
// closes and thereby deletes itself, so no caller may keep its pointer.
Tmesaj2frm::Tmesaj2frm(const QString& mesaj, int saniye, QWidget* ebeveyn)
    : QWidget(ebeveyn, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
    , Label1(new QLabel(mesaj, this))
    , tmr_sure(new QTimer(this))
    , kalan_(saniye)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QFont yazi(QStringLiteral("Arial"), 10, QFont::Bold);
    Label1->setFont(yazi);
    const int metin = QFontMetrics(yazi).horizontalAdvance(mesaj);
    // Text 200 wide gives a window of 320: the label runs from 75 to 285, leaving 35 on the right,
    // as on the icon's left.
    resize(metin + 120, 56);
    auto* resim = new QLabel(this);
    resim->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    resim->setGeometry(35, 12, 32, 32);
    Label1->setGeometry(75, 18, metin + 10, 20);
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        move((ekran->geometry().width() - width()) / 2, (ekran->geometry().height() - height()) / 2);
    tmr_sure->setInterval(1000);
    connect(tmr_sure, &QTimer::timeout, this, &Tmesaj2frm::tmr_sureTimer);
    tmr_sure->start();
}

void Tmesaj2frm::tmr_sureTimer()
{
    // With 3 seconds the third tick closes; 0 or less closes on the first tick.
    if (--kalan_ <= 0) {
        tmr_sure->stop();
        close();
    }
}

void mesaj2_goster(const QString& mesaj, int saniye, QWidget* harita)
{
    if (ui::DialogSeam::instance().note({QStringLiteral("bilgi2"), QString(), mesaj, {}}))
        return;
    auto* f = new Tmesaj2frm(mesaj, saniye, kutuphane().uygulamaPenceresi.data());
    f->show();
    if (harita)
        harita->activateWindow();
}

} // namespace gps
