// What VELT_DBU's spreadsheet export and the client's own export share: a grid's visible
// columns written to a sheet (captions, widths, the rows' values), the file name of a new
// export and its hand-over to the desktop. A static core linked by both.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class QTableView;

namespace grid { struct ShownTable; }

namespace dbu {

class XlsxWriter;

// A numeric column's value as a number when it reads as one (either decimal separator).
QVariant asNumber(const QVariant& value);
// The grid's visible columns, in the order the user sees them (logical indexes).
QList<int> visibleColumns(const QTableView* grid);
// The grid column width in sheet units: pixels / 8, raised to 6 and lowered to 40.
int sheetColumnWidth(int pixels);
// The captions in row `row` (bold, underlined) with the columns' widths, then one row per grid
// row; right-aligned columns as numbers where they read as one. False when the grid has no model.
bool writeGridSheet(XlsxWriter& w, QTableView* grid, int row, QString* error);
// A grouping grid as the user sees it (group rows, data rows, footers) written whole as a new
// workbook `file`; false with the reason in *error, leaving no file behind.
bool writeShownTableFile(const grid::ShownTable& table, const QString& file, QString* error);

// A new workbook in `folder` (made when missing), named after the title and the time, filled by
// `body` and handed to the desktop's handler (recorded by the dialog seam as kind "excel").
// Answers the file, or an empty text with the reason in *error (no file is left behind).
using SheetBody = std::function<bool(XlsxWriter&, QString* error)>;
QString writeNewWorkbook(const QString& folder, const QString& title, const SheetBody& body, QString* error);
// The user's documents folder, else the temporary one.
QString defaultExportFolder();

} // namespace dbu
