// The four finance card windows on the card-window base, bound to one FinanceCard: the fields of
// the kind's columns, the bank field, the POS working mode with its rate and two accounts, the
// day boxes of the credit card, the ordered save checks and the confirmation of the kind table.
// No change mark, no copy button and no modal use; history kind 101.
#pragma once

#include "accounts/finance_card.h"

#include "card_window.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace db { class Connection; }

namespace accounts {

class BagliKartAlani;

class FinanceCardWindow : public core::CardWindow {
    Q_OBJECT
public:
    FinanceCardWindow(db::Connection& connection, FinansTuru tur, QWidget* parent = nullptr);

    FinanceCard& kart() { return static_cast<FinanceCard&>(kayit()); }
    const FinansKartTanimi& tanim() const { return tanim_; }

    // The POS working mode chosen by the user (0 "Komisyonlu", 1 "Vadesinde Ödemeli").
    void calismaSekliSecildi(int sekil);

    QLineEdit* kodEdit = nullptr;
    QLineEdit* isimEdit = nullptr;
    QComboBox* aktifKutu = nullptr;
    QComboBox* tipKutu = nullptr;  // credit card and POS: the window's one kind
    BagliKartAlani* banka = nullptr;
    QLineEdit* subeEdit = nullptr;
    QLineEdit* hesapNoEdit = nullptr;
    QLineEdit* ibanEdit = nullptr;
    QLineEdit* yetkiliEdit = nullptr;
    QLineEdit* telefonEdit = nullptr;
    QLineEdit* limitEdit = nullptr;
    QComboBox* kesimGunu = nullptr;
    QComboBox* odemeGunu = nullptr;
    QComboBox* calismaSekli = nullptr;
    QLabel* oranEtiket = nullptr;
    QLineEdit* oranEdit = nullptr;
    BagliKartAlani* aktifHesap = nullptr;
    BagliKartAlani* komisyonHesabi = nullptr;
    QWidget* komisyonSatiri = nullptr;
    QLineEdit* muhKoduEdit = nullptr;

protected:
    qint64 kartSecici() override;
    bool kartKontrol() override;
    void kartYuklendi() override;
    void kayitHazirla() override;
    QString kapatmaSorusu() const override { return {}; } // no change mark: closing never asks

private:
    void alanlariKur();
    void degerleriTopla(QVariantMap& m) const;
    QWidget* odakAlani(const QString& kolon) const;
    void komisyonGoster(int sekil);

    const FinansKartTanimi& tanim_;
};

// The four windows by the kind they keep.
class Tbankahesaptanimfrm : public FinanceCardWindow {
public:
    explicit Tbankahesaptanimfrm(db::Connection& c, QWidget* p = nullptr) : FinanceCardWindow(c, FinansTuru::BankaHesabi, p) {}
};
class Tkredikartitanimfrm : public FinanceCardWindow {
public:
    explicit Tkredikartitanimfrm(db::Connection& c, QWidget* p = nullptr) : FinanceCardWindow(c, FinansTuru::KrediKarti, p) {}
};
class Tpostanimfrm : public FinanceCardWindow {
public:
    explicit Tpostanimfrm(db::Connection& c, QWidget* p = nullptr) : FinanceCardWindow(c, FinansTuru::Pos, p) {}
};
class Tkasatanimfrm : public FinanceCardWindow {
public:
    explicit Tkasatanimfrm(db::Connection& c, QWidget* p = nullptr) : FinanceCardWindow(c, FinansTuru::Kasa, p) {}
};

} // namespace accounts
