// An application-wide filter, so windows made by any area or extension keep to the main
// window without each knowing it. A maximised window is given the main window's area (a window
// manager then maximises it as usual); pop-ups, tool tips and full-screen windows keep their
// own placement; a window placed once is left where the clerk puts it afterwards.
#include "ana_alan.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace core {
namespace {

constexpr const char* kYerlesti = "velt_ana_alana_yerlesti";

bool yerlesirMi(const QWidget* w, const QWidget* ana)
{
    if (!w->isWindow() || w == ana || w->property(kYerlesti).toBool())
        return false;
    const Qt::WindowType tur = w->windowType();
    if (tur != Qt::Window && tur != Qt::Dialog)
        return false;
    return !(w->windowState() & Qt::WindowFullScreen);
}

} // namespace

AnaAlanYerlesimi::AnaAlanYerlesimi(QWidget* ana) : QObject(ana), ana_(ana) { qApp->installEventFilter(this); }

void AnaAlanYerlesimi::yerlestir(QWidget* pencere, const QWidget* ana)
{
    // Client rectangles on both sides (move() would place the frame, not the client area).
    const QRect alan = ana->geometry();
    const QSize boy = pencere->size().boundedTo(alan.size()).expandedTo(pencere->minimumSize());
    QPoint yer = pencere->geometry().topLeft();
    yer.setX(std::clamp(yer.x(), alan.left(), std::max(alan.left(), alan.right() + 1 - boy.width())));
    yer.setY(std::clamp(yer.y(), alan.top(), std::max(alan.top(), alan.bottom() + 1 - boy.height())));
    const QRect yeni(yer, boy);
    if (yeni != pencere->geometry())
        pencere->setGeometry(yeni);
}

bool AnaAlanYerlesimi::eventFilter(QObject* nesne, QEvent* olay)
{
    // The show event comes before the window is mapped, so the fit is never seen happening.
    if (olay->type() == QEvent::Show && !olay->spontaneous() && ana_ && ana_->isVisible() && nesne->isWidgetType()) {
        auto* w = static_cast<QWidget*>(nesne);
        if (yerlesirMi(w, ana_)) {
            w->setProperty(kYerlesti, true);
            if (w->windowState() & Qt::WindowMaximized) {
                // The area it fills where no window manager maximises; setting it drops the
                // state, which is put back for the window manager.
                const Qt::WindowStates durum = w->windowState();
                w->setGeometry(ana_->geometry());
                w->setWindowState(durum);
            } else
                yerlestir(w, ana_);
        }
    }
    return QObject::eventFilter(nesne, olay);
}

} // namespace core
