// Saved column layouts of the platform grid (DATA/*.velttablo): per column, keyed by its field,
// the width, whether it is shown and its position, plus the sort. A layout names fields, so a
// column that a later version adds or drops leaves the rest of a stored layout working.
#pragma once

#include <QList>
#include <QString>
#include <Qt>

#include <optional>

namespace grid {

class GridView;

struct ColumnLayout {
    QString field;
    int width = 0;
    bool visible = true;
    int position = 0; // visual position among the defined columns
};

struct GridLayout {
    QList<ColumnLayout> columns;
    QString sortField; // empty: the dataset's own order
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
};

// The layout file for a grid name under a program folder: <folder>/DATA/<name>.velttablo.
QString layoutPath(const QString& programFolder, const QString& gridName);

GridLayout captureLayout(const GridView& view);
// Applies what matches the view's columns; unknown fields are skipped.
void applyLayout(GridView& view, const GridLayout& layout);

// False when the file cannot be written (the error in *error).
bool saveLayout(const QString& path, const GridLayout& layout, QString* error = nullptr);
// Nothing when the file is missing or holds no layout.
std::optional<GridLayout> loadLayout(const QString& path);

} // namespace grid
