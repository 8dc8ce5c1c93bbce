// Reads an .xlsx file back with an independent reader (Debian's python3-openpyxl) for the
// spreadsheet tests: every non-empty cell with its value, type and font, column widths, row heights.
#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>

namespace testsupport {

// True when python3 or its openpyxl module is missing (the test skips).
bool xlsxReaderMissing();
// True when the run must not skip for a missing helper program (VELT_TEST_REQUIRE_TOOLS=1, CI).
bool helperProgramsRequired();
// {"cells": {"A1": {"v", "t", "bold", "u", "font", "size", "fmt"}}, "widths": {...}, "heights": {...}};
// "fmt" is the cell's number format code ("General" when it has none).
QJsonObject readXlsxBack(const QString& file);
QJsonObject xlsxCell(const QJsonObject& sheet, const char* address);
// The cells of the column under the caption `caption` (in the first row that holds it: row 1, or
// below the titles), by row number (empty when no column has that caption).
QMap<int, QJsonObject> xlsxColumn(const QJsonObject& sheet, const QString& caption);
// The cell holds a number (int or float).
bool isXlsxNumber(const QJsonObject& cell);

} // namespace testsupport

// In a Qt Test slot: skips when the reader is missing, or fails where the run requires it.
#define VELT_REQUIRE_XLSX_READER()                                                                \
    do {                                                                                          \
        if (testsupport::xlsxReaderMissing()) {                                                   \
            if (testsupport::helperProgramsRequired())                                            \
                QFAIL("python3-openpyxl is not installed");                                       \
            QSKIP("python3-openpyxl is not installed");                                           \
        }                                                                                         \
    } while (false)
