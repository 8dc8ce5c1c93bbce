// Window shortcuts, so the keys reach the button whichever control of the window has the focus.
#include "kapatma_tuslari.h"

#include <QAbstractButton>
#include <QShortcut>

namespace core {

void kapatmaTuslariBagla(QWidget* pencere, QAbstractButton* kapat)
{
    for (const Qt::Key tus : {Qt::Key_Escape, Qt::Key_F4}) {
        auto* k = new QShortcut(QKeySequence(tus), pencere);
        k->setContext(Qt::WindowShortcut);
        QObject::connect(k, &QShortcut::activated, kapat, &QAbstractButton::click);
    }
}

} // namespace core
