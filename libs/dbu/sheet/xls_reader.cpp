// Old .xls workbooks through libfreexl: the cells of the first worksheet.
#include "spreadsheet_reader.h"

#include <QFile>

#include <freexl.h>

namespace dbu {

// Copies the first worksheet cell by cell into the caller's SheetCells, working on the file by its
// path rather than on bytes. Sheet selection, dimensions and cells share one ok flag, so the first
// failure ends both loops and control still reaches the single close. Cells copied before a
// failure stay in the output, so it counts only when the result is true.
bool readXls(const QString& file, SheetCells* out, QString* error)
{
    const void* handle = nullptr;
    if (freexl_open(QFile::encodeName(file).constData(), &handle) != FREEXL_OK) {
        freexl_close(handle);
        *error = QStringLiteral("%1 bir Excel dosyası değil ya da bozuk").arg(file);
        return false;
    }
    unsigned int rows = 0;
    unsigned short columns = 0;
    bool ok = freexl_select_active_worksheet(handle, 0) == FREEXL_OK
              && freexl_worksheet_dimensions(handle, &rows, &columns) == FREEXL_OK;
    for (unsigned int r = 0; ok && r < rows; ++r) {
        for (unsigned short c = 0; ok && c < columns; ++c) {
            FreeXL_CellValue cell;
            ok = freexl_get_cell_value(handle, r, c, &cell) == FREEXL_OK;
            if (!ok)
                break;
            switch (cell.type) {
            // Integers are widened to double, so a number cell has one type whichever way it was
            // stored.
            case FREEXL_CELL_INT:
                out->set(int(r), c, double(cell.value.int_value));
                break;
            case FREEXL_CELL_DOUBLE:
                out->set(int(r), c, cell.value.double_value);
                break;
            // The library hands over dates and times as text, so they are stored as text here, not
            // as QDate.
            case FREEXL_CELL_TEXT: case FREEXL_CELL_SST_TEXT: case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME: case FREEXL_CELL_TIME:
                out->set(int(r), c, QString::fromUtf8(cell.value.text_value));
                break;
            default:
                break;
            }
        }
    }
    freexl_close(handle);
    if (!ok)
        *error = QStringLiteral("%1 okunamadı").arg(file);
    return ok;
}

} // namespace dbu
