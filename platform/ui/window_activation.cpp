// When a window hides that showed while another was active, that other window (or the modal
// dialog still open) is made active again, unless a window is active by then.
#include "window_activation.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ui {
namespace {

class ActivationWatch : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
            return false;
        auto* window = qobject_cast<QWidget*>(watched);
        if (!window || !window->isWindow() || window->windowType() == Qt::Popup
            || window->windowType() == Qt::ToolTip)
            return false;
        if (event->type() == QEvent::Show)
            shown(window);
        else
            hidden(window);
        return false;
    }

private:
    void shown(QWidget* window)
    {
        // A window freed while shown leaves its entry; one made later at its address starts anew.
        openers_.remove(window);
        QWidget* active = QApplication::activeWindow();
        if (active && active != window)
            openers_.insert(window, active);
    }

    void hidden(QWidget* window)
    {
        const QPointer<QWidget> opener = openers_.take(window);
        if (!opener)
            return;
        QTimer::singleShot(0, this, [opener] {
            if (QApplication::activeWindow())
                return;
            QWidget* next = QApplication::activeModalWidget();
            if (!next || !next->isVisible())
                next = opener;
            if (next && next->isVisible())
                next->activateWindow();
        });
    }

    QHash<QWidget*, QPointer<QWidget>> openers_;
};

} // namespace

void keepWindowActiveAfterDialogs(QApplication& app)
{
    app.installEventFilter(new ActivationWatch(&app));
}

} // namespace ui
