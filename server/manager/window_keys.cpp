// One filter object per window watches the window and its controls, so the keys work whether
// or not the window is the active one (a shortcut would need that).
#include "window_keys.h"

#include <QAbstractButton>

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace manager {
namespace {

// The window is the parent of the filter and deletes it; the filter keeps no state between key
// presses.
class EnterEscapeMoves : public QObject {
public:
    EnterEscapeMoves(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Enter on the numeric keypad carries the keypad modifier, so that one is masked out. With
        // Shift, Ctrl or Alt the key goes on to the control untouched.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter && key->key() != Qt::Key_Escape)
            return false;
        moveFocus(static_cast<QWidget*>(watched), enter);
        return true;
    }

private:
    // A widget with a focus proxy (the inner edit of a spin box) is not a control of its own.
    bool takesFocus(QWidget* w) const
    {
        // isVisibleTo() asks whether the control would show along with its window, so a control
        // hidden by itself or by its container is skipped even before the window is on screen.
        return w->window() == window_ && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window_) && w->isEnabled()
               && !w->focusProxy();
    }
    void moveFocus(QWidget* from, bool forward)
    {
        QWidget* w = from;
        // The focus chain is a ring, so the walk ends at `from` at the latest, when no other
        // control qualifies. The step comes before the test, or a focusable `from` would end the
        // walk at once.
        do
            w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        while (w != from && !takesFocus(w));
        // The Tab reasons make controls react as to a real Tab; a line edit, for one, selects its
        // text.
        w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }

    QWidget* window_;
};

class KeyButtons : public QObject {
public:
    KeyButtons(QWidget* window, QList<QPair<int, QAbstractButton*>> keys) : QObject(window), keys_(std::move(keys)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        for (const auto& [code, button] : keys_) {
            if (key->key() != code || key->modifiers() != Qt::NoModifier)
                continue;
            // click() would also press a hidden button, hence the test. The key is consumed even
            // when the button cannot be pressed.
            if (button->isVisible() && button->isEnabled())
                button->click();
            return true;
        }
        return false;
    }

private:
    QList<QPair<int, QAbstractButton*>> keys_;
};

} // namespace

void installKeyButtons(QWidget* window, const QList<QPair<int, QAbstractButton*>>& keys)
{
    auto* filter = new KeyButtons(window, keys);
    window->installEventFilter(filter);
    // findChildren() returns the widgets that exist now, at every depth; call this once the window
    // is fully built, as later controls get no filter.
    for (QWidget* w : window->findChildren<QWidget*>())
        w->installEventFilter(filter);
}

void installEnterEscapeMoves(QWidget* window)
{
    auto* filter = new EnterEscapeMoves(window);
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->focusPolicy() & Qt::TabFocus)
            w->installEventFilter(filter);
}

} // namespace manager
