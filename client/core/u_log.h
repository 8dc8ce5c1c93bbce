// The change log of cards and documents: one `log` row per saved change (kind, record ID, user,
// server time), and the record history window of one record. Kinds: 101 account and finance
// cards, 102 stock cards, 103 warehouse cards, 104 income/expense, 105 portfolios, 121 special
// prices, 122 groups, 151 cheques, notes and invoices, 152 account transactions, 201 slips.
#pragma once

#include <QString>

namespace db { class Connection; }

namespace core {

// Appends the row on the given connection (the current context's firm connection by default);
// a failure throws core::DbError.
void log_yaz(int tur, qint64 kartId, const QString& kullanici);
void log_yaz(db::Connection& baglanti, int tur, qint64 kartId, const QString& kullanici);

// Shows "Kayıt Geçmişi" of the record modally: the creator texts in "Kayıt", every logged change
// (ordered by time, then ID) in the grid of "Değiştirme".
void log_goster(const QString& olusturan, const QString& olusturmaZamani, int tur, qint64 kartId);

} // namespace core
