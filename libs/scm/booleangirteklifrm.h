// Tbooleangirteklifrm: the yes/no choice "Evet/Hayır" as a two-item list.
// Gives the chosen index (0 "Evet", 1 "Hayır") or -1 when nothing is chosen or refused.
#pragma once

#include "deger_dialog.h"

class QListWidget;

namespace scm {

class Tbooleangirteklifrm : public DegerDialog {
    Q_OBJECT
public:
    explicit Tbooleangirteklifrm(QWidget* parent = nullptr);
    void hazirla(const QString& baslik, int secili);
    int seciliIndeks() const;   // -1 when no item is selected

    QListWidget* combobox1;

protected:
    bool onizlemeTus(QObject* hedef, QKeyEvent* olay) override;
    void cevapUygula(const ui::DialogAnswer& cevap) override;
};

} // namespace scm
