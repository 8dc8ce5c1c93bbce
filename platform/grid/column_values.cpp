// Column reads over the model's shown rows; each walks the rows once and reads the dataset's cells.
#include "grid/column_values.h"

#include "db/dataset.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"
#include "text/turkish_case.h"

#include <QAbstractItemModel>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <QVariant>

namespace grid {
namespace {

// Calls `each` with the view row and the field's value of every shown row until it answers true.
template <typename Each>
int firstShown(const GridModel& model, const QString& field, Each each)
{
    // The dataset and field are resolved once, before the walk; no dataset or an unknown field
    // gives -1, the same answer as no match.
    const db::Dataset* data = model.dataset();
    const int column = data ? data->fieldIndex(field) : -1;
    if (column < 0)
        return -1;
    // `v` counts shown rows and has to pass through sourceRow before it indexes the dataset's
    // rows: under a sort, view row 0 may be source row 7. The answer stays a view row.
    for (int v = 0; v < model.rowCount(); ++v)
        if (each(data->allRows()[model.sourceRow(v)].value(column)))
            return v;
    return -1;
}

} // namespace

QString valueText(const QVariant& value)
{
    // Only floating-point values get the comma: a double with the text "12.5" becomes "12,5",
    // while a string "12.5" keeps its point.
    QString text = db::Dataset::toText(value);
    if (value.metaType().id() == QMetaType::Double || value.metaType().id() == QMetaType::Float)
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QStringList distinctTexts(const GridModel& model, const QString& field)
{
    QStringList texts;
    QSet<QString> seen;
    // The callback always answers false, so firstShown visits every shown row and its result is
    // ignored. Values are told apart by text alone: a number 5 and a string "5" make one entry.
    firstShown(model, field, [&](const QVariant& v) {
        const QString t = valueText(v);
        if (!t.isEmpty() && !seen.contains(t)) {
            seen.insert(t);
            texts << t;
        }
        return false;
    });
    return texts;
}

std::function<bool(int)> containsFilter(const GridModel& model, const QString& field, const QString& text)
{
    // The returned function holds the dataset pointer and the column index found here, so it must
    // not outlive the dataset or a change in its field order.
    const db::Dataset* data = model.dataset();
    const int column = data ? data->fieldIndex(field) : -1;
    if (column < 0 || text.isEmpty())
        return [](int) { return true; };
    return [data, column, text](int sourceRow) {
        return valueText(data->allRows().value(sourceRow).value(column)).contains(text);
    };
}

bool isNumericField(const db::Dataset& dataset, const QString& field, bool whenEmpty)
{
    const int column = dataset.fieldIndex(field);
    if (column < 0)
        return false;
    for (const db::Dataset::Row& row : dataset.allRows()) {
        const QVariant& v = row.value(column);
        if (v.isNull())
            continue;
        switch (v.metaType().id()) {
        case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
        case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
            return true;
        case QMetaType::QString: {
            // A code with leading zeros ("00120", "-007") is text: as a number it would lose them.
            static const QRegularExpression code(QStringLiteral("^-?0\\d"));
            const QString t = v.toString().trimmed();
            bool ok = false;
            t.toDouble(&ok);
            return ok && !code.match(t).hasMatch();
        }
        default:
            return false;
        }
    }
    return whenEmpty;
}

int findPrefix(const GridModel& model, const QString& field, const QString& text)
{
    const QString wanted = text::turkishUpper(text);
    return firstShown(model, field, [&](const QVariant& v) { return text::turkishUpper(valueText(v)).startsWith(wanted); });
}

int findNumber(const GridModel& model, const QString& field, double number)
{
    // Nulls are turned away before toNumber, so a search for 0 cannot stop at one. The comparison
    // is exact, with no tolerance.
    return firstShown(model, field, [&](const QVariant& v) { return !v.isNull() && db::Dataset::toNumber(v) == number; });
}

void stepCurrentRow(GridView& view, int step)
{
    // With no rows the upper bound would be -1, below the lower bound 0, which std::clamp does not
    // allow.
    const int last = view.gridModel() ? view.gridModel()->rowCount() - 1 : -1;
    if (last < 0)
        return;
    // From no current row, a step of 1 gives 0, and a step of -1 gives -2, which the clamp brings
    // to 0.
    const int now = view.currentIndex().isValid() ? view.currentIndex().row() : -1;
    view.setCurrentViewRow(std::clamp(now + step, 0, last));
}

Qt::Alignment shownAlignment(const QAbstractItemModel& model, int column)
{
    const auto alignmentOf = [&](int row) { return Qt::Alignment(model.index(row, column).data(Qt::TextAlignmentRole).toInt()); };
    for (int r = 0; r < model.rowCount(); ++r) {
        if (!model.index(r, column).data(Qt::DisplayRole).toString().isEmpty())
            return alignmentOf(r);
    }
    return model.rowCount() > 0 ? alignmentOf(0) : Qt::Alignment();
}

} // namespace grid
