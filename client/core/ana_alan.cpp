// An application-wide filter, so windows made by any area or extension keep to the main
// window without each knowing it. A maximised window is given the main window's area (a window
// manager then maximises it as usual); pop-ups, tool tips and full-screen windows keep their
// own placement; a window placed once is left where the clerk puts it afterwards.
#include "ana_alan.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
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

void AnaAlanYerlesimi::alanaAl(QWidget* w) const
{
    if (!ana_)
        return;
    if (!(w->windowState() & Qt::WindowMaximized)) {
        yerlestir(w, ana_);
        return;
    }
    // The area it fills where no window manager maximises; setting it drops the state, which
    // is put back for the window manager.
    const Qt::WindowStates durum = w->windowState();
    if (w->geometry() != ana_->geometry())
        w->setGeometry(ana_->geometry());
    w->setWindowState(durum);
}

bool AnaAlanYerlesimi::eventFilter(QObject* nesne, QEvent* olay)
{
    // The show event comes before the window is mapped, so the fit is never seen happening.
    if (olay->type() == QEvent::Show && !olay->spontaneous() && ana_ && ana_->isVisible() && nesne->isWidgetType()) {
        auto* w = static_cast<QWidget*>(nesne);
        if (yerlesirMi(w, ana_)) {
            w->setProperty(kYerlesti, true);
            alanaAl(w);
            // Once more after the window's own show handling, for windows that size themselves
            // there (to the screen, say).
            QTimer::singleShot(0, w, [ana = ana_, w] {
                if (ana && !(w->windowState() & Qt::WindowMaximized))
                    yerlestir(w, ana);
            });
            // A new window takes the keyboard as a window manager would give it, so its keys
            // (Esc, F4) work before the first click; where none runs, nobody else gives it.
            if (w->windowType() == Qt::Window && !w->testAttribute(Qt::WA_ShowWithoutActivating))
                QTimer::singleShot(0, w, [w] { w->activateWindow(); });
        }
    }
    return QObject::eventFilter(nesne, olay);
}

} // namespace core
