// The statements the client's record writers build from field lists (Tdata2, u_data, u_data2):
// the lists keep the literal forms, the statement that runs binds each value. A failure throws
// core::DbError with the statement as the lists spell it.
#pragma once

#include "fieldlists/field_lists.h"

#include <QString>
#include <QStringList>

namespace db { class Connection; class Dataset; }

namespace core {

// The literal of a float: shortest form, "." whatever the locale.
QString floatLiteral(double value);

// INSERT of the column and value lists; answers the new key.
qint64 insertRow(db::Connection& c, const QString& table, const QString& key, const dbu::FieldLists& lists);
// UPDATE of the assignment list by key; then the row is read again into `row` when given.
void updateRow(db::Connection& c, const QString& table, const QString& key, qint64 id, const dbu::FieldLists& lists,
               db::Dataset* row);
void deleteRow(db::Connection& c, const QString& table, const QString& key, qint64 id);
// "select * from <table> where <key>=<id>" into `row`; true when a row was found.
bool openRow(db::Connection& c, const QString& table, const QString& key, qint64 id, db::Dataset& row);

} // namespace core
