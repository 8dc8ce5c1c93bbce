#include "alana_gir.h"

#include <QAbstractSpinBox>
#include <QDateTimeEdit>
#include <QLineEdit>

namespace core {

void alanaGir(QWidget* alan)
{
    alan->setFocus(Qt::OtherFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(alan))
        e->selectAll();
    else if (auto* n = qobject_cast<QAbstractSpinBox*>(alan); n && !qobject_cast<QDateTimeEdit*>(alan))
        n->selectAll(); // a number box (the stock card's prices); dates keep their own section choice
}

} // namespace core
