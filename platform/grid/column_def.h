// Column definitions of the platform grid: which dataset field a column shows and how (caption,
// width, alignment, display format, weight, colours, footer summary), and the cell colouring rules.
#pragma once

#include <QColor>
#include <QString>
#include <Qt>

#include <optional>

namespace grid {

// One section of a sectioned number format ("#,##0.00;(#,##0.00);-"): the number with `decimals`
// decimals, thousands groups when asked, between `prefix` and `suffix`; with `decimals` -1 the
// section shows its `prefix` alone (a zero section of "-").
struct NumberSection {
    int decimals = -1;
    bool thousands = false;
    QString prefix{}, suffix{};
};

// What the footer shows under a column.
enum class Summary { None, Sum, Count, Min, Max, Average };

struct ColumnDef {
    QString field{};                // dataset field, looked up without regard to case
    QString caption{};              // column title
    int width = 64;                 // pixels
    Qt::Alignment alignment = {};   // empty: numbers right, everything else left
    int decimals = -1;              // -1: the value's own text; 0..n: a number with n decimals
    bool thousands = false;         // thousands separators (Turkish ".") with `decimals`
    int minDecimals = -1;           // with `decimals`: trailing zeros dropped down to this many
    QString prefix{}, suffix{};     // texts kept around a number shown with `decimals`
    // The other sections of a sectioned format, with `decimals`: a negative shows its magnitude
    // through `negativeSection`, a value that rounds to zero at `decimals` through `zeroSection`;
    // without them such values show as above (a negative with "-").
    std::optional<NumberSection> negativeSection{}, zeroSection{};
    bool bold = false;
    QColor background{};            // invalid: the view's own
    QColor foreground{};
    bool visible = true;
    Summary summary = Summary::None;
    QString band{};                 // title of the banded header above the column (BandHeader)
    bool editable = false;          // typed into through the model's cell editor
};

// A column of `field` under the UTF-8 `caption` at `width` pixels, `decimals` as in ColumnDef.
// A price or rate kept to four places, read as an amount: "140,00", "42,50", "1.234,5679".
inline void showAsPrice(ColumnDef& d)
{
    d.decimals = 4;
    d.minDecimals = 2;
    d.thousands = true;
}

inline ColumnDef column(const char* field, const char* caption, int width, int decimals = -1)
{
    ColumnDef d;
    d.field = QLatin1String(field);
    d.caption = QString::fromUtf8(caption);
    d.width = width;
    d.decimals = decimals;
    return d;
}

// A cell is painted `background` when its row's `field`, as text, equals `value` exactly and its
// column (counted over the defined columns from 0) lies within first..last. Later rules win.
struct CellColourRule {
    QString field;
    QString value;
    int firstColumn = -1;
    int lastColumn = -1;
    QColor background;
};

} // namespace grid
