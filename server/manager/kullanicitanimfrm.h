// The user card Tkullanicitanimfrm: picks, shows, creates, changes and deletes one user of the
// service through "KULLANICILISTESIVER", "KULLANICIVER", "KULLANICIYAZ" and "KULLANICISIL", with
// the user group chosen from the window's group list and the centre from "SMLISTESIVER" (F2).
// A new window per opening.
#pragma once

#include "admin_records.h"
#include "card_window.h"
#include "user_records.h"

#include <QPointer>

#include <optional>

class QComboBox;
class QLineEdit;

namespace manager {

class Tkullanicitanimfrm : public CardWindow {
    Q_OBJECT
public:
    explicit Tkullanicitanimfrm(QWidget* parent = nullptr);

    // Reads the group list, clears the card, writes the caption and shows the window.
    void yeniKartAc();
    void temizle() override;
    void basligiYaz() override;
    // -2 for group 0, the index of the group line of `group`, -1 when the list lacks it.
    int grupSirasiBul(int group) const;
    // The group of the chosen entry; with none chosen (a stored group the list lacks), the
    // stored number.
    int seciliGrupNo() const;
    UserCard card() const;
    QWidget* hint() const { return hint_.data(); }

    QLineEdit* e_kullaniciadi = nullptr;
    QLineEdit* e_parola = nullptr;
    QLineEdit* e_aciklama = nullptr;
    QComboBox* cb_aktif = nullptr;
    QLineEdit* smrx = nullptr;
    QComboBox* cb_grup = nullptr;

public slots:
    void kartsecbutonClick() override;
    void kayitbutonClick() override;
    void smrxKeyDown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* firstField() const override;
    bool savedEndsSessions() const override;
    QWidget* userGroup();
    void fill(const UserCard& user);
    void lockAdministrator();
    // The service's centres, or nothing after a channel failure (already shown).
    std::optional<QList<NumberedItem>> centres();
    bool centreKnown();

    QStringList groups_;
    int storedGroup_ = 0; // the group number of the user last picked
    QPointer<QWidget> hint_;
};

} // namespace manager
