// Export of a grouping grid as the user sees it: the shown columns and the shown rows (group
// rows with their captions and summaries, data rows, group footers, the footer), collapsed
// groups staying collapsed. HTML and XML are written here; a spreadsheet goes to a cell sink
// that the caller's sheet writer fills, so the platform needs no spreadsheet library.
#pragma once

#include "grid/group_model.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace grid {

class GroupTableView;

struct ColumnDef;

// A spreadsheet number format code that shows a number as the grid does: `decimals` places
// ("0.00"), thousands separators ("#,##0.00"; the spreadsheet program shows them in its own
// locale, "15.690,00" in Turkish), places beyond `minDecimals` only when not zero ("0.00##"),
// and the texts around it quoted. Empty for decimals below 0: the program's general format.
QString sheetNumberFormat(int decimals, bool thousands, int minDecimals = -1, const QString& prefix = {},
                          const QString& suffix = {});
QString sheetNumberFormat(const ColumnDef& column);

struct ShownRow {
    RowKind kind = RowKind::Data;
    int level = 0;
    QString caption;       // group rows: "Caption: value"
    QStringList texts;     // one per shown column, as displayed
    QVariantList values;   // data rows: the field values; other rows: the summaries' numbers
                           // (their texts where no number stands behind them)
    QStringList numberFormats; // other rows: each summary's sheet number format
};

struct ShownTable {
    QStringList captions;
    QStringList numberFormats; // per shown column: the data cells' sheet number format
    QList<ShownRow> rows;
    bool hasFooter = false;
    QStringList footer;
    QVariantList footerValues; // the footer's numbers (texts where none stands behind them)
    QStringList footerFormats;
};

ShownTable shownTable(const GroupTableView& view);

// The file is written whole or not at all; false with the reason.
bool writeHtml(const ShownTable& table, const QString& title, const QString& file, QString* error);
bool writeXml(const ShownTable& table, const QString& title, const QString& file, QString* error);

// Receives the cells of a spreadsheet from row 0: the captions, then the rows; group rows put
// their caption in the first column, indented by level.
class SheetSink {
public:
    enum class Style { Caption, Group, Data, Footer };
    virtual ~SheetSink() = default;
    // `numberFormat`: the sheet number format of a number (empty: the general format).
    virtual void cell(int row, int column, const QVariant& value, Style style, const QString& numberFormat) = 0;
};
void writeSheet(const ShownTable& table, SheetSink& sink);

} // namespace grid
