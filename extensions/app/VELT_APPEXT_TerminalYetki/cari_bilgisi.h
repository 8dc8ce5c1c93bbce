// One customer as the permission window shows it: code, title, credit limit and the balance of
// its account movements.
#pragma once

#include <QString>

#include <optional>

namespace db {
class Connection;
}

namespace terminalyetki {

struct CariBilgisi {
    QString kod, unvan;
    double krediLimit = 0;
    double bakiye = 0; // BORC - ALACAK over its movements, nulls as 0

    // None when the customer does not exist or the read fails.
    static std::optional<CariBilgisi> oku(db::Connection& baglanti, qint64 chId);
    // "0,00" at zero, the amount + " (B)" when it owes, the absolute amount + " (A)" when owed.
    QString bakiyeMetni() const;
    QString krediLimitMetni() const;
    static QString tutar(double deger); // two decimals, Turkish separators ("1.250,00")
};

} // namespace terminalyetki
