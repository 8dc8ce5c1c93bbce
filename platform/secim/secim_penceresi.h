// What both grid picker windows (VELT_SCM's and the client's own) are made of: bold Arial 8 on
// the pickers' ground colour, the list, the search box with its label, and the "Seç" and
// "Kapat" buttons. Each window lays them out, names and wires them itself.
#pragma once

#include <QColor>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace grid { class GridView; }

namespace scm {

// The pickers' ground colour, of the window, its buttons and (VELT_SCM) the list's header.
inline const QColor kSecimZemini{217, 214, 197};

struct SecimParcalari {
    grid::GridView* liste = nullptr; // "dbgrid1"; Space does not tick (each window's own key)
    QLabel* etiket = nullptr;
    QLineEdit* arama = nullptr;      // "e1"
    QPushButton* sec = nullptr;      // "Seç"
    QPushButton* kapat = nullptr;    // "Kapat"
};

// Gives `pencere` the pickers' look and makes its widgets, in this order.
SecimParcalari secimPenceresiKur(QWidget* pencere);

} // namespace scm
