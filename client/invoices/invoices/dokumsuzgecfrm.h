// Tdokumsuzgecfrm "Süzgeç": the account filter of the older invoice list: all accounts, one
// account (with or without its sub-accounts), or accounts by special codes 1 to 5. The dialog
// edits its own copy of the caller's filter; only "Tamam (ENTER)" (modal result -1) hands it back.
#pragma once

#include "u_dokum.h"
#include "yerel_dialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace invoices {

class Tdokumsuzgecfrm : public core::YerelDialog {
    Q_OBJECT
public:
    explicit Tdokumsuzgecfrm(QWidget* parent = nullptr);

    // The edited filter when accepted (modal result -1, see sonuc()), else `mevcut` unchanged.
    tdokumcarisuzgec suzgecSor(const tdokumcarisuzgec& mevcut);
    int sonuc() const { return sonuc_; }

    QRadioButton *c1, *c2, *c3;
    QWidget *cp21, *cp31;
    QLineEdit *cp21a1, *cp21a2, *cp21a3;
    QCheckBox* cp21a4;
    QPushButton* SpeedButton2;
    std::array<QLabel*, 5> cpl{};
    std::array<QComboBox*, 5> cb{};
    QPushButton* SpeedButton1;
    QPushButton* kapat;

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void kapatClick();

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;

private:
    void hazirla();
    void secimGoster();
    void cariSec();
    void secimleriKaydet();
    bool yazilanCariyiAl(); // mode 2: the account of the typed code; false (shown) when none

    tdokumcarisuzgec suzgec_;
    int sonuc_ = 0;
};

// The dialog made once per run.
Tdokumsuzgecfrm& dokumsuzgecfrm();

} // namespace invoices
