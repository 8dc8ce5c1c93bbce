// Tevraknoayarfrm "Otomatik Evrak Numarası": the nine number series (prefix, automatic or not,
// counter) and the nine counters (position, this or the central workstation), shown from and
// saved into the two copies of EvraknoAyarlari.
#pragma once

#include "invoices/evrakno_ayarlari.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace invoices {

class Tevraknoayarfrm : public QWidget {
    Q_OBJECT
public:
    explicit Tevraknoayarfrm(EvraknoAyarlari ayarlar, QWidget* parent = nullptr);

    // Fills the window from both copies and shows it, the focus in the first prefix.
    void ayarlariGoster();

    std::array<QLineEdit*, 9> estr{};   // e1str .. e9str
    std::array<QComboBox*, 9> eot{};    // "Evet" / "Hayır"
    std::array<QComboBox*, 9> eindis{}; // "Otomatik İndis 1" .. 9
    std::array<QSpinBox*, 9> pozisyon{};
    std::array<QComboBox*, 9> yer{};    // "Merkez Terminal" / "Bu Terminal"
    QPushButton *kayit, *kapat;

public slots:
    void kayitClick();
    void kapatClick();

private:
    EvraknoAyarlari ayarlar_;
};

} // namespace invoices
