// A dataset: named fields and rows of values with a current-row cursor, standing in for ADO
// and memory datasets. Field names are looked up without regard to case. Typed getters turn
// NULL (and a missing field) into the type's empty value; hasField tells a missing field apart.
#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

namespace db {

class Dataset;

namespace detail {
quint64 newRevision(); // a stamp no other state of any dataset has had

// The fields, rows and cursor of a dataset.
struct DatasetBody {
    using Row = QVariantList;
    using RowFilter = std::function<bool(const Dataset&, int row)>;

    QStringList fields_;
    QHash<QString, int> index_; // upper-case name -> column
    QVector<Row> rows_;
    QVector<int> visible_;      // visible row -> source row
    RowFilter filter_;
    int pos_ = 0;
    bool atBof_ = true;
    quint64 revision_ = newRevision();
};
} // namespace detail

class Dataset : private detail::DatasetBody {
public:
    using DatasetBody::Row;
    using DatasetBody::RowFilter;

    Dataset() = default;
    explicit Dataset(const QStringList& fields); // an empty in-memory dataset
    // A copy or a move reads deferred rows first; assigning over a dataset drops its own.
    Dataset(const Dataset& other);
    Dataset(Dataset&& other) noexcept;
    Dataset& operator=(const Dataset& other);
    Dataset& operator=(Dataset&& other) noexcept;
    ~Dataset() = default;

    // Rows read when first asked for: `load` fills the dataset the first time a member reads or
    // changes it, or the dataset is copied or moved. The record writers leave each written row
    // open this way, since most rows are written and never read back. `load` must not throw.
    void deferRows(std::function<void(Dataset&)> load);
    bool rowsDeferred() const { return bool(load_); }

    // A stamp of the fields, rows and filter: every change gives a stamp that no dataset had
    // before, and a copy shares its source's. What is worked out from the rows (a key index)
    // stays valid while the stamp it was worked out at is the dataset's.
    quint64 revision() const { due(); return revision_; }

    // Structure.
    int fieldCount() const { due(); return int(fields_.size()); }
    const QStringList& fieldNames() const { due(); return fields_; }
    int fieldIndex(const QString& name) const; // -1 when absent
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
    void addField(const QString& name) { addFields({name}); } // new column, NULL in every row
    // New columns after the last one, NULL in every row; a name already present is skipped.
    void addFields(const QStringList& names);

    // Navigation over the visible rows (all rows unless a filter is set).
    int recordCount() const { due(); return int(visible_.size()); }
    bool isEmpty() const { due(); return visible_.isEmpty(); }
    int recNo() const { due(); return pos_; }    // 0-based; recordCount() past the end
    void first();
    void next();
    void prior();
    void last();
    bool moveTo(int row);
    bool eof() const { due(); return visible_.isEmpty() || pos_ >= visible_.size(); }
    bool bof() const { due(); return visible_.isEmpty() || atBof_; } // true after Prior from the first row
    // Moves to the first visible row whose field equals value; stays put and answers false
    // when none does. Text compares by Turkish case rules when caseInsensitive, and as a prefix
    // when partialKey.
    bool locate(const QString& field, const QVariant& value, bool caseInsensitive = false,
                bool partialKey = false);

    // Values of the current row.
    QVariant value(const QString& field) const;
    QVariant value(int column) const;
    bool isNull(const QString& field) const;
    QString text(const QString& field) const;
    qint64 integer(const QString& field) const;
    double number(const QString& field) const;
    QDateTime dateTime(const QString& field) const;
    bool boolean(const QString& field) const;

    // Any row by its visible index.
    QVariant valueAt(int row, int column) const;
    // The index of a visible row among all rows (stable under filters).
    int sourceRow(int row) const { due(); return visible_.value(row, -1); }

    // In-memory editing: append makes the new row current; setValue edits the current row.
    void append(const Row& values = {});
    bool setValue(const QString& field, const QVariant& value);
    bool setValue(int column, const QVariant& value);
    // Sets `column` of every row, filtered or not, to what `value` answers for that row (a column
    // computed from the others after reading, without moving the cursor); a missing column is skipped.
    void setColumn(int column, const std::function<QVariant(const Row& row)>& value);
    void deleteRow();                            // the current row; the next becomes current
    void clear();                                // all rows, fields stay

    // A filter hides rows from navigation; clearFilter shows them again.
    void setFilter(RowFilter filter);
    void clearFilter();
    bool filtered() const { due(); return bool(filter_); }

    // Every row, filtered or not, in source order.
    const QVector<Row>& allRows() const { due(); return rows_; }
    void setRows(QVector<Row> rows);
    // Adds rows after the last one in time proportional to their count (a list read in
    // portions); the current row stays where it is.
    void appendRows(QVector<Row> rows);
    // The named fields as timestamps (dates with `datesOnly`), whichever form the engine returned
    // them in (SQLite gives a date column's stored text); NULL stays NULL, an absent field is
    // skipped. Moves to the first row, as setRows does.
    void convertToDateTime(const QStringList& names, bool datesOnly = false);
    // A date as SQLite hands a date column back: its stored text "yyyy-MM-dd hh:mm:ss[.zzz]"
    // (PostgreSQL returns a timestamp). The fields of `rows` whose every value is such a text,
    // one at least: the columns a list that does not know its columns' types shows as dates.
    static bool isStoredDateText(const QVariant& v);
    static QList<int> storedDateTextColumns(const QVector<Row>& rows, int fieldCount);
    // Converts the fields storedDateTextColumns finds to timestamps, so a list of an unknown
    // query shows and sorts its date columns alike on both engines. Moves to the first row.
    void convertStoredDateTextColumns();

    // Typed conversions the getters use, for values read elsewhere.
    static QString toText(const QVariant& v);
    static qint64 toInteger(const QVariant& v);
    static double toNumber(const QVariant& v);
    static QDateTime toDateTime(const QVariant& v);
    static bool toBoolean(const QVariant& v);

private:
    void touch() { revision_ = detail::newRevision(); }
    void rebuildVisible();
    void fitRow(Row& r) const; // to the dataset's width
    void addVisible(int from);
    const Row* currentRow() const;
    void due() const
    {
        if (load_)
            loadDeferred();
    }
    void loadDeferred() const;

    mutable std::function<void(Dataset&)> load_;
};

} // namespace db
