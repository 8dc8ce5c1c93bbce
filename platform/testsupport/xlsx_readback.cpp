// The openpyxl read-back of the spreadsheet tests.
#include "testsupport/xlsx_readback.h"

#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>

namespace testsupport {
namespace {

// Prints the active sheet's cells (value, type, font, number format), column widths and row
// heights as JSON.
const char* kReader = R"(
import sys, json, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
cells = {}
for row in ws.iter_rows():
    for c in row:
        if c.value is None:
            continue
        v = c.value
        kind = type(v).__name__
        if hasattr(v, 'isoformat'):
            v = v.isoformat()
        cells[c.coordinate] = {'v': v, 't': kind, 'bold': bool(c.font.b), 'u': c.font.u or '',
                               'font': c.font.name, 'size': c.font.sz, 'fmt': c.number_format}
widths = {k: d.width for k, d in ws.column_dimensions.items()}
heights = {str(k): d.height for k, d in ws.row_dimensions.items() if d.height}
print(json.dumps({'cells': cells, 'widths': widths, 'heights': heights}))
)";

// Debian's interpreter, which Debian's python3-openpyxl belongs to.
QString python()
{
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3");
}

} // namespace

// Also true when the interpreter itself cannot be started, since execute then answers a negative
// code.
bool xlsxReaderMissing()
{
    return QProcess::execute(python(), {QStringLiteral("-c"), QStringLiteral("import openpyxl")}) != 0;
}

// An unset or non-numeric variable reads as 0, which means not required.
bool helperProgramsRequired()
{
    return qEnvironmentVariableIntValue("VELT_TEST_REQUIRE_TOOLS") == 1;
}

// With -c, the file becomes sys.argv[1] of the script. If Python fails or prints nothing, parsing
// yields an empty object, so callers see a sheet without cells rather than an error.
QJsonObject readXlsxBack(const QString& file)
{
    QProcess p;
    p.start(python(), {QStringLiteral("-c"), QString::fromUtf8(kReader), file});
    p.waitForFinished(30000);
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// A missing cell gives an empty object. The reader leaves out cells without a value, even
// formatted ones.
QJsonObject xlsxCell(const QJsonObject& sheet, const char* address)
{
    return sheet.value(QStringLiteral("cells")).toObject().value(QString::fromLatin1(address)).toObject();
}

// Answers the cells of the caption's column by row number, the caption's own cell and any above it
// included. An unknown caption gives an empty map.
QMap<int, QJsonObject> xlsxColumn(const QJsonObject& sheet, const QString& caption)
{
    const QJsonObject cells = sheet.value(QStringLiteral("cells")).toObject();
    QString letters;
    int captionRow = 0;
    // The object's keys are sorted as text, so "B10" comes before "B2". The row comparison is what
    // finds the topmost caption, as the first hit may be lower down.
    for (auto i = cells.begin(); i != cells.end(); ++i) {
        const QString address = i.key();
        // Splits an address at its first digit: "AB12" has it at index 2, giving column "AB" and
        // row 12.
        const qsizetype digit = address.indexOf(QRegularExpression(QStringLiteral("[0-9]")));
        const int row = address.mid(digit).toInt();
        if ((captionRow == 0 || row < captionRow) && i.value().toObject().value(QStringLiteral("v")).toString() == caption) {
            letters = address.left(digit);
            captionRow = row;
        }
    }
    QMap<int, QJsonObject> column;
    for (auto i = cells.begin(); !letters.isEmpty() && i != cells.end(); ++i) {
        const QString address = i.key();
        const qsizetype digit = address.indexOf(QRegularExpression(QStringLiteral("[0-9]")));
        // Compares all the letters, so column A does not pick up AA5.
        if (address.left(digit) == letters)
            column.insert(address.mid(digit).toInt(), i.value().toObject());
    }
    return column;
}

// Goes by the Python type name the reader stored. Digits saved as text are "str", and a truth
// value is "bool", so neither counts as a number.
bool isXlsxNumber(const QJsonObject& c)
{
    return c.value(QStringLiteral("t")) == QStringLiteral("int") || c.value(QStringLiteral("t")) == QStringLiteral("float");
}

} // namespace testsupport
