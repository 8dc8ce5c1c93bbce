// The command time-outs of the library's statements; a statement not named here takes its
// connection's own time-out.
#pragma once

#include "db/connection.h"

#include <chrono>

namespace dbu {

// Inserts, executed lines, the shared query and combo fills.
constexpr std::chrono::seconds kStatementTimeout{600};
// Updates and deletes of the row writer: the platform's default, whatever the connection's own.
constexpr std::chrono::milliseconds kDefaultTimeout = db::Connection::kDefaultCommandTimeout;
// Table copy: the source rows, the row statements and a copy's target rows.
constexpr std::chrono::seconds kTransferTimeout{3600};
// Synchronising: the target rows of a table, and of a query's table.
constexpr std::chrono::seconds kSyncTargetTimeout{7200};
constexpr std::chrono::seconds kQuerySyncTargetTimeout{100000};

} // namespace dbu
