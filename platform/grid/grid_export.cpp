// Grid export: one walk over the grouping layer's shown rows and the view's shown columns, then
// a writer per format. Files go through QSaveFile so a failed write leaves no half file.
#include "grid/grid_export.h"

#include "grid/column_def.h"
#include "grid/grid_model.h"
#include "grid/group_view.h"

#include "text/save_file.h"

#include <QSaveFile>
#include <QXmlStreamWriter>

namespace grid {
namespace {

// Model column indexes in ascending order. Captions, formats, texts and values are all filled by
// walking this one list, so entry n means the same column in each of them.
QList<int> shownColumns(const GroupTableView& view)
{
    QList<int> columns;
    const int count = view.model() ? view.model()->columnCount() : 0;
    for (int c = 0; c < count; ++c) {
        if (!view.isColumnHidden(c))
            columns << c;
    }
    return columns;
}

// The names go into the output as the HTML row class and the XML `kind` attribute, so changing one
// changes the exported files.
QString levelText(RowKind kind)
{
    switch (kind) {
    case RowKind::Group: return QStringLiteral("group");
    case RowKind::GroupFooter: return QStringLiteral("groupfooter");
    case RowKind::Data: break;
    }
    return QStringLiteral("data");
}

bool save(const QString& file, const QByteArray& bytes, QString* error)
{
    // QSaveFile writes to a temporary file; one that goes out of scope without a commit is
    // discarded and the earlier file stays as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || !text::saveFileWhole(out, bytes)) {
        if (error)
            *error = out.errorString();
        return false;
    }
    return true;
}

// The spreadsheet code of one section of a column's format ("#,##0.00" with its texts quoted;
// a text-only section as the quoted text).
QString sheetSectionCode(const NumberSection& s)
{
    // The -1 for `minDecimals` makes every decimal place a fixed zero, since a section has no
    // setting for dropping trailing zeros.
    if (s.decimals >= 0)
        return sheetNumberFormat(s.decimals, s.thousands, -1, s.prefix, s.suffix);
    // Quotes inside the text are removed because one would end the quoted literal early. A prefix
    // of "-" gives the code "-" with its quotes.
    return u'"' + QString(s.prefix).remove(u'"') + u'"';
}

} // namespace

QString sheetNumberFormat(int decimals, bool thousands, int minDecimals, const QString& prefix, const QString& suffix)
{
    if (decimals < 0)
        return {};
    QString code = thousands ? QStringLiteral("#,##0") : QStringLiteral("0");
    // Places up to `zeros` are written as 0 and always show, the rest as # and show only when
    // needed: 4 decimals with a minimum of 2 and thousands give #,##0.00##. The qMin keeps the
    // count of # from going negative when the minimum exceeds `decimals`.
    const int zeros = minDecimals >= 0 ? qMin(minDecimals, decimals) : decimals;
    if (decimals > 0 && zeros > 0)
        code += u'.' + QString(zeros, u'0') + QString(decimals - zeros, u'#');
    const auto literal = [](const QString& t) {
        return t.isEmpty() ? QString() : u'"' + QString(t).remove(u'"') + u'"';
    };
    return literal(prefix) + code + literal(suffix);
}

QString sheetNumberFormat(const ColumnDef& column)
{
    // Sections are joined in the sheet's order of positive, negative, zero. Two decimals with
    // thousands and only a zero section of "-" give #,##0.00;-#,##0.00;"-". An empty first code
    // means general format, and then the other sections are left out too.
    QString code = sheetNumberFormat(column.decimals, column.thousands, column.minDecimals, column.prefix, column.suffix);
    if (code.isEmpty() || (!column.negativeSection && !column.zeroSection))
        return code;
    // The sheet's negative section shows the magnitude too: without one of its own, the first
    // section with a minus stands in, so the zero section keeps its place.
    code += u';' + (column.negativeSection ? sheetSectionCode(*column.negativeSection) : u'-' + code);
    if (column.zeroSection)
        code += u';' + sheetSectionCode(*column.zeroSection);
    return code;
}

ShownTable shownTable(const GroupTableView& view)
{
    ShownTable t;
    GroupModel* groups = view.groupModel();
    if (!groups)
        return t;
    // The column list is taken once, so captions, rows and footer agree on their columns.
    const QList<int> columns = shownColumns(view);
    const GridModel* grid = groups->rows();
    for (int c : columns) {
        t.captions << groups->headerData(c, Qt::Horizontal).toString();
        // A shown column without a definition gives a negative index here; it gets an empty
        // format, which keeps `numberFormats` in step with `captions`.
        const int def = grid->defColumnOf(c);
        t.numberFormats << (def >= 0 ? sheetNumberFormat(grid->columns()[def]) : QString());
    }
    for (int r = 0; r < groups->rowCount(); ++r) {
        ShownRow row;
        row.kind = groups->rowKind(r);
        row.level = groups->rowLevel(r);
        if (row.kind == RowKind::Group)
            row.caption = groups->index(r, 0).data(GroupModel::GroupCaptionRole).toString();
        // Data rows get a position here too but never use it, as the loop below leaves them before
        // the summary lookup.
        const SummaryPosition position =
            row.kind == RowKind::Group ? SummaryPosition::GroupRow : SummaryPosition::GroupFooter;
        for (int c : columns) {
            const QModelIndex i = groups->index(r, c);
            const QString text = i.data(Qt::DisplayRole).toString();
            row.texts << text;
            if (row.kind == RowKind::Data) {
                // The edit value goes to the sheet, while the display text goes to HTML and XML.
                // Data rows add no formats of their own; writeSheet takes theirs from the table's
                // per-column list.
                row.values << i.data(Qt::EditRole);
                continue;
            }
            const GroupModel::SummaryCell cell = groups->summaryCell(grid->defColumnOf(c), position, groups->rowGroup(r));
            // A summary without a number falls back to its shown text, so the value list keeps one
            // entry per column.
            row.values << (cell.value.isNull() ? QVariant(text) : cell.value);
            row.numberFormats << cell.numberFormat;
        }
        t.rows << row;
    }
    t.hasFooter = view.footerVisible();
    if (t.hasFooter) {
        for (int c : columns) {
            const QString text = groups->footerText(c);
            const GroupModel::SummaryCell cell = groups->summaryCell(grid->defColumnOf(c), SummaryPosition::Footer);
            t.footer << text;
            t.footerValues << (cell.value.isNull() ? QVariant(text) : cell.value);
            t.footerFormats << cell.numberFormat;
        }
    }
    return t;
}

bool writeHtml(const ShownTable& table, const QString& title, const QString& file, QString* error)
{
    // Captions and cell texts come from data, so everything passes through this before it enters
    // the markup; an unescaped "<" would be read as a tag.
    const auto esc = [](const QString& s) { return s.toHtmlEscaped(); };
    QString h = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title></head><body>\n"
                               "<table border=\"1\" cellspacing=\"0\">\n<tr>")
                    .arg(esc(title));
    for (const QString& c : table.captions)
        h += QStringLiteral("<th>%1</th>").arg(esc(c));
    h += QStringLiteral("</tr>\n");
    const int span = int(table.captions.size());
    for (const ShownRow& r : table.rows) {
        h += QStringLiteral("<tr class=\"%1\" data-level=\"%2\">").arg(levelText(r.kind)).arg(r.level);
        // A group takes two table rows: the caption across all columns, which closes the row
        // opened above, then a "groupsummary" row for the cells that follow. Other kinds put their
        // cells straight into the first row. The caption is the last arg, so a "%1" inside it is
        // not replaced.
        if (r.kind == RowKind::Group)
            h += QStringLiteral("<td colspan=\"%1\"><b>%2</b></td></tr>\n").arg(span).arg(esc(r.caption));
        if (r.kind == RowKind::Group)
            h += QStringLiteral("<tr class=\"groupsummary\" data-level=\"%1\">").arg(r.level);
        for (const QString& c : r.texts)
            h += QStringLiteral("<td>%1</td>").arg(esc(c));
        h += QStringLiteral("</tr>\n");
    }
    if (table.hasFooter) {
        h += QStringLiteral("<tr class=\"footer\">");
        for (const QString& c : table.footer)
            h += QStringLiteral("<td><b>%1</b></td>").arg(esc(c));
        h += QStringLiteral("</tr>\n");
    }
    h += QStringLiteral("</table>\n</body></html>\n");
    return save(file, h.toUtf8(), error);
}

bool writeXml(const ShownTable& table, const QString& title, const QString& file, QString* error)
{
    QByteArray bytes;
    QXmlStreamWriter x(&bytes);
    x.setAutoFormatting(true);
    x.writeStartDocument();
    x.writeStartElement(QStringLiteral("grid"));
    x.writeAttribute(QStringLiteral("title"), title);
    x.writeStartElement(QStringLiteral("columns"));
    for (const QString& c : table.captions)
        x.writeTextElement(QStringLiteral("column"), c);
    x.writeEndElement();
    const auto cells = [&](const QStringList& texts) {
        for (const QString& c : texts)
            x.writeTextElement(QStringLiteral("cell"), c);
    };
    for (const ShownRow& r : table.rows) {
        x.writeStartElement(QStringLiteral("row"));
        x.writeAttribute(QStringLiteral("kind"), levelText(r.kind));
        x.writeAttribute(QStringLiteral("level"), QString::number(r.level));
        // Attributes have to be written before the element's first child, so the caption comes
        // ahead of the cells.
        if (r.kind == RowKind::Group)
            x.writeAttribute(QStringLiteral("caption"), r.caption);
        cells(r.texts);
        x.writeEndElement();
    }
    if (table.hasFooter) {
        x.writeStartElement(QStringLiteral("footer"));
        cells(table.footer);
        x.writeEndElement();
    }
    x.writeEndElement();
    x.writeEndDocument();
    return save(file, bytes, error);
}

void writeSheet(const ShownTable& table, SheetSink& sink)
{
    // `row` is the last sheet row written and is advanced before each use. With one group holding
    // one data row, captions take row 0, the group caption 1, its summaries 2 and the data 3.
    int row = 0;
    for (int c = 0; c < table.captions.size(); ++c)
        sink.cell(row, c, table.captions[c], SheetSink::Style::Caption, {});
    for (const ShownRow& r : table.rows) {
        ++row;
        if (r.kind == RowKind::Group) {
            // Two spaces per level: a group at level 2 is indented by four.
            sink.cell(row, 0, QString(r.level * 2, QLatin1Char(' ')) + r.caption, SheetSink::Style::Group, {});
            ++row;
        }
        const bool data = r.kind == RowKind::Data;
        for (int c = 0; c < r.values.size(); ++c) {
            // Empty summary cells are not sent to the sink, though their row stays counted. Data
            // cells are sent even when empty.
            if (!data && r.texts[c].isEmpty())
                continue;
            sink.cell(row, c, r.values[c], data ? SheetSink::Style::Data : SheetSink::Style::Group,
                      data ? table.numberFormats.value(c) : r.numberFormats.value(c));
        }
    }
    if (table.hasFooter) {
        ++row;
        for (int c = 0; c < table.footer.size(); ++c)
            sink.cell(row, c, table.footerValues.value(c, table.footer[c]), SheetSink::Style::Footer,
                      table.footerFormats.value(c));
    }
}

} // namespace grid
