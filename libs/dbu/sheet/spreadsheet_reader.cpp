// The reader's dispatch and the .csv fallback: UTF-8 (or Windows-1254 when not valid UTF-8),
// the separator most frequent in the first line among ";", "," and tab, quoted fields.
#include "spreadsheet_reader.h"

#include "text/cp1254.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace dbu {
namespace {

// Picks a reader from a file's leading bytes and parses delimited text itself when neither
// workbook signature matches. The readers put their cells into the caller's SheetCells, which
// grows as cells are set. For text, the bytes are decoded first, the separator is then chosen from
// the first line, and a single pass over the characters splits fields and rows.
const QByteArray kZip("PK\x03\x04", 4);
const QByteArray kOle("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

QString decodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = text::fromCp1254(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// The separator most frequent in the first line outside quoted fields: a comma inside
// "Çay, siyah" separates nothing.
QChar separatorOf(const QString& firstLine)
{
    // A doubled quote flips the state twice, so it leaves the count right.
    QString unquoted;
    bool quoted = false;
    for (const QChar ch : firstLine) {
        if (ch == u'"')
            quoted = !quoted;
        else if (!quoted)
            unquoted += ch;
    }
    QChar best = u';';
    int most = 0;
    for (QChar candidate : {QChar(u';'), QChar(u','), QChar(u'\t')}) {
        const int n = int(unquoted.count(candidate));
        // Only a strictly higher count wins, so a tie keeps the earlier candidate: "a;b,c" is
        // split at ";", and so is a line with no separator at all.
        if (n > most) {
            most = n;
            best = candidate;
        }
    }
    return best;
}

} // namespace

QVariant SheetCells::cell(int row, int column) const
{
    // Rows differ in length, so the column is checked against its own row; anything outside reads
    // as an empty cell.
    if (row < 0 || row >= rows_.size() || column < 0 || column >= rows_[row].size())
        return {};
    return rows_[row][column];
}

void SheetCells::set(int row, int column, const QVariant& value)
{
    // Growth follows the highest index set, so skipped rows exist but are empty and trailing blank
    // rows are not in rowCount. Both indexes must be 0 or more.
    if (rows_.size() <= row)
        rows_.resize(row + 1);
    if (rows_[row].size() <= column)
        rows_[row].resize(column + 1);
    rows_[row][column] = value;
}

bool readCsv(const QByteArray& bytes, SheetCells* out, QString* error)
{
    Q_UNUSED(error);
    const QString text = decodeText(bytes);
    const QChar sep = separatorOf(text.section(u'\n', 0, 0));
    int row = 0, column = 0;
    QString field;
    bool quoted = false, any = false;
    auto endField = [&] {
        // An empty field is not stored but still takes its column: "a;;b" fills columns 0 and 2.
        if (!field.isEmpty())
            out->set(row, column, field);
        field.clear();
        ++column;
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (quoted) {
            // Inside quotes a doubled quote is one literal quote, while separators and line breaks
            // are plain text.
            if (ch == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"')
                field += text.at(++i);
            else if (ch == u'"')
                quoted = false;
            else
                field += ch;
        } else if (ch == u'"') {
            quoted = true;
        } else if (ch == sep) {
            endField();
        } else if (ch == u'\n' || ch == u'\r') {
            // CR LF is one line end; taken as two it would put a blank row after every line.
            if (ch == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            endField();
            ++row;
            column = 0;
            any = false;
            continue;
        } else {
            field += ch;
        }
        any = true;
    }
    // The last line may lack a line break, so its last field is stored here.
    if (any || !field.isEmpty())
        endField();
    return true;
}

bool readSpreadsheet(const QString& file, SheetCells* out, QString* error)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1 açılamıyor: %2").arg(file, f.errorString());
        return false;
    }
    const QByteArray bytes = f.readAll();
    f.close();
    if (bytes.startsWith(kZip))
        return readXlsx(bytes, out, error);
    if (bytes.startsWith(kOle))
        return readXls(file, out, error);
    const QString suffix = QFileInfo(file).suffix().toLower();
    // A workbook name without a workbook signature is refused here, otherwise its bytes would be
    // read as text rows.
    if (suffix == QStringLiteral("xlsx") || suffix == QStringLiteral("xls")) {
        *error = QStringLiteral("%1 bir Excel dosyası değil ya da bozuk").arg(file);
        return false;
    }
    return readCsv(bytes, out, error);
}

} // namespace dbu
