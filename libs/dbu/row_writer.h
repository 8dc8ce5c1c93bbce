// Writing one row from field lists: INSERT returning the new key, UPDATE or DELETE by key.
// Values are bound as parameters; program expressions (GETDATE(), NULL) are written as SQL.
// A failure takes the SQL error path with the statement in the lists' literal form.
#pragma once

#include "fieldlists/field_lists.h"

#include <QString>

namespace db { class Connection; }

namespace dbu {

// The new row's key column value; 0 on failure or when the table has no such column.
int insertRow(db::Connection* connection, const QString& table, const QString& keyColumn,
              const FieldLists& lists);
bool updateRow(db::Connection* connection, const QString& table, int key, const QString& keyColumn,
               const FieldLists& lists);
bool deleteRow(db::Connection* connection, const QString& table, int key, const QString& keyColumn);

} // namespace dbu
