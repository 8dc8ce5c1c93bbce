// Changing the type of one existing column on either engine, without cutting stored values:
// a change that stored values do not fit is not made.
#pragma once

#include "closing_steps.h"

namespace db {
class Connection;
}

namespace dbupdate {

enum class TypeChangeOutcome {
    Made,       // PostgreSQL took the new type
    NotNeeded,  // SQLite: declared types stay, and every value fits the new one
    DoesNotFit, // stored values longer, larger or finer than the new type holds; nothing changed
    TableInUse, // PostgreSQL: other connections held the table past the lock wait; nothing changed
    Failed,     // a database error (its message in `error`)
};

// Changes a column whose type differs from the change's. `unfit` gets the number of values
// that the new type cannot hold (texts longer than its length, numbers with more integer
// digits than it has or, on PostgreSQL, more decimals than its scale; other types are left to
// the database), `unfitIds` the IDs of the first rows that hold one (kUnfitIdsShown at most),
// so that the administrator can find them. On PostgreSQL the count and the change run in one
// transaction under the table's lock, so no value saved in between escapes the count.
inline constexpr int kUnfitIdsShown = 5;
TypeChangeOutcome changeColumnType(db::Connection& connection, const TypeChange& change, qint64* unfit,
                                   QList<qint64>* unfitIds, QString* error);

} // namespace dbupdate
