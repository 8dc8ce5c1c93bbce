// Tteklisecimfrm "Seçim": one text of a list, over an in-memory table (ID = position from 0,
// A = text); 19 px a row, the window count x 19 + 80 high and centred vertically.
#pragma once

#include "yerel_dialog.h"

class QPushButton;
class QTableWidget;

namespace core {

class Tteklisecimfrm : public YerelDialog {
    Q_OBJECT
public:
    explicit Tteklisecimfrm(QWidget* parent = nullptr);
    // The chosen position counted from 0, or -1 when cancelled; `secili` < 0 preselects none.
    int secimSor(const QStringList& metinler, int secili);

    QTableWidget* DBGrid1;
    QPushButton* tamamButon;
    QPushButton* vazgecButon;

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;
};

} // namespace core
