// Tteklisecimfrm: single choice "Seçim" over a one-column grid of the caller's items.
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
    bool onizlemeTus(QObject* hedef, QKeyEvent* olay) override;
    void cevapUygula(const ui::DialogAnswer& cevap) override;
};

} // namespace scm
