// u_genel's dates: completion of a partly typed date of the masked edit "dd.mm.yyyy" (blanks
// where nothing was typed), and today's date as the database server sees it.
#pragma once

#include <QDate>
#include <QString>

namespace db { class Connection; }

namespace core {

inline constexpr const char* kBosTarihMaskesi = "  .  .    ";

// Missing month and year from `bugun`, a day the month lacks stepped back up to three days,
// `bugun` as the last resort (also for a full date that does not exist).
QDate tarih_cevir(const QString& metin, const QDate& bugun = QDate::currentDate());

// The local date moved by the days the server's clock is ahead of `bugun`; a failed query
// throws core::DbError. Without a connection: the current client context's firm connection.
QDate ver_sunucutarihi(db::Connection& connection, const QDate& bugun = QDate::currentDate());
QDate ver_sunucutarihi();

} // namespace core
