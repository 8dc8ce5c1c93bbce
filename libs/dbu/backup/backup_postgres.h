// The PostgreSQL side of backup and restore: pg_dump and pg_restore run with an argument
// list (never through a shell); the password reaches them in their environment only.
#pragma once

#include "db/connection_text.h"

#include <QString>

#include <chrono>

namespace dbu {

// `timeout` bounds each tool's whole run (0: none); a tool still running then is stopped.
bool postgresBackup(const db::ConnectionText& server, const QString& database, const QString& backupFile,
                    std::chrono::milliseconds timeout, QString* error);
// Restores into an existing database, in one transaction; createFirst makes the database
// first and drops it again when the restore fails.
bool postgresRestore(const db::ConnectionText& server, const QString& backupFile, const QString& database,
                     bool createFirst, std::chrono::milliseconds timeout, QString* error);

// The client program of that name: on the PATH, else the newest /usr/lib/postgresql/*/bin.
QString postgresTool(const QString& name);

} // namespace dbu
