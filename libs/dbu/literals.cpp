// The literal forms of the row writer and their typed values. The literals stay the lists'
// observable contents; the typed values are what reaches the database, as bound parameters.
#include "literals.h"

#include "ole_date.h"

#include <QRegularExpression>

namespace dbu {
namespace {

// Doubles every apostrophe before adding the outer pair, so O'Neil becomes 'O''Neil'. fromLiteral
// undoes the same doubling.
QString quoted(const QString& text)
{
    QString t = text;
    t.replace(u'\'', QStringLiteral("''"));
    return u'\'' + t + u'\'';
}

// Two digits with a leading zero, four for the year: faster than a format string per value.
QString digits(int value, int width)
{
    return QString::number(value).rightJustified(width, u'0');
}

// Month first: 5 March 2024 gives 03.05.2024.
QString dayText(const QDate& d)
{
    return digits(d.month(), 2) + u'.' + digits(d.day(), 2) + u'.' + digits(d.year(), 4);
}

QString timeText(const QTime& t)
{
    return digits(t.hour(), 2) + u':' + digits(t.minute(), 2) + u':' + digits(t.second(), 2);
}

// Drops the milliseconds, so the bound value is the same moment as the literal, which shows whole
// seconds. The clock reading is labelled UTC, not converted.
QDateTime toSeconds(const QDateTime& dt)
{
    return QDateTime(dt.date(), QTime(dt.time().hour(), dt.time().minute(), dt.time().second()), Qt::UTC);
}

} // namespace

FieldValue rawValue(const QString& expression)
{
    return {expression, {}, true};
}

FieldValue textValue(const QString& text)
{
    return {quoted(text), text, false};
}

FieldValue booleanValue(unsigned char flag)
{
    // Only 1 counts as true; another non-zero byte, such as 255, is written as 0, while yesNo
    // answers "EVET" for it.
    const int v = flag == 1 ? 1 : 0;
    return {QString::number(v), v, false};
}

FieldValue integerValue(int number)
{
    return {QString::number(number), number, false};
}

QString numberLiteral(double number)
{
    // Fifteen significant digits print 0.1 as 0.1, without the binary rounding tail. numberValue
    // still binds the full double.
    QString t = QString::number(number, 'g', 15);
    const qsizetype e = t.indexOf(u'e');
    if (e >= 0) {
        // 1e-06 -> 1E-6, 1.5e+20 -> 1.5E20
        QString exponent = t.mid(e + 1);
        const bool negative = exponent.startsWith(u'-');
        exponent.remove(0, (negative || exponent.startsWith(u'+')) ? 1 : 0);
        // Stops at one digit, so an exponent never becomes empty.
        while (exponent.size() > 1 && exponent.startsWith(u'0'))
            exponent.remove(0, 1);
        t = t.left(e) + u'E' + (negative ? QStringLiteral("-") : QString()) + exponent;
    }
    return t.replace(u',', u'.');
}

FieldValue numberValue(double number)
{
    return {numberLiteral(number), number, false};
}

FieldValue dateValue(double oleDate)
{
    const QDateTime dt = fromOleDate(oleDate);
    // The time of day is dropped here too, so the bound value is midnight of the day that the
    // literal names.
    const QDateTime day(dt.date(), QTime(0, 0), Qt::UTC);
    return {quoted(dayText(dt.date())), day, false};
}

FieldValue timeValue(double oleDate)
{
    const QDateTime dt = toSeconds(fromOleDate(oleDate));
    // A time alone is bound on 1 January 1900, the day SQL Server gives a datetime literal that
    // has no date.
    return {quoted(timeText(dt.time())), QDateTime(QDate(1900, 1, 1), dt.time(), Qt::UTC), false};
}

FieldValue dateTimeValue(double oleDate)
{
    const QDateTime dt = toSeconds(fromOleDate(oleDate));
    return {quoted(dayText(dt.date()) + u' ' + timeText(dt.time())), dt, false};
}

// Tries text, integer, then decimal; whatever matches none, such as NULL or GETDATE(), stays an
// SQL expression. A quoted date comes back as text, not as a date value.
FieldValue fromLiteral(const QString& literal)
{
    static const QRegularExpression text(QStringLiteral("^'((?:[^']|'')*)'$"));
    // Eighteen digits always fit in 64 bits, so toLongLong cannot overflow. A longer run of digits
    // falls through to the decimal pattern and becomes a double.
    static const QRegularExpression integer(QStringLiteral("^-?\\d{1,18}$"));
    static const QRegularExpression decimal(QStringLiteral("^-?\\d+(\\.\\d+)?(E-?\\d+)?$"));
    const QString t = literal.trimmed();
    if (const auto m = text.match(t); m.hasMatch()) {
        QString inner = m.captured(1);
        return {literal, inner.replace(QStringLiteral("''"), QStringLiteral("'")), false};
    }
    if (integer.match(t).hasMatch())
        return {literal, t.toLongLong(), false};
    if (decimal.match(t).hasMatch())
        return {literal, t.toDouble(), false};
    return rawValue(literal);
}

QString expressionFor(const QString& expression, const QString& nowExpression)
{
    // The word boundary leaves a longer name such as MYGETDATE() alone, while getdate( ) is still
    // replaced.
    static const QRegularExpression getdate(QStringLiteral("\\bGETDATE\\s*\\(\\s*\\)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString e = expression;
    return e.replace(getdate, nowExpression);
}

} // namespace dbu
