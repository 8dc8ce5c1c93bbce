// A new .xlsx workbook with one sheet and the export's cell formats (title, header line, column
// caption, data, bold data), over libxlsxwriter. Rows and columns count from 0.
#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace dbu {

// What an export says when its workbook `file` cannot be created (a missing folder, no right to
// write there), whether it failed on opening or on writing the file out.
QString fileNotCreated(const QString& file);

class XlsxWriter {
public:
    enum class Style { Title, HeaderLine, Caption, Data, Bold };

    explicit XlsxWriter(const QString& file);
    ~XlsxWriter(); // a workbook never closed (failed export) leaves no file behind
    XlsxWriter(const XlsxWriter&) = delete;
    XlsxWriter& operator=(const XlsxWriter&) = delete;

    bool ok() const { return sheet_ != nullptr; }
    // Numbers as numbers, dates as dates (in data and bold cells), flags as flags, NULL as an empty
    // cell, else text. A number takes `numberFormat` (a sheet number format code such as "#,##0.00")
    // when given.
    void write(int row, int column, const QVariant& value, Style style, const QString& numberFormat = {});
    void setTitleRow(int row); // the title row is 20 points high
    void setColumnWidth(int column, double width);
    // Writes the file; false with fileNotCreated() when the file cannot be created, else with the
    // library's message. A value the sheet could not take (a
    // text over 32.767 characters, a row or column past the sheet's last) writes no file and
    // answers false with its cell and reason, so an export never passes for whole without it.
    // A workbook that does not read back whole (the disk full under it) is removed, false.
    bool close(QString* error);

private:
    bool writtenWhole() const;
    lxw_format* format(Style style) const;
    lxw_format* dateFormat(Style style, bool withTime);
    lxw_format* numberFormat(Style style, const QString& code);

    QString file_;
    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    lxw_format* formats_[5] = {};
    lxw_format* dates_[2][2] = {}; // by plain/bold and without/with time
    QHash<QString, lxw_format*> numbers_; // by style and code
    QString firstError_;                  // the first cell the sheet could not take
};

} // namespace dbu
