// Test support for spreadsheet exports: an exported file read back by an independent reader
// (Debian's python3-openpyxl) as JSON of cells (value, type, font), column widths and row heights.
#pragma once

#include <QJsonObject>
#include <QString>

namespace sheettest {

bool readerMissing();
QJsonObject readBack(const QString& file);
QJsonObject cell(const QJsonObject& sheet, const char* address);
bool isNumberCell(const QJsonObject& c);

} // namespace sheettest
