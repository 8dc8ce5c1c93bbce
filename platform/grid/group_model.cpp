// Grouping layer: each level splits its rows by hashing the group key (Turkish upper case for
// texts, a bucket number for dates), sorts the few groups by value and recurses, so regrouping is
// a pass over the rows per level. The summaries are in group_summaries.cpp.
#include "grid/group_model.h"

#include "db/dataset.h"
#include "grid/grid_model.h"
#include "text/turkish_case.h"

#include <QCollator>
#include <QDateTime>
#include <QFont>
#include <QLocale>

#include <algorithm>
#include <cstring>
#include <functional>
#include <numeric>

namespace grid {
namespace {

// Keeps a flat list of shown rows, view_, built from a tree of groups over the rows of a
// GridModel. A change of rows or settings runs buildGroups, then computeSummaries, then buildRows,
// in that order, as each reads what the one before left. The Qt model methods look a row up in
// view_ and either pass the question on to the GridModel or answer it from the group. Opening or
// closing groups leaves the tree alone and only rebuilds view_. Group numbers are places in
// groups_ and hold until the next regroup, while expandedPaths_ carries the open state across it.
const QLocale& turkish()
{
    static const QLocale l(QLocale::Turkish, QLocale::Turkey);
    return l;
}

bool isNumber(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// A date or time value, also ISO text as SQLite hands timestamps back.
bool asDateTime(const QVariant& v, QDateTime* out)
{
    const int t = v.metaType().id();
    if (t == QMetaType::QDateTime || t == QMetaType::QDate) {
        *out = v.toDateTime();
        return out->isValid();
    }
    if (t != QMetaType::QString)
        return false;
    const QString s = v.toString();
    // Takes only texts shaped like 2024-03-05, with dashes at places 4 and 7, before the full
    // conversion is tried. The length test comes first so that both places exist.
    if (s.size() < 10 || s[4] != QLatin1Char('-') || s[7] != QLatin1Char('-'))
        return false;
    *out = db::Dataset::toDateTime(v);
    return out->isValid();
}

// The bit pattern makes an exact group key: two numbers share a group only when they are the same
// double, not when they merely display alike after rounding.
qint64 doubleBits(double d)
{
    if (d == 0)
        d = 0; // -0 and 0 share a group
    qint64 bits;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

// Orders groups as nulls first, then numbers and date buckets, then texts by the collator. A
// result of 0 does not merge groups, since those are told apart by key; the stable sort then
// leaves them in order of first appearance.
int compareOrder(const QVariant& a, const QVariant& b, const QCollator& collator)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    if (a.metaType().id() == QMetaType::QString && b.metaType().id() == QMetaType::QString)
        return collator.compare(a.toString(), b.toString());
    if (a.metaType().id() == QMetaType::QString || b.metaType().id() == QMetaType::QString)
        return a.metaType().id() == QMetaType::QString ? 1 : -1; // numbers before texts
    const double x = a.toDouble(), y = b.toDouble();
    return x < y ? -1 : (x > y ? 1 : 0);
}

struct RelativeBucket {
    int rank;
    const char* caption;
};

// The tests run from the newest span to the oldest and the first match wins, so their order
// matters. With today Wednesday 15 May 2024 the week starts on the 13th: the 14th is "Dün", the
// 13th "Bu Hafta", the 12th "Geçen Hafta", the 3rd "Bu Ay", 20 April "Geçen Ay" and 31 March "Daha
// Önce". The ranks grow towards the future, so sorting by them puts the oldest group first.
RelativeBucket relativeBucket(const QDate& d, const QDate& today)
{
    // dayOfWeek() is 1 for Monday, so weeks start on Monday; a Wednesday (3) goes back two days.
    const QDate weekStart = today.addDays(-(today.dayOfWeek() - 1));
    const QDate monthStart(today.year(), today.month(), 1);
    if (d > today) return {7, "Daha Sonra"};
    if (d == today) return {6, "Bugün"};
    if (d == today.addDays(-1)) return {5, "Dün"};
    if (d >= weekStart) return {4, "Bu Hafta"};
    // Comes before the month tests because the past week may lie in the previous month: on 3 May
    // 2024 the week began on 29 April, so 25 April counts as last week, not last month.
    if (d >= weekStart.addDays(-7)) return {3, "Geçen Hafta"};
    if (d >= monthStart) return {2, "Bu Ay"};
    if (d >= monthStart.addMonths(-1)) return {1, "Geçen Ay"};
    return {0, "Daha Önce"};
}

} // namespace

GroupModel::GroupModel(GridModel* rows, QObject* parent) : QAbstractTableModel(parent), rows_(rows)
{
    connect(rows_, &QAbstractItemModel::modelReset, this, &GroupModel::regroup);
    connect(rows_, &QAbstractItemModel::rowsInserted, this, &GroupModel::rowsJoined);
    // Sections pass through unchanged because this model has the same columns as the grid model.
    connect(rows_, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    // A changed grid row may sit anywhere among the group rows, so the whole shown table is
    // reported instead of mapping the range. The check for an empty view keeps the last row from
    // becoming -1.
    connect(rows_, &QAbstractItemModel::dataChanged, this, [this] {
        if (!view_.isEmpty())
            Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    });
    // Takes in the rows the grid model already holds, for which no signal will come.
    regroup();
}

// Grouping and settings

void GroupModel::setGrouping(const QList<int>& defColumns)
{
    QList<int> cleaned;
    for (int c : defColumns)
        if (c >= 0 && c < rows_->columns().size() && !cleaned.contains(c))
            cleaned << c;
    // Unknown and repeated columns are gone by now, so later code can index columns() with each
    // entry and a column makes up one level at most.
    grouping_ = cleaned;
    // Paths are made of key texts alone, without their columns, so a path kept from the old
    // grouping could open an unrelated group of the new one.
    expandedPaths_.clear();
    regroup();
    Q_EMIT groupingChanged();
}

void GroupModel::setGroupIndex(int defColumn, int index)
{
    QList<int> g = grouping_;
    g.removeAll(defColumn);
    // The place is counted after the column has been taken out: moving 3 to place 1 in [3, 5, 7]
    // gives [5, 7] and then [5, 3, 7]. A place past the end appends.
    if (index >= 0)
        g.insert(std::min<qsizetype>(index, g.size()), defColumn);
    setGrouping(g);
}

void GroupModel::setFooterMode(GroupFooterMode mode)
{
    if (mode == footerMode_)
        return;
    // Footers are only rows of the view, so the groups and their summaries stay and just view_ is
    // rebuilt.
    beginResetModel();
    footerMode_ = mode;
    buildRows(view_);
    endResetModel();
}

void GroupModel::setDateGrouping(DateGrouping mode)
{
    if (mode == dateGrouping_)
        return;
    dateGrouping_ = mode;
    regroup();
}

void GroupModel::setLongDates(bool on)
{
    if (on == longDates_)
        return;
    longDates_ = on;
    // Date captions are stored as text in the groups, so a new date form needs them built again.
    regroup();
}

void GroupModel::setToday(const QDate& today)
{
    today_ = today;
    // The other date modes do not depend on today, so their groups stay as they are.
    if (dateGrouping_ == DateGrouping::RelativeToToday)
        regroup();
}

void GroupModel::setContentStyle(int defColumn, ContentStyle style)
{
    styles_[defColumn] = style;
}

// Building groups

void GroupModel::regroup()
{
    beginResetModel();
    // The new column list may be shorter than the old one. Entries past its end must go before
    // buildGroups, which indexes columns() without a check.
    grouping_.removeIf([this](int c) { return c >= rows_->columns().size(); });
    buildGroups();
    computeSummaries();
    buildRows(view_);
    endResetModel();
}

// Rows the grid model took in at its end (a list read in portions): without grouping they join
// the shown rows in time proportional to their count (the summaries are summed again); grouped,
// the groups are built anew.
void GroupModel::rowsJoined(const QModelIndex&, int first, int last)
{
    // Appending works only while view row and grid row are the same number, that is, ungrouped and
    // with the new rows starting right at the end of the view. Anything else takes the full pass.
    if (!grouping_.isEmpty() || first != view_.size()) {
        regroup();
        return;
    }
    beginInsertRows({}, first, last);
    view_.reserve(last + 1);
    for (int r = first; r <= last; ++r)
        view_.append({RowKind::Data, -1, r});
    computeSummaries();
    endInsertRows();
    Q_EMIT summariesRecomputed();
}

// Returns the key that decides which group a value joins, and sets the value to sort by and the
// caption text. Date keys start with a small "d" and number keys with a small "n", which keeps
// them apart from text keys, as those are in upper case. The caption of a number or text comes
// from gridRow, the first row met with that key, so "Ali" and "ALİ" share a group titled as the
// earlier row shows it.
QString GroupModel::groupKey(const QVariant& value, int defColumn, QVariant* order, QString* text, int gridRow) const
{
    if (value.isNull()) {
        *order = QVariant();
        *text = QString();
        return QStringLiteral("\x01");
    }
    QDateTime dt;
    if (asDateTime(value, &dt)) {
        const QDate d = dt.date();
        const bool dateOnly = dt.time() == QTime(0, 0);
        const QString dateText = longDates_ ? turkish().toString(d, QLocale::LongFormat)
                                            : d.toString(QStringLiteral("dd.MM.yyyy"));
        qint64 bucket = 0;
        switch (dateGrouping_) {
        case DateGrouping::Default:
        case DateGrouping::DateTime:
            // Leaving here with *text still empty is the sign, tested after the switch, to go on
            // to the text key. A text holding a date at midnight does not leave and is grouped as
            // a date.
            if (dateGrouping_ == DateGrouping::Default && !dateOnly && value.metaType().id() == QMetaType::QString)
                break; // a plain text that only looks like a date is grouped as text
            bucket = dt.toMSecsSinceEpoch();
            *text = dateOnly ? dateText : dateText + dt.toString(QStringLiteral(" hh:mm:ss"));
            break;
        case DateGrouping::Date:
            bucket = d.toJulianDay();
            *text = dateText;
            break;
        case DateGrouping::Hour:
            // Hours are numbered through across days, so 23:00 and the next day's 00:00 are
            // neighbours and the same hour of two days stays apart.
            bucket = d.toJulianDay() * 24 + dt.time().hour();
            *text = dateText + QStringLiteral(" %1:00").arg(dt.time().hour(), 2, 10, QLatin1Char('0'));
            break;
        case DateGrouping::Month:
            // Twelve numbers per year keep months in order across years: December 2023 is 24288
            // and January 2024 is 24289.
            bucket = d.year() * 12 + d.month();
            *text = turkish().toString(d, QStringLiteral("MMMM yyyy"));
            break;
        case DateGrouping::Year:
            bucket = d.year();
            *text = QString::number(d.year());
            break;
        case DateGrouping::RelativeToToday: {
            const RelativeBucket b = relativeBucket(d, today_.isValid() ? today_ : QDate::currentDate());
            bucket = b.rank;
            *text = QString::fromUtf8(b.caption);
            break;
        }
        }
        if (!text->isEmpty()) {
            *order = double(bucket);
            return QStringLiteral("d") + QString::number(bucket);
        }
    }
    if (isNumber(value)) {
        const double d = value.toDouble();
        *order = d;
        *text = rows_->displayText(rows_->sourceRow(gridRow), defColumn);
        return QStringLiteral("n") + QString::number(doubleBits(d), 36);
    }
    const QString key = text::turkishUpper(db::Dataset::toText(value));
    *order = key;
    *text = rows_->displayText(rows_->sourceRow(gridRow), defColumn);
    return key;
}

namespace {

// Numbers the plain texts of column `col` over the grid's rows in grid order: equal texts get
// equal numbers, a cell without a plain text -1. A cell that shares its string with the row
// before (a read shares a text repeated down a column) takes that row's number without a look-up.
QVector<int> rawTextNumbers(const GridModel& rows, const QVector<db::Dataset::Row>& all, int col)
{
    const int n = rows.rowCount();
    QVector<int> numbers(n, -1);
    QHash<QString, int> known;
    const QChar* lastData = nullptr;
    qsizetype lastSize = -1;
    int lastNumber = -1;
    for (int r = 0; r < n; ++r) {
        const auto& row = all[rows.sourceRow(r)];
        // Also keeps the cast below valid: the variant's storage may be read as a QString only
        // when that is its type.
        if (col < 0 || col >= row.size() || row[col].metaType().id() != QMetaType::QString)
            continue;
        const QString& s = *static_cast<const QString*>(row[col].constData());
        if (s.constData() != lastData || s.size() != lastSize) {
            auto it = known.constFind(s);
            // The size is taken before the insert, so numbers run from 0 in order of first
            // appearance: A, A, B, A gives 0, 0, 1, 0.
            if (it == known.constEnd())
                it = known.insert(s, int(known.size()));
            lastData = s.constData();
            lastSize = s.size();
            lastNumber = *it;
        }
        numbers[r] = lastNumber;
    }
    return numbers;
}

} // namespace

void GroupModel::buildGroups()
{
    groups_.clear();
    topGroups_.clear();
    const db::Dataset* ds = rows_->dataset();
    // With a grouping set but no dataset there are no top groups, so buildRows then yields no rows
    // at all.
    if (grouping_.isEmpty() || !ds)
        return;
    QVector<int> fieldColumn;
    for (int def : grouping_)
        fieldColumn << ds->fieldIndex(rows_->columns()[def].field);
    const auto& all = ds->allRows();
    const QCollator collator(turkish());
    const int levels = int(grouping_.size());

    QVector<int> everyRow(rows_->rowCount());
    std::iota(everyRow.begin(), everyRow.end(), 0);

    // The plain texts of each level numbered in one pass over the rows: the splits below find a
    // row's text by its number instead of reading the rows again, scattered, level by level.
    QVector<QVector<int>> rawNumbers(levels);
    // Under Default a text's key follows from the text alone, so equal raw texts can share one
    // look-up. In the other modes the lists stay empty and each row goes through groupKey.
    if (dateGrouping_ == DateGrouping::Default)
        for (int level = 0; level < levels; ++level)
            rawNumbers[level] = rawTextNumbers(*rows_, all, fieldColumn[level]);

    // Splits `members` at `level` into sorted groups appended in grid order (depth first).
    std::function<void(const QVector<int>&, int, int)> split = [&](const QVector<int>& members, int level, int parent) {
        struct Local {
            QString key, text;
            QVariant order;
            QVector<int> members;
        };
        QVector<Local> locals;
        QHash<int, int> byRawText; // a raw text's number -> local group, skips recasing repeated texts
        QHash<QString, int> byKey;
        const int col = fieldColumn[level];
        const QVector<int>& numbers = rawNumbers[level];
        static const QVariant none;
        for (int gridRow : members) {
            const int raw = numbers.isEmpty() ? -1 : numbers[gridRow];
            int local = -1;
            if (raw >= 0) {
                const auto it = byRawText.constFind(raw);
                if (it != byRawText.constEnd())
                    local = *it;
            }
            if (local < 0) {
                const auto& row = all[rows_->sourceRow(gridRow)];
                // A column the row does not have reads as null, so its rows gather in the null
                // group.
                const QVariant& v = col >= 0 && col < row.size() ? row[col] : none;
                QVariant order;
                QString text;
                const QString key = groupKey(v, grouping_[level], &order, &text, gridRow);
                const auto it = byKey.constFind(key);
                if (it != byKey.constEnd()) {
                    local = *it;
                } else {
                    local = int(locals.size());
                    byKey.insert(key, local);
                    locals.append({key, text, order, {}});
                }
                // Different raw texts may lead to the same local group, as "Ali" and "ALİ" do;
                // each is noted, so its next row skips groupKey.
                if (raw >= 0)
                    byRawText.insert(raw, local);
            }
            // Rows are visited in grid order, so each group keeps the grid's sort among its
            // members.
            locals[local].members.append(gridRow);
        }
        std::stable_sort(locals.begin(), locals.end(), [&](const Local& a, const Local& b) {
            return compareOrder(a.order, b.order, collator) < 0;
        });
        for (Local& l : locals) {
            // A parent is appended before its subgroups, so its number is lower than theirs. The
            // recursion grows groups_ and may move its storage, so groups are reached by number
            // here and no reference is held across the call.
            const int id = int(groups_.size());
            Group g;
            g.level = level;
            g.parent = parent;
            g.key = l.key;
            g.text = l.text;
            g.order = l.order;
            // Counts the data rows at any depth below the group, since members are handed down
            // only after this.
            g.count = int(l.members.size());
            // The path joins the keys from the outermost level down, each after a separator, so
            // equal keys under different parents keep separate open states.
            g.path = (parent >= 0 ? groups_[parent].path : QString()) + QChar(0x1f) + l.key;
            g.expanded = expandedPaths_.contains(g.path);
            groups_.append(g);
            if (parent >= 0)
                groups_[parent].children.append(id);
            else
                topGroups_.append(id);
            if (level + 1 < levels)
                split(l.members, level + 1, id);
            else
                groups_[id].members = std::move(l.members);
        }
    };
    split(everyRow, 0, -1);
}

// Group tree

int GroupModel::groupLevel(int group) const { return group >= 0 && group < groups_.size() ? groups_[group].level : -1; }
int GroupModel::groupParent(int group) const { return group >= 0 && group < groups_.size() ? groups_[group].parent : -1; }
QString GroupModel::groupText(int group) const { return group >= 0 && group < groups_.size() ? groups_[group].text : QString(); }
int GroupModel::groupRecordCount(int group) const { return group >= 0 && group < groups_.size() ? groups_[group].count : 0; }
bool GroupModel::isExpanded(int group) const { return group >= 0 && group < groups_.size() && groups_[group].expanded; }

QString GroupModel::groupCaption(int group) const
{
    if (group < 0 || group >= groups_.size())
        return {};
    const int def = grouping_.value(groups_[group].level, -1);
    const QString caption = def >= 0 ? rows_->columns()[def].caption : QString();
    return caption + QStringLiteral(": ") + groups_[group].text;
}

void GroupModel::setExpanded(int group, bool expanded, bool withDescendants)
{
    setExpanded(QList<int>{group}, expanded, withDescendants);
}

void GroupModel::setExpanded(const QList<int>& groups, bool expanded, bool withDescendants)
{
    // Sets both the flag that buildRows reads and the path that outlives a regroup; the two must
    // change together.
    std::function<void(int)> mark = [&](int g) {
        groups_[g].expanded = expanded;
        if (expanded)
            expandedPaths_.insert(groups_[g].path);
        else
            expandedPaths_.remove(groups_[g].path);
        if (withDescendants)
            for (int c : std::as_const(groups_[g].children))
                mark(c);
    };
    bool any = false;
    for (int group : groups) {
        if (group >= 0 && group < groups_.size()) {
            mark(group);
            any = true;
        }
    }
    // The rows are rebuilt once for the whole list, and not at all when it held no valid group.
    if (any)
        changeRows(0);
}

bool GroupModel::expandToSource(int sourceRow)
{
    const int gridRow = rows_->viewRow(sourceRow);
    if (gridRow < 0)
        return false;
    // Only innermost groups have members, so the first match is the group right above the row, and
    // the parent links lead from there to the top.
    for (int g = 0; g < groups_.size(); ++g) {
        if (!groups_[g].members.contains(gridRow))
            continue;
        QList<int> closed;
        for (int p = g; p >= 0; p = groups_[p].parent) {
            if (!groups_[p].expanded)
                closed << p;
        }
        // Ancestors are collected first so that they open in a single rebuild; an empty list
        // changes nothing.
        setExpanded(closed, true);
        return true;
    }
    return true; // ungrouped: the row shows as it is
}

void GroupModel::setAllExpanded(bool expanded)
{
    beginResetModel();
    for (Group& g : groups_) {
        g.expanded = expanded;
        if (expanded)
            expandedPaths_.insert(g.path);
    }
    // Clearing also drops paths of groups that the present rows do not contain, so those come back
    // closed too.
    if (!expanded)
        expandedPaths_.clear();
    buildRows(view_);
    endResetModel();
}

// Rows of the view are rebuilt whole; the change is told to the view as one insert or remove
// between the common head and tail, so column widths and the current row stay.
void GroupModel::changeRows(int)
{
    QVector<ViewRow> next;
    buildRows(next);
    auto same = [](const ViewRow& a, const ViewRow& b) {
        return a.kind == b.kind && a.group == b.group && a.gridRow == b.gridRow;
    };
    // Opening the second of three closed groups with two rows turns [G0, G1, G2] into [G0, G1, d,
    // d, G2]: head is 2, tail is 1, nothing is removed and two rows are inserted at row 2.
    qsizetype head = 0;
    const qsizetype shorter = std::min(view_.size(), next.size());
    while (head < shorter && same(view_[head], next[head]))
        ++head;
    qsizetype tail = 0;
    // The limit keeps the tail from counting rows already in the head, which would make the counts
    // below wrong when rows repeat or one list contains the other.
    while (tail < shorter - head && same(view_[view_.size() - 1 - tail], next[next.size() - 1 - tail]))
        ++tail;
    const int removed = int(view_.size() - head - tail), added = int(next.size() - head - tail);
    if (removed > 0) {
        beginRemoveRows({}, int(head), int(head) + removed - 1);
        // Between the two signals view_ must really hold just head and tail, as views ask for
        // rowCount() after the removal.
        view_.remove(head, removed);
        endRemoveRows();
    }
    if (added > 0) {
        beginInsertRows({}, int(head), int(head) + added - 1);
        view_ = std::move(next);
        endInsertRows();
    } else {
        view_ = std::move(next);
    }
    // The row before the first difference is the group row that was opened or closed. It compares
    // as the same row, so its new expanded state has to be reported separately.
    const int groupRow = int(head) - 1;
    if (groupRow >= 0)
        Q_EMIT dataChanged(index(groupRow, 0), index(groupRow, columnCount() - 1));
}

void GroupModel::buildRows(QVector<ViewRow>& out) const
{
    out.clear();
    if (grouping_.isEmpty()) {
        const int n = rows_->rowCount();
        out.reserve(n);
        for (int r = 0; r < n; ++r)
            out.append({RowKind::Data, -1, r});
        return;
    }
    for (int g : topGroups_)
        appendGroup(g, out);
}

// Writes a group's row, then its content when open, then its footer, so a footer follows
// everything nested in its group. A closed group hides its whole subtree, whatever the subgroups'
// own flags say.
void GroupModel::appendGroup(int group, QVector<ViewRow>& out) const
{
    const Group& g = groups_[group];
    out.append({RowKind::Group, group, -1});
    if (g.expanded) {
        for (int c : g.children)
            appendGroup(c, out);
        for (int r : g.members)
            out.append({RowKind::Data, group, r});
    }
    if (footerMode_ == GroupFooterMode::Always || (footerMode_ == GroupFooterMode::Expanded && g.expanded))
        out.append({RowKind::GroupFooter, group, -1});
}

// A row outside the view reads as a data row without a group.
RowKind GroupModel::rowKind(int row) const { return view_.value(row, {RowKind::Data, -1, -1}).kind; }
int GroupModel::rowGroup(int row) const { return view_.value(row, {RowKind::Data, -1, -1}).group; }

int GroupModel::rowLevel(int row) const
{
    if (row < 0 || row >= view_.size())
        return -1;
    // Data rows sit one level below the innermost groups: with two grouping columns the groups are
    // at levels 0 and 1 and data rows at 2.
    return view_[row].kind == RowKind::Data ? int(grouping_.size()) : groups_[view_[row].group].level;
}

int GroupModel::sourceRow(int row) const
{
    if (row < 0 || row >= view_.size() || view_[row].kind != RowKind::Data)
        return -1;
    return rows_->sourceRow(view_[row].gridRow);
}

int GroupModel::rowOfSource(int source) const
{
    for (int r = 0; r < view_.size(); ++r)
        if (view_[r].kind == RowKind::Data && rows_->sourceRow(view_[r].gridRow) == source)
            return r;
    return -1;
}

int GroupModel::shownRowOfSource(int sourceRow) const
{
    if (const int r = rowOfSource(sourceRow); r >= 0)
        return r;
    const int gridRow = rows_->viewRow(sourceRow);
    for (int g = 0; gridRow >= 0 && g < groups_.size(); ++g) {
        if (!groups_[g].members.contains(gridRow))
            continue;
        int closed = -1;
        // Going upwards, each closed ancestor replaces the one before, so the outermost remains.
        // Everything above it is open, so its row is in the view.
        for (int p = g; p >= 0; p = groups_[p].parent)
            if (!groups_[p].expanded)
                closed = p;
        return closed < 0 ? -1 : rowOfGroup(closed);
    }
    return -1;
}

int GroupModel::rowOfGroup(int group) const
{
    for (int r = 0; r < view_.size(); ++r)
        if (view_[r].kind == RowKind::Group && view_[r].group == group)
            return r;
    return -1;
}

// Qt model

int GroupModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(view_.size()); }
int GroupModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_->columnCount(); }

QVariant GroupModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= view_.size())
        return {};
    const ViewRow& v = view_[index.row()];
    // The roles of this model are answered before the grid model is asked, so they work on data
    // rows too.
    if (role == RowKindRole)
        return int(v.kind);
    if (role == LevelRole)
        return rowLevel(index.row());
    const int def = rows_->defColumnOf(index.column());
    if (v.kind == RowKind::Data) {
        // The styled font takes the place of any font the grid model would give for the cell.
        if (role == Qt::FontRole && styles_.contains(def)) {
            QFont f = font_;
            const ContentStyle s = styles_.value(def);
            f.setBold(s == ContentStyle::Bold || s == ContentStyle::BoldItalic);
            f.setItalic(s == ContentStyle::Italic || s == ContentStyle::BoldItalic);
            return f;
        }
        return rows_->data(rows_->index(v.gridRow, index.column()), role);
    }
    const bool groupRow = v.kind == RowKind::Group;
    switch (role) {
    case Qt::DisplayRole:
        return summaryText(def, groupRow ? SummaryPosition::GroupRow : SummaryPosition::GroupFooter, v.group);
    case GroupCaptionRole:
        return groupRow ? groupCaption(v.group) : QString();
    case ExpandedRole:
        return groups_[v.group].expanded;
    case Qt::TextAlignmentRole:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole: {
        QFont f = font_;
        f.setBold(true);
        return f;
    }
    case Qt::BackgroundRole:
        if (groupRow && !groupColours_.isEmpty())
            return groupColours_[groups_[v.group].level % groupColours_.size()];
        return {};
    default:
        return {};
    }
}

QVariant GroupModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    return rows_->headerData(section, orientation, role);
}

Qt::ItemFlags GroupModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= view_.size())
        return Qt::NoItemFlags;
    const ViewRow& v = view_[index.row()];
    if (v.kind == RowKind::Data)
        return rows_->flags(rows_->index(v.gridRow, index.column()));
    // Group and footer rows can be selected but not edited, as no dataset row stands behind them.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace grid
