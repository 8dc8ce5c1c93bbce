// Tfiyatkopyalafrm "Fiyat Kopyalama / Değiştirme": asks how prices are copied from one stock price
// column to another (mode 1, with the column panel) or changed in place (any other mode): source,
// target, percentage and decimals. It computes nothing; the caller reads the controls after a
// true answer. Every call resets them; answered through the dialog seam as "fiyatkopyala".
#pragma once

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QWidget;

class Tfiyatkopyalafrm : public QDialog {
    Q_OBJECT
public:
    explicit Tfiyatkopyalafrm(QWidget* parent = nullptr);

    // Lays the window out for the mode, resets the controls (both columns to their first item,
    // 100, "2") and shows it modally; true for "Tamam". A scripted answer confirms with result
    // -1 and may set the controls by value map keys "liste1", "liste2", "yuzdeoran", "ondalik".
    bool secenekSor(int mod);

    QWidget* Panel3 = nullptr;
    QComboBox *liste1 = nullptr, *liste2 = nullptr, *ondalik = nullptr;
    QDoubleSpinBox* yuzdeoran = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton *Kaydet = nullptr, *Kapat = nullptr;

protected:
    bool eventFilter(QObject* hedef, QEvent* olay) override;
};
