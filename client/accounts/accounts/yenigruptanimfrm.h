// Tyenigruptanimfrm "Yeni Grup": code, name and kind of a new card group. "Liste Oluştur" (or
// Enter in the kind combo) needs a name and a kind; "Vazgeç" or Esc in the code field cancels.
// Enter moves code -> name -> kind, Esc name -> code. Scripted answers fill Edit1 (code), Edit2
// (name) and ComboBox1 (kind index 0-5) and press "Liste Oluştur" with result -1.
#pragma once

#include "yerel_dialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace accounts {

class Tyenigruptanimfrm : public core::YerelDialog {
    Q_OBJECT
public:
    static constexpr int kOlustur = -1;
    explicit Tyenigruptanimfrm(QWidget* parent = nullptr);

    // No kind chosen, the given code and name; true when confirmed, with the three values.
    bool grupSor(int& tip, QString& kod, QString& isim);
    void listeOlustur(); // closes with kOlustur when name and kind are given

    QLineEdit *kodEdit = nullptr, *isimEdit = nullptr;
    QComboBox* tipCombo = nullptr;
    QPushButton *olusturButon = nullptr, *vazgecButon = nullptr;

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;
};

} // namespace accounts
