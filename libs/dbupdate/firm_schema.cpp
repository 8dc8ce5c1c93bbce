// A current firm database in one call: the base script followed by a full update run.
#include "dbupdate/firm_schema.h"

#include "base_script.h"
#include "schema_definition.h"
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

bool createBaseSchema(db::Connection& connection, QString* error) { return runBaseScript(connection, nullptr, error); }

bool firmSchemaColumn(const QString& table, const QString& column, QString* type, QString* name, bool* identity)
{
    const TableDef* t = firmSchema().anyTable(table);
    const ColumnDef* c = t ? t->column(column) : nullptr;
    if (!c)
        return false;
    if (type)
        *type = c->type;
    if (name)
        *name = c->name;
    if (identity)
        *identity = c->identity;
    return true;
}

} // namespace dbupdate
