// A current firm database in one call: the base script followed by a full update run.
#include "dbupdate/firm_schema.h"

#include "base_script.h"
#include "schema_update.h"

namespace dbupdate {

bool createFirmSchema(db::Connection& connection, QString* error)
{
    QString message;
    if (!runBaseScript(connection, nullptr, &message)) {
        if (error)
            *error = message;
        return false;
    }
    SchemaUpdate update;
    const bool completed = update.run(connection);
    if (completed && update.failures().isEmpty())
        return true;
    if (error) {
        if (!completed) {
            *error = update.error();
        } else {
            const FailedStep& first = update.failures().first();
            *error = QStringLiteral("%1.%2: %3").arg(first.table, first.column, first.message);
        }
    }
    return false;
}

} // namespace dbupdate
