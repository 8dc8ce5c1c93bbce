// Field values of the row writer: each keeps the typed value that is bound in its place when
// the row is written, and how its literal in the field list is spelled from that value (text
// quoted with inner quotes doubled, 1/0, decimals with ".", 'mm.dd.yyyy', 'hh:mm:ss'). The
// literal is spelled only when a list needs its text.
#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>

namespace dbu {

// How a literal is spelled from the typed value; `Given` literals are kept as texts.
enum class Spelling : quint8 { Given, Text, Integer, Number, Day, Time, DayAndTime };

struct FieldValue {
    QVariant bound;                     // bound as a parameter unless raw
    QString given;                      // the literal itself when spelling is Given
    Spelling spelling = Spelling::Given;
    bool raw = false;                   // an SQL expression of the program, written into the statement
};

// A list's entry for a value: its literal, after "," unless it is the list's first entry.
QString entryOf(const FieldValue& value, bool first);
QString entryOf(Spelling spelling, const QVariant& bound, bool first); // spelling is not Given

FieldValue rawValue(const QString& expression);
FieldValue nullValue();                      // NULL
FieldValue textValue(const QString& text);
FieldValue booleanValue(unsigned char flag); // 1 is true, every other byte false
FieldValue integerValue(qint64 number);
FieldValue numberValue(double number);
FieldValue dateValue(double oleDate);        // the day only
FieldValue timeValue(double oleDate);        // the time of day on 1 January 1900
FieldValue dateTimeValue(double oleDate);    // to the second

// A literal whose typed value is unknown (a list the caller filled itself): quoted texts are
// texts, plain integers and decimals are numbers, anything else is an expression.
FieldValue fromLiteral(const QString& literal);

// The shortest general form with up to 15 significant digits, "." as separator, "E" exponent.
QString numberLiteral(double number);

// The expression as the engine runs it: GETDATE() becomes the database's local time.
QString expressionFor(QStringView expression, const QString& nowExpression);

} // namespace dbu

// Moved in memory as a block: a record's row grows and empties by the value, fifty of them a row.
Q_DECLARE_TYPEINFO(dbu::FieldValue, Q_RELOCATABLE_TYPE);
