// The library's small text files: Windows-1254 bytes, every written line ended by CR LF. Paths
// are relative to the program's folder and may use backslashes.
#pragma once

#include <QString>
#include <QStringList>

namespace dbu {

QString programPath(const QString& file);

enum class WriteMode { Replace, Append }; // Append needs the file to exist already

// False with *error when the file cannot be opened, false without it when writing failed.
bool writeLines(const QString& file, const QStringList& lines, WriteMode mode, QString* error);
// The first line of the file (an empty file gives one empty line); false with *error when the
// file cannot be opened, and an empty list when reading failed.
bool readFirstLine(const QString& file, QStringList* out, QString* error);

} // namespace dbu
