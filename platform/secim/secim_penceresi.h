// What both grid picker windows (VELT_SCM's and the client's own) are made of: bold Arial 8 on
// the pickers' ground colour, the list, the search box with its label, and the "Seç" and
// "Kapat" buttons. Each window lays them out, names and wires them itself.
#pragma once

#include <QColor>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QWidget;

namespace grid { class GridView; }

namespace scm {

// The pickers' ground colour, of the window, its buttons and (VELT_SCM) the list's header.
inline const QColor kSecimZemini{217, 214, 197};

// The widgets both windows hold, under the names their callers and tests use; each picker
// window derives from it.
struct SecimParcalari {
    grid::GridView* dbgrid1 = nullptr; // the list; Space does not tick (each window's own key)
    QLabel* Label6 = nullptr;
    QLineEdit* e1 = nullptr;           // the search box
    QPushButton* ac = nullptr;         // "Seç"
    QPushButton* kapat = nullptr;      // "Kapat"
    QMenu* titlepopup = nullptr;       // the column titles' menu, made by each window
};

// Gives `pencere` the pickers' look and makes the widgets of `parcalar` but the menu, in this
// order, as its children.
void secimPenceresiKur(QWidget* pencere, SecimParcalari& parcalar);

} // namespace scm
