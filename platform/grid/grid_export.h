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

struct ShownRow {
    RowKind kind = RowKind::Data;
    int level = 0;
    QString caption;       // group rows: "Caption: value"
    QStringList texts;     // one per shown column, as displayed
    QVariantList values;   // data rows: the field values; other rows: the texts
};

struct ShownTable {
    QStringList captions;
    QList<ShownRow> rows;
    bool hasFooter = false;
    QStringList footer;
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
    virtual void cell(int row, int column, const QVariant& value, Style style) = 0;
};
void writeSheet(const ShownTable& table, SheetSink& sink);

} // namespace grid
