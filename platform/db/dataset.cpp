// Dataset rows live in memory; the cursor runs over the visible rows (all, or those a filter
// keeps). NULL and missing fields read as the type's empty value.
#include "db/dataset.h"
#include "db/number_reading.h"

#include "text/turkish_case.h"

#include <QDate>
#include <QLocale>

#include <atomic>

namespace db {

quint64 detail::newRevision()
{
    static std::atomic<quint64> last{0};
    return ++last;
}

Dataset::Dataset(const QStringList& fields)
{
    // A result may name a column twice (a.ID, b.ID): both are kept, a lookup finds the first.
    for (const QString& f : fields) {
        if (!index_.contains(f.toUpper()))
            index_.insert(f.toUpper(), int(fields_.size()));
        fields_ << f;
    }
}

Dataset::Dataset(const Dataset& other) : DatasetBody((other.due(), static_cast<const DatasetBody&>(other))) {}

Dataset::Dataset(Dataset&& other) noexcept
    : DatasetBody((other.due(), std::move(static_cast<DatasetBody&>(other))))
{
}

Dataset& Dataset::operator=(const Dataset& other)
{
    other.due();
    load_ = nullptr;
    DatasetBody::operator=(other);
    return *this;
}

Dataset& Dataset::operator=(Dataset&& other) noexcept
{
    other.due();
    load_ = nullptr;
    DatasetBody::operator=(std::move(other));
    return *this;
}

void Dataset::deferRows(std::function<void(Dataset&)> load)
{
    touch();
    load_ = std::move(load);
}

void Dataset::loadDeferred() const
{
    const std::function<void(Dataset&)> load = std::move(load_);
    load_ = nullptr;
    load(const_cast<Dataset&>(*this));
}

int Dataset::fieldIndex(const QString& name) const
{
    due();
    return index_.value(name.toUpper(), -1);
}

void Dataset::addFields(const QStringList& names)
{
    due();
    touch();
    for (const QString& name : names)
        if (!hasField(name)) {
            index_.insert(name.toUpper(), int(fields_.size()));
            fields_ << name;
        }
    for (Row& r : rows_)
        r.resize(fields_.size());
}

void Dataset::first() { due(); pos_ = 0; atBof_ = visible_.isEmpty(); }
void Dataset::last() { due(); pos_ = visible_.isEmpty() ? 0 : int(visible_.size()) - 1; atBof_ = visible_.isEmpty(); }

void Dataset::next()
{
    due();
    if (pos_ < visible_.size())
        ++pos_;
    atBof_ = false;
}

void Dataset::prior()
{
    due();
    if (pos_ > 0) {
        --pos_;
        atBof_ = false;
    } else {
        atBof_ = true;
    }
}

bool Dataset::moveTo(int row)
{
    due();
    if (row < 0 || row >= visible_.size())
        return false;
    pos_ = row;
    atBof_ = false;
    return true;
}

bool Dataset::locate(const QString& field, const QVariant& value, bool caseInsensitive, bool partialKey)
{
    const int col = fieldIndex(field);
    if (col < 0)
        return false;
    const bool textual = value.metaType().id() == QMetaType::QString;
    const QString wanted = caseInsensitive ? text::turkishUpper(value.toString()) : value.toString();
    for (int i = 0; i < visible_.size(); ++i) {
        const QVariant& v = rows_[visible_[i]][col];
        bool match;
        if (textual || partialKey || caseInsensitive) {
            const QString have = caseInsensitive ? text::turkishUpper(toText(v)) : toText(v);
            match = partialKey ? have.startsWith(wanted) : have == wanted;
        } else {
            match = !v.isNull() && v == value;
            if (!match && !v.isNull()) // stored types differ by engine: compare as text
                match = toText(v) == toText(value);
        }
        if (match) {
            pos_ = i;
            atBof_ = false;
            return true;
        }
    }
    return false;
}

const Dataset::Row* Dataset::currentRow() const
{
    due();
    if (pos_ < 0 || pos_ >= visible_.size())
        return nullptr;
    return &rows_[visible_[pos_]];
}

QVariant Dataset::value(int column) const
{
    const Row* r = currentRow();
    return r && column >= 0 && column < r->size() ? r->at(column) : QVariant();
}

QVariant Dataset::value(const QString& field) const { return value(fieldIndex(field)); }
bool Dataset::isNull(const QString& field) const { return value(field).isNull(); }
QString Dataset::text(const QString& field) const { return toText(value(field)); }
qint64 Dataset::integer(const QString& field) const { return toInteger(value(field)); }
double Dataset::number(const QString& field) const { return toNumber(value(field)); }
QDateTime Dataset::dateTime(const QString& field) const { return toDateTime(value(field)); }
bool Dataset::boolean(const QString& field) const { return toBoolean(value(field)); }

QVariant Dataset::valueAt(int row, int column) const
{
    due();
    if (row < 0 || row >= visible_.size() || column < 0 || column >= fields_.size())
        return {};
    return rows_[visible_[row]][column];
}

void Dataset::append(const Row& values)
{
    due();
    touch();
    Row r = values;
    r.resize(fields_.size());
    rows_.append(r);
    // Only the new row is put to the filter: a line table grows one row at a time, and filtering
    // every row again made each added line cost as much as the whole table.
    const int src = int(rows_.size()) - 1;
    addVisible(src);
    const bool shown = !visible_.isEmpty() && visible_.last() == src;
    pos_ = shown ? int(visible_.size()) - 1 : int(visible_.size());
    atBof_ = false;
}

bool Dataset::setValue(int column, const QVariant& value)
{
    due();
    touch();
    if (pos_ < 0 || pos_ >= visible_.size() || column < 0 || column >= fields_.size())
        return false;
    rows_[visible_[pos_]][column] = value;
    return true;
}

bool Dataset::setValue(const QString& field, const QVariant& value) { return setValue(fieldIndex(field), value); }

void Dataset::setColumn(int column, const std::function<QVariant(const Row& row)>& value)
{
    due();
    touch();
    if (column < 0 || column >= fields_.size())
        return;
    for (Row& r : rows_)
        r[column] = value(r);
}

void Dataset::deleteRow()
{
    due();
    touch();
    if (pos_ < 0 || pos_ >= visible_.size())
        return;
    rows_.removeAt(visible_[pos_]);
    const int keep = pos_;
    rebuildVisible();
    pos_ = qMin(keep, int(visible_.size()));
    if (pos_ == visible_.size() && pos_ > 0)
        pos_ = int(visible_.size()) - 1;
}

void Dataset::clear()
{
    due();
    touch();
    rows_.clear();
    rebuildVisible();
    first();
}

void Dataset::setFilter(RowFilter filter)
{
    due();
    touch();
    filter_ = std::move(filter);
    rebuildVisible();
    first();
}

void Dataset::clearFilter() { setFilter({}); }

namespace {

// Reads `n` ASCII digits of `s` from `from`, or -1.
int digitsAt(const QString& s, qsizetype from, int n)
{
    int v = 0;
    for (qsizetype i = from; i < from + n; ++i) {
        const char16_t c = s.at(i).unicode();
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + (c - u'0');
    }
    return v;
}

// The plain stored forms "yyyy-MM-dd", "yyyy-MM-dd hh:mm", "yyyy-MM-dd hh:mm:ss" and
// "yyyy-MM-dd hh:mm:ss.zzz" (or 'T' between) read without the format parsers, which cost most of a
// large list's load. Any other text answers false and takes the general reading.
bool plainParts(const QString& s, QDate& date, QTime& time)
{
    const qsizetype n = s.size();
    if (n < 10 || s.at(4) != u'-' || s.at(7) != u'-')
        return false;
    const int y = digitsAt(s, 0, 4), mo = digitsAt(s, 5, 2), d = digitsAt(s, 8, 2);
    if (y < 0 || mo < 0 || d < 0)
        return false;
    date = QDate(y, mo, d);
    if (!date.isValid())
        return false;
    time = QTime(0, 0);
    if (n == 10)
        return true;
    if ((n != 16 && n != 19 && n != 23) || (s.at(10) != u' ' && s.at(10) != u'T') || s.at(13) != u':')
        return false;
    const int h = digitsAt(s, 11, 2), mi = digitsAt(s, 14, 2);
    int sec = 0, ms = 0;
    if (n >= 19) {
        if (s.at(16) != u':' || (sec = digitsAt(s, 17, 2)) < 0)
            return false;
        if (n == 23 && (s.at(19) != u'.' || (ms = digitsAt(s, 20, 3)) < 0))
            return false;
    }
    if (h < 0 || mi < 0)
        return false;
    time = QTime(h, mi, sec, ms);
    return time.isValid();
}

} // namespace

void Dataset::convertToDateTime(const QStringList& names, bool datesOnly)
{
    due();
    touch();
    QList<int> columns;
    for (const QString& name : names)
        if (const int c = fieldIndex(name); c >= 0)
            columns << c;
    // Lists come sorted by date more often than not: a text like the previous row's takes the value
    // made from it.
    struct Previous {
        QString text;
        QVariant value;
        bool known = false;
    };
    QList<Previous> previous(columns.size());
    const auto converted = [datesOnly](const QVariant& v) {
        QDate date;
        QTime time;
        if (datesOnly && v.metaType().id() == QMetaType::QString && plainParts(v.toString().trimmed(), date, time))
            return QVariant(date);
        return datesOnly ? QVariant(toDateTime(v).date()) : QVariant(toDateTime(v));
    };
    for (Row& r : rows_)
        for (qsizetype i = 0; i < columns.size(); ++i) {
            QVariant& v = r[columns[i]];
            if (v.isNull())
                continue;
            if (v.metaType().id() != QMetaType::QString) {
                v = converted(v);
                continue;
            }
            Previous& p = previous[i];
            if (!p.known || *static_cast<const QString*>(v.constData()) != p.text)
                p = {v.toString(), converted(v), true};
            v = p.value;
        }
    rebuildVisible();
    first();
}

bool Dataset::isStoredDateText(const QVariant& v)
{
    if (v.metaType().id() != QMetaType::QString)
        return false;
    // The engine's stored form with its time: "yyyy-MM-dd hh:mm:ss", milliseconds optional.
    const QString& s = *static_cast<const QString*>(v.constData());
    QDate date;
    QTime time;
    return (s.size() == 19 || s.size() == 23) && s.at(10) == u' ' && plainParts(s, date, time);
}

QList<int> Dataset::storedDateTextColumns(const QVector<Row>& rows, int fieldCount)
{
    QList<int> out;
    for (int c = 0; c < fieldCount; ++c) {
        bool any = false, all = true;
        for (const Row& r : rows) {
            const QVariant& v = r.value(c);
            if (v.isNull())
                continue;
            any = true;
            all = isStoredDateText(v);
            if (!all)
                break;
        }
        if (any && all)
            out << c;
    }
    return out;
}

void Dataset::convertStoredDateTextColumns()
{
    QStringList names;
    for (const int c : storedDateTextColumns(allRows(), fieldCount()))
        names << fieldNames().at(c);
    if (!names.isEmpty())
        convertToDateTime(names);
}

// A row read at the dataset's width is left as it is: resizing it all the same reads the row's
// storage, a cache miss a row over a large read.
void Dataset::fitRow(Row& r) const
{
    if (r.size() != fields_.size())
        r.resize(fields_.size());
}

void Dataset::setRows(QVector<Row> rows)
{
    due();
    touch();
    rows_ = std::move(rows);
    for (Row& r : rows_)
        fitRow(r);
    rebuildVisible();
    first();
}

void Dataset::appendRows(QVector<Row> rows)
{
    due();
    touch();
    // No reserve for the exact size: each portion would copy every row before it again.
    const int from = int(rows_.size());
    for (Row& r : rows) {
        fitRow(r);
        rows_.append(std::move(r));
    }
    addVisible(from);
}

void Dataset::rebuildVisible()
{
    visible_.clear();
    visible_.reserve(rows_.size());
    addVisible(0);
}

// Adds the rows from `from` on that pass the filter to the visible ones.
void Dataset::addVisible(int from)
{
    if (!filter_) {
        for (int i = from; i < rows_.size(); ++i)
            visible_.append(i);
        return;
    }
    // The filter sees each row through valueAt(row, ...) on an all-rows view of this dataset.
    Dataset view;
    view.fields_ = fields_;
    view.index_ = index_;
    for (int i = from; i < rows_.size(); ++i) {
        view.rows_ = {rows_[i]};
        view.visible_ = {0};
        view.pos_ = 0;
        if (filter_(view, 0))
            visible_.append(i);
    }
}

QString Dataset::toText(const QVariant& v)
{
    if (v.isNull()) // a typed NULL too (an engine's NULL keeps its column's type)
        return {};
    // The stored types read directly, without QVariant's conversions (a list's passes and a
    // grid's cells ask for every row).
    switch (v.metaType().id()) {
    case QMetaType::QString: return *static_cast<const QString*>(v.constData());
    case QMetaType::Int: return QString::number(*static_cast<const int*>(v.constData()));
    case QMetaType::LongLong: return QString::number(*static_cast<const qlonglong*>(v.constData()));
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::Double: return QString::number(v.toDouble(), 'g', 15);
    default: return v.toString();
    }
}

qint64 Dataset::toInteger(const QVariant& v)
{
    if (v.isNull())
        return 0;
    switch (v.metaType().id()) {
    case QMetaType::Int: return *static_cast<const int*>(v.constData());
    case QMetaType::LongLong: return *static_cast<const qlonglong*>(v.constData());
    default: break;
    }
    bool ok = false;
    if (v.metaType().id() == QMetaType::Double)
        return qint64(v.toDouble());
    const qint64 i = v.toLongLong(&ok);
    if (ok)
        return i;
    const double d = v.toString().trimmed().toDouble(&ok);
    return ok ? qint64(d) : 0;
}

double Dataset::toNumber(const QVariant& v)
{
    double d = 0;
    readNumber(v, d);
    return d;
}

bool readNumber(const QVariant& v, double& out, QString* error)
{
    out = 0.0;
    if (v.isNull())
        return true;
    switch (v.metaType().id()) {
    case QMetaType::Double: out = *static_cast<const double*>(v.constData()); return true;
    case QMetaType::Int: out = *static_cast<const int*>(v.constData()); return true;
    case QMetaType::LongLong: out = double(*static_cast<const qlonglong*>(v.constData())); return true;
    default: break;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok) {
        out = d;
        return true;
    }
    const QString text = v.toString().trimmed();
    const double t = text.toDouble(&ok);
    if (ok) {
        out = t;
        return true;
    }
    if (error)
        *error = u'\'' + v.toString() + QStringLiteral("' sayı değil");
    return false;
}

namespace {

// A wall-clock time that the local zone skips (a daylight-saving gap) is still the stored
// value: keep its date and time fields with the offset the zone had just before.
QDateTime localOrShifted(const QDate& date, const QTime& time)
{
    const QDateTime local(date, time);
    if (local.isValid())
        return local;
    const QDateTime before = QDateTime(date, QTime(0, 0)).addSecs(-3600);
    return QDateTime(date, time, Qt::OffsetFromUTC, before.offsetFromUtc());
}

} // namespace

QDateTime Dataset::toDateTime(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.metaType().id() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    const QString s = v.toString().trimmed();
    QDate date;
    QTime time(0, 0);
    if (plainParts(s, date, time))
        return localOrShifted(date, time);
    const QString datePart = s.left(10);
    date = QDate::fromString(datePart, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return QDateTime::fromString(s, Qt::ISODateWithMs);
    if (s.size() > 10) {
        const QString rest = s.mid(11);
        for (const char* format : {"hh:mm:ss.zzz", "hh:mm:ss", "hh:mm"}) {
            time = QTime::fromString(rest, QString::fromLatin1(format));
            if (time.isValid())
                break;
        }
        if (!time.isValid() || (s.at(10) != u' ' && s.at(10) != u'T'))
            return {};
    }
    return localOrShifted(date, time);
}

bool Dataset::toBoolean(const QVariant& v)
{
    if (v.isNull())
        return false;
    switch (v.metaType().id()) {
    case QMetaType::Bool: return v.toBool();
    case QMetaType::QString: {
        const QString s = v.toString().trimmed();
        return s.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 || s.toLongLong() != 0;
    }
    default: return toNumber(v) != 0.0;
    }
}

} // namespace db
