// Tsayigirteklifrm "Değer Gir": one number, typed with a decimal comma or point.
#pragma once

#include "deger_girisi.h"

namespace core {

class Tsayigirteklifrm : public DegerGirisi {
    Q_OBJECT
public:
    explicit Tsayigirteklifrm(QWidget* parent = nullptr);
    bool sayiGir(const QString& prompt, double varsayilan);
    double sayi() const; // the edit's number, 0 when it holds none
};

} // namespace core
