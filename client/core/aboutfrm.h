// Taboutfrm "Hakkında": the product's name and version with a few fixed lines, and "Tamam".
#pragma once

#include "yerel_dialog.h"

class QPushButton;

namespace core {

class Taboutfrm : public YerelDialog {
    Q_OBJECT
public:
    explicit Taboutfrm(QWidget* parent = nullptr);
    int goster(); // modal; "Tamam" gives 1 (kTamam)

    QPushButton* tamamButon = nullptr;

protected:
    // Enter, Esc and F4 press "Tamam": the box has no other answer.
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;
};

} // namespace core
