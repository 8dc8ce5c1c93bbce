// The export workbook through libxlsxwriter: fonts, bold and underline per cell kind as the
// exports lay them out; every other cell property stays the spreadsheet program's default.
#include "xlsx_writer.h"

#include "spreadsheet_reader.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

#include <xlsxwriter.h>

namespace dbu {
namespace {

struct StyleFont {
    const char* font;
    double size;
    bool bold, underline;
};

// Title, HeaderLine, Caption, Data, Bold.
constexpr StyleFont kStyleFonts[] = {{"Arial Narrow", 16, true, false}, {"Arial", 8, false, true},
                                     {"Arial", 8, true, true}, {"Arial", 8, false, false}, {"Arial", 8, true, false}};

lxw_format* makeFormat(lxw_workbook* book, const char* font, double size, bool bold, bool underline)
{
    lxw_format* f = workbook_add_format(book);
    format_set_font_name(f, font);
    format_set_font_size(f, size);
    if (bold)
        format_set_bold(f);
    if (underline)
        format_set_underline(f, LXW_UNDERLINE_SINGLE);
    return f;
}

// SQLite keeps timestamps as ISO texts; they are dates in the sheet as on PostgreSQL.
QDateTime isoDate(const QString& text)
{
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}([ T]\\d{2}:\\d{2}:\\d{2}(\\.\\d+)?)?$"));
    if (!iso.match(text).hasMatch())
        return {};
    QDateTime d = QDateTime::fromString(text.left(19).replace(u'T', u' '), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!d.isValid())
        d = QDateTime(QDate::fromString(text, QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    return d;
}

QDateTime asDate(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0));
    if (value.typeId() == QMetaType::QString)
        return isoDate(value.toString());
    return {};
}

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// Cells of the rows (plain or bold); titles, header lines and captions keep their text as given.
bool isDataStyle(XlsxWriter::Style style)
{
    return style == XlsxWriter::Style::Data || style == XlsxWriter::Style::Bold;
}

// A cell the sheet could not take, by its address: "B3: ...".
QString cellError(lxw_row_t row, lxw_col_t column, lxw_error rc)
{
    char name[32] = {};
    lxw_rowcol_to_cell(name, row, column);
    QString reason;
    if (rc == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED)
        reason = QStringLiteral("metin bir hücrenin alabileceği 32.767 karakterden uzun");
    else if (rc == LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE)
        reason = QStringLiteral("sayfanın son satırı (1.048.576) ya da son sütunu (16.384) aşıldı");
    else
        reason = QString::fromUtf8(lxw_strerror(rc));
    return QString::fromLatin1(name) + QStringLiteral(": ") + reason;
}

} // namespace

QString fileNotCreated(const QString& file) { return QStringLiteral("Dosya oluşturulamadı: ") + file; }

XlsxWriter::XlsxWriter(const QString& file) : file_(file)
{
    book_ = workbook_new(QFile::encodeName(file).constData());
    if (!book_)
        return;
    sheet_ = workbook_add_worksheet(book_, nullptr);
    for (int i = 0; i < 5; ++i)
        formats_[i] = makeFormat(book_, kStyleFonts[i].font, kStyleFonts[i].size, kStyleFonts[i].bold, kStyleFonts[i].underline);
}

XlsxWriter::~XlsxWriter()
{
    if (book_)
        lxw_workbook_free(book_);
}

lxw_format* XlsxWriter::format(Style style) const
{
    return formats_[int(style)];
}

// A date cell in the data font, bold in a bold block.
lxw_format* XlsxWriter::dateFormat(Style style, bool withTime)
{
    lxw_format*& f = dates_[style == Style::Bold ? 1 : 0][withTime ? 1 : 0];
    if (!f) {
        f = makeFormat(book_, "Arial", 8, style == Style::Bold, false);
        format_set_num_format(f, withTime ? "dd.mm.yyyy hh:mm:ss" : "dd.mm.yyyy");
    }
    return f;
}

// The style's font with a number format; one format per style and code, as the library asks.
lxw_format* XlsxWriter::numberFormat(Style style, const QString& code)
{
    const QString key = QString::number(int(style)) + u'|' + code;
    lxw_format*& f = numbers_[key];
    if (!f) {
        const StyleFont& s = kStyleFonts[int(style)];
        f = makeFormat(book_, s.font, s.size, s.bold, s.underline);
        format_set_num_format(f, code.toUtf8().constData());
    }
    return f;
}

void XlsxWriter::write(int row, int column, const QVariant& value, Style style, const QString& numberFormat)
{
    const lxw_row_t r = lxw_row_t(row);
    const lxw_col_t c = lxw_col_t(column);
    lxw_format* f = isNumber(value) && !numberFormat.isEmpty() ? this->numberFormat(style, numberFormat) : format(style);
    lxw_error rc = LXW_NO_ERROR;
    if (value.isNull()) {
        rc = worksheet_write_blank(sheet_, r, c, f);
    } else if (value.typeId() == QMetaType::Bool) {
        rc = worksheet_write_boolean(sheet_, r, c, value.toBool(), f);
    } else if (isNumber(value)) {
        rc = worksheet_write_number(sheet_, r, c, value.toDouble(), f);
    } else if (const QDateTime d = isDataStyle(style) ? asDate(value) : QDateTime(); d.isValid()) {
        const QTime t = d.time();
        lxw_datetime when{d.date().year(), d.date().month(), d.date().day(), t.hour(), t.minute(),
                          t.second() + t.msec() / 1000.0};
        rc = worksheet_write_datetime(sheet_, r, c, &when, dateFormat(style, t != QTime(0, 0)));
    } else {
        const QByteArray text = value.toString().toUtf8();
        rc = worksheet_write_string(sheet_, r, c, text.constData(), f);
    }
    if (rc != LXW_NO_ERROR && firstError_.isEmpty())
        firstError_ = cellError(r, c, rc);
}

void XlsxWriter::setTitleRow(int row)
{
    worksheet_set_row(sheet_, lxw_row_t(row), 20, nullptr);
}

void XlsxWriter::setColumnWidth(int column, double width)
{
    worksheet_set_column(sheet_, lxw_col_t(column), lxw_col_t(column), width, nullptr);
}

// The library writes the sheet into temporary files first and packs what they hold without
// telling a failed write (a full disk): the packed workbook is read back before it counts.
bool XlsxWriter::writtenWhole() const
{
    QFile f(file_);
    return f.open(QIODevice::ReadOnly) && xlsxWhole(f.readAll());
}

bool XlsxWriter::close(QString* error)
{
    if (!firstError_.isEmpty()) { // the sheet would lack a value: nothing is written
        *error = firstError_;
        lxw_workbook_free(book_);
        book_ = nullptr;
        sheet_ = nullptr;
        return false;
    }
    const lxw_error rc = workbook_close(book_);
    book_ = nullptr; // workbook_close frees it
    sheet_ = nullptr;
    if (rc == LXW_ERROR_CREATING_XLSX_FILE)
        *error = fileNotCreated(file_);
    else if (rc != LXW_NO_ERROR)
        *error = QString::fromUtf8(lxw_strerror(rc));
    else if (!writtenWhole())
        *error = QStringLiteral("Excel dosyası diske tam yazılamadı (disk dolu olabilir): %1").arg(file_);
    else
        return true;
    QFile::remove(file_);
    return false;
}

} // namespace dbu
