// The record writer's insert row: the columns and their typed values as the adders gave them,
// bound as they are when the row is written; the lists' literal texts are spelled only when a
// caller asks for them (the SQL error window, the lists' getters). The INSERT text is made once
// per table, column set and expressions, since a document writes row after row of one shape.
#pragma once

#include "fieldlists/literals.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace db { class Connection; }

namespace core {

class InsertFields {
public:
    // A column already in the row (compared exactly) keeps its first value.
    void add(const QString& column, dbu::FieldValue value);
    void clear(); // the next row; the shapes of earlier rows are kept
    bool isEmpty() const { return columns_.isEmpty(); }

    // The lists as the adders' literals spell them: the first entry bare, later ones after ",".
    const QStringList& columnList() const;
    const QStringList& valueList() const;

    // INSERT INTO table of this row; the new key. Throws core::DbError with the lists' texts.
    qint64 insert(db::Connection& c, const QString& table, const QString& key);

private:
    // The column lists of recent rows: while a new row names the columns of one of them in the
    // same order, none of its columns can be named twice, and no look-up is needed.
    static constexpr int kShapes = 8;
    bool listedAlready(const QString& column);
    void rememberShape();
    const QString& statementText(db::Connection& c, const QString& table, QVariantList* params);

    QStringList columns_;
    QVector<dbu::FieldValue> values_; // their bound values moved into bound_
    QVariantList bound_;              // one per column, handed to the connection as it is
    int rawCount_ = 0;                // values written into the statement as expressions
    QList<QStringList> shapes_;   // most recent first
    unsigned candidates_ = ~0u;   // the shapes the row still follows, one bit each
    bool fromShape_ = true;       // every column so far matched a candidate at its place

    struct Statement {
        QString table;
        QStringList columns;
        QString marks; // "?" per bound value, the expression of a raw one
        QString sql;
    };
    QList<Statement> statements_; // most recent first, a few
    const QString& lastKeyText(const QString& table, const QString& key);
    struct {
        QString table, key, sql;
    } lastKey_;
    mutable QStringList spelledColumns_, spelledValues_;
    mutable bool spelled_ = false;
};

} // namespace core
