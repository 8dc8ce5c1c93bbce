// The firm card Tfirmatanimfrm: picks, shows, creates, changes and deletes one firm of the
// service through "FIRMALISTESIVER", "FIRMAVER", "FIRMAYAZ" and "FIRMASIL". A new window per opening.
#pragma once

#include "admin_records.h"
#include "card_window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace manager {

class Tfirmatanimfrm : public CardWindow {
    Q_OBJECT
public:
    explicit Tfirmatanimfrm(QWidget* parent = nullptr);

    // Card ID 0, cleared, caption written, shown without blocking.
    void yeniKartAc();
    void temizle() override;
    void basligiYaz() override;
    int nextFreeNumber() const;
    // The card as its controls hold it, and the controls filled from a firm.
    FirmCard card() const;
    void fill(const FirmCard& firm);

    QTabWidget* PageControl1 = nullptr;
    QSpinBox* se_firmaid = nullptr;
    QLabel* lbl_kartid = nullptr; // the stored card ID, so the administrator sees which record this is
    QLineEdit* e_firmakodu = nullptr;
    QComboBox* cb_aktif = nullptr;
    QLineEdit* e_firmaisim = nullptr;
    QLineEdit* e_calismayili = nullptr;
    QLineEdit* e_adres = nullptr;
    QLineEdit* e_telefon = nullptr;
    QLineEdit* e_sqlserver = nullptr;
    QLineEdit* e_kullanici = nullptr;
    QLineEdit* e_parola = nullptr;
    QLineEdit* e_veritabani = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QSpinBox* se_yetkino = nullptr;
    QRadioButton* rsrm1 = nullptr; // mode 0
    QRadioButton* rsrm2 = nullptr; // mode 1
    QRadioButton* rsrm3 = nullptr; // mode 2, shown but never chosen by hand
    QLabel* pnl_basit = nullptr;
    QLabel* pnl_agac = nullptr;
    QComboBox* cb_kullanici = nullptr;
    QComboBox* cb_ip = nullptr;
    QComboBox* cb_mac = nullptr;

public slots:
    void kartsecbutonClick() override;
    void kayitbutonClick() override;
    void modeChosen();
    void CheckBox1Click();

private:
    QWidget* firstField() const override;
    bool mayDelete() override;
    QWidget* firmPage();
    QWidget* databasePage();
    QWidget* criteriaPage();
    QWidget* accessPage();
    void setMode(int mode);
    int mode() const;
};

} // namespace manager
