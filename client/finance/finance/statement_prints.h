// The printed statements of an account on the core's list pages: the movement report "Cari
// Hareket Raporu", the statement "Cari Hesap Ekstresi" and the statement with its carried-over
// balance ("Devreden Bakiye" first, the running balance on every row), built from a computed
// AccountStatement.
#pragma once

#include "sayfa_baskisi.h"

class QWidget;

namespace finance {

class AccountStatement;

enum class EkstreBaskisi { HareketRaporu, Ekstre, Devirli };

core::ListeBaskisi ekstreBaskisi(const AccountStatement& e, EkstreBaskisi tur, const QString& firma,
                                 const QDateTime& duzenlenme);

} // namespace finance
