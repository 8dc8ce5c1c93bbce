// The literal forms of the row writer and their typed values. The literals stay the lists'
// observable contents; the typed values are what reaches the database, as bound parameters.
#include "fieldlists/literals.h"

#include "fieldlists/ole_date.h"

#include <QRegularExpression>

#include <charconv>
#include <cmath>

namespace dbu {
namespace {

// A Latin-1 literal, after "," unless it is a list's first entry, in one allocation.
QString latinEntry(const char* literal, qsizetype size, bool first)
{
    const qsizetype comma = first ? 0 : 1;
    QString entry(size + comma, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(entry.data());
    if (comma)
        *out++ = u',';
    for (qsizetype i = 0; i < size; ++i)
        out[i] = char16_t(uchar(literal[i]));
    return entry;
}

// The text in single quotes, inner quotes doubled, after "," unless first, in one allocation.
QString quotedEntry(const QString& text, bool first)
{
    const qsizetype quotes = text.count(u'\'');
    QString entry(text.size() + quotes + (first ? 2 : 3), Qt::Uninitialized);
    QChar* out = entry.data();
    if (!first)
        *out++ = u',';
    *out++ = u'\'';
    for (const QChar c : text) {
        *out++ = c;
        if (c == u'\'')
            *out++ = c;
    }
    *out = u'\'';
    return entry;
}

// Fixed-width decimal fields written into a small buffer: faster than a format string per value.
void put(char*& out, int value, int width)
{
    for (int i = width - 1; i >= 0; --i, value /= 10)
        out[i] = char('0' + value % 10);
    out += width;
}

// 'mm.dd.yyyy', 'hh:mm:ss' or both, written into one buffer; the day's parts are read at once,
// since each of QDate's month(), day() and year() converts the day anew.
QString quotedDayAndTime(const QDate* date, const QTime* time, bool first)
{
    char buffer[24], *p = buffer;
    *p++ = '\'';
    if (date) {
        int year = 0, month = 0, day = 0;
        date->getDate(&year, &month, &day);
        put(p, month, 2);
        *p++ = '.';
        put(p, day, 2);
        *p++ = '.';
        put(p, qBound(0, year, 9999), 4);
    }
    if (date && time)
        *p++ = ' ';
    if (time) {
        put(p, time->hour(), 2);
        *p++ = ':';
        put(p, time->minute(), 2);
        *p++ = ':';
        put(p, time->second(), 2);
    }
    *p++ = '\'';
    return latinEntry(buffer, p - buffer, first);
}

} // namespace

FieldValue rawValue(const QString& expression)
{
    return {QVariant(), expression, Spelling::Given, true};
}

FieldValue nullValue()
{
    return {QVariant(), QStringLiteral("NULL"), Spelling::Given, false};
}

FieldValue textValue(const QString& text)
{
    return {text, QString(), Spelling::Text, false};
}

FieldValue booleanValue(unsigned char flag)
{
    return {flag == 1 ? 1 : 0, QString(), Spelling::Integer, false};
}

FieldValue integerValue(qint64 number)
{
    return {number, QString(), Spelling::Integer, false};
}

// The shortest fixed form that reads back as the number, when it has at most 15 significant
// digits and the general form would be fixed too (1E-4 <= |number| < 1E15): then it is what the
// general form with 15 digits writes, at a fraction of its cost. Else null.
const char* shortFixed(double number, char* first, char* last)
{
    const double magnitude = number < 0 ? -number : number;
    if (!(magnitude >= 1e-4 && magnitude < 1e15))
        return nullptr;
    const auto r = std::to_chars(first, last, number, std::chars_format::fixed);
    if (r.ec != std::errc())
        return nullptr;
    int digits = 0;
    bool leading = true;
    for (const char* p = first; p < r.ptr; ++p) {
        if (*p < '0' || *p > '9' || (leading && *p == '0'))
            continue;
        leading = false;
        ++digits;
    }
    // Zeros after the point that close the digits are not written; a fixed form ends without them.
    return digits <= 15 ? r.ptr : nullptr;
}

// Amounts, prices and quantities mostly have at most four decimals and stay below 1E9: the
// fewest decimals k for which the number rounded to k decimals reads back as itself give its
// shortest fixed form (no shorter one exists, and below 1E9 no other k-decimal text reads back
// as the number), so it is written from that integer without a general conversion. Else null.
const char* fewDecimals(double number, char* out)
{
    const double magnitude = number < 0 ? -number : number;
    if (number == 0 && !std::signbit(number)) {
        *out = '0';
        return out + 1;
    }
    if (!(magnitude >= 1e-4 && magnitude < 1e9)) // -0, NaN and the rest take the general path
        return nullptr;
    constexpr double kScale[] = {1, 10, 100, 1000, 10000};
    for (int k = 0; k < 5; ++k) {
        // Rounded by adding a half and cutting: a candidate off by one is refused by the check.
        const double scaled = double(static_cast<long long>(magnitude * kScale[k] + 0.5));
        if (scaled / kScale[k] != magnitude)
            continue;
        char digits[24];
        int n = 0;
        for (auto v = static_cast<long long>(scaled); v > 0 || n <= k; v /= 10)
            digits[n++] = char('0' + v % 10); // at least one digit before the point
        if (number < 0)
            *out++ = '-';
        for (int i = n - 1; i >= 0; --i) {
            *out++ = digits[i];
            if (i == k && k > 0)
                *out++ = '.';
        }
        return out;
    }
    return nullptr;
}

QString numberLiteral(double number)
{
    // The C general form with 15 significant digits ("1e-06", "250.75"), then Delphi's
    // exponent spelling ("1E-6"); the separator is "." whatever the locale.
    char buffer[64];
    if (const char* end = fewDecimals(number, buffer))
        return QString::fromLatin1(buffer, end - buffer);
    if (const char* end = shortFixed(number, buffer, buffer + sizeof buffer))
        return QString::fromLatin1(buffer, end - buffer);
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::general, 15);
    QString t = QString::fromLatin1(buffer, r.ptr - buffer);
    const qsizetype e = t.indexOf(u'e');
    if (e >= 0) {
        QString exponent = t.mid(e + 1);
        const bool negative = exponent.startsWith(u'-');
        exponent.remove(0, (negative || exponent.startsWith(u'+')) ? 1 : 0);
        while (exponent.size() > 1 && exponent.startsWith(u'0'))
            exponent.remove(0, 1);
        t = t.left(e) + u'E' + (negative ? QStringLiteral("-") : QString()) + exponent;
    }
    return t;
}

FieldValue numberValue(double number)
{
    return {number, QString(), Spelling::Number, false};
}

FieldValue dateValue(double oleDate)
{
    return {fromOleDate(oleDate, OlePrecision::Day), QString(), Spelling::Day, false};
}

FieldValue timeValue(double oleDate)
{
    const QTime time = fromOleDate(oleDate, OlePrecision::Second).time();
    return {QDateTime(QDate(1900, 1, 1), time, Qt::UTC), QString(), Spelling::Time, false};
}

FieldValue dateTimeValue(double oleDate)
{
    return {fromOleDate(oleDate, OlePrecision::Second), QString(), Spelling::DayAndTime, false};
}

QString entryOf(Spelling spelling, const QVariant& bound, bool first)
{
    switch (spelling) {
    case Spelling::Given:
        break;
    case Spelling::Text:
        return quotedEntry(bound.toString(), first);
    case Spelling::Integer: {
        char buffer[24];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, bound.toLongLong());
        return latinEntry(buffer, r.ptr - buffer, first);
    }
    case Spelling::Number: {
        char buffer[64];
        if (const char* end = fewDecimals(bound.toDouble(), buffer))
            return latinEntry(buffer, end - buffer, first);
        const QString literal = numberLiteral(bound.toDouble());
        return first ? literal : QStringLiteral(",") + literal;
    }
    case Spelling::Day:
    case Spelling::Time:
    case Spelling::DayAndTime: {
        const QDateTime dt = bound.toDateTime();
        const QDate day = dt.date();
        const QTime time = dt.time();
        return quotedDayAndTime(spelling == Spelling::Time ? nullptr : &day,
                                spelling == Spelling::Day ? nullptr : &time, first);
    }
    }
    return QString();
}

QString entryOf(const FieldValue& value, bool first)
{
    if (value.spelling != Spelling::Given)
        return entryOf(value.spelling, value.bound, first);
    return first ? value.given : QStringLiteral(",") + value.given;
}

FieldValue fromLiteral(const QString& literal)
{
    static const QRegularExpression text(QStringLiteral("^'((?:[^']|'')*)'$"));
    static const QRegularExpression integer(QStringLiteral("^-?\\d{1,18}$"));
    static const QRegularExpression decimal(QStringLiteral("^-?\\d+(\\.\\d+)?(E-?\\d+)?$"));
    const QString t = literal.trimmed();
    if (const auto m = text.match(t); m.hasMatch()) {
        QString inner = m.captured(1);
        return {inner.replace(QStringLiteral("''"), QStringLiteral("'")), literal, Spelling::Given, false};
    }
    if (integer.match(t).hasMatch())
        return {t.toLongLong(), literal, Spelling::Given, false};
    if (decimal.match(t).hasMatch())
        return {t.toDouble(), literal, Spelling::Given, false};
    return {QVariant(), literal, Spelling::Given, true};
}

QString expressionFor(QStringView expression, const QString& nowExpression)
{
    static const QRegularExpression getdate(QStringLiteral("\\bGETDATE\\s*\\(\\s*\\)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString e = expression.toString();
    return e.replace(getdate, nowExpression);
}

} // namespace dbu
