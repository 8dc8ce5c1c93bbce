// The library's local text files (connection parameters, remembered login): Windows-1254 lines
// with CR LF ends, read whole and written through a save file so a failed write keeps the old one.
#pragma once

#include <QString>
#include <QStringList>

namespace lgn {

// The file's lines without their ends, read as UTF-8 when the file is (a text editor saved it),
// else as Windows-1254; false when the file cannot be opened.
bool readTextLines(const QString& path, QStringList* lines);
// Replaces the file with these lines; false (and *error set) when it cannot be written.
bool writeTextLines(const QString& path, const QStringList& lines, QString* error = nullptr);

// KEY=VALUE: the key is the text before the first "=", the value everything after it
// (a value that itself holds "=" stays whole). A line without "=" has no key.
bool splitKeyValue(const QString& line, QString* key, QString* value);

} // namespace lgn
