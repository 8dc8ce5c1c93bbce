// An application-wide filter, so windows made by any area or extension keep to the main
// window without each knowing it. A maximised window is given the main window's area (a window
// manager then maximises it as usual); pop-ups, tool tips and full-screen windows keep their
// own placement; a window placed once is left where the clerk puts it afterwards. A window fits
// by the frame the window manager gave the last window of ours (the main one's may differ), and
// once more by its own when the window manager has framed it (before the clerk can move it). A
// dialog that the main window owns but another window of the program opened (a card's picker or
// question) is made that window's transient: a window manager raises a dialog's transient owner
// with it, so the card stays above the main window, and the dialog is centred on the card.
#include "ana_alan.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace core {
namespace {

constexpr const char* kYerlesti = "velt_ana_alana_yerlesti";
constexpr const char* kOrtalandi = "velt_sahibine_ortalandi"; // the rectangle a dialog was centred to
constexpr const char* kCercevesiBekleniyor = "velt_cercevesi_bekleniyor"; // fitted by another window's frame

bool yerlesirMi(const QWidget* w, const QWidget* ana)
{
    if (!w->isWindow() || w == ana || w->property(kYerlesti).toBool())
        return false;
    const Qt::WindowType tur = w->windowType();
    if (tur != Qt::Window && tur != Qt::Dialog)
        return false;
    return !(w->windowState() & Qt::WindowFullScreen);
}

// The frame as the window manager gives it now. The widget's own frameGeometry() holds the frame
// of its last move or resize; a window manager that frames a window without moving its client
// area (or during the framing) leaves that copy wrong until the clerk moves the window.
QMargins cerceve(const QWidget* w)
{
    return w->windowHandle() ? w->windowHandle()->frameMargins() : QMargins();
}

} // namespace

AnaAlanYerlesimi::AnaAlanYerlesimi(QWidget* ana, QWidget* calismaAlani)
    : QObject(ana), ana_(ana), calismaAlani_(calismaAlani)
{
    qApp->installEventFilter(this);
}

QRect AnaAlanYerlesimi::pencereAlani() const
{
    const QRect alan = calismaAlani_ ? QRect(calismaAlani_->mapToGlobal(QPoint(0, 0)), calismaAlani_->size())
                                     : ana_->geometry();
    return alan.marginsRemoved(pencereCercevesi_.isNull() ? cerceve(ana_) : pencereCercevesi_);
}

// A window's frame is known once the window manager has framed it, by the time it is exposed or
// activated (read again each time: a reading taken while it framed the window may be off);
// windows of one kind get one kind of frame, so it stands for the next window's. A window fitted
// by another window's frame is fitted again by its own at the first reading; its place may be one
// the window manager confirms late (the window's own before the fit), which fits the same.
void AnaAlanYerlesimi::cerceveyiOgren(QWidget* w)
{
    if (!w || w == ana_ || !w->isWindow() || w->windowType() != Qt::Window
        || (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    const QMargins m = cerceve(w);
    if (m.isNull() || m.left() < 0 || m.top() < 0 || m.right() < 0 || m.bottom() < 0)
        return;
    pencereCercevesi_ = m;
    if (w->property(kCercevesiBekleniyor).toBool()) {
        w->setProperty(kCercevesiBekleniyor, QVariant());
        alanaAl(w);
    }
}

void AnaAlanYerlesimi::yerlestir(QWidget* pencere, const QRect& alan)
{
    // Client rectangles on both sides (move() would place the frame, not the client area).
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
    if (w->windowState() & Qt::WindowMaximized) {
        // The area it fills where no window manager maximises; setting it drops the state,
        // which is put back for the window manager.
        const Qt::WindowStates durum = w->windowState();
        if (w->geometry() != ana_->geometry())
            w->setGeometry(ana_->geometry());
        w->setWindowState(durum);
        return;
    }
    if (w->windowType() == Qt::Dialog)
        yerlestir(w, ana_->geometry());
    else
        yerlestir(w, pencereAlani());
}

// A dialog is centred on its owner from the owner's place as the program knows it; a window
// manager may still be placing the owner (the main window at the start), so the dialog is
// centred again from the owner's final place until the clerk moves it.
// The window a dialog belongs to: its transient owner when that is a window of ours, else the
// window of its parent, else the main window.
const QWidget* AnaAlanYerlesimi::sahibi(const QWidget* dialog) const
{
    const QWindow* tp = dialog->windowHandle() ? dialog->windowHandle()->transientParent() : nullptr;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (tp && w->windowHandle() == tp)
            return w;
    return dialog->parentWidget() ? dialog->parentWidget()->window() : ana_.data();
}

// The window a dialog shown now is opened from: the active window; while the keyboard is not yet
// back from a dialog just closed (one picker after another), the window last active before it.
QWidget* AnaAlanYerlesimi::acan() const
{
    QWidget* etkin = QApplication::activeWindow();
    if (etkin && etkin->isVisible())
        return etkin;
    return sonPencere_ && sonPencere_->isVisible() ? sonPencere_.data() : nullptr;
}

// A dialog or wait window the main window owns, shown while another window of the program is
// active, belongs to that window for the window manager; shown again from the main window, to
// the main window once more. Its owner is raised with it and has the keyboard when it closes.
void AnaAlanYerlesimi::acanaBagla(QWidget* dialog) const
{
    QWidget* kimden = acan();
    if (!kimden || kimden == dialog || (kimden != ana_ && kimden->windowType() != Qt::Window)
        || !dialog->parentWidget() || dialog->parentWidget()->window() != ana_ || !dialog->windowHandle()
        || !kimden->windowHandle())
        return;
    dialog->windowHandle()->setTransientParent(kimden->windowHandle());
}

void AnaAlanYerlesimi::ortala(QWidget* dialog) const
{
    const QWidget* sahip = sahibi(dialog);
    if (!sahip || !sahip->isVisible()) {
        alanaAl(dialog);
        return;
    }
    QRect yeni(QPoint(), dialog->size());
    yeni.moveCenter(sahip->geometry().center());
    dialog->setGeometry(yeni);
    yerlestir(dialog, ana_->geometry());
    dialog->setProperty(kOrtalandi, dialog->geometry());
}

void AnaAlanYerlesimi::ortalananlariYenile() const
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const QVariant yer = w->property(kOrtalandi);
        if (!w->isVisible() || !yer.isValid())
            continue;
        if (yer.toRect() == w->geometry())
            ortala(w);
        else
            w->setProperty(kOrtalandi, QVariant()); // moved by the clerk: it stays there
    }
}

// The last window of the program the clerk worked in, for a dialog opened before the keyboard
// is back there; its frame as the window manager gave it.
void AnaAlanYerlesimi::etkinlesti(QWidget* w)
{
    if (w->isWindow() && w->windowType() == Qt::Window)
        sonPencere_ = w;
    cerceveyiOgren(w);
}

bool AnaAlanYerlesimi::eventFilter(QObject* nesne, QEvent* olay)
{
    if ((olay->type() == QEvent::Move || olay->type() == QEvent::Resize) && nesne == ana_) {
        ortalananlariYenile();
        return QObject::eventFilter(nesne, olay);
    }
    if (olay->type() == QEvent::Expose && nesne->isWindowType())
        cerceveyiOgren(QWidget::find(static_cast<QWindow*>(nesne)->winId()));
    else if (olay->type() == QEvent::WindowActivate && nesne->isWidgetType())
        etkinlesti(static_cast<QWidget*>(nesne));
    // The show event comes before the window is mapped, so the fit is never seen happening.
    if (olay->type() == QEvent::Show && !olay->spontaneous() && ana_ && ana_->isVisible() && nesne->isWidgetType()) {
        auto* w = static_cast<QWidget*>(nesne);
        // At every showing: a dialog kept for the next time may be opened from another window.
        if (w->isWindow() && (w->windowType() == Qt::Dialog || w->windowType() == Qt::Tool))
            acanaBagla(w);
        if (yerlesirMi(w, ana_)) {
            w->setProperty(kYerlesti, true);
            // A dialog nobody placed is centred on its owner here (Qt would do it in the
            // dialog's own show handling, after this filter) and followed afterwards.
            if (w->windowType() == Qt::Dialog && !w->testAttribute(Qt::WA_Moved) && !(w->windowState() & Qt::WindowMaximized))
                ortala(w);
            else
                alanaAl(w);
            if (w->windowType() == Qt::Window && !(w->windowState() & Qt::WindowMaximized))
                w->setProperty(kCercevesiBekleniyor, true);
            // Once more after the window's own show handling, for windows that size themselves
            // there (to the screen, say); not for one taken meanwhile into another window (a
            // report into the report browser's tab), whose layout places it.
            QTimer::singleShot(0, w, [this, w] {
                if (ana_ && w->isWindow() && !(w->windowState() & Qt::WindowMaximized)
                    && !w->property(kOrtalandi).isValid())
                    alanaAl(w);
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
