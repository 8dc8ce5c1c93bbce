// The cards the bulk movements entry line offers and looks up, without a window: the cash, POS
// and credit-card lists that fill its drop-downs, and the code and title of an account or
// income/expense card chosen in a picker. Database errors reach the caller as the connection
// throws them.
#pragma once

#include "finance/transaction_codes.h"

#include <QList>
#include <QString>

#include <optional>

namespace db { class Connection; }

namespace finance {

// One card as the entry line shows it: "[code] title" in a drop-down, code and title in boxes.
struct KartBilgisi {
    qint64 id = 0;
    QString kod, unvan;
};

class BulkEntryCards {
public:
    explicit BulkEntryCards(db::Connection& baglanti) : baglanti_(baglanti) {}

    // The CHMUSTERITIP of a kind offered as a drop-down: "Kasa", "Pos Hesabı", "Kredi Kartı";
    // null for the kinds typed by code (account, bank account, income/expense).
    static const char* listeTuru(KartTuru kart);
    // The cards of a drop-down kind ordered by CHKOD; empty for a kind typed by code.
    QList<KartBilgisi> liste(KartTuru kart) const;
    // The code and title of card `id`: from gelirgidertanim for an income/expense card, else from
    // chtanim. Empty when no such card is stored.
    std::optional<KartBilgisi> kart(KartTuru kart, qint64 id) const;

private:
    db::Connection& baglanti_;
};

} // namespace finance
