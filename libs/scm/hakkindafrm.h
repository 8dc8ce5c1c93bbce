// The library's about box Thakkindafrm: file name, version and the maker's lines.
// Opened by a click on the logo of the library's dialogs.
#pragma once

#include "scm_dialog.h"

class QLabel;

namespace scm {

class Thakkindafrm : public ScmDialog {
    Q_OBJECT
public:
    explicit Thakkindafrm(QWidget* parent = nullptr);
    QLabel* RxLabel1;
    QLabel* RxLabel2;
    QLabel* RxLabel3;
    QLabel* RxLabel4;
    QLabel* RxLabel5;
    QLabel* RxLabel6;
    QLabel* RxLabel7;
};

// Shows the about box modally (through the seam).
void hakkinda_goster();

} // namespace scm
