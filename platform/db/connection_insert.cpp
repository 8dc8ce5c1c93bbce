// The connection's one insert routine: the statement of a table, its columns and VALUES text is
// made once and kept, and the new key is the given one, SQLite's last rowid or read back from
// the row, as the table's key allows.
#include "db/connection.h"

#include "db/connection_parts.h"
#include "db/dialect.h"

#include <algorithm>

namespace db {
namespace {

// "?" for each of n bound values, joined with ",".
QString questionMarks(qsizetype n)
{
    QString marks;
    marks.fill(u'?', n > 0 ? 2 * n - 1 : 0);
    for (qsizetype i = 1; i < marks.size(); i += 2)
        marks[i] = u',';
    return marks;
}

// The statement of an insert shape, made once per connection. A VALUES text of the caller's
// may write the key as an expression, so its key is always read back.
InsertShape newInsertShape(Connection& c, const InsertKey& k)
{
    InsertShape shape;
    const bool bound = k.marks.isEmpty();
    for (qsizetype i = 0; bound && shape.keyAt < 0 && !k.keyColumn.isEmpty() && i < k.columns.size(); ++i)
        if (k.columns.at(i).compare(k.keyColumn, Qt::CaseInsensitive) == 0)
            shape.keyAt = i;
    shape.sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(k.table, k.columns.join(u','), bound ? questionMarks(k.columns.size()) : k.marks);
    if (shape.keyAt >= 0)
        shape.sync = c.dialect().syncIdentitySql(k.table, k.keyColumn);
    else if (k.keyColumn.isEmpty() || (shape.rowidKey = c.keyIsRowid(k.table, k.keyColumn)))
        return shape;
    else if (c.engine() == Engine::Sqlite)
        // The offset parameter (0) keeps the statement prepared, as texts without parameters are
        // prepared anew at every run.
        shape.readBack = QStringLiteral("SELECT %2 FROM %1 WHERE rowid = last_insert_rowid() + ?").arg(k.table, k.keyColumn);
    else
        shape.readBack = c.dialect().insertReturning(shape.sql, k.keyColumn);
    return shape;
}

} // namespace

qint64 Connection::insert(const QString& table, const QStringList& columns, const QVariantList& values,
                          const QString& keyColumn, const QString& marks)
{
    if (columns.isEmpty() || (marks.isEmpty() && columns.size() != values.size())) {
        fail(QStringLiteral("Sütun ve değer sayıları tutmuyor"));
        return -1;
    }
    const InsertShape& shape = insertShape(table, columns, keyColumn, marks);
    if (shape.rowidKey)
        return exec(shape.sql, values) ? lastInsertRowid() : -1;
    if (!shape.readBack.isEmpty())
        return readKey(shape, values, keyColumn);
    if (!exec(shape.sql, values))
        return -1;
    if (shape.keyAt < 0)
        return 0; // no key asked
    if (!shape.sync.isEmpty() && !exec(shape.sync))
        return -1;
    return values.at(shape.keyAt).toLongLong();
}

bool Connection::insertRows(const QString& table, const QStringList& columns, const QVariantList& values)
{
    // Well below either engine's limit of bound values in one statement.
    constexpr qsizetype kMaxBoundValues = 999;
    const qsizetype n = columns.size();
    if (n == 0 || values.isEmpty() || values.size() % n != 0)
        return fail(QStringLiteral("Sütun ve değer sayıları tutmuyor"));
    const qsizetype perStatement = std::max<qsizetype>(1, kMaxBoundValues / n);
    const QString row = questionMarks(n);
    for (qsizetype from = 0; from < values.size(); from += perStatement * n) {
        const qsizetype rows = std::min(perStatement, (values.size() - from) / n);
        QString marks = row;
        for (qsizetype r = 1; r < rows; ++r)
            marks += QStringLiteral("),(") + row;
        if (insert(table, columns, values.mid(from, rows * n), QString(), marks) < 0)
            return false;
    }
    return true;
}

const InsertShape& Connection::insertShape(const QString& table, const QStringList& columns, const QString& keyColumn,
                                           const QString& marks)
{
    for (const auto& r : cache_->recentInserts)
        if (!r.shape.sql.isEmpty() && r.key.names(table, keyColumn, columns, marks))
            return r.shape;
    const InsertKey key{table, keyColumn, columns, marks};
    auto it = cache_->inserts.constFind(key);
    if (it == cache_->inserts.cend()) {
        InsertShape shape = newInsertShape(*this, key);
        if (cache_->inserts.size() >= kMaxCachedStatements)
            cache_->inserts.clear();
        it = cache_->inserts.insert(key, std::move(shape));
    }
    auto& recent = cache_->recentInserts[cache_->nextRecentInsert];
    cache_->nextRecentInsert = (cache_->nextRecentInsert + 1) % int(std::size(cache_->recentInserts));
    recent = {key, *it};
    return recent.shape;
}

// The key of a row whose columns do not hold it: PostgreSQL's RETURNING names it (read straight
// from the server's result, as a document writes row after row), SQLite's row is found by its
// rowid (the key need not be the rowid). A row without a key value answers 0.
qint64 Connection::readKey(const InsertShape& shape, const QVariantList& params, const QString& keyColumn)
{
    if (engine_ != Engine::Sqlite) {
        qint64 key = 0;
        return run(shape.readBack, params, nullptr, true, &key) ? key : -1;
    }
    Dataset d;
    if (!exec(shape.sql, params) || !query(shape.readBack, d, {0}))
        return -1;
    d.first();
    return d.integer(keyColumn);
}

} // namespace db
