// The SQLite side of backup and restore: page copies through the online backup API, so a
// database in use is copied consistently and a restore reaches every open connection.
#pragma once

#include <QString>

namespace dbu {

bool sqliteBackup(const QString& databaseFile, const QString& backupFile, QString* error);
bool sqliteRestore(const QString& backupFile, const QString& databaseFile, QString* error);

} // namespace dbu
