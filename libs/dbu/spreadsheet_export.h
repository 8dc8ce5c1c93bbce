// Spreadsheet export: a dataset with given fields, captions and header lines, a grid's visible
// columns, or a sheet of blocks, written as a new .xlsx file and opened with the desktop's handler.
#pragma once

#include <QString>
#include <QStringList>

class QTableView;
namespace db { class Dataset; }
struct VELT_DBU_SheetBlocks;
namespace grid { struct ShownTable; }

namespace dbu {


// Where new export files go (default: the user's documents folder, else the temporary one).
void setExportFolder(const QString& folder);
QString exportFolder();
// The file the latest successful export wrote.
QString lastExportFile();

// Both answer false with "Excel Veri Aktarım Hatası (...)" in the error list on failure.
bool transfer_excelegonder(QTableView* grid, const QString& title);
bool transfer_excelegonder2(db::Dataset* data, const QStringList& fields, const QStringList& captions,
                            const QStringList& headerLines, const QString& title);

// A sheet of blocks (dbu/sheet_blocks.h): same error entry on failure.
bool writeBlockSheet(const VELT_DBU_SheetBlocks& sheet);
// A grouping grid's shown rows (grid::ShownTable) written as a workbook to the given file;
// false with the writer's message.
bool transfer_tablokaydet(const grid::ShownTable& tablo, const QString& file, QString* error);

} // namespace dbu
