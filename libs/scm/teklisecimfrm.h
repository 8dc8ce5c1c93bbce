// Tteklisecimfrm: single choice "Seçim" over a one-column grid of the caller's items.
// Sized from the widest item and the item count; the result is the item's index.
#pragma once

#include "deger_dialog.h"

class QTableWidget;

namespace scm {

class Tteklisecimfrm : public DegerDialog {
    Q_OBJECT
public:
    explicit Tteklisecimfrm(QWidget* parent = nullptr);
    void hazirla(const QStringList& ogeler, int secili);
    int seciliIndeks() const;  // the current row, -1 when there is none

    QTableWidget* DBGrid1;

protected:
    void cevapUygula(const ui::DialogAnswer& cevap) override;
};

} // namespace scm
