// Comparison and statements of table copy. Column names come from the target's own row set;
// values are always bound, never written into the SQL text.
#include "transfer_values.h"

#include "db/connection.h"
#include "db/dataset.h"
#include "db/dialect.h"

namespace dbu {
namespace {

// Decides whether a source row and a target row hold the same data, and prepares the SQL that
// inserts, updates or deletes one row by key. sameRow walks the target's columns and hands each
// shared pair to sameValue, which picks a number, date or text comparison from the stored types.
// RowStatements fixes its column list and statements in the constructor; values() later reads the
// current source row in that same column order, so that each question mark meets its own value.
bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Bool: case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool isDate(const QVariant& v)
{
    return v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate;
}

QString placeholders(int count)
{
    QStringList marks;
    for (int i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(u',');
}

} // namespace

QString identityColumn(db::Connection& target, const QString& table)
{
    const bool postgres = target.engine() == db::Engine::Postgres;
    // On SQLite a column qualifies only when its declared type is exactly INTEGER and it is the
    // whole primary key, because only such a column stands for the rowid.
    const QString sql = postgres ? QStringLiteral("SELECT column_name FROM information_schema.columns WHERE table_schema = "
                                                  "current_schema() AND table_name = lower(?) AND (is_identity = 'YES' "
                                                  "OR column_default LIKE 'nextval(%') ORDER BY ordinal_position")
                                 : QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk = 1 AND upper(type) = "
                                                  "'INTEGER' AND (SELECT COUNT(*) FROM pragma_table_info(?) WHERE pk > 0) = 1");
    // The SQLite text has two question marks for the same table name, so the name is bound twice
    // there.
    const QString name = target.scalar(sql, postgres ? QVariantList{table} : QVariantList{table, table}).toString();
    return name.isEmpty() ? QStringLiteral("ID") : name;
}

bool sameValue(const QVariant& a, const QVariant& b)
{
    // Must come before the conversions, or a NULL would be compared through its converted value.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    // One numeric side is enough: the text "12.50" and the real 12.5 count as equal. If either
    // side does not convert, the values fall through to the date and text comparisons.
    if (isNumber(a) || isNumber(b)) {
        bool okA = false, okB = false;
        const double x = a.toDouble(&okA), y = b.toDouble(&okB);
        // Equal when their 15 significant digits are: a kuruş on 12.345.678,90 is a change,
        // while one value read as an integer on one engine and as a real on the other is not.
        if (okA && okB)
            return x == y || QString::number(x, 'g', 15) == QString::number(y, 'g', 15);
    }
    if (isDate(a) || isDate(b))
        return db::Dataset::toDateTime(a) == db::Dataset::toDateTime(b);
    return db::Dataset::toText(a) == db::Dataset::toText(b);
}

bool sameRow(const db::Dataset& target, int targetRow, const db::Dataset& source)
{
    const QStringList& names = target.fieldNames();
    for (int c = 0; c < names.size(); ++c) {
        // The source is read by name because its columns may stand in another order. A target
        // column the source lacks is skipped and does not count as a difference.
        if (source.hasField(names.at(c)) && !sameValue(target.valueAt(targetRow, c), source.value(names.at(c))))
            return false;
    }
    return true;
}

RowStatements::RowStatements(const db::Dialect& target, const QString& table, const QString& key,
                             const QStringList& targetColumns, const db::Dataset& source)
    : table_(table), key_(key)
{
    QStringList names, sets;
    for (const QString& name : targetColumns) {
        // The key is left out of columns_ because each statement that needs it binds it
        // separately.
        if (name.compare(key, Qt::CaseInsensitive) != 0 && source.hasField(name)) {
            columns_ << name;
            names << target.identifier(name);
            sets << names.last() + QStringLiteral("=?");
        }
    }
    const QString keyName = target.identifier(key);
    const QString list = names.join(u',');
    // With key ID and shared columns CODE and NAME this gives (ID,CODE,NAME) and three marks; with
    // no shared column only the key and one mark remain.
    insertSql_ = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(table, names.isEmpty() ? keyName : keyName + u',' + list, placeholders(int(columns_.size()) + 1));
    appendSql_ = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, list, placeholders(int(columns_.size())));
    updateSql_ = QStringLiteral("UPDATE %1 SET %2 WHERE %3=?").arg(table, sets.join(u','), keyName);
    deleteSql_ = QStringLiteral("DELETE from %1 where %2=?").arg(table, keyName);
}

QVariantList RowStatements::values(const db::Dataset& source) const
{
    QVariantList v;
    for (const QString& name : columns_)
        v << source.value(name);
    return v;
}

bool RowStatements::insert(db::Connection& c, const db::Dataset& source, qint64 key) const
{
    // The key is bound first because its column heads the INSERT list.
    return c.exec(insertSql_, QVariantList{key} + values(source));
}

bool RowStatements::append(db::Connection& c, const db::Dataset& source) const
{
    // Without shared columns the statement would have empty lists, so nothing is sent and the
    // result is false.
    return !columns_.isEmpty() && c.exec(appendSql_, values(source));
}

bool RowStatements::update(db::Connection& c, const db::Dataset& source, qint64 key) const
{
    // The key is bound last, since WHERE follows the SET list. With no shared column there is
    // nothing to change, which counts as success.
    return columns_.isEmpty() || c.exec(updateSql_, values(source) << key);
}

bool RowStatements::remove(db::Connection& c, qint64 key) const
{
    return c.exec(deleteSql_, {key});
}

} // namespace dbu
