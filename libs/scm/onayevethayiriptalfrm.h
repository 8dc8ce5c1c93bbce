// Tonayevethayiriptalfrm: the yes/no/cancel confirmation ("Evet" -1, "Hayır" 1, "İptal" -3).
// Enter, Esc and Backspace press the buttons whose captions name them.
#pragma once

#include "onayfrm.h"

namespace scm {

class Tonayevethayiriptalfrm : public Tonayfrm {
    Q_OBJECT
public:
    explicit Tonayevethayiriptalfrm(QWidget* parent = nullptr);
    void hazirla(const QString& mesaj);

    QWidget* panel;
    QPushButton* iptal;

protected:
    bool onizlemeTus(QObject* hedef, QKeyEvent* olay) override;
    int varsayilanSonuc() override;
};

} // namespace scm
