// Tfiyataktarfrm "Fiyat Alanları Arasında Kopyala": the source price field, the target price
// field and the percentage of a price copy, checked on "Tamam" and kept for the caller. Made once
// at start-up and shown for every copy.
#pragma once

#include "yerel_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace stock {

class Tfiyataktarfrm : public core::YerelDialog {
    Q_OBJECT
public:
    explicit Tfiyataktarfrm(QWidget* parent = nullptr);

    // Source "Fiyat 1", target "Fiyat 2", percentage 0, shown modally; true after "Tamam".
    bool aktarimSor();
    int kaynak() const { return kaynak_; } // 0-2: FIYAT1-FIYAT3
    int hedef() const { return hedef_; }
    double yuzde() const { return yuzde_; }

    QComboBox* kaynakCombo = nullptr;
    QComboBox* hedefCombo = nullptr;
    QLineEdit* yuzdeEdit = nullptr;
    QPushButton* tamamButon = nullptr;
    QPushButton* vazgecButon = nullptr;

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;

private:
    void SpeedButton1Click(); // "Tamam": the checks, then confirmed
    int kaynak_ = 0, hedef_ = 1;
    double yuzde_ = 0;
};

// The one dialog of the program, made by the stock area's registerOpeners (or on first use).
Tfiyataktarfrm& fiyataktarfrm();
void fiyataktarfrmOlustur();

} // namespace stock
