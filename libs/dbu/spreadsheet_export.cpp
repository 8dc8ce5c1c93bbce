// The two exports: each writes a new workbook in the export folder, cell by cell from A1 as
// the sheet layout says, and hands the file to the desktop (through the dialog seam's record).
#include "spreadsheet_export.h"

#include "dbu/sheet_blocks.h"

#include "error_log.h"
#include "grid_sheet.h"
#include "xlsx_writer.h"

#include "grid/grid_export.h"

#include "db/dataset.h"

namespace dbu {
namespace {

using Style = XlsxWriter::Style;

// The static inside the function is built on the first call and handed out by reference, so
// setExportFolder() assigns straight into it. An empty string stands for "no folder chosen".
QString& folderSetting()
{
    static QString folder;
    return folder;
}

// Assigned only after a workbook was written, so a failed export leaves the path of the previous
// successful one in place.
QString& lastFile()
{
    static QString file;
    return file;
}

// Runs the body on a new workbook; failures become the export's error-list entry.
bool exportWith(const QString& title, const SheetBody& body)
{
    QString error;
    // An empty path is the failure signal. The body shares `error` through its second parameter,
    // so a reason it sets before returning false can reach the error list.
    const QString file = writeNewWorkbook(exportFolder(), title, body, &error);
    if (file.isEmpty()) {
        ErrorLog::instance().record(QStringLiteral("Excel Veri Aktarım Hatası (") + error + u')');
        return false;
    }
    lastFile() = file;
    return true;
}

// The title in A1 when there is one; the row that follows it.
int writeTitle(XlsxWriter& w, const QString& title)
{
    // Without a title no row is used up: the caller's next row is 0 and its content starts in A1.
    if (title.isEmpty())
        return 0;
    w.setTitleRow(0);
    w.write(0, 0, title, Style::Title);
    return 1;
}

} // namespace

void setExportFolder(const QString& folder)
{
    folderSetting() = folder;
}

QString exportFolder()
{
    // Setting an empty folder therefore brings the default back.
    return folderSetting().isEmpty() ? defaultExportFolder() : folderSetting();
}

QString lastExportFile()
{
    return lastFile();
}

bool transfer_excelegonder2(db::Dataset* data, const QStringList& fields, const QStringList& captions,
                            const QStringList& headerLines, const QString& title)
{
    return exportWith(title, [&](XlsxWriter& w, QString* error) {
        if (!data) {
            *error = QStringLiteral("Veri kümesi yok");
            return false;
        }
        // `r` is the next row to fill. With a title and two header lines, the title takes row 0,
        // the lines rows 1 and 2, the captions row 3 and the first record row 4.
        int r = writeTitle(w, title);
        for (const QString& line : headerLines)
            w.write(r++, 0, line, Style::HeaderLine);
        for (int c = 0; c < captions.size(); ++c)
            w.write(r, c, captions.at(c), Style::Caption);
        // The walk moves the dataset's own cursor and leaves it at the end. `r` still points at
        // the caption row here, so it is raised before each record is written.
        for (data->first(); !data->eof(); data->next()) {
            ++r;
            for (int c = 0; c < captions.size(); ++c) {
                // The captions decide how many columns there are. A caption with no matching field
                // still gets an empty text, and the columns after it keep their places.
                const bool known = c < fields.size() && data->hasField(fields.at(c));
                w.write(r, c, known ? data->value(fields.at(c)) : QVariant(QString()), Style::Data);
            }
        }
        return true;
    });
}

bool writeBlockSheet(const VELT_DBU_SheetBlocks& sheet)
{
    return exportWith(sheet.fileTitle, [&](XlsxWriter& w, QString*) {
        int r = 0;
        if (sheet.withTitle) {
            // writeTitle() skips an empty title, so a single space stands in for it: row 0 stays
            // the title row and the header lines start in row 1.
            r = writeTitle(w, sheet.title.isEmpty() ? QStringLiteral(" ") : sheet.title);
            for (const QString& line : sheet.headerLines)
                w.write(r++, 0, line, Style::Data);
        }
        for (int c = 0; c < sheet.captions.size(); ++c) {
            w.setColumnWidth(c, sheetColumnWidth(sheet.widthPixels.value(c)));
            w.write(r, c, sheet.captions.at(c), Style::Caption);
        }
        ++r;
        for (const VELT_DBU_SheetBlock& block : sheet.blocks) {
            for (const QVariantList& row : block.rows) {
                // Each row runs to its own length. Where the block's lists are shorter, value(c)
                // gives a default: not numeric, no number format.
                for (int c = 0; c < row.size(); ++c)
                    w.write(r, c, block.numeric.value(c) ? asNumber(row.at(c)) : row.at(c),
                            block.bold ? Style::Bold : Style::Data, block.numberFormats.value(c));
                ++r;
            }
        }
        if (sheet.hasTotals) {
            for (int c = 0; c < sheet.totals.size(); ++c) {
                // `r` is already the row below the last block row. A null total writes no cell,
                // while the totals after it stay in their own columns.
                if (!sheet.totals.at(c).isNull())
                    w.write(r, c, asNumber(sheet.totals.at(c)), Style::Caption, sheet.totalFormats.value(c));
            }
        }
        return true;
    });
}

bool transfer_excelegonder(QTableView* grid, const QString& title)
{
    return exportWith(title, [&](XlsxWriter& w, QString* error) {
        // writeTitle() runs first as an argument, and its result, 0 or 1, is the row where the
        // grid's part begins.
        return writeGridSheet(w, grid, writeTitle(w, title), error);
    });
}

bool transfer_tablokaydet(const grid::ShownTable& tablo, const QString& file, QString* error)
{
    return writeShownTableFile(tablo, file, error);
}

} // namespace dbu
