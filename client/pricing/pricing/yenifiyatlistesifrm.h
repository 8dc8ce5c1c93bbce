// Tyenifiyatlistesifrm "Yeni Fiyat Listesi": the code, name and initial values of a new price
// list: empty, or copied from a card price column or another active list with the fields to
// copy. It only collects the answers; the editor reads them back and checks them at the save.
#pragma once

#include "yerel_dialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace pricing {

class Tyenifiyatlistesifrm : public core::YerelDialog {
    Q_OBJECT
public:
    explicit Tyenifiyatlistesifrm(QWidget* parent = nullptr);

    // Shows the dialog with the code and name, "Boş Liste" and all fields ticked; true when
    // closed with "Liste Oluştur".
    bool listeSor(const QString& kod, const QString& isim);

    QString kod() const;
    QString isim() const;
    bool kopyala() const;          // "Başka bir fiyat listesinden kopyala"
    int kaynak() const;            // the combo's index: 0-6 card columns, 7 and above a list
    qint64 kaynakListeId() const;  // the chosen list's ID (0 for a card column)
    std::array<bool, 4> alanlar() const;

    QLineEdit* e1 = nullptr;
    QLineEdit* e2 = nullptr;
    QRadioButton* r1 = nullptr;
    QRadioButton* r2 = nullptr;
    QComboBox* r21 = nullptr;
    QCheckBox* r22 = nullptr;
    QCheckBox* r23 = nullptr;
    QCheckBox* r24 = nullptr;
    QCheckBox* r25 = nullptr;
    QGroupBox* alanKutusu = nullptr;
    QPushButton* SpeedButton2 = nullptr; // "Liste Oluştur"
    QPushButton* SpeedButton1 = nullptr; // "Vazgeç"

protected:
    bool onizlemeTus(QWidget* hedef, QKeyEvent* olay) override;

private:
    void kaynaklariDoldur();
    void kaynakGoster(bool goster);
};

// The program's one dialog, made at start-up (or on first use).
Tyenifiyatlistesifrm& yenifiyatlistesifrm();
void yenifiyatlistesifrmOlustur();

} // namespace pricing
