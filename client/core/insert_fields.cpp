// The insert row of the record writer, typed until bound; see insert_fields.h.
#include "insert_fields.h"

#include "db_error.h"

#include "db/connection.h"
#include "db/dialect.h"

namespace core {
namespace {

constexpr int kStatements = 16;

bool sameText(const QString& a, const QString& b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

bool sameColumns(const QStringList& a, const QStringList& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!sameText(a.at(i), b.at(i)))
            return false;
    return true;
}

} // namespace

// The key of the row the connection's last insert wrote, found by its rowid (the key need not
// be the rowid): SQLite hands RETURNING rows over through a temporary table, which costs more
// than the insert itself. The offset parameter (0) keeps the statement prepared.
const QString& InsertFields::lastKeyText(const QString& table, const QString& key)
{
    if (!sameText(table, lastKey_.table) || !sameText(key, lastKey_.key))
        lastKey_ = {table, key, QStringLiteral("SELECT %2 FROM %1 WHERE rowid = last_insert_rowid() + ?").arg(table, key)};
    return lastKey_.sql;
}

bool InsertFields::listedAlready(const QString& column)
{
    const qsizetype at = columns_.size();
    if (fromShape_) {
        for (int k = 0; k < shapes_.size(); ++k)
            if ((candidates_ & (1u << k))
                && (at >= shapes_.at(k).size() || !sameText(shapes_.at(k).at(at), column)))
                candidates_ &= ~(1u << k);
        if (candidates_ & ((1u << shapes_.size()) - 1))
            return false; // the earlier row held each of its columns once
        fromShape_ = false;
    }
    for (const QString& c : std::as_const(columns_))
        if (sameText(c, column))
            return true;
    return false;
}

void InsertFields::add(const QString& column, dbu::FieldValue value)
{
    if (listedAlready(column))
        return;
    columns_.append(column);
    rawCount_ += value.raw ? 1 : 0;
    bound_.append(std::move(value.bound));
    values_.append(std::move(value));
    spelled_ = false;
}

void InsertFields::clear()
{
    // Emptied in place: the next row of the same width needs no new memory.
    columns_.erase(columns_.begin(), columns_.end());
    values_.erase(values_.begin(), values_.end());
    bound_.erase(bound_.begin(), bound_.end());
    rawCount_ = 0;
    candidates_ = ~0u;
    fromShape_ = true;
    spelled_ = false;
}

void InsertFields::rememberShape()
{
    for (qsizetype k = 0; k < shapes_.size(); ++k)
        if (sameColumns(shapes_.at(k), columns_)) {
            shapes_.move(k, 0);
            return;
        }
    shapes_.prepend(columns_);
    if (shapes_.size() > kShapes)
        shapes_.removeLast();
}

const QStringList& InsertFields::columnList() const
{
    valueList();
    return spelledColumns_;
}

const QStringList& InsertFields::valueList() const
{
    if (!spelled_) {
        spelledColumns_.clear();
        spelledValues_.clear();
        for (qsizetype i = 0; i < columns_.size(); ++i) {
            spelledColumns_ << (i == 0 ? columns_.at(i) : u',' + columns_.at(i));
            const dbu::FieldValue& v = values_.at(i);
            spelledValues_ << (v.spelling == dbu::Spelling::Given ? dbu::entryOf(v, i == 0)
                                                                  : dbu::entryOf(v.spelling, bound_.at(i), i == 0));
        }
        spelled_ = true;
    }
    return spelledValues_;
}

// The statement of this row's shape, its bound values appended to `params`.
const QString& InsertFields::statementText(db::Connection& c, const QString& table, QVariantList* params)
{
    const db::Dialect& dialect = c.dialect();
    QString marks;
    const bool allBound = rawCount_ == 0;
    if (allBound) {
        thread_local QVector<QString> questionMarks; // "?,?,..." for each count, made once
        const qsizetype n = values_.size();
        if (questionMarks.size() <= n)
            questionMarks.resize(n + 1);
        if (questionMarks[n].isEmpty() && n > 0) {
            QString& m = questionMarks[n];
            m.fill(u'?', 2 * n - 1);
            for (qsizetype i = 1; i < m.size(); i += 2)
                m[i] = u',';
        }
        marks = questionMarks[n];
    }
    if (allBound) {
        *params = bound_; // shared, not copied
    } else {
        const QString now = dialect.now();
        for (qsizetype i = 0; i < values_.size(); ++i) {
            const dbu::FieldValue& v = values_.at(i);
            if (i > 0)
                marks += u',';
            marks += v.raw ? dbu::expressionFor(v.given, now) : QStringLiteral("?");
            if (!v.raw)
                params->append(bound_.at(i));
        }
    }
    for (qsizetype k = 0; k < statements_.size(); ++k) {
        const Statement& s = statements_.at(k);
        if (sameText(s.table, table) && sameText(s.marks, marks) && sameColumns(s.columns, columns_)) {
            if (k > 0)
                statements_.move(k, 0);
            return statements_.first().sql;
        }
    }
    QStringList names;
    for (const QString& column : std::as_const(columns_))
        names << dialect.identifier(column.trimmed());
    // An empty row gives "()", which the engine refuses.
    statements_.prepend({table, columns_, marks,
                         QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(u','), marks)});
    if (statements_.size() > kStatements)
        statements_.removeLast();
    return statements_.first().sql;
}

qint64 InsertFields::insert(db::Connection& c, const QString& table, const QString& key)
{
    // The statement as the lists spell it, for the error window; built only on a failure.
    const auto shown = [&] {
        QStringList lines{QStringLiteral("INSERT INTO ") + table, QStringLiteral("(")};
        lines << columnList() << QStringLiteral(")") << QStringLiteral("VALUES(") << valueList() << QStringLiteral(")")
              << QStringLiteral("SELECT * from %1 where %2=SCOPE_IDENTITY()").arg(table, key);
        return lines;
    };
    QVariantList params;
    const QString& sql = statementText(c, table, &params);
    qint64 id = 0;
    // On SQLite a key that is not the rowid is selected by the row's rowid (see lastKeyText).
    if (c.dialect().engine() == db::Engine::Sqlite && !c.keyIsRowid(table, key)) {
        if (!c.exec(sql, params))
            throw DbError(c.lastError(), shown());
        db::Dataset row;
        if (!c.query(lastKeyText(table, key), row, {0}))
            throw DbError(c.lastError(), shown());
        row.first();
        id = row.integer(key);
    } else {
        id = c.insertInto(table, sql, params, key);
        if (id < 0)
            throw DbError(c.lastError(), shown());
    }
    if (!columns_.isEmpty())
        rememberShape();
    return id;
}

} // namespace core
