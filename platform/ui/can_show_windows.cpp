// The one check before any library or form makes a window.
#include "ui/can_show_windows.h"

#include <QApplication>
#include <QThread>

namespace ui {

bool canShowWindows()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return qobject_cast<const QApplication*>(app) && QThread::currentThread() == app->thread();
}

} // namespace ui
