// Tsqlsuperraporduzenlefrm: "VELT Rapor Kaydet", the save form of a super report window. It
// offers the parameters to ask again, the header lines, the sub-operations and the visible
// columns, asks the file through the save dialog and writes the lines of `superRaporSatirlari`.
#pragma once

#include "kayit_formu.h"

class QToolButton;

namespace rpr {

class Tsqlsuperraporfrm;

class Tsqlsuperraporduzenlefrm : public KayitFormu {
    Q_OBJECT
public:
    explicit Tsqlsuperraporduzenlefrm(QWidget* sahip = nullptr);

    // Fills the form from the window; `goster` false leaves it unshown (the caller drives it).
    int kaydetAc(Tsqlsuperraporfrm* pencere, bool goster = true);
    void SpeedButton1Click();
    QStringList satirlar() const override;

    QListWidget* c4 = nullptr;      // visible columns
    QToolButton* SpeedButton1 = nullptr; // "Kaydet"
    QToolButton* kapat = nullptr;        // "Vazgeç"

private:
    Tsqlsuperraporfrm* pencere_ = nullptr;
};

// The library's save of a super report window (the command "Rapor Oluştur").
void fonk_superraporkaydet(Tsqlsuperraporfrm* pencere);

} // namespace rpr
