// Layout files are INI text (one group per column, by position) written through QSettings,
// which replaces the file whole, so a failed write never leaves half a layout behind.
#include "grid/grid_layout.h"

#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QSettings>

namespace grid {

QString layoutPath(const QString& programFolder, const QString& gridName)
{
    return QDir(programFolder).filePath(QStringLiteral("DATA/") + gridName + QStringLiteral(".velttablo"));
}

GridLayout captureLayout(const GridView& view)
{
    GridLayout out;
    const GridModel* model = view.gridModel();
    if (!model)
        return out;
    const QHeaderView* h = view.horizontalHeader();
    // Stored positions count defined columns only: with a tick column in front, visual index 3 is
    // stored as 2. applyLayout adds the place back.
    const int offset = model->hasTickColumn() ? 1 : 0;
    for (int d = 0; d < model->columns().size(); ++d) {
        const int m = model->modelColumnOf(d);
        ColumnLayout c;
        c.field = model->columns()[d].field;
        // A hidden section reports a size of 0, so the defined width is stored instead and the
        // column has a usable width when shown again.
        c.width = h->isSectionHidden(m) ? model->columns()[d].width : h->sectionSize(m);
        c.visible = !h->isSectionHidden(m);
        c.position = h->visualIndex(m) - offset;
        out.columns << c;
    }
    if (model->sortDefColumn() >= 0) {
        out.sortField = model->columns()[model->sortDefColumn()].field;
        out.sortOrder = model->sortOrder();
    }
    return out;
}

void applyLayout(GridView& view, const GridLayout& layout)
{
    GridModel* model = view.gridModel();
    if (!model)
        return;
    QList<ColumnLayout> known;
    for (const ColumnLayout& c : layout.columns) {
        const int d = model->defColumnOfField(c.field);
        if (d < 0)
            continue;
        // A width of 0, which loadLayout gives for a missing entry, leaves the column's present
        // width alone.
        if (c.width > 0)
            model->setColumnWidth(d, c.width);
        model->setColumnVisible(d, c.visible);
        known << c;
    }
    std::sort(known.begin(), known.end(), [](const ColumnLayout& a, const ColumnLayout& b) {
        return a.position < b.position;
    });
    QHeaderView* h = view.horizontalHeader();
    int target = model->hasTickColumn() ? 1 : 0;
    // Places are filled from the left in ascending position. Sections left of `target` are already
    // settled, so each move brings one in from the right without disturbing them. Stored positions
    // 0, 2 and 5 become neighbours, and columns the layout does not name end up after them.
    for (const ColumnLayout& c : known) {
        const int m = model->modelColumnOf(model->defColumnOfField(c.field));
        h->moveSection(h->visualIndex(m), target++);
    }
    // No sort field, or one the model no longer has, gives a negative column, the same mark
    // captureLayout reads as unsorted.
    const int sortDef = layout.sortField.isEmpty() ? -1 : model->defColumnOfField(layout.sortField);
    model->sortByDefColumn(sortDef, layout.sortOrder); // resets the model, which re-applies widths
    view.applyColumns();
}

bool saveLayout(const QString& path, const GridLayout& layout, QString* error)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings s(path, QSettings::IniFormat);
    // Without the clear, a file that held eight columns would keep the groups of the last three
    // after a save of five.
    s.clear();
    s.setValue(QStringLiteral("Tablo/Siralama"), layout.sortField);
    s.setValue(QStringLiteral("Tablo/Ters"), layout.sortOrder == Qt::DescendingOrder);
    s.setValue(QStringLiteral("Tablo/Kolonlar"), int(layout.columns.size()));
    for (int i = 0; i < layout.columns.size(); ++i) {
        const ColumnLayout& c = layout.columns[i];
        s.beginGroup(QStringLiteral("Kolon%1").arg(i));
        s.setValue(QStringLiteral("Alan"), c.field);
        s.setValue(QStringLiteral("Genislik"), c.width);
        s.setValue(QStringLiteral("Gorunur"), c.visible);
        s.setValue(QStringLiteral("Sira"), c.position);
        s.endGroup();
    }
    // QSettings holds changes in memory until a sync, so a write error only shows in the status
    // after this call.
    s.sync();
    if (s.status() != QSettings::NoError) {
        if (error)
            *error = QStringLiteral("Tablo düzeni kaydedilemedi: ") + path;
        return false;
    }
    return true;
}

std::optional<GridLayout> loadLayout(const QString& path)
{
    // QSettings opens a missing file without an error, so its absence is tested first.
    if (!QFileInfo::exists(path))
        return std::nullopt;
    QSettings s(path, QSettings::IniFormat);
    if (s.status() != QSettings::NoError || !s.contains(QStringLiteral("Tablo/Kolonlar")))
        return std::nullopt;
    GridLayout out;
    out.sortField = s.value(QStringLiteral("Tablo/Siralama")).toString();
    out.sortOrder = s.value(QStringLiteral("Tablo/Ters")).toBool() ? Qt::DescendingOrder : Qt::AscendingOrder;
    // The count comes from the file: text that is no number reads as 0 and gives no columns, and
    // the bound keeps a damaged count from running a huge loop.
    const int n = qBound(0, s.value(QStringLiteral("Tablo/Kolonlar")).toInt(), 1000);
    for (int i = 0; i < n; ++i) {
        s.beginGroup(QStringLiteral("Kolon%1").arg(i));
        ColumnLayout c;
        c.field = s.value(QStringLiteral("Alan")).toString();
        c.width = s.value(QStringLiteral("Genislik")).toInt();
        c.visible = s.value(QStringLiteral("Gorunur"), true).toBool();
        // A column without a stored position takes its place in the file's order.
        c.position = s.value(QStringLiteral("Sira"), i).toInt();
        // The group is closed before the field is tested, so a skipped entry cannot leave the next
        // one nested inside it.
        s.endGroup();
        if (!c.field.isEmpty())
            out.columns << c;
    }
    return out;
}

} // namespace grid
