// The grouping layer's summaries: what each column sums, counts or bounds at the footer, the
// group rows and the group footers, and their number formats. They accumulate per innermost
// group and merge upwards, so a regrouping sums every row once.
#include "grid/group_model.h"
#include "grid/grid_export.h"

#include "db/dataset.h"
#include "db/number_reading.h"
#include "grid/grid_model.h"
#include "grid/number_format.h"

#include <QRegularExpression>

#include <algorithm>

namespace grid {
namespace {

QString plainNumber(double d)
{
    return QString::number(d, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A stored value as a number to sum; a text also as typed the Turkish way ("12,5", "1.234,50"),
// which the data layer reads with "." alone. Anything else fails with the data layer's error.
bool summedNumber(const QVariant& v, double& d, QString* error)
{
    if (db::readNumber(v, d, error))
        return true;
    if (v.metaType().id() != QMetaType::QString)
        return false;
    bool ok = false;
    d = parseNumber(v.toString(), &ok);
    if (ok && error)
        error->clear();
    return ok;
}

} // namespace

int summaryFormatDecimals(const QString& code)
{
    static const QStringList codes{",0", ",0.0", ",0.00", ",0.000", ",0.0000"};
    return int(codes.indexOf(code));
}

SummaryFormat parseSummaryFormat(const QString& code)
{
    SummaryFormat f;
    // The first ",0" (with up to four decimal places) is the number; what surrounds it is text.
    static const QRegularExpression number(QStringLiteral(",0(?:\\.(0{1,4}))?(?![0.])"));
    // A code of "0" with decimals alone is the number without thousands separators.
    static const QRegularExpression plain(QStringLiteral("^0(?:\\.(0{1,4}))?$"));
    if (const QRegularExpressionMatch p = plain.match(code); p.hasMatch()) {
        f.decimals = int(p.capturedLength(1));
        f.thousands = false;
        return f;
    }
    const QRegularExpressionMatch m = number.match(code);
    if (!m.hasMatch())
        return f;
    f.prefix = code.left(m.capturedStart());
    f.decimals = int(m.capturedLength(1));
    f.suffix = code.mid(m.capturedEnd());
    return f;
}

void GroupModel::setSummary(int defColumn, SummaryPosition position, Summary kind)
{
    kinds_[defColumn][int(position)] = kind;
    computeSummaries();
}

Summary GroupModel::summary(int defColumn, SummaryPosition position) const
{
    return kinds_.value(defColumn).value(int(position), Summary::None);
}

void GroupModel::setSummaryFormat(int defColumn, const QString& code)
{
    if (code.isEmpty())
        formats_.remove(defColumn);
    else
        formats_[defColumn] = code;
    computeSummaries();
}

bool GroupModel::hasSummaryItem(int defColumn, SummaryPosition position) const
{
    return summary(defColumn, position) != Summary::None || formats_.contains(defColumn);
}

void GroupModel::clearSummaries()
{
    kinds_.clear();
    formats_.clear();
    computeSummaries();
}

// Summaries

void GroupModel::computeSummaries()
{
    displayTexts_.clear();
    summaryColumns_.clear();
    for (int c = 0; c < rows_->columns().size(); ++c) {
        if (hasSummaryItem(c, SummaryPosition::Footer) || hasSummaryItem(c, SummaryPosition::GroupRow)
            || hasSummaryItem(c, SummaryPosition::GroupFooter))
            summaryColumns_ << c;
    }
    const int slotCount = int(summaryColumns_.size());
    acc_.fill(Accumulator(), (groups_.size() + 1) * slotCount);
    const db::Dataset* ds = rows_->dataset();
    if (slotCount > 0 && ds) {
        QVector<int> fieldColumn;
        QVector<bool> counted; // a column only counted (or only formatted) reads no number
        for (int def : summaryColumns_) {
            fieldColumn << ds->fieldIndex(rows_->columns()[def].field);
            bool numbers = false;
            for (const Summary kind : kinds_.value(def))
                numbers = numbers || (kind != Summary::None && kind != Summary::Count);
            counted << !numbers;
        }
        const auto& all = ds->allRows();
        auto fold = [](Accumulator& x, double d) {
            x.low = x.count ? std::min(x.low, d) : d;
            x.high = x.count ? std::max(x.high, d) : d;
            x.sum += d;
            ++x.count;
        };
        // Adds a row to the footer and to its innermost group (when `group`), reading it once.
        auto add = [&](Accumulator* footer, Accumulator* group, int gridRow) {
            const auto& row = all[rows_->sourceRow(gridRow)];
            for (int s = 0; s < slotCount; ++s) {
                const int col = fieldColumn[s];
                if (col < 0 || col >= row.size() || row[col].isNull())
                    continue;
                if (counted[s]) {
                    ++footer[s].count;
                    if (group)
                        ++group[s].count;
                    continue;
                }
                const bool wantError = footer[s].error.isEmpty() || (group && group[s].error.isEmpty());
                QString error;
                double d = 0;
                if (!summedNumber(row[col], d, wantError ? &error : nullptr)) {
                    d = 0;
                    for (Accumulator* x : {footer, group})
                        if (x && x[s].error.isEmpty())
                            x[s].error = error;
                }
                fold(footer[s], d);
                if (group)
                    fold(group[s], d);
            }
        };
        // One pass in grid order: the rows are read in memory order, and each group still sums
        // its members in their order (they are listed in grid order), so every sum is as before.
        const int n = rows_->rowCount();
        QVector<int> groupOf;
        if (!groups_.isEmpty()) {
            groupOf.fill(-1, n);
            for (int g = 0; g < groups_.size(); ++g)
                for (int r : std::as_const(groups_[g].members))
                    groupOf[r] = g;
        }
        for (int r = 0; r < n; ++r) {
            const int g = groupOf.isEmpty() ? -1 : groupOf[r];
            add(acc_.data(), g >= 0 ? acc_.data() + (g + 1) * slotCount : nullptr, r);
        }
        // Children come after their parent in grid order: merging from the end folds each
        // complete subtree into its parent.
        for (int g = int(groups_.size()) - 1; g >= 0; --g) {
            const int p = groups_[g].parent;
            if (p < 0)
                continue;
            for (int s = 0; s < slotCount; ++s) {
                const Accumulator& c = acc_[(g + 1) * slotCount + s];
                Accumulator& t = acc_[(p + 1) * slotCount + s];
                if (!c.count)
                    continue;
                t.low = t.count ? std::min(t.low, c.low) : c.low;
                t.high = t.count ? std::max(t.high, c.high) : c.high;
                t.sum += c.sum;
                t.count += c.count;
                if (t.error.isEmpty())
                    t.error = c.error;
            }
        }
    }
    if (!view_.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    Q_EMIT summariesRecomputed();
}

const GroupModel::Accumulator* GroupModel::accumulator(int defColumn, int group) const
{
    const int slot = int(summaryColumns_.indexOf(defColumn));
    if (slot < 0 || group < -1 || group >= groups_.size())
        return nullptr;
    return &acc_[(group + 1) * summaryColumns_.size() + slot];
}

QVariant GroupModel::summaryValue(const QString& field, SummaryPosition position, int group) const
{
    const int def = rows_->defColumnOfField(field);
    if (def < 0 || !hasSummaryItem(def, position))
        return {};
    const Accumulator* a = accumulator(def, group);
    if (!a)
        return {};
    switch (summary(def, position)) {
    case Summary::Sum: return a->sum;
    case Summary::Count: return a->count;
    case Summary::Average: return a->count ? QVariant(a->sum / double(a->count)) : QVariant();
    case Summary::Min: return a->count ? QVariant(a->low) : QVariant();
    case Summary::Max: return a->count ? QVariant(a->high) : QVariant();
    case Summary::None: break;
    }
    return {};
}

QString GroupModel::summaryError(const QString& field, SummaryPosition position, int group) const
{
    const int def = rows_->defColumnOfField(field);
    if (def < 0 || !hasSummaryItem(def, position))
        return {};
    const Accumulator* a = accumulator(def, group);
    const Summary kind = summary(def, position);
    return a && kind != Summary::Count && kind != Summary::None ? a->error : QString();
}

QString GroupModel::summaryKey(const QString& field, SummaryPosition position, int group) const
{
    return field.toUpper() + QLatin1Char('|') + QString::number(int(position)) + QLatin1Char('|')
           + QString::number(group);
}

void GroupModel::setSummaryDisplayText(const QString& field, SummaryPosition position, int group, const QString& text)
{
    displayTexts_.insert(summaryKey(field, position, group), text);
    if (!view_.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}

QString GroupModel::summaryText(int defColumn, SummaryPosition position, int group) const
{
    if (defColumn < 0 || defColumn >= rows_->columns().size())
        return {};
    const QString& field = rows_->columns()[defColumn].field;
    const auto shown = displayTexts_.constFind(summaryKey(field, position, group));
    if (shown != displayTexts_.constEnd())
        return *shown;
    const QVariant v = summaryValue(field, position, group);
    if (v.isNull())
        return {};
    const SummaryFormat format = parseSummaryFormat(formats_.value(defColumn));
    if (format.decimals >= 0)
        return format.prefix + formatNumber(v.toDouble(), format.decimals, format.thousands) + format.suffix;
    if (summary(defColumn, position) == Summary::Count)
        return QString::number(v.toLongLong());
    return plainNumber(v.toDouble());
}

namespace {

// A text standing in for a summary ("%12,50", "25,00") as the number it shows, with a format
// that shows it so; the text itself when it holds no number.
GroupModel::SummaryCell shownNumber(const QString& text)
{
    qsizetype start = 0, end = text.size();
    while (start < end && !text[start].isDigit() && text[start] != u'-')
        ++start;
    while (end > start && !text[end - 1].isDigit())
        --end;
    const QString number = text.mid(start, end - start);
    bool ok = false;
    const double value = parseNumber(number, &ok);
    if (!ok)
        return {text, {}};
    const qsizetype comma = number.lastIndexOf(u',');
    const int decimals = comma < 0 ? 0 : int(number.size() - comma - 1);
    return {value, sheetNumberFormat(decimals, true, -1, text.left(start), text.mid(end))};
}

} // namespace

GroupModel::SummaryCell GroupModel::summaryCell(int defColumn, SummaryPosition position, int group) const
{
    if (defColumn < 0 || defColumn >= rows_->columns().size())
        return {};
    const QString& field = rows_->columns()[defColumn].field;
    const auto shown = displayTexts_.constFind(summaryKey(field, position, group));
    if (shown != displayTexts_.constEnd())
        return shownNumber(*shown);
    const QVariant v = summaryValue(field, position, group);
    if (v.isNull())
        return {};
    const SummaryFormat format = parseSummaryFormat(formats_.value(defColumn));
    if (format.decimals >= 0)
        return {v.toDouble(), sheetNumberFormat(format.decimals, format.thousands, -1, format.prefix, format.suffix)};
    if (summary(defColumn, position) == Summary::Count)
        return {v.toLongLong(), QStringLiteral("0")};
    return {v.toDouble(), {}};
}

QString GroupModel::footerText(int modelColumn) const
{
    return summaryText(rows_->defColumnOf(modelColumn), SummaryPosition::Footer);
}

} // namespace grid
