// The demo firm's finance and income/expense cards: a bank account at a bank of the firm's bank
// list, a POS account paying into it, a company credit card, and rent and electricity expense
// cards beside a rent income card, so that their windows, pickers and invoices have rows.
#pragma once

#include <QString>

namespace db { class Connection; }

namespace demo {

// Written through the card records the client's card windows save with (accounts::FinanceCard
// with its kind's checks, accounts::DefinitionCard for gelirgidertanim). False with the error.
bool writeDemoCards(db::Connection& firm, QString* error);

} // namespace demo
