// Our reader of spreadsheet files for the import: the active sheet of an .xlsx file, the
// first sheet of an .xls file (libfreexl), or the rows of a .csv text. Cells count from 0.
#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

namespace dbu {

class SheetCells {
public:
    // A number (double), a date (QDate, or QDateTime with its time), a flag, a text (a percentage
    // as it is shown, "%18"), or an invalid value for an empty cell.
    QVariant cell(int row, int column) const;
    void set(int row, int column, const QVariant& value);
    int rowCount() const { return int(rows_.size()); }

private:
    QVector<QVector<QVariant>> rows_;
};

// Chooses the reader by the file's first bytes (.csv when neither workbook form); false with
// the reason when the file cannot be read.
bool readSpreadsheet(const QString& file, SheetCells* out, QString* error);

bool readXlsx(const QByteArray& bytes, SheetCells* out, QString* error);
// Whether every part of a workbook is there whole: its container opens and every XML part of
// it reads to its end (a part cut short, as a full disk leaves it, is not).
bool xlsxWhole(const QByteArray& bytes);
bool readXls(const QString& file, SheetCells* out, QString* error);
bool readCsv(const QByteArray& bytes, SheetCells* out, QString* error);

} // namespace dbu
