// Tsayigirteklifrm "Değer Gir": one number, typed with a decimal comma or point.
#pragma once

#include "deger_girisi.h"

#include <optional>

namespace core {

class Tsayigirteklifrm : public DegerGirisi {
    Q_OBJECT
public:
    explicit Tsayigirteklifrm(QWidget* parent = nullptr);
    bool sayiGir(const QString& prompt, double varsayilan);
    double sayi() const; // the edit's number, 0 when it holds none

protected:
    // "Tamam" with a text that is no number ("1.234.5", "-") shows "Geçersiz sayı" and keeps the
    // dialog open on the edit; an empty text stands for 0.
    void done(int sonuc) override;

private:
    std::optional<double> okunan() const;
};

} // namespace core
