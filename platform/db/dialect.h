// The few SQL differences between SQLite and PostgreSQL, in one place. Callers write SQL in the
// subset both engines run and ask the dialect for identity columns, server time, date
// arithmetic, Turkish case-insensitive comparison, keyword identifiers and type mapping.
#pragma once

#include "db/connection_text.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace db {

class Dialect {
public:
    static const Dialect& forEngine(Engine engine);
    Engine engine() const { return engine_; }

    // Column definition of an identity key that also accepts explicit values.
    QString identityColumn(const QString& name) const;
    // Maps a schema type written in the original form (nvarchar(50), numeric(18,2), float, bit,
    // datetime, smalldatetime, int, bigint, text, image, ...) to this engine's type.
    QString columnType(const QString& originalType) const;

    // Appends what makes an INSERT give back the new key (RETURNING on both engines).
    QString insertReturning(const QString& insertSql, const QString& keyColumn) const;
    // After rows with explicit keys: moves the identity past the highest key (empty on SQLite).
    QString syncIdentitySql(const QString& table, const QString& keyColumn) const;

    QString now() const;                                    // the database's local time
    QString dateLiteral(const QDateTime& value) const;      // 'yyyy-MM-dd hh:mm:ss'
    QString dateLiteral(const QDate& value) const;          // midnight of that day
    QString dateOnly(const QString& expr) const;            // the timestamp cut to midnight
    QString addDays(const QString& dateExpr, const QString& daysExpr) const;
    QString dayDiff(const QString& fromExpr, const QString& toExpr) const; // day boundaries crossed
    QString dateText(const QString& expr) const;            // the date as text 'dd.mm.yyyy'
    QString timeText(const QString& expr) const;            // the time of day as text 'hh:mm:ss'
    QString limit(int rows) const;                          // " LIMIT n"
    // Ends a SELECT whose rows stay locked against other writers until the transaction ends
    // (" FOR UPDATE" on PostgreSQL; empty on SQLite, where a transaction holds the write lock).
    QString forUpdate() const;
    // Ends a SELECT whose rows stay as they are against a delete or a key change until the
    // transaction ends, while other writers may still lock and update them (" FOR KEY SHARE" on
    // PostgreSQL; empty on SQLite, as above).
    QString forKeyShare() const;
    QString concat(const QStringList& parts) const;

    // Turkish case rules: "istanbul" equals "İSTANBUL", "i" does not equal "I".
    QString upperTr(const QString& expr) const;
    QString lowerTr(const QString& expr) const;
    QString equalsIgnoreCaseTr(const QString& a, const QString& b) const;
    QString likeIgnoreCaseTr(const QString& expr, const QString& pattern) const;

    // A column named by an SQL keyword (faturatanim.INDEX) as this engine needs it.
    QString identifier(const QString& name) const;

    // Changes a column's type keeping its values (PostgreSQL); empty on SQLite, whose columns
    // take any value their affinity converts.
    QString alterColumnTypeSql(const QString& table, const QString& column, const QString& type) const;

    // Catalog queries with one bound parameter each (table name, then column name).
    QString tableExistsSql() const;
    QString columnExistsSql() const;

private:
    explicit Dialect(Engine engine) : engine_(engine) {}
    Engine engine_;
};

// The one routine that writes a text value into SQL text, for the rare places where a bound
// parameter cannot be used: the value in single quotes, inner quotes doubled.
QString quote(const QString& value);
// The same for a name (a database or role that a statement cannot take as a parameter): in
// double quotes, inner double quotes doubled (PostgreSQL and SQLite).
QString quoteIdentifier(const QString& name);
// "?,?,?": the bound-parameter marks of an IN list of n values.
QString placeholders(qsizetype n);

} // namespace db
