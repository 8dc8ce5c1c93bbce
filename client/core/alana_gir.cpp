#include "alana_gir.h"

#include <QLineEdit>

namespace core {

void alanaGir(QWidget* alan)
{
    alan->setFocus(Qt::OtherFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(alan))
        e->selectAll();
}

} // namespace core
