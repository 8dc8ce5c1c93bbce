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

// Runs a blocking network call with the wait window showing `text`.
template <typename Call>
auto whileWaiting(const QString& text, Call&& call)
{
    const bool shown = ui::canShowWindows();
    if (shown)
        Tbeklemefrm::instance().goster(text);
    auto result = call();
    if (shown)
        Tbeklemefrm::instance().kapat();
    return result;
}

} // namespace lgn
