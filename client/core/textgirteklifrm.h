// Ttextgirteklifrm "Metin Gir": one text; its whole text selected when shown.
#pragma once

#include "deger_girisi.h"

namespace core {

class Ttextgirteklifrm : public DegerGirisi {
    Q_OBJECT
public:
    explicit Ttextgirteklifrm(QWidget* parent = nullptr);
    bool metinSor(const QString& prompt, const QString& varsayilan);
};

} // namespace core
