// Row comparison and row statements of table copy: values compared across engines (numbers
// as numbers, dates as dates, the rest as text) and written with bound values.
#pragma once

#include <QStringList>
#include <QVariant>

namespace db { class Connection; class Dataset; class Dialect; }

namespace dbu {

// Equal values whatever engine read them: NULL only equals NULL.
bool sameValue(const QVariant& a, const QVariant& b);
// The target row equals the source's current row in every target column the source has.
bool sameRow(const db::Dataset& target, int targetRow, const db::Dataset& source);

// The column whose values the target table gives itself (the rowid key on SQLite, an identity
// or serial column on PostgreSQL), whatever its name; "ID" when the table shows none.
QString identityColumn(db::Connection& target, const QString& table);

// INSERT, UPDATE and DELETE of one row by key, over the target columns the source also has;
// column names are written as the target's engine needs them (a keyword such as INDEX quoted).
class RowStatements {
public:
    RowStatements(const db::Dialect& target, const QString& table, const QString& key, const QStringList& targetColumns,
                  const db::Dataset& source);

    bool insert(db::Connection& c, const db::Dataset& source, qint64 key) const; // with the key
    bool append(db::Connection& c, const db::Dataset& source) const;             // without it
    bool update(db::Connection& c, const db::Dataset& source, qint64 key) const;
    bool remove(db::Connection& c, qint64 key) const;

private:
    QVariantList values(const db::Dataset& source) const;

    QString table_, key_;
    QStringList columns_; // common columns except the key
    QString insertSql_, appendSql_, updateSql_, deleteSql_;
};

} // namespace dbu
