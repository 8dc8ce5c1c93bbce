// The printed statements of an account on the core's list pages: the movement report "Cari
// Hareket Raporu", the statement "Cari Hesap Ekstresi", the item-detailed statement (each
// invoice movement followed by its lines) and the statement with its carried-over balance
// ("Devreden Bakiye" first, the running balance on every row), built from a computed
// AccountStatement.
#pragma once

#include "sayfa_baskisi.h"

#include "db/dataset.h"

namespace db { class Connection; }

namespace finance {

class AccountStatement;

enum class EkstreBaskisi { HareketRaporu, Ekstre, Kalemli, Devirli };

// The print table of the item-detailed statement (the columns of `cariekstre`, texts but the
// date): a movement row for each statement row in its order and, under a movement of the kind
// "Fatura", the lines of the invoice whose CHISLEMID is the movement's ID: its stock lines
// grouped by code, name, unit, price and VAT rate, then its income/expense lines. An invoice
// movement without an invoice adds no lines. False with `hata` on a database error.
bool kalemliTabloDoldur(db::Connection& c, const AccountStatement& e, db::Dataset& tablo, QString* hata = nullptr);

// The layout's pages. The item-detailed layout reads `kalemTablosu` (kalemliTabloDoldur).
core::ListeBaskisi ekstreBaskisi(const AccountStatement& e, EkstreBaskisi tur, const QString& firma,
                                 const QDateTime& duzenlenme, const db::Dataset* kalemTablosu = nullptr);

} // namespace finance
