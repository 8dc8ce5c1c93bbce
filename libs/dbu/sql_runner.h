// SQL the callers compose: statements without rows, the library's shared query, the caller's
// own dataset, combo-box fills, the script buffer and the stored connection's transaction.
// Every failed statement takes the SQL error path; the transaction calls report by result only.
#pragma once

#include <QString>
#include <QStringList>

class QComboBox;
namespace db { class Connection; class Dataset; }

namespace dbu {

bool executeLines(db::Connection* connection, const QStringList& lines);
// Replaces the shared query with the rows of the lines; on failure it stays closed.
bool openSharedQuery(db::Connection* connection, const QStringList& lines);
// Fills the caller's dataset with the rows of the lines (empty on failure).
bool openCallerQuery(db::Connection* connection, const QStringList& lines, db::Dataset* query);
// Replaces the combo box's items with the named field of every row, in order.
bool fillCombo(db::Connection* connection, const QStringList& lines, const QString& field, QComboBox* combo);

// The SQL text the library last opened into a dataset (the shared query or a caller's).
QStringList sqlTextOf(const db::Dataset* query);
void forgetQuery(const db::Dataset* query);

// The shared query while it is open, else null.
db::Dataset* sharedQuery();
void closeSharedQuery();

// The script buffer: created by reset or by the first line.
void resetScript();
int addScriptLine(const QString& line);
QStringList scriptLines();

// Transaction on the stored connection. finishTransaction commits unless a statement failed
// since the start, and answers 1 only when the commit took effect.
bool beginTransaction();
bool commitTransaction();
bool rollbackTransaction();
int finishTransaction();

} // namespace dbu
