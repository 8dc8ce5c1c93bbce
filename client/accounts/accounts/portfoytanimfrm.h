// Tportfoytanimfrm "Gelir Gider Kartları": the portfolio card on the definition-card window: its
// description, the kind "Kasa Portfoyü" / "Banka Portföyü" with the bank-account link
// (BANKAHESAPID, 0 for a cash portfolio whatever the window still holds) and the accounting code.
#pragma once

#include "accounts/definition_card.h"

class QGroupBox;

namespace accounts {

class BagliKartAlani;

class Tportfoytanimfrm : public DefinitionCardWindow {
    Q_OBJECT
public:
    explicit Tportfoytanimfrm(db::Connection& connection, QWidget* parent = nullptr);

    // The kind chosen by the user: 0 "Kasa Portfoyü", 1 "Banka Portföyü".
    void tipSecildi(int tip);

    QLineEdit* aciklamaEdit = nullptr;
    QComboBox* tipKutu = nullptr;
    QGroupBox* bankaGrubu = nullptr;
    BagliKartAlani* bankaHesabi = nullptr;
    QLineEdit* muhKoduEdit = nullptr;

protected:
    bool ekKontrol() override;
    void ekYukle() override;
    void ekHazirla() override;
};

} // namespace accounts
