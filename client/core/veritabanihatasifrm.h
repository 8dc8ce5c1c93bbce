// Tveritabanihatasifrm "Veritabanına Ulaşılamıyor": the headline and seven hints of what to
// check when the firm database cannot be reached; "Tamam" closes it.
#pragma once

#include "yerel_dialog.h"

#include <QStringList>

class QPushButton;

namespace core {

class Tveritabanihatasifrm : public YerelDialog {
    Q_OBJECT
public:
    explicit Tveritabanihatasifrm(QWidget* parent = nullptr);
    int goster(); // modal; "Tamam" gives 1 (kTamam)

    static QString baslik();
    static QStringList ipuclari();

    QPushButton* tamamButon = nullptr;
};

} // namespace core
