// Backup and restore of a firm database: SQLite through its online backup API into a file,
// PostgreSQL through pg_dump and pg_restore. Failures answer false with the reason in *error.
// Each takes the time-out of its command: the longest it waits for the database or, on
// PostgreSQL, for the whole tool; running past it fails with the time-out message (0: no limit).
#pragma once

#include "db/connection.h"

#include <QString>

#include <chrono>

namespace dbu {

// Full backup of the database into the file, replacing what the file held. The file appears
// under its name only once the backup is complete.
bool sql_yedekal(const QString& connectionText, const QString& database, const QString& file, QString* error,
                 std::chrono::milliseconds timeout = db::Connection::kDefaultCommandTimeout);

// Restores the database from the file, replacing it when it exists (a failed restore leaves
// it as it was). A database that does not exist yet is created only when dataFile is not
// empty; it lands where the engine keeps databases of that name.
bool sql_yedektenyukle(const QString& connectionText, const QString& file, const QString& database,
                       const QString& dataFile, QString* error,
                       std::chrono::milliseconds timeout = db::Connection::kDefaultCommandTimeout);

} // namespace dbu
