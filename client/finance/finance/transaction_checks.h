// The checks before an account transaction is saved, in their fixed order: the first failure
// answers its message and the window field to focus. The unpaid-part check of N9 and NA also
// answers the amount the field is corrected to.
#pragma once

#include <QString>

#include <optional>

namespace db { class Connection; }

namespace finance {

struct TransactionInput;

struct KontrolSonucu {
    QString mesaj; // empty: the transaction may be saved
    QString alan;  // the field to focus ("n1a2", "d8", ...)
    std::optional<double> duzeltilenTutar;
    bool gecti() const { return mesaj.isEmpty(); }
};

// A cash desk or bank account that a transaction credits below zero: its window field, whether it
// is a cash desk, and the balance it would be left with.
struct EksiBakiye {
    QString alan;
    bool kasa = true;
    double bakiye = 0;
};

class TransactionChecks {
public:
    // `yukluIslemId`: the ISLEMID of a loaded transaction (its own payment of a note does not
    // count against the note), 0 for a new one. The note checks read the firm's database.
    static KontrolSonucu kontrolEt(const TransactionInput& girdi, bool tekKasa, qint64 yukluIslemId);
    // The first cash desk or bank account the transaction credits that it leaves below zero,
    // its balance read on `firma` without the legs of the loaded transaction `yukluIslemId`
    // (0 for a new one); none when every one stays at zero or above.
    static std::optional<EksiBakiye> eksiBakiye(db::Connection& firma, const TransactionInput& girdi, qint64 yukluIslemId);
};

// The card a window field holds ("c1a2" the first account, ...); 0 for none or another field.
qint64 kartAlani(const TransactionInput& girdi, const QString& alan);

} // namespace finance
