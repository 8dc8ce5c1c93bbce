// The SQLite side of backup and restore: page copies through the online backup API, so a
// database in use is copied consistently and a restore reaches every open connection.
#pragma once

#include <QString>

#include <chrono>

namespace dbu {

// `timeout` bounds the wait for a database that another connection holds locked (0: none).
bool sqliteBackup(const QString& databaseFile, const QString& backupFile, std::chrono::milliseconds timeout,
                  QString* error);
bool sqliteRestore(const QString& backupFile, const QString& databaseFile, std::chrono::milliseconds timeout,
                   QString* error);

} // namespace dbu
