// Tgelirgidertanimfrm "Gelir Gider Kartları": the income/expense card on the definition-card
// window: VAT rate, the kind radio buttons (TIP 0, 1, 2; NULL loads as "Belirtilmemiş"), the
// special code with the texts of list 15, the line special-code switch, the two accounting
// codes, and F9 for the next card code on a new card.
#pragma once

#include "accounts/definition_card.h"

class QButtonGroup;

namespace accounts {

class Tgelirgidertanimfrm : public DefinitionCardWindow {
    Q_OBJECT
public:
    explicit Tgelirgidertanimfrm(db::Connection& connection, QWidget* parent = nullptr);

    // F9 in the code field of a new card: the next code after the typed prefix, selected.
    void sonrakiKod();

    QLineEdit* kdvEdit = nullptr;
    QButtonGroup* tipGrubu = nullptr;
    QComboBox* ozelKodKutu = nullptr;
    QComboBox* kalemOzelKodKutu = nullptr;
    QLineEdit* muhKoduEdit = nullptr;
    QLineEdit* kdvMuhKoduEdit = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ekYukle() override;
    void ekHazirla() override;
};

} // namespace accounts
