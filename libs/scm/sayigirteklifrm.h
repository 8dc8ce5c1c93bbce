// Tsayigirteklifrm: "Değer Gir", one number between 0 and 99 999 999 999.
#pragma once

#include "deger_dialog.h"

namespace scm {

class SayiEdit;

class Tsayigirteklifrm : public DegerDialog {
    Q_OBJECT
public:
    explicit Tsayigirteklifrm(QWidget* parent = nullptr);
    void hazirla(const QString& baslik, int ondalik, double deger);

    SayiEdit* d8;

protected:
    bool onizlemeTus(QObject* hedef, QKeyEvent* olay) override;
    void cevapUygula(const ui::DialogAnswer& cevap) override;
    void showEvent(QShowEvent* olay) override;
};

} // namespace scm
