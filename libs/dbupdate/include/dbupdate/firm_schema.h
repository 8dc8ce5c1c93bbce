// One call that gives an open, empty database the current firm schema (base script, then the
// schema update), for the new-database extension and tests of every module; the base script
// alone, as an older database has it; and the check that the update has reached a database.
#pragma once

#include <QString>

namespace db {
class Connection;
}

namespace dbupdate {

// Runs the base script and the update on the connection. False when either fails or any update
// step failed, with the database's message (and the step) in *error.
bool createFirmSchema(db::Connection& connection, QString* error = nullptr);

// Runs the base script only (the base tables, their index and seed rows), as a firm database had
// it before its first update. False with the database's message; nothing of it stays then.
bool createBaseSchema(db::Connection& connection, QString* error = nullptr);

// Whether the firm database behind the connection lacks the column that the update's last step
// adds, as a database made before the update ran (or by an older update) does: one catalogue
// query. False when the column is there or the catalogue cannot be read (a save then reports
// the database's own error); *missing names the column as "table.COLUMN" when true.
bool firmSchemaOutdated(db::Connection& connection, QString* missing = nullptr);

// A column of the firm schema: its type in the original form (nvarchar(50), bit, numeric(18,2),
// ...), its name as the schema writes it (upper case) and whether it is the identity column.
// False when the schema defines no such table or column (both compared without regard to case).
bool firmSchemaColumn(const QString& table, const QString& column, QString* type, QString* name = nullptr,
                      bool* identity = nullptr);

// The type of a column as the update leaves a firm database, in the original form: a base or
// created table's column or one that a step adds (fatura.FATURASIPARISNO is nvarchar(30)).
// Empty when the schema has no such column (compared without regard to case). Looked up in an
// index of every column, built on first use.
QString currentFirmColumnType(const QString& table, const QString& column);
// The width of a text column of the firm schema ("nvarchar(20)" gives 20); 0 when the column is
// no text of a known width ("max" included).
int currentFirmColumnWidth(const QString& table, const QString& column);
// The scale of a numeric column of the firm schema ("numeric(18,4)" gives 4); -1 for any other
// column and for one the schema does not have. Looked up in an index built on first use, cheap
// enough for every value a row statement binds.
int currentFirmColumnScale(const QString& table, const QString& column);
// The digits a numeric column of the firm schema takes before the point ("numeric(18,3)" gives
// 15); -1 for any other column and for one the schema does not have. Looked up as the scale is.
int currentFirmColumnWholeDigits(const QString& table, const QString& column);

} // namespace dbupdate
