// Tikincibirimfrm "İkinci Birim Girişi": the unit of a stock line's quantity and the quantity
// in that unit. The chosen unit and the quantity are handed back whatever the answer.
#pragma once

#include "yerel_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace core {

class Tikincibirimfrm : public YerelDialog {
    Q_OBJECT
public:
    explicit Tikincibirimfrm(QWidget* parent = nullptr);
    // True when confirmed; `birim` and `miktar` are the dialog's values either way.
    bool birimSec(int stokId, int birimIndeksi, double miktar, const QString& stokKodu, const QString& stokAdi,
                  const QString& birinciBirim, const QString& ikinciBirim, int& birim, double& yeniMiktar);

    int stokId = 0;
    QLabel* stokkodulabel;
    QLabel* stokadilabel;
    QComboBox* birimcombo;
    QLineEdit* miktaredit;
    QPushButton* tamamButon;
    QPushButton* kapatButon;

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;
};

} // namespace core
