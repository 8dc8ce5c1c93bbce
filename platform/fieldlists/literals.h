// Field values of the row writer: each keeps the literal that goes into the field list (text
// quoted with inner quotes doubled, 1/0, decimals with ".", 'mm.dd.yyyy', 'hh:mm:ss') and the
// typed value that is bound in its place when the row is written.
#pragma once

#include <QString>
#include <QStringView>
#include <QVariant>

namespace dbu {

struct FieldValue {
    QString entry;       // "," and the literal, as a later entry of a value list holds it
    QVariant bound;      // bound as a parameter unless raw
    bool raw = false;    // an SQL expression of the program, written into the statement

    QStringView literal() const { return QStringView(entry).mid(1); }
};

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
