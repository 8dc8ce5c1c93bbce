// Tsqlraporduzenlefrm: "Raporlarıma Kaydet", the plain report window's save as a report of the
// user's own: names, the parameters to ask again, header lines, extra options, the search panel
// and the contrast bands; the lines of `duzRaporSatirlari` through the shared save steps.
#pragma once

#include "kayit_formu.h"

class QCheckBox;
class QToolButton;

namespace rpr {

class Tsqlraporfrm;

class Tsqlraporduzenlefrm : public KayitFormu {
    Q_OBJECT
public:
    explicit Tsqlraporduzenlefrm(QWidget* sahip = nullptr);

    // Prepares the controls from the window; `goster` false leaves it unshown.
    int ac(Tsqlraporfrm* pencere, bool goster = true);
    void KaydetClick();
    QStringList satirlar() const override;

    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QToolButton* kaydet = nullptr;  // "Kaydet"
    QToolButton* vazgec = nullptr;  // "Vazgeç"

private:
    Tsqlraporfrm* pencere_ = nullptr;
};

// The plain report window's "Rapor Oluştur".
void fonk_raporlarimakaydet(Tsqlraporfrm* pencere);

} // namespace rpr
