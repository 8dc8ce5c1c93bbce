// The record writer's insert row: the columns and their typed values as the adders gave them,
// bound as they are when the row is written; the lists' literal texts are spelled only when a
// caller asks for them (the SQL error window, the lists' getters). The engine's column names are
// made once per column set (the connection keeps the statement), since a document writes row
// after row of one shape.
#pragma once

#include "fieldlists/literals.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace db {
class Connection;
class Dialect;
} // namespace db

namespace core {

class InsertFields {
public:
    // A column already in the row (compared exactly) keeps its first value.
    void add(const QString& column, dbu::FieldValue value);
    // A typed value bound as it is and spelled by `spelling` when a list asks (not Given): the
    // adders' common case, written into the place the previous row's value held.
    template <typename T>
    void add(const QString& column, dbu::Spelling spelling, const T& value)
    {
        const auto kind = quint8(spelling);
        // Mostly the earlier row's column of the same kind at this place: only the value changes.
        const bool same = followsLast_ && count_ < lastCount_ && sameText(columns_.at(count_), column)
                          && kinds_.at(count_) == kind;
        if (same)
            spelled_ = false;
        else if (!take(column, kind))
            return;
        bound_[count_++].setValue(value); // reuses the slot's storage when it held the same type
    }
    void clear(); // the next row; the shapes of earlier rows are kept
    bool isEmpty() const { return count_ == 0; }

    // The lists as the adders' literals spell them: the first entry bare, later ones after ",".
    const QStringList& columnList() const;
    const QStringList& valueList() const;

    // INSERT INTO table of this row; the new key. Throws core::DbError with the lists' texts.
    qint64 insert(db::Connection& c, const QString& table, const QString& key);

    // Column names compared exactly, most often the same text object.
    static bool sameText(const QString& a, const QString& b)
    {
        return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
    }

private:
    // The column lists of recent rows: while a new row names the columns of one of them in the
    // same order, none of its columns can be named twice, and no look-up is needed.
    static constexpr int kShapes = 8;
    static constexpr quint8 kRaw = 0x80; // in kinds_: an expression written into the statement
    // Places `column` at the row's next slot (count_), unless the row already names it.
    bool take(const QString& column, quint8 kind);
    bool listedAlready(const QString& column);
    void followShapes();
    void rememberShape();
    void fitRow(); // drops what is left beyond this row from a longer earlier one
    const QStringList& statementParts(const db::Dialect& dialect, QString* marks, QVariantList* params);

    // The row is the first count_ entries of each list. The places behind stay filled from the
    // earlier rows, so that a row of the same columns overwrites values in place and stores no
    // column name again.
    QStringList columns_;
    QVariantList bound_;           // one per column, handed to the connection as it is
    QVector<quint8> kinds_;        // dbu::Spelling, kRaw for an expression
    QVector<QString> given_;       // the literal where the spelling is Given, else stale
    qsizetype count_ = 0;
    qsizetype lastCount_ = 0;      // the earlier row's width
    int rawCount_ = 0;             // values written into the statement as expressions
    bool followsLast_ = true;      // every column so far stood at its place in the earlier row
    bool lastIsFront_ = false;     // the earlier row's columns are shapes_'s first
    bool remembered_ = false;      // this row's shape is shapes_'s first
    bool inserted_ = false;        // this row was written: its statement is statements_'s first
    bool lastInserted_ = false;    // the same of the earlier row
    QList<QStringList> shapes_;   // most recent first
    unsigned candidates_ = ~0u;   // the shapes the row still follows, one bit each
    bool fromShape_ = true;       // every column so far matched a candidate at its place

    struct Statement {
        QStringList columns; // as the row names them
        QStringList names;   // as the engine runs them
    };
    QList<Statement> statements_; // most recent first, a few
    mutable QStringList spelledColumns_, spelledValues_;
    mutable bool spelled_ = false;
};

} // namespace core
