// Turunduzeltfrm "Ürünü Ayrı Düzelt": one stock card's prices as a list, one row per price
// column ("Liste İsim", "Değer"), the focused row's description under it; confirming writes the
// values back into the card's work row (the work area only). Answered through the dialog seam as
// "urunduzelt": result -1 confirms, the value map (column key → typed text) sets the values.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace fiyatyonetim {

class FiyatCalismaAlani;

class Turunduzeltfrm : public QDialog {
    Q_OBJECT
public:
    Turunduzeltfrm(FiyatCalismaAlani& alan, QWidget* parent = nullptr);

    // Fills the rows from the work area's current row, shows the editor and, when confirmed,
    // writes the values; true when confirmed. A text that is not a number refuses the confirmation.
    bool duzenle();

    QLabel* baslik = nullptr;
    QTableWidget* grid = nullptr;
    QLineEdit* aciklama = nullptr;
    QPushButton *tamamButon = nullptr, *kapatButon = nullptr;

protected:
    void keyPressEvent(QKeyEvent* olay) override;

private:
    bool uygula();

    FiyatCalismaAlani& alan_;
    QStringList anahtarlar_, aciklamalar_;
};

} // namespace fiyatyonetim
