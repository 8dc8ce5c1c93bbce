// A save that would leave a cash desk or bank account below zero asks first. The windows that
// post money (the transaction window and the bulk windows) each list what their save moves on
// the desks and bank accounts; one routine sums it per card, reads the balances and asks.
#pragma once

#include <QList>

#include <optional>

namespace db { class Connection; }

namespace finance {

// What a save moves on one cash desk or bank account: the card, whether it is a cash desk, and
// the change of its balance (negative when money leaves it).
struct KasaBankaHareketi {
    qint64 kart = 0;
    bool kasa = true;
    double degisim = 0;
};

// A cash desk or bank account a save leaves below zero and the balance it would be left with.
struct EksiBakiye {
    qint64 kart = 0;
    bool kasa = true;
    double bakiye = 0;
};

// The first card, in the order of `hareketler`, whose changes summed lower its balance below
// zero. The balance is read on `firma` without the legs of the stored transaction
// `haricIslemId` (0: none left out); none when every card stays at zero or above.
std::optional<EksiBakiye> eksiBakiye(db::Connection& firma, const QList<KasaBankaHareketi>& hareketler,
                                     qint64 haricIslemId = 0);

// When the save leaves a card below zero, asks "Kasa bakiyesi eksiye düşecek (Bakiye : -150,76).
// Yine de kaydedilsin mi?" ("Banka hesabı bakiyesi ..." for a bank account). True when no card
// goes below zero or the clerk says yes.
bool eksiBakiyeOnayi(db::Connection& firma, const QList<KasaBankaHareketi>& hareketler, qint64 haricIslemId = 0);

} // namespace finance
