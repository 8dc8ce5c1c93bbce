// Typed reads of one field of a dataset's current row, by name without regard to case. A NULL
// gives the type's empty value; a missing dataset or field, or a value that does not convert
// (text "abc" read as a number), gives false and the message.
#pragma once

#include <QString>

namespace db { class Dataset; }

namespace dbu {

bool readInteger(const db::Dataset* data, const QString& field, int* out, QString* error);
bool readText(const db::Dataset* data, const QString& field, QString* out, QString* error);
bool readBoolean(const db::Dataset* data, const QString& field, bool* out, QString* error);
bool readNumber(const db::Dataset* data, const QString& field, double* out, QString* error);
bool readDateTime(const db::Dataset* data, const QString& field, double* out, QString* error); // day count

} // namespace dbu
