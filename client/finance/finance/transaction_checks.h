// The checks before an account transaction is saved, in their fixed order: the first failure
// answers its message and the window field to focus. The unpaid-part check of N9, NA and P5 also
// answers the amount the field is corrected to.
#pragma once

#include "finance/below_zero.h"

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

class TransactionChecks {
public:
    // `yukluIslemId`: the ISLEMID of a loaded transaction (its own payment of a note does not
    // count against the note), 0 for a new one. The note checks read the firm's database.
    static KontrolSonucu kontrolEt(const TransactionInput& girdi, bool tekKasa, qint64 yukluIslemId);
    // What the transaction moves on its cash-desk and bank legs (voucher legs by the side the
    // user chose), for the below-zero question.
    static QList<KasaBankaHareketi> kasaBankaHareketleri(const TransactionInput& girdi);
    // The cards the window chose for the code's legs (not its cheque or note), still there: a
    // card without movements may be deleted by another user while it stands in a window, and a
    // leg on it would be in no statement or balance. Run inside the posting's transaction on
    // `baglanti`; the cards' rows are kept from a delete to its end (a key-share lock, so postings
    // on one cash desk do not wait for each other; SQLite's transaction holds the write lock). A missing
    // card answers the message of an empty field, on that field.
    static KontrolSonucu kartlarDuruyor(db::Connection& baglanti, const TransactionInput& girdi);
    // The save of a loaded transaction: a card the rewrite keeps (the account, portfolio, desk
    // or bank of a cheque or note movement) that the window now names otherwise is refused on
    // its field, as the rewrite would store the texts and leave the old card.
    static KontrolSonucu duzeltmeKontrolu(const TransactionInput& yuklenen, const TransactionInput& girdi);
};

// The card a window field holds ("c1a2" the first account, ...); 0 for none or another field.
qint64 kartAlani(const TransactionInput& girdi, const QString& alan);

} // namespace finance
