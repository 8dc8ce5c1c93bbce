// Tlistetipsecfrm "Liste Tipi Seçimi": which kind of price column to add (0 the card's prices,
// 1 a price list, 2 an account's special prices); -1 when closed.
#pragma once

#include <QDialog>

class QRadioButton;

namespace fiyatyonetim {

class Tlistetipsecfrm : public QDialog {
    Q_OBJECT
public:
    explicit Tlistetipsecfrm(QWidget* parent = nullptr);
    int secim() const; // the ticked choice, 0-2

    QRadioButton *r1 = nullptr, *r2 = nullptr, *r3 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* olay) override;
};

// Runs the dialog (answered through the dialog seam as kind "listetipsec": the result -1 closes,
// the value 0-2 chooses; no answer takes the first choice) and answers 0, 1, 2 or -1.
int listetipsec_ac(QWidget* sahip);

} // namespace fiyatyonetim
