/*
 * The constructor clears the stay-on-top flag of visible top-level windows and remembers them
 * through guarded pointers; the destructor sets the flag again and shows them, skipping windows
 * deleted in between.
 */
#include "ustte_kalanlar.h"

#include <QApplication>

namespace core {

UstteKalanlariIndir::UstteKalanlariIndir(const QWidget* haric)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == haric || !w->isVisible() || !(w->windowFlags() & Qt::WindowStaysOnTopHint))
            continue;
        w->setWindowFlag(Qt::WindowStaysOnTopHint, false);
        w->show(); // a changed flag hides the window
        indirilen_ << w;
    }
}

UstteKalanlariIndir::~UstteKalanlariIndir()
{
    for (const QPointer<QWidget>& w : indirilen_) {
        if (!w)
            continue;
        w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        w->show();
    }
}

} // namespace core
