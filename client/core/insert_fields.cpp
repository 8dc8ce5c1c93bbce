// The insert row of the record writer, typed until bound; see insert_fields.h.
#include "insert_fields.h"

#include "db_error.h"

#include "db/connection.h"
#include "db/dialect.h"

namespace core {
namespace {

constexpr int kStatements = 16;

bool sameColumns(const QStringList& a, const QStringList& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!InsertFields::sameText(a.at(i), b.at(i)))
            return false;
    return true;
}

} // namespace

// Whether the row names `column` already. While the row follows the earlier one column by
// column, it cannot: the earlier row held each of its columns once.
bool InsertFields::listedAlready(const QString& column)
{
    const qsizetype at = count_;
    if (followsLast_) {
        if (at < lastCount_ && sameText(columns_.at(at), column))
            return false;
        followsLast_ = false;
        followShapes();
    }
    if (fromShape_) {
        for (int k = 0; k < shapes_.size(); ++k)
            if ((candidates_ & (1u << k))
                && (at >= shapes_.at(k).size() || !sameText(shapes_.at(k).at(at), column)))
                candidates_ &= ~(1u << k);
        if (candidates_ & ((1u << shapes_.size()) - 1))
            return false; // the earlier row held each of its columns once
        fromShape_ = false;
    }
    for (qsizetype i = 0; i < count_; ++i)
        if (sameText(columns_.at(i), column))
            return true;
    return false;
}

// The shapes whose first columns are the row's so far, when it stops following the earlier row.
void InsertFields::followShapes()
{
    candidates_ = 0;
    for (int k = 0; k < shapes_.size(); ++k) {
        const QStringList& shape = shapes_.at(k);
        bool same = shape.size() >= count_;
        for (qsizetype i = 0; same && i < count_; ++i)
            same = sameText(shape.at(i), columns_.at(i));
        if (same)
            candidates_ |= 1u << k;
    }
}

bool InsertFields::take(const QString& column, quint8 kind)
{
    if (listedAlready(column))
        return false;
    const qsizetype at = count_;
    if (at == columns_.size())
        columns_.append(column);
    else if (!sameText(columns_.at(at), column))
        columns_[at] = column;
    if (at == kinds_.size())
        kinds_.append(kind);
    else if (kinds_.at(at) != kind)
        kinds_[at] = kind;
    if (at == bound_.size())
        bound_.append(QVariant());
    rawCount_ += (kind & kRaw) ? 1 : 0;
    spelled_ = false;
    return true;
}

void InsertFields::add(const QString& column, dbu::FieldValue value)
{
    if (!take(column, quint8(value.spelling) | (value.raw ? kRaw : 0)))
        return;
    if (value.spelling == dbu::Spelling::Given) {
        if (given_.size() <= count_)
            given_.resize(count_ + 1);
        given_[count_] = std::move(value.given);
    }
    bound_[count_++] = std::move(value.bound);
}

void InsertFields::clear()
{
    // An empty row cleared again (the writer clears after each insert, its callers before each
    // row) keeps the earlier row to follow, which the next row mostly repeats; unless writing
    // the empty row cut the lists short of it.
    if (count_ == 0 && lastCount_ <= columns_.size())
        return;
    // The lists keep their entries for the next row, which mostly names the same columns.
    lastCount_ = count_;
    lastInserted_ = inserted_;
    inserted_ = false;
    lastIsFront_ = remembered_;
    count_ = 0;
    rawCount_ = 0;
    candidates_ = ~0u;
    fromShape_ = true;
    followsLast_ = true;
    remembered_ = false;
    spelled_ = false;
}

void InsertFields::fitRow()
{
    if (columns_.size() > count_)
        columns_.resize(count_);
    if (bound_.size() > count_)
        bound_.resize(count_);
}

void InsertFields::rememberShape()
{
    remembered_ = true;
    if (followsLast_ && count_ == lastCount_ && lastIsFront_)
        return; // the earlier row's shape, first already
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
        for (qsizetype i = 0; i < count_; ++i) {
            spelledColumns_ << (i == 0 ? columns_.at(i) : u',' + columns_.at(i));
            const auto spelling = dbu::Spelling(kinds_.at(i) & ~kRaw);
            spelledValues_ << (spelling == dbu::Spelling::Given
                                   ? (i == 0 ? given_.at(i) : u',' + given_.at(i))
                                   : dbu::entryOf(spelling, bound_.at(i), i == 0));
        }
        spelled_ = true;
    }
    return spelledValues_;
}

// The engine's names of this row's columns; the row's VALUES text goes to `marks` and its bound
// values are appended to `params`.
const QStringList& InsertFields::statementParts(const db::Dialect& dialect, QString* marks, QVariantList* params)
{
    const bool allBound = rawCount_ == 0;
    if (allBound) {
        thread_local QVector<QString> questionMarks; // "?,?,..." for each count, made once
        const qsizetype n = count_;
        if (questionMarks.size() <= n)
            questionMarks.resize(n + 1);
        if (questionMarks[n].isEmpty() && n > 0) {
            QString& m = questionMarks[n];
            m.fill(u'?', 2 * n - 1);
            for (qsizetype i = 1; i < m.size(); i += 2)
                m[i] = u',';
        }
        *marks = questionMarks[n];
    }
    if (allBound) {
        *params = bound_; // shared, not copied
    } else {
        const QString now = dialect.now();
        for (qsizetype i = 0; i < count_; ++i) {
            const bool raw = kinds_.at(i) & kRaw;
            if (i > 0)
                *marks += u',';
            *marks += raw ? dbu::expressionFor(given_.at(i), now) : QStringLiteral("?");
            if (!raw)
                params->append(bound_.at(i));
        }
    }
    // The earlier row's columns at their places, and no more: its statement is the first.
    if (lastInserted_ && followsLast_ && count_ == lastCount_ && !statements_.isEmpty())
        return statements_.first().names;
    for (qsizetype k = 0; k < statements_.size(); ++k) {
        if (sameColumns(statements_.at(k).columns, columns_)) {
            if (k > 0)
                statements_.move(k, 0);
            return statements_.first().names;
        }
    }
    QStringList names;
    for (const QString& column : std::as_const(columns_))
        names << dialect.identifier(column.trimmed());
    statements_.prepend({columns_, names});
    if (statements_.size() > kStatements)
        statements_.removeLast();
    return statements_.first().names;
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
    fitRow();
    QVariantList params;
    QString marks;
    const QStringList& names = statementParts(c.dialect(), &marks, &params);
    const qint64 id = c.insert(table, names, params, key, marks);
    if (id < 0)
        throw DbError(c.lastError(), shown());
    if (count_ > 0)
        rememberShape();
    inserted_ = true;
    return id;
}

} // namespace core
