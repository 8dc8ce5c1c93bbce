// Tbeklemefrm: the library's wait window, shown without waiting while a network call blocks,
// and the helper that runs a blocking call with it showing.
#pragma once

#include "lgn_form.h"

#include <QStringList>
#include <QWidget>

class QLabel;

namespace lgn {

class Tbeklemefrm : public QWidget {
    Q_OBJECT
public:
    static Tbeklemefrm& instance(); // created once, on first use

    void goster(const QString& text); // show with the text and repaint at once
    void kapat();
    QString text() const;

private:
    Tbeklemefrm();
    void standOver();         // owned by the window it shows over
    void waitUntilOnScreen(); // until the window system shows it, briefly
    static constexpr int kMaxWaitForScreenMs = 500;
    QLabel* icon_;
    QLabel* label_;
};

// Runs a blocking network call with the wait window showing `text`. The window closes on every
// way out of the call, also when it throws; the exception goes on to the caller.
template <typename Call>
auto whileWaiting(const QString& text, Call&& call)
{
    struct Shown {
        bool on = ui::canShowWindows();
        ~Shown()
        {
            if (on)
                Tbeklemefrm::instance().kapat();
        }
    } shown;
    if (shown.on)
        Tbeklemefrm::instance().goster(text);
    return call();
}

} // namespace lgn
