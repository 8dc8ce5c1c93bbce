// The look and widgets both picker windows start from; see secim_penceresi.h.
#include "secim/secim_penceresi.h"

#include "grid/grid_view.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace scm {

// The widgets become children of pencere, which deletes them; s only points to them.
void secimPenceresiKur(QWidget* pencere, SecimParcalari& s)
{
    QFont yazi(QStringLiteral("Arial"), 8);
    yazi.setBold(true);
    pencere->setFont(yazi);
    QPalette p = pencere->palette();
    p.setColor(QPalette::Window, kSecimZemini);
    p.setColor(QPalette::Button, kSecimZemini);
    pencere->setPalette(p);
    // A widget inside another does not paint its own Window colour unless this is set.
    pencere->setAutoFillBackground(true);

    // Creation order matters, since Qt's default tab order follows it: list, search box, then the
    // two buttons.
    s.dbgrid1 = new grid::GridView(pencere);
    s.dbgrid1->setObjectName(QStringLiteral("dbgrid1"));
    s.dbgrid1->setSpaceTogglesTick(false);
    s.Label6 = new QLabel(pencere);
    s.e1 = new QLineEdit(pencere);
    s.e1->setObjectName(QStringLiteral("e1"));
    s.ac = new QPushButton(QStringLiteral("Seç"), pencere);
    s.kapat = new QPushButton(QStringLiteral("Kapat"), pencere);
}

} // namespace scm
