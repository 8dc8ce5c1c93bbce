// Tbakiyebelirlefrm, "Bakiye Belirle": asks the balance a card should have, as an amount and a
// side ("Borçlu", "Alacaklı"), beside the card's present balance. Made once at start-up and
// shown modally for each use (see baslangic_pencereleri.h).
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace finance {

class Tbakiyebelirlefrm : public QDialog {
    Q_OBJECT
public:
    explicit Tbakiyebelirlefrm(QWidget* parent = nullptr);

    // The wanted balance, positive for a debit and negative for a credit one; -999999999 when
    // the dialog was cancelled.
    double hedefBakiyeSor(double mevcut);

    void kayitbutonClick();
    void silbutonClick();

    // The present balance as the label shows it: "1.250,00 (Borç)", "300,00 (Alacak)", "0,00".
    static QString bakiyeMetni(double bakiye);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void showEvent(QShowEvent* olay) override;
    void reject() override; // the close box and Esc outside the fields: cancelled, never a balance of 0

private:
    double sonuc_ = 0;
    QLabel* bakiyelabel2_ = nullptr;
    QLineEdit* b1_ = nullptr;
    QComboBox* b2_ = nullptr;
    QPushButton *kayitbuton_ = nullptr, *silbuton_ = nullptr;
};

} // namespace finance
