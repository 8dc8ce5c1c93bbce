// The wait window: one instance for the life of the library, repainted when shown because the
// call that follows blocks the event loop.
#include "beklemefrm.h"

#include "mesajkutusufrm.h"
#include "ui/dialog_seam.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QStyle>
#include <QWindow>

namespace lgn {

Tbeklemefrm& Tbeklemefrm::instance()
{
    static Tbeklemefrm* window = new Tbeklemefrm; // lives as long as the process
    return *window;
}

Tbeklemefrm::Tbeklemefrm() : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("VELT"));
    // It takes no keys: a window manager that gave it the focus gave it to no window once it
    // closed, and the keys typed after the login were lost.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    icon_ = new QLabel(this);
    icon_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    label_ = new QLabel(this);
}

void Tbeklemefrm::goster(const QString& text)
{
    label_->setText(text);
    layOutTextWindow(this, icon_, label_, 0);
    // Recorded like every window of the system; it asks nothing, so it takes no scripted answer.
    ui::DialogSeam::instance().note(ui::ShownDialog{QStringLiteral("bekleme"), windowTitle(), text, {}});
    standOver();
    show();
    waitUntilOnScreen();
    repaint();
}

// A window manager puts the window on the screen a moment after the show; what is painted before
// is lost, and the blocking call that follows paints nothing. So the window's arrival is awaited,
// half a second at most, taking no keys or clicks meanwhile (they reach the form afterwards).
void Tbeklemefrm::waitUntilOnScreen()
{
    QElapsedTimer waited;
    waited.start();
    while (windowHandle() && !windowHandle()->isExposed() && waited.elapsed() < kMaxWaitForScreenMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
}

// The window belongs to the one it stands over: the modal login form while "Tamam" waits for the
// server, else the active window or the client's. Left to itself it belonged to no window, and a
// window manager kept it under the modal form, which then looked frozen.
void Tbeklemefrm::standOver()
{
    QWidget* over = QApplication::activeModalWidget();
    if (!over || over == this)
        over = QApplication::activeWindow();
    if (!over || over == this || !over->isVisible())
        over = ownerWindow();
    create();
    QWindow* parent = over && over != this && over->isVisible() ? over->windowHandle() : nullptr;
    if (!windowHandle() || windowHandle()->transientParent() == parent)
        return;
    hide(); // shown again at once: the window manager reads the owner when the window maps
    windowHandle()->setTransientParent(parent);
}

void Tbeklemefrm::kapat()
{
    hide();
}

QString Tbeklemefrm::text() const
{
    return label_->text();
}

} // namespace lgn
