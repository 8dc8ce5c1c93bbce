// The resend guard: a writing record that was stored for a terminal is remembered by the
// SHA-256 of its line in the firm database's table mobilkayit, so that a line resent after a
// lost reply is answered with the stored ID instead of being stored twice.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace db {
class Connection;
class Dataset;
}

namespace mobil {

// Creates mobilkayit and its unique index when missing, once per database and process;
// raises KayitHatasi when it cannot. True when the unique index is known to stand, so that
// the database itself refuses a line stored twice for a terminal.
bool tekrarTablosuHazirla(db::Connection& connection);
// Whether this process has made or found mobilkayit and its unique index for the database.
bool tekrarTablosuHazir(const db::Connection& connection);
// Whether the firm has the terminal, and in the same read the record ID stored for the terminal
// and digest (*kayitli, nullopt when none): one round trip for both. The table must stand with
// its unique index (tekrarTablosuHazir). Raises on a database error.
// `sutunlar`, when given, are read from the terminal row as well, into *satir.
bool terminalVeKayit(db::Connection& connection, qint64 terminalId, const QByteArray& ozet, std::optional<qint64>* kayitli,
                     const QStringList* sutunlar = nullptr, db::Dataset* satir = nullptr);
// The line's digest as stored: SHA-256 of its bytes, 64 lower-case hex digits.
QByteArray satirOzeti(const QByteArray& line);
// The record ID stored for the terminal and digest; raises on a database error.
std::optional<qint64> kayitliKayit(db::Connection& connection, qint64 terminalId, const QByteArray& ozet);
// Adds the guard row stamped `zaman` in the caller's transaction; false when the insert failed
// (another connection stored the same line first, or a database error).
bool kayitEkle(db::Connection& connection, qint64 terminalId, const QString& kod, const QByteArray& ozet,
               qint64 kayitId, const QDateTime& zaman);
// Forgets, in the caller's transaction, the lines stored for the terminal as the record
// `kayitId` of one of `kodlar`: once that record was changed or deleted, a line equal to its
// first one is a new record (the clerk entered it again), not a resend. False on a database error.
bool kayitUnut(db::Connection& connection, qint64 terminalId, const QStringList& kodlar, qint64 kayitId);

} // namespace mobil
