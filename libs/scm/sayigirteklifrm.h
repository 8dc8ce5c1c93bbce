// Tsayigirteklifrm: "Değer Gir", one number between 0 and 99 999 999 999.
// The display format follows the decimals argument (0 to 4, anything else 4).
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

    // Accepting a text that is no number or lies outside the range is refused with a message;
    // the dialog stays open.
    void done(int sonuc) override;

protected:
    void cevapUygula(const ui::DialogAnswer& cevap) override;
};

} // namespace scm
