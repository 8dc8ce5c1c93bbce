// Grid model: the sort order and the shown rows are vectors of source rows rebuilt on demand;
// the searched columns' texts are computed once per dataset, so each keystroke only scans them.
#include "grid/grid_model.h"

#include "db/dataset.h"
#include "grid/number_format.h"
#include "grid/number_sections.h"
#include "text/turkish_case.h"

#include <QCollator>
#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace grid {
namespace {

// Serves a dataset's rows to Qt views through two vectors of source rows: order_ holds all of them
// in sort order, and view_ holds those that pass the search and the row filter. A change of sort
// rebuilds order_ and then view_, while a new search or filter rebuilds view_ alone, each inside a
// model reset. Cells are read through fieldIndex_, which runs parallel to columns_, so both must
// change together. Ticks are stored by source row, and the length of ticks_ also records how many
// rows the model has taken in.
bool isNumeric(const QVariant& v)
{
    // Tests the stored type, not whether the value could convert: a string "12" counts as text
    // here, so it sorts by collation and aligns left by default.
    switch (v.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// A value as a cell shows it without a format code: dates day first, decimals with ",".
QString plainDisplay(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime:
        return formatDateTime(v.toDateTime());
    case QMetaType::Double: case QMetaType::Float:
        return db::Dataset::toText(v).replace(QLatin1Char('.'), QLatin1Char(','));
    default:
        return db::Dataset::toText(v);
    }
}

// Returns negative, zero or positive for rebuildOrder(). Nulls equal each other and come before
// any value, so they lead an ascending sort and end a descending one.
int compareValues(const QVariant& a, const QVariant& b, const QCollator& collator)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    // Mixed numeric types meet as doubles, so an Int 2 sorts before a Double 10.5; compared as
    // text, "10.5" would come first.
    if (isNumeric(a) && isNumeric(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    const int ta = a.metaType().id(), tb = b.metaType().id();
    // Dates compare as points in time only when both sides have the same type; their day-first
    // text would put 02.01.2024 before 31.12.2023.
    if ((ta == QMetaType::QDateTime || ta == QMetaType::QDate) && ta == tb) {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return collator.compare(db::Dataset::toText(a), db::Dataset::toText(b));
}

// cell() returns a reference, so its "no value" answer needs an object that outlives the call; a
// temporary would dangle.
const QVariant kNull;

} // namespace

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}
GridModel::~GridModel() = default;

// The steps depend on each other: the field indexes must fit the new dataset before rebuildOrder()
// reads cells, and order_ must exist before rebuildView() filters it. A null dataset gives zero
// rows and field indexes of -1.
void GridModel::setDataset(const db::Dataset* dataset)
{
    beginResetModel();
    dataset_ = dataset;
    ticks_.fill(false, sourceRowCount());
    sortColumn_ = -1;
    search_.clear();
    rowFilter_ = nullptr;
    searchCache_.clear();
    // Handing over columns_ itself keeps the definitions and only looks their fields up again in
    // the new dataset; the call with rules_ does the same for the rules.
    applyColumns(columns_);
    setColourRules(rules_);
    rebuildOrder();
    rebuildView();
    endResetModel();
}

void GridModel::rowsAppended()
{
    // The tick vector still has the old length, which marks where the new rows start: with 1000
    // ticks and 1200 rows, rows 1000 to 1199 are new.
    const int from = int(ticks_.size());
    const int to = sourceRowCount();
    if (to <= from)
        return;
    ticks_.resize(to, false);
    // Cached texts must grow before passes() runs below, because it indexes them by source row and
    // would read past the end for a new row. The key is taken apart as searchTexts() built it: 7
    // means column 3 in upper case.
    for (auto it = searchCache_.begin(); it != searchCache_.end(); ++it) {
        const int defColumn = it.key() / 2;
        const bool upper = it.key() % 2 == 1;
        for (int r = from; r < to; ++r)
            it->append(upper ? text::turkishUpper(displayText(r, defColumn)) : displayText(r, defColumn));
    }
    // New rows may belong anywhere in a sorted list, so they cannot be announced as one block at
    // the end.
    if (sortColumn_ >= 0) {
        beginResetModel();
        rebuildOrder();
        rebuildView();
        endResetModel();
        return;
    }
    QVector<int> shown;
    for (int r = from; r < to; ++r) {
        order_.append(r);
        if (passes(r))
            shown.append(r);
    }
    if (shown.isEmpty())
        return;
    // Qt wants the first and last new position, both inclusive, before the vector changes: with 40
    // rows shown and 3 to add, that is 40 to 42.
    beginInsertRows({}, int(view_.size()), int(view_.size() + shown.size()) - 1);
    view_ += shown;
    endInsertRows();
}

// A field that was missing may now exist, which changes the values behind a sort or a search.
// Without either, the rows stay where they are and a repaint is enough, so the view keeps its
// current row.
void GridModel::fieldsAdded()
{
    const bool reorder = sortColumn_ >= 0 || !search_.isEmpty();
    if (reorder)
        beginResetModel();
    applyColumns(columns_);
    setColourRules(rules_);
    if (reorder) {
        rebuildOrder();
        rebuildView();
        endResetModel();
    } else if (!view_.isEmpty() && columnCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(int(view_.size()) - 1, columnCount() - 1));
}

void GridModel::setColumns(const QList<ColumnDef>& columns)
{
    // Even with the same count every cell may read another field, so the sort order and the
    // searched texts are made again from the new definitions.
    beginResetModel();
    applyColumns(columns);
    // The sort is kept by position: if the index still exists, the rows are now ordered by
    // whatever definition stands there.
    if (sortColumn_ >= columns_.size())
        sortColumn_ = -1;
    rebuildOrder();
    rebuildView();
    endResetModel();
}

// Keeps fieldIndex_ at one entry per definition, -1 where the dataset is absent or lacks the
// field. Cached texts go too, since they depend on both field and format. It signals nothing, so
// the callers wrap it in a reset or repaint afterwards.
void GridModel::applyColumns(const QList<ColumnDef>& columns)
{
    columns_ = columns;
    fieldIndex_.clear();
    for (const ColumnDef& c : columns_)
        fieldIndex_ << (dataset_ ? dataset_->fieldIndex(c.field) : -1);
    searchCache_.clear();
}

// Signals nothing: the view calls this from its own resize handler and already shows the new
// width. The stored value is what it restores after a reset.
void GridModel::setColumnWidth(int defColumn, int width)
{
    if (defColumn >= 0 && defColumn < columns_.size())
        columns_[defColumn].width = width;
}

void GridModel::setColumnVisible(int defColumn, bool visible)
{
    if (defColumn >= 0 && defColumn < columns_.size())
        columns_[defColumn].visible = visible;
}

// Turning ticks on or off shifts every definition by one model column, so existing indexes would
// point at the wrong cells; hence a full reset.
void GridModel::setTickColumn(bool on)
{
    if (on == tickColumn_)
        return;
    beginResetModel();
    tickColumn_ = on;
    endResetModel();
}

// Returns the first match, ignoring case, when several definitions show the same field, or -1 when
// there is none.
int GridModel::defColumnOfField(const QString& field) const
{
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].field.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Field and format may both differ, so the index is looked up again and the cached texts are
// dropped. Neither order_ nor view_ is rebuilt, even when this column is the one sorted or
// searched.
void GridModel::setColumnDef(int defColumn, const ColumnDef& column)
{
    if (defColumn < 0 || defColumn >= columns_.size())
        return;
    columns_[defColumn] = column;
    fieldIndex_[defColumn] = dataset_ ? dataset_->fieldIndex(column.field) : -1;
    searchCache_.clear();
    const int m = modelColumnOf(defColumn);
    Q_EMIT headerDataChanged(Qt::Horizontal, m, m);
    if (!view_.isEmpty())
        Q_EMIT dataChanged(index(0, m), index(int(view_.size()) - 1, m));
}

void GridModel::setRowBackground(RowBackground hook)
{
    rowBackground_ = std::move(hook);
    repaintRows();
}

void GridModel::repaintRows()
{
    if (!view_.isEmpty() && columnCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(int(view_.size()) - 1, columnCount() - 1), {Qt::BackgroundRole});
}

// ruleField_ must stay parallel to rules_, because background() reads both with one index. No
// repaint is signalled here.
void GridModel::setColourRules(const QList<CellColourRule>& rules)
{
    rules_ = rules;
    ruleField_.clear();
    for (const CellColourRule& r : rules_)
        ruleField_ << (dataset_ ? dataset_->fieldIndex(r.field) : -1);
}

int GridModel::sourceRowCount() const
{
    return dataset_ ? int(dataset_->allRows().size()) : 0;
}

// Scans view_ from the start, so the cost grows with the number of shown rows; avoid calling it
// for each row in a loop.
int GridModel::viewRow(int sourceRow) const
{
    return int(view_.indexOf(sourceRow));
}

// Every miss ends in kNull: an unknown column, a field the dataset lacks, a row out of range, or a
// row shorter than the field's index. The reference points into the dataset's own storage, so do
// not hold it across a change of the rows.
const QVariant& GridModel::cell(int sourceRow, int defColumn) const
{
    const int col = fieldIndex_.value(defColumn, -1);
    if (col < 0 || sourceRow < 0 || sourceRow >= sourceRowCount())
        return kNull;
    const auto& row = dataset_->allRows()[sourceRow];
    return col < row.size() ? row[col] : kNull;
}

// Looks the field up by name on each call, so it also reaches fields that no column shows.
QVariant GridModel::value(int sourceRow, const QString& field) const
{
    if (!dataset_ || sourceRow < 0 || sourceRow >= sourceRowCount())
        return {};
    const int col = dataset_->fieldIndex(field);
    const auto& row = dataset_->allRows()[sourceRow];
    return col >= 0 && col < row.size() ? row[col] : QVariant();
}

QString GridModel::text(int sourceRow, const QString& field) const
{
    return db::Dataset::toText(value(sourceRow, field));
}

// A column with decimals set also formats text that parses as a number: "12.5" is formatted as
// 12.5, while "12,5" or "abc" fails to parse and is shown as it stands.
QString GridModel::displayText(int sourceRow, int defColumn) const
{
    const QVariant& v = cell(sourceRow, defColumn);
    const ColumnDef* c = defColumn >= 0 && defColumn < columns_.size() ? &columns_[defColumn] : nullptr;
    if (c && c->decimals >= 0 && !v.isNull()) {
        bool ok = isNumeric(v);
        const double d = ok ? v.toDouble() : v.toString().toDouble(&ok);
        if (ok)
            return formatInColumn(d, *c);
    }
    return plainDisplay(v);
}

// Drops the cached texts of all rows, not just this one; they are made again when a search next
// needs them. A hidden row has no view position, so nothing is repainted for it.
void GridModel::sourceRowChanged(int sourceRow)
{
    searchCache_.clear();
    const int v = viewRow(sourceRow);
    if (v >= 0 && columnCount() > 0)
        Q_EMIT dataChanged(index(v, 0), index(v, columnCount() - 1));
}

// The tick column maps to definition -1, so sorting on it returns to the dataset's order, as a
// negative column does.
void GridModel::sort(int modelColumn, Qt::SortOrder order)
{
    sortByDefColumn(modelColumn < 0 ? -1 : defColumnOf(modelColumn), order);
}

void GridModel::sortByDefColumn(int defColumn, Qt::SortOrder order, Qt::CaseSensitivity textCase)
{
    beginResetModel();
    sortColumn_ = defColumn >= 0 && defColumn < columns_.size() ? defColumn : -1;
    sortOrder_ = order;
    sortCase_ = textCase;
    rebuildOrder();
    rebuildView();
    endResetModel();
}

// Starts from the dataset's order each time, so an earlier sort leaves no trace in how equal rows
// are arranged.
void GridModel::rebuildOrder()
{
    order_.resize(sourceRowCount());
    std::iota(order_.begin(), order_.end(), 0);
    if (sortColumn_ < 0)
        return;
    QCollator collator(QLocale(QLocale::Turkish, QLocale::Turkey));
    collator.setCaseSensitivity(sortCase_);
    const int col = sortColumn_;
    const bool descending = sortOrder_ == Qt::DescendingOrder;
    // Descending flips the test instead of reversing the result, so equal rows keep the dataset's
    // order both ways: values 2, 1, 2 in rows 0, 1, 2 give 1, 0, 2 ascending and 0, 2, 1
    // descending.
    std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
        const int c = compareValues(cell(a, col), cell(b, col), collator);
        return descending ? c > 0 : c < 0;
    });
}

// Fills a column's texts on first use. The reference points into the hash, so use it before
// another column is added or the cache is cleared.
const QVector<QString>& GridModel::searchTexts(int defColumn) const
{
    // Both match modes share the hash: column 3 is kept under 6 as typed and under 7 in Turkish
    // upper case, so switching modes reuses what is already there.
    const int key = defColumn * 2 + (match_ == Match::TurkishIgnoreCase ? 1 : 0);
    auto it = searchCache_.find(key);
    if (it == searchCache_.end()) {
        QVector<QString> texts(sourceRowCount());
        for (int r = 0; r < texts.size(); ++r) {
            texts[r] = displayText(r, defColumn);
            if (match_ == Match::TurkishIgnoreCase)
                texts[r] = text::turkishUpper(texts[r]);
        }
        it = searchCache_.insert(key, texts);
    }
    return *it;
}

// The row filter is asked first and can reject a row without any text being read. After that, one
// matching column is enough, and column numbers out of range are skipped.
bool GridModel::passes(int sourceRow) const
{
    if (rowFilter_ && !rowFilter_(sourceRow))
        return false;
    if (search_.isEmpty())
        return true;
    const QString wanted = match_ == Match::TurkishIgnoreCase ? text::turkishUpper(search_) : search_;
    for (int c : searchColumns_)
        if (c >= 0 && c < columns_.size() && searchTexts(c)[sourceRow].contains(wanted))
            return true;
    return false;
}

// Walks order_ rather than the source rows, so the shown rows come out already sorted. It signals
// nothing itself; callers that need a reset wrap it in one.
void GridModel::rebuildView()
{
    view_.clear();
    if (search_.isEmpty() && !rowFilter_) {
        view_ = order_;
        return;
    }
    for (int c : searchColumns_) // fill the caches before the scan
        if (c >= 0 && c < columns_.size() && !search_.isEmpty())
            searchTexts(c);
    view_.reserve(order_.size());
    for (int r : order_)
        if (passes(r))
            view_.append(r);
}

void GridModel::resetRows()
{
    beginResetModel();
    rebuildView();
    endResetModel();
}

void GridModel::setSearch(const QString& text, const QList<int>& defColumns, Match match)
{
    search_ = text;
    searchColumns_ = defColumns;
    match_ = match;
    resetRows();
}

void GridModel::setRowFilter(std::function<bool(int)> filter)
{
    rowFilter_ = std::move(filter);
    resetRows();
}

// An unchanged tick returns early without ticksChanged(). A hidden row still changes and signals,
// but has no cell to repaint.
void GridModel::setTicked(int sourceRow, bool ticked)
{
    if (sourceRow < 0 || sourceRow >= ticks_.size() || ticks_[sourceRow] == ticked)
        return;
    ticks_[sourceRow] = ticked;
    const int v = viewRow(sourceRow);
    if (tickColumn_ && v >= 0)
        Q_EMIT dataChanged(index(v, 0), index(v, 0), {Qt::CheckStateRole});
    Q_EMIT ticksChanged();
}

void GridModel::setAllTicks(bool ticked)
{
    ticks_.fill(ticked);
    if (tickColumn_ && !view_.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(int(view_.size()) - 1, 0), {Qt::CheckStateRole});
    Q_EMIT ticksChanged();
}

void GridModel::invertTicks()
{
    // Works by reference because Qt's vector stores real bools, unlike std::vector<bool>, whose
    // elements are proxies.
    for (bool& t : ticks_)
        t = !t;
    if (tickColumn_ && !view_.isEmpty())
        Q_EMIT dataChanged(index(0, 0), index(int(view_.size()) - 1, 0), {Qt::CheckStateRole});
    Q_EMIT ticksChanged();
}

QList<int> GridModel::tickedSourceRows() const
{
    QList<int> out;
    for (int r = 0; r < ticks_.size(); ++r)
        if (ticks_[r])
            out << r;
    return out;
}

int GridModel::tickCount() const
{
    return int(std::count(ticks_.begin(), ticks_.end(), true));
}

// Works over the shown rows only, so a search changes the result. For cells 4, empty and 8, Sum is
// 12, Average 6 and Count 3, because Count takes rows rather than values. With no values the
// others give 0.
double GridModel::summaryValue(int defColumn) const
{
    if (defColumn < 0 || defColumn >= columns_.size())
        return 0;
    const Summary kind = columns_[defColumn].summary;
    if (kind == Summary::Count)
        return double(view_.size());
    // Empty cells take no part: an average over the values only, as the group summaries have it.
    double sum = 0, low = 0, high = 0;
    int values = 0;
    for (int r : view_) {
        const QVariant& v = cell(r, defColumn);
        if (v.isNull())
            continue;
        const double d = db::Dataset::toNumber(v);
        sum += d;
        // The first value sets both ends; starting from the initial 0 would make the maximum of -5
        // and -3 come out as 0.
        low = values ? std::min(low, d) : d;
        high = values ? std::max(high, d) : d;
        ++values;
    }
    switch (kind) {
    case Summary::Sum: return sum;
    case Summary::Min: return low;
    case Summary::Max: return high;
    case Summary::Average: return values ? sum / double(values) : 0;
    default: return 0;
    }
}

QString GridModel::footerText(int modelColumn) const
{
    const int def = defColumnOf(modelColumn);
    if (def < 0 || def >= columns_.size() || columns_[def].summary == Summary::None)
        return {};
    const ColumnDef& c = columns_[def];
    if (c.summary == Summary::Count)
        return formatNumber(summaryValue(def), 0, true);
    // A negative decimals setting means the column has no number format of its own, and the footer
    // then uses two places.
    return formatNumber(summaryValue(def), c.decimals >= 0 ? c.decimals : 2, true);
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(view_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size()) + (tickColumn_ ? 1 : 0);
}

// Later layers replace earlier ones: the column's colour, then the row hook's, then the rules. The
// loop runs on after a match, so the last matching rule wins.
QVariant GridModel::background(int viewRow, int sourceRow, int defColumn) const
{
    QColor colour = columns_[defColumn].background;
    if (rowBackground_) {
        const QColor band = rowBackground_(viewRow, sourceRow, defColumn);
        if (band.isValid())
            colour = band;
    }
    for (int i = 0; i < rules_.size(); ++i) {
        const CellColourRule& r = rules_[i];
        if (defColumn < r.firstColumn || defColumn > r.lastColumn || ruleField_[i] < 0)
            continue;
        // A rule's field index is 0 or more only when a dataset supplied it, so dataset_ is set
        // whenever this line is reached.
        const auto& row = dataset_->allRows()[sourceRow];
        if (ruleField_[i] < row.size() && db::Dataset::toText(row[ruleField_[i]]) == r.value)
            colour = r.background;
    }
    return colour.isValid() ? QVariant(colour) : QVariant();
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= view_.size())
        return {};
    const int src = view_[index.row()];
    const int def = defColumnOf(index.column());
    // Answered before the tick column is split off, so the source row can be read from any column.
    if (role == SourceRowRole)
        return src;
    if (def < 0) {
        if (role == Qt::CheckStateRole)
            return isTicked(src) ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    const ColumnDef& c = columns_[def];
    switch (role) {
    case Qt::DisplayRole:
        return displayText(src, def);
    case Qt::EditRole:
        return c.editable && editor_ ? QVariant(displayText(src, def)) : cell(src, def);
    case Qt::TextAlignmentRole:
        if (c.alignment)
            return int(c.alignment);
        return int((isNumeric(cell(src, def)) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    case Qt::FontRole:
        if (styler_) {
            CellStyle st;
            styler_(src, def, &st);
            if (st.hasFont)
                return st.font;
        }
        if (c.bold) {
            QFont f = font_;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::BackgroundRole:
        // A valid colour from the styler ends the matter here, ahead of the row hook and the
        // colour rules.
        if (styler_) {
            CellStyle st;
            styler_(src, def, &st);
            if (st.background.isValid())
                return st.background;
        }
        return background(index.row(), src, def);
    case Qt::ForegroundRole:
        return c.foreground.isValid() ? QVariant(c.foreground) : QVariant();
    default:
        return {};
    }
}

// Takes two kinds of write: typed text, which goes to the editor hook, and the tick box. The model
// stores no cell value itself; the hook has to bring the change into the dataset.
bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int def = index.isValid() ? defColumnOf(index.column()) : -1;
    if (role == Qt::EditRole && def >= 0 && columns_[def].editable && editor_) {
        const int src = sourceRow(index.row());
        if (!editor_(src, def, value.toString()))
            return false;
        searchCache_.clear();
        // Repaints the whole row, as colour rules can make other cells depend on the edited field.
        // The row keeps its place in the sort and the search.
        Q_EMIT dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
        return true;
    }
    if (!index.isValid() || role != Qt::CheckStateRole || def >= 0)
        return false;
    setTicked(sourceRow(index.row()), value.toInt() == Qt::Checked);
    return true;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    const int def = defColumnOf(section);
    if (def < 0 || def >= columns_.size())
        return {};
    if (role == Qt::DisplayRole)
        return columns_[def].caption;
    if (role == Qt::TextAlignmentRole && columns_[def].alignment)
        return int(columns_[def].alignment);
    if (role == Qt::BackgroundRole)
        return titleBackground_.value(section);
    return {};
}

bool GridModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::BackgroundRole || section < 0 || section >= columnCount())
        return false;
    titleBackground_.insert(section, value);
    Q_EMIT headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // An invalid index gets -2 because -1 already means the tick column; otherwise it would be
    // reported as checkable.
    const int def = index.isValid() ? defColumnOf(index.column()) : -2;
    if (def == -1)
        f |= Qt::ItemIsUserCheckable;
    else if (def >= 0 && def < columns_.size() && columns_[def].editable && editor_)
        f |= Qt::ItemIsEditable;
    return f;
}

} // namespace grid
