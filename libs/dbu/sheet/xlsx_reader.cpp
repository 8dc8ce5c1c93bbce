// .xlsx workbooks: the zip container (stored or deflated parts, through zlib) and the XML of
// the workbook, its shared strings and its active sheet. Any damage answers false.
#include "spreadsheet_reader.h"
#include "xlsx_cell_formats.h"

#include <QHash>
#include <QXmlStreamReader>
#include <QtEndian>

#include <zlib.h>

namespace dbu {
namespace {

// Unpacks a workbook held in memory and fills a SheetCells from one of its sheets. ZipArchive
// indexes the parts in open, which has to succeed before read is used. activeSheetPart then
// follows the workbook's relations to the sheet's part, and readCells walks that XML with the
// shared strings and cell formats gathered beforehand. xlsxWhole uses the same archive class but
// only checks that the parts read, storing no cells.
class ZipArchive {
public:
    bool open(const QByteArray& bytes)
    {
        // Kept before anything else, because u16 and u32 read from this member.
        bytes_ = bytes;
        // The end record has 22 fixed bytes and a comment of at most 65535, together 65557, so a
        // signature further from the end is not accepted. A missing one gives -1, which is below
        // from as well.
        const qsizetype from = qMax<qsizetype>(0, bytes.size() - 65557);
        const qsizetype end = bytes.lastIndexOf(QByteArray("PK\x05\x06", 4));
        if (end < from || end + 22 > bytes.size())
            return false;
        const int count = u16(end + 10);
        qsizetype at = u32(end + 16);
        for (int i = 0; i < count; ++i) {
            // The 46 fixed bytes of a directory entry must lie within the data before any of its
            // fields is read.
            if (at + 46 > bytes.size() || u32(at) != 0x02014b50)
                return false;
            const int nameLength = u16(at + 28), extra = u16(at + 30), comment = u16(at + 32);
            if (at + 46 + nameLength > bytes.size())
                return false;
            // The value is the offset of the directory entry, not of the part's data; a repeated
            // name keeps the last entry.
            entries_.insert(QString::fromUtf8(bytes.mid(at + 46, nameLength)), at);
            at += 46 + nameLength + extra + comment;
        }
        return true;
    }

    // The uncompressed part; false when missing or damaged.
    bool read(const QString& name, QByteArray* out) const
    {
        const auto it = entries_.constFind(name);
        if (it == entries_.constEnd())
            return false;
        const qsizetype c = *it;
        const int method = u16(c + 10);
        // The sizes come from the directory entry, since a local header may hold zeros there when
        // the archive was written as a stream.
        const quint32 packed = u32(c + 20), size = u32(c + 24), local = u32(c + 42);
        if (qsizetype(local) + 30 > bytes_.size() || u32(local) != 0x04034b50)
            return false;
        // The local header has its own name and extra lengths, and the extra field can differ from
        // the directory's, so the start of the data is worked out from the local ones.
        const qsizetype data = qsizetype(local) + 30 + u16(local + 26) + u16(local + 28);
        if (data + qsizetype(packed) > bytes_.size())
            return false;
        if (method == 0) {
            *out = bytes_.mid(data, packed);
            return true;
        }
        // Method 0 is stored and 8 is deflated; any other method answers false.
        return method == 8 && inflateRaw(bytes_.constData() + data, packed, size, out);
    }

    QStringList names() const { return entries_.keys(); }

private:
    static bool inflateRaw(const char* in, quint32 packed, quint32 size, QByteArray* out)
    {
        out->resize(qsizetype(size));
        z_stream z{};
        // Negative window bits mean raw deflate data, as zip parts carry no zlib header.
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
            return false;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in));
        z.avail_in = packed;
        z.next_out = reinterpret_cast<Bytef*>(out->data());
        z.avail_out = size;
        const int rc = inflate(&z, Z_FINISH);
        inflateEnd(&z);
        // The whole part is inflated in one call into a buffer of the declared size, so a stream
        // that ends early or late, or gives another length, is refused.
        return rc == Z_STREAM_END && z.total_out == size;
    }
    // Neither this nor u32 checks the range: the caller must have made sure that the bytes are
    // there.
    int u16(qsizetype at) const { return qFromLittleEndian<quint16>(bytes_.constData() + at); }
    quint32 u32(qsizetype at) const { return qFromLittleEndian<quint32>(bytes_.constData() + at); }

    QByteArray bytes_;
    QHash<QString, qsizetype> entries_;
};

// "B12" as row 11, column 1.
bool cellAddress(QStringView ref, int* row, int* column)
{
    // Letters are digits of base 26 running from 1 to 26: "AB12" gives 1 * 26 + 2 = 28, so column
    // 27, and row 11.
    int c = 0, i = 0;
    while (i < ref.size() && ref[i].isLetter())
        c = c * 26 + (ref[i++].toUpper().unicode() - 'A' + 1);
    bool ok = false;
    const int r = ref.mid(i).toInt(&ok);
    *row = r - 1;
    *column = c - 1;
    // An address without letters or with row 0 is refused, so neither index comes out negative
    // from those.
    return ok && c > 0 && r > 0;
}

// The text of the element the reader stands on, its runs' texts joined (rich text).
QString elementText(QXmlStreamReader& x)
{
    QString text;
    // Copied, because the reader's name changes with every token read below.
    const QString end = x.name().toString();
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"t")
            text += x.readElementText();
        else if (x.isStartElement() && x.name() == u"rPh")
            x.skipCurrentElement();
        else if (x.isEndElement() && x.name() == end)
            break;
    }
    return text;
}

QStringList sharedStrings(const QByteArray& xml)
{
    QStringList strings;
    QXmlStreamReader x(xml);
    while (!x.atEnd()) {
        x.readNext();
        // Each "si" adds one entry even when its text is empty, because cells refer to these
        // strings by position.
        if (x.isStartElement() && x.name() == u"si")
            strings << elementText(x);
    }
    return strings;
}

// The part of the active sheet: workbook.xml names the sheets and the active tab, its
// relations the files.
QString activeSheetPart(const ZipArchive& zip)
{
    QByteArray workbook, relations;
    if (!zip.read(QStringLiteral("xl/workbook.xml"), &workbook)
        || !zip.read(QStringLiteral("xl/_rels/workbook.xml.rels"), &relations))
        return {};
    QStringList ids;
    int active = 0;
    for (QXmlStreamReader x(workbook); !x.atEnd(); x.readNext()) {
        if (!x.isStartElement())
            continue;
        if (x.name() == u"workbookView")
            active = x.attributes().value(QLatin1StringView("activeTab")).toInt();
        else if (x.name() == u"sheet")
            for (const QXmlStreamAttribute& a : x.attributes())
                if (a.name() == u"id")
                    ids << a.value().toString();
    }
    if (ids.isEmpty())
        return {};
    // An active tab outside the list falls back to the first sheet.
    const QString id = ids.value(active, ids.first());
    for (QXmlStreamReader x(relations); !x.atEnd(); x.readNext()) {
        if (x.isStartElement() && x.name() == u"Relationship" && x.attributes().value(QLatin1StringView("Id")) == id) {
            const QString target = x.attributes().value(QLatin1StringView("Target")).toString();
            // A leading slash counts from the archive's root, anything else from xl/:
            // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml".
            return target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
        }
    }
    return {};
}

bool readCells(const QByteArray& xml, const QStringList& strings, const SheetFormats& formats, SheetCells* out)
{
    QXmlStreamReader x(xml);
    // Row and cell addresses may be left out: a row then follows the one before it, a cell the
    // cell before it.
    int currentRow = -1, nextColumn = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"row") {
            const QStringView r = x.attributes().value(QLatin1StringView("r"));
            bool ok = r.isEmpty();
            // A row number that is not a number, or is 0, ends as -1 or a cleared ok, and the
            // sheet is refused.
            currentRow = ok ? currentRow + 1 : r.toInt(&ok) - 1;
            nextColumn = 0;
            if (!ok || currentRow < 0)
                return false;
            continue;
        }
        if (!x.isStartElement() || x.name() != u"c")
            continue;
        int row = currentRow, column = nextColumn;
        const QStringView address = x.attributes().value(QLatin1StringView("r"));
        // A cell without an address needs a row before it; one with an address uses the row
        // written there, not currentRow.
        if (address.isEmpty() ? currentRow < 0 : !cellAddress(address, &row, &column))
            return false;
        // Set before the value is looked at, so an empty cell still moves the next unaddressed one
        // along: after C5 comes column D.
        nextColumn = column + 1;
        const QString type = x.attributes().value(QLatin1StringView("t")).toString();
        const int style = x.attributes().value(QLatin1StringView("s")).toInt();
        QString v;
        bool inline_ = false;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"v")
                v = x.readElementText();
            else if (x.isStartElement() && x.name() == u"is") {
                v = elementText(x);
                inline_ = true;
            } else if (x.isEndElement() && x.name() == u"c")
                break;
        }
        // A cell that only carries a style stays unset, while an empty inline text is stored as an
        // empty text.
        if (v.isEmpty() && !inline_)
            continue;
        // The value is an index into the shared strings; one outside the list gives an empty text.
        if (type == u"s")
            out->set(row, column, strings.value(v.toInt()));
        else if (type == u"str" || type == u"inlineStr" || type == u"e" || inline_)
            out->set(row, column, v);
        else if (type == u"b")
            out->set(row, column, v == u"1");
        else if (type == u"d")
            out->set(row, column, isoDate(v));
        else
            out->set(row, column, numberCell(v, style, formats));
    }
    // XML that is malformed or cut short ends the loop with an error, and the cells read until
    // then remain in out.
    return !x.hasError();
}

// The cell styles and the date system of the workbook.
SheetFormats formatsOf(const ZipArchive& zip)
{
    SheetFormats formats;
    QByteArray xml;
    // Without a styles part the list stays empty, and numberCell then treats every style as a
    // plain number.
    if (zip.read(QStringLiteral("xl/styles.xml"), &xml))
        formats.styles = cellStyles(xml);
    if (zip.read(QStringLiteral("xl/workbook.xml"), &xml)) {
        for (QXmlStreamReader x(xml); !x.atEnd(); x.readNext()) {
            if (x.isStartElement() && x.name() == u"workbookPr") {
                const QStringView d = x.attributes().value(QLatin1StringView("date1904"));
                formats.from1904 = d == u"1" || d == u"true";
            }
        }
    }
    return formats;
}

} // namespace

bool xlsxWhole(const QByteArray& bytes)
{
    ZipArchive zip;
    if (!zip.open(bytes))
        return false;
    const QStringList names = zip.names();
    for (const QString& name : names) {
        // Other parts, such as pictures, are not read here.
        if (!name.endsWith(QLatin1StringView(".xml")) && !name.endsWith(QLatin1StringView(".rels")))
            continue;
        QByteArray xml;
        if (!zip.read(name, &xml))
            return false;
        QXmlStreamReader x(xml);
        // The tokens are thrown away; the reader has to reach the end for a cut or malformed part
        // to show as an error.
        while (!x.atEnd())
            x.readNext();
        if (x.hasError())
            return false;
    }
    return !names.isEmpty();
}

bool readXlsx(const QByteArray& bytes, SheetCells* out, QString* error)
{
    ZipArchive zip;
    QByteArray strings, sheet;
    const bool opened = zip.open(bytes);
    // An archive that did not open leaves the part name empty, so both failures share the branch
    // below.
    const QString part = opened ? activeSheetPart(zip) : QString();
    if (part.isEmpty() || !zip.read(part, &sheet)) {
        *error = QStringLiteral("Excel dosyası bozuk ya da okunamıyor");
        return false;
    }
    // The shared strings part is optional, as a sheet may hold only numbers or inline texts.
    const QStringList shared = zip.read(QStringLiteral("xl/sharedStrings.xml"), &strings) ? sharedStrings(strings)
                                                                                        : QStringList();
    if (!readCells(sheet, shared, formatsOf(zip), out)) {
        *error = QStringLiteral("Excel dosyası bozuk ya da okunamıyor");
        return false;
    }
    return true;
}

} // namespace dbu
