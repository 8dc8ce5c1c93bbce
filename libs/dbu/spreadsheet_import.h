// Spreadsheet import: one field of a dataset's rows set from a two-column sheet (key in
// column A, value in column B, from row 1 until column A is empty), matched by a key field.
#pragma once

#include <QString>
#include <QStringList>

namespace db { class Dataset; }

namespace dbu {

// The number of rows updated, or -1 with the reason in *error when the file cannot be read or
// a field does not exist (the dataset is then untouched). In numeric mode the value keeps
// digits, separators and a minus sign; 0 or an unreadable value leaves the row unchanged and
// uncounted, and so does a value above 100 for a discount-rate field (ISKONTO1, ISKONTO2, ...);
// decimals outside 0 to 4 count the row but leave it unchanged. With `refused`, every sheet row
// that was walked but not counted gets one line there saying which row and why, so a caller can
// tell the user what the sheet held that was not taken.
int transfer_exceldenal_referansli(const QString& file, db::Dataset* data, const QString& keyField,
                                   const QString& valueField, bool numeric, int decimals, QString* error,
                                   QStringList* refused = nullptr);

} // namespace dbu
