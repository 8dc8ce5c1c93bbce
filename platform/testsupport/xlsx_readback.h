// Reads an .xlsx file back with an independent reader (Debian's python3-openpyxl) for the
// spreadsheet tests: every non-empty cell with its value, type and font, column widths, row heights.
#pragma once

#include <QJsonObject>
#include <QString>

namespace testsupport {

// True when python3 or its openpyxl module is missing (the test skips).
bool xlsxReaderMissing();
// {"cells": {"A1": {"v", "t", "bold", "u", "font", "size"}}, "widths": {...}, "heights": {...}}
QJsonObject readXlsxBack(const QString& file);
QJsonObject xlsxCell(const QJsonObject& sheet, const char* address);
// The cell holds a number (int or float).
bool isXlsxNumber(const QJsonObject& cell);

} // namespace testsupport
