// Backup and restore of a firm database: SQLite through its online backup API into a file,
// PostgreSQL through pg_dump and pg_restore. Failures answer false with the reason in *error.
#pragma once

#include <QString>

namespace dbu {

// Full backup of the database into the file, replacing what the file held. The file appears
// under its name only once the backup is complete.
bool sql_yedekal(const QString& connectionText, const QString& database, const QString& file, QString* error);

// Restores the database from the file, replacing it when it exists (a failed restore leaves
// it as it was). A database that does not exist yet is created only when dataFile is not
// empty; it lands where the engine keeps databases of that name.
bool sql_yedektenyukle(const QString& connectionText, const QString& file, const QString& database,
                       const QString& dataFile, QString* error);

} // namespace dbu
