// The look and widgets both picker windows start from; see secim_penceresi.h.
#include "secim/secim_penceresi.h"

#include "grid/grid_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace scm {

SecimParcalari secimPenceresiKur(QWidget* pencere)
{
    QFont yazi(QStringLiteral("Arial"), 8);
    yazi.setBold(true);
    pencere->setFont(yazi);
    QPalette p = pencere->palette();
    p.setColor(QPalette::Window, kSecimZemini);
    p.setColor(QPalette::Button, kSecimZemini);
    pencere->setPalette(p);
    pencere->setAutoFillBackground(true);

    SecimParcalari s;
    s.liste = new grid::GridView(pencere);
    s.liste->setObjectName(QStringLiteral("dbgrid1"));
    s.liste->setSpaceTogglesTick(false);
    s.etiket = new QLabel(pencere);
    s.arama = new QLineEdit(pencere);
    s.arama->setObjectName(QStringLiteral("e1"));
    s.sec = new QPushButton(QStringLiteral("Seç"), pencere);
    s.kapat = new QPushButton(QStringLiteral("Kapat"), pencere);
    return s;
}

} // namespace scm
